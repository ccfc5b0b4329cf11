/*
 * Ends a fetch cycle and judges replies by their closing prompt. CheckComplete ends the cycle
 * itself on a cut reply. ReadDeleteReply only logs and reports, so ending the cycle after it is
 * left to the caller.
 */
#include "FetchCycleEnd.h"

#include "CommandQueue.h"
#include "FetchWatchdog.h"
#include "ReplyFormat.h"

#include "session/CSession.h"

#include "logs/cErrorLog.h"

FetchCycleEnd::FetchCycleEnd(Kind kind, CSession &session, CommandQueue &queue, const ReplyFormat &format, FetchWatchdog &watchdog,
                             cErrorLog &errorLog)
    : m_kind(std::move(kind)), m_session(session), m_queue(queue), m_format(format), m_watchdog(watchdog), m_errorLog(errorLog)
{
}

void FetchCycleEnd::EndCycle()
{
    (m_session.*m_kind.running)(false);
    m_watchdog.Stop();
}

void FetchCycleEnd::EndCycleWhenIdle()
{
    // Nothing here asks again: the caller repeats the call once these commands have left the
    // queue.
    if (!m_queue.IsCommandQueued(QStringLiteral("delete ") + m_kind.filePrefix)
        && !m_queue.IsCommandQueued(QStringLiteral("ty ") + m_kind.filePrefix))
        EndCycle();
}

bool FetchCycleEnd::CheckComplete(const QString &reply)
{
    if (m_format.IsWholeReply(reply))
        return true;
    m_errorLog.AddLine(QStringLiteral("Reply to \"%1\" ended without the prompt; the %2 fetch starts again")
                           .arg(reply.section(u'\n', 0, 0).trimmed(), m_kind.fetchName));
    EndCycle();
    return false;
}

// The reply must begin with the echo: "delete in.012" gives the name "IN.012".
FetchCycleEnd::DeleteReply FetchCycleEnd::ReadDeleteReply(const QString &reply)
{
    // "delete ", then the prefix and three digits.
    const QString fileName = reply.mid(7, m_kind.filePrefix.size() + 3).toUpper();
    // The echo line is dropped, so ERROR counts only in what follows it.
    const QString output = reply.section(u'\n', 1);
    const bool whole = m_format.IsWholeReply(reply);
    if (whole && !output.contains(QStringLiteral("ERROR"), Qt::CaseInsensitive))
        return {fileName, DeleteOutcome::Confirmed};
    m_errorLog.AddLine(QStringLiteral("The transceiver did not confirm the delete of %1: %2")
                           .arg(fileName, output.section(u'\n', 0, 0).trimmed()));
    // A cut reply is Unknown even with ERROR in it.
    return {fileName, whole ? DeleteOutcome::Refused : DeleteOutcome::Unknown};
}
