#pragma once

#include "ICommandSender.h"
#include "IShutDownServices.h"

#include <QStringList>

// Until the command engine and the sent-items store are part of the program: no transceiver
// is known (no distress functions, no fetch running, nothing unsent), and commands wait in
// order, each line ending CR LF, for the engine to take them over.
class StandInServices final : public IShutDownServices, public ICommandSender
{
public:
    int SolasType() const override { return 0; }
    bool ProcessingMsgs() const override { return false; }
    bool ProcessingEgcs() const override { return false; }
    void CloseLink() override {}
    int CountUnsentMessages() override { return 0; }
    void MarkUnsentMessagesPcCleared() override {}

    void SendCommand(const QString &command, bool allowDuplicate, bool urgent) override
    {
        const QString line = command + QStringLiteral("\r\n");
        if (!allowDuplicate && m_waiting.contains(line))
            return;
        if (urgent)
            m_waiting.prepend(line);
        else
            m_waiting.append(line);
    }
    const QStringList &Waiting() const { return m_waiting; }

private:
    QStringList m_waiting;
};
