#pragma once

#include "sending/MessagesOnTheirWay.h"

#include <QObject>
#include <QStringList>

class ComposeFields;
class MainForm;

// The messages the send dialog passed on, by the out-file names of their transmissions. When a
// transmission is stopped before its "tx" went out (the link lost during its upload) or the
// transceiver refuses its "tx", its message comes back into the compose fields and the editor
// with the recipients of that transmission alone, so the crew can put it right and send it
// again without typing it anew, and without sending again what went out. A further group of
// the same message stopped meanwhile joins its recipients to those given back; fields that
// hold something new since are left alone.
class SentMessageRecall final : public QObject
{
public:
    SentMessageRecall(ComposeFields &fields, MainForm &mainWindow);

    void Remember(const SendOutcome &sent, const ComposedMessage &message) { m_messages.Remember(sent, message); }
    void Recall(const QString &outFileName);
    // The transmission of the file the transceiver knows as modemFileName was refused.
    void RecallRefused(const QString &modemFileName);

private:
    void GiveBack(const std::optional<ComposedMessage> &kept);

    ComposeFields &m_fields;
    MainForm &m_window;
    MessagesOnTheirWay m_messages;
    // What the fields were last given back, while they may still hold it.
    std::optional<ComposedMessage> m_givenBack;
};
