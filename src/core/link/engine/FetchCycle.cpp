/*
 * Paces the fetch of one kind of file by holding its type commands back and passing them to the
 * queue in small numbers. RequestFiles takes the list, RequestNextFiles tops up the queue as
 * replies are handled, and EndCycleWhenIdle closes the cycle when nothing is held or waiting. The
 * session's running flag, reached through the member pointers in Kind, must be set before
 * RequestFiles, or the list is dropped at once.
 */
#include "FetchCycle.h"

#include "CommandQueue.h"
#include "FetchWatchdog.h"
#include "ReplyFormat.h"

#include "session/CSession.h"

#include "logs/cErrorLog.h"

FetchCycle::FetchCycle(Kind kind, CSession &session, CommandQueue &queue, const ReplyFormat &format, FetchWatchdog &watchdog,
                       cErrorLog &errorLog)
    : m_kind(std::move(kind)), m_session(session), m_queue(queue), m_format(format), m_watchdog(watchdog), m_errorLog(errorLog)
{
}

void FetchCycle::RequestFiles(QStringList typeCommands)
{
    // Replaces whatever an earlier list left over. The watchdog is not started here, only in
    // RequestNextFiles.
    m_toRequest = std::move(typeCommands);
    QueueNextFiles();
}

void FetchCycle::RequestNextFiles()
{
    if (QueueNextFiles())
        m_watchdog.Start();
}

bool FetchCycle::QueueNextFiles()
{
    // A cycle ended by its watchdog, a failed reply or a lost link asks for nothing more: the
    // next listing starts afresh.
    if (!(m_session.*m_kind.running)()) {
        m_toRequest.clear();
        return false;
    }
    const QString typed = QStringLiteral("ty ") + m_kind.filePrefix;
    bool queued = false;
    // SendCommand must stand left of the "||": after a first success it would otherwise be
    // skipped, nothing would leave the list and the loop would not end.
    while (!m_toRequest.isEmpty() && m_queue.Text().count(typed, Qt::CaseInsensitive) < TypedAhead)
        queued = m_queue.SendCommand(m_toRequest.takeFirst(), true, false) || queued;
    return queued;
}

void FetchCycle::EndCycle()
{
    m_toRequest.clear();
    (m_session.*m_kind.setRunning)(false);
    m_watchdog.Stop();
}

void FetchCycle::EndCycleWhenIdle()
{
    // Topping up comes first, so held commands reach the queue before the test. A waiting delete
    // is enough to keep the cycle open.
    RequestNextFiles();
    if (m_toRequest.isEmpty() && !CommandOfKindWaits())
        EndCycle();
}

bool FetchCycle::CommandOfKindWaits() const
{
    return m_queue.IsCommandQueued(QStringLiteral("delete ") + m_kind.filePrefix)
        || m_queue.IsCommandQueued(QStringLiteral("ty ") + m_kind.filePrefix);
}

bool FetchCycle::CheckComplete(const QString &reply)
{
    if (m_format.IsWholeReply(reply))
        return true;
    m_errorLog.AddLine(QStringLiteral("Reply to \"%1\" ended without the prompt; the %2 fetch starts again")
                           .arg(reply.section(u'\n', 0, 0).trimmed(), m_kind.fetchName));
    EndCycle();
    return false;
}

FetchCycle::DeleteReply FetchCycle::ReadDeleteReply(const QString &reply)
{
    // "delete ", then the prefix and three digits.
    const QString fileName = reply.mid(7, m_kind.filePrefix.size() + 3).toUpper();
    // The first line repeats the command, so the search for an error starts after it. A reply cut
    // off gives Unknown even if it contains "ERROR".
    const QString output = reply.section(u'\n', 1);
    const bool whole = m_format.IsWholeReply(reply);
    if (whole && !output.contains(QStringLiteral("ERROR"), Qt::CaseInsensitive))
        return {fileName, DeleteOutcome::Confirmed};
    m_errorLog.AddLine(QStringLiteral("The transceiver did not confirm the delete of %1: %2")
                           .arg(fileName, output.section(u'\n', 0, 0).trimmed()));
    return {fileName, whole ? DeleteOutcome::Refused : DeleteOutcome::Unknown};
}

QString FetchCycle::TypedFile(const QString &command) const
{
    static const QString Type = QStringLiteral("ty ");
    const qsizetype nameLength = m_kind.filePrefix.size() + 3;
    const qsizetype end = Type.size() + nameLength;
    // For "IN." the name ends at 9, where only a space or the end of the command may follow: "ty
    // IN.007 -b" gives "IN.007", "ty IN.0071" gives nothing.
    if (!command.startsWith(Type + m_kind.filePrefix) || (command.size() > end && command.at(end) != u' '))
        return {};
    return command.mid(Type.size(), nameLength);
}
