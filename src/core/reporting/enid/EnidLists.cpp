/*
 * Asks the transceiver for its ENID list, stores the reply and has the window opened, then sends
 * one command for each box the user changed. Requesting and handling are separate steps: the
 * request only queues the command, and the window opens when the reply has been parsed.
 */
#include "EnidLists.h"

#include "replies/ReplyErrorLine.h"

#include "engine/ReplyFormat.h"
#include "engine/WaitWindows.h"
#include "session/CSession.h"
#include "session/ICommandSender.h"

#include "logs/cErrorQueue.h"

EnidLists::EnidLists(cErrorQueue &messages, const cErrorLog &errorLog, const CSession &session,
                     ICommandSender &commands, const ReplyFormat &format, WaitWindows &waits, QObject *parent)
    : QObject(parent), m_messages(messages), m_session(session), m_commands(commands), m_format(format), m_waits(waits),
      m_enids(errorLog)
{
}

void EnidLists::RequestEnidList()
{
    if (!m_session.MesConnected())
        return;
    m_waits.ShowWaitForm();
    m_commands.SendCommand(QStringLiteral("st -g"), true, false);
}

void EnidLists::HandleEnidList(const QString &reply)
{
    // Taken down before the reply is looked at, so that no outcome, error or list, leaves the wait
    // window standing.
    m_waits.UnloadWaitForm();
    // An error is no empty list: the window would say the mobile holds no ENIDs.
    const QString error = ReplyErrorLine(reply);
    if (!error.isEmpty()) {
        m_messages.PostMessageBox(error, QStringLiteral("Error"));
        return;
    }
    // Stored before the signal, so that Enids() is up to date for whoever answers it. A reply
    // without the list's title empties the list, and the window still opens.
    m_enids.SaveData(reply, m_format.LineEnd());
    emit ShowEnidWindow();
}

bool EnidLists::SendChanges(const QList<EnidRecord> &shown, const QList<bool> &enabled)
{
    QStringList commands;
    // The shorter list sets the limit. A record with Enabled 0 and its box ticked gives "st -g e"
    // followed directly by the ENID, such as "st -g e123".
    for (qsizetype i = 0; i < shown.size() && i < enabled.size(); ++i)
        if (enabled[i] != (shown[i].Enabled == 1))
            commands.append((enabled[i] ? QStringLiteral("st -g e") : QStringLiteral("st -g d")) + QString::number(shown[i].Enid));
    if (commands.isEmpty())
        return true;
    if (!m_session.MesConnected())
        return false;
    for (const QString &command : std::as_const(commands))
        m_commands.SendCommand(command, true, false);
    return true;
}
