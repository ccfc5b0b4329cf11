#pragma once

#include "PositionEntry.h"

#include <QObject>
#include <QString>

class CSession;
class ICommandSender;
class Localisation;
class WaitWindows;
class cErrorQueue;

// The position window's road: the operator asks for the position, every "se -p" reply then
// refreshes the window while it is open, and a position typed by hand goes to the transceiver.
class ManualPosition : public QObject
{
    Q_OBJECT

public:
    ManualPosition(cErrorQueue &messages, const Localisation &texts, const CSession &session, ICommandSender &commands,
                   WaitWindows &waits, QObject *parent = nullptr);

    // The position-information command.
    void Request();
    // After the position of a "se -p" reply is stored in the session.
    void HandlePositionReply();
    // The window closed through its buttons: later replies no longer reach it.
    void Close() { m_requested = false; }

    enum class Outcome
    {
        Sent,           // the line and a new "se -p" are queued; the window closes
        Invalid,        // the problem is shown; the window stays
        NotConnected    // nothing was sent and the operator is told; the window stays
    };
    Outcome Send(const PositionEntry::Fields &fields, std::optional<PositionEntry::Problem> &problem);

    struct FixTime
    {
        QString time;   // hours and minutes
        QString zone;
    };
    // "12:34:56 UTC" shows 12:34 and UTC; "12:34 UTC" shows 12:34 as well.
    static FixTime SplitFixTime(const QString &fixTime);

signals:
    void ShowPosition();

private:
    cErrorQueue &m_messages;
    const Localisation &m_texts;
    const CSession &m_session;
    ICommandSender &m_commands;
    WaitWindows &m_waits;
    bool m_requested = false;
};
