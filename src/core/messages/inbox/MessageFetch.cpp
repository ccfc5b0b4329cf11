#include "MessageFetch.h"

#include "InFileListing.h"
#include "InLogListing.h"

#include "engine/CommandQueue.h"
#include "engine/FetchWatchdog.h"
#include "engine/ReplyFormat.h"
#include "engine/TickError.h"
#include "session/CSession.h"

#include "logs/cErrorLog.h"

namespace
{
const QString InPrefix = QStringLiteral("IN");
const QString DeleteEcho = QStringLiteral("delete ");
constexpr int FileNameLength = 6;   // "IN." and three digits

template <typename Entry, typename Match>
qsizetype FindLast(const QList<Entry> &list, Match match)
{
    for (qsizetype i = list.size() - 1; i >= 0; --i)
        if (match(list[i]))
            return i;
    return -1;
}
}

MessageFetch::MessageFetch(CSession &session, CommandQueue &queue, const ReplyFormat &format, FetchWatchdog &watchdog,
                           cErrorLog &errorLog, const Localisation &texts, cErrorQueue &messages)
    : m_session(session), m_queue(queue), m_format(format), m_watchdog(watchdog), m_errorLog(errorLog), m_texts(texts),
      m_messages(messages)
{
}

void MessageFetch::HandleInList(const QString &reply)
{
    if (!CheckComplete(reply))
        return;
    auto listing = InFileListing::ParseInFileList(reply);
    if (listing.Failed()) {
        Fail(listing.errorNumber);
        return;
    }
    m_inFileList = std::move(listing.entries);
    // A stored file the transceiver no longer lists has been deleted.
    QSet<QString> listed;
    for (const InFileEntry &entry : m_inFileList)
        listed.insert((entry.Prefix + u'.' + entry.Number).toUpper());
    m_awaitingDelete.intersect(listed);
    m_queue.SendCommand(QStringLiteral("st -r"), false, true);
}

void MessageFetch::HandleInLog(const QString &reply)
{
    if (!CheckComplete(reply))
        return;
    auto log = InLogListing::ParseInLog(reply);
    if (log.Failed()) {
        Fail(log.errorNumber);
        return;
    }
    m_inLog = std::move(log.entries);
    RequestInFiles(InPrefix, m_inFileList);
}

void MessageFetch::RequestInFiles(const QString &prefix, const QList<InFileEntry> &list)
{
    const QString options = m_session.ProductModel() == 1 || m_session.ProductModel() == 6 ? QStringLiteral(" -b")
                                                                                            : QStringLiteral(" -b -k");
    for (const InFileEntry &entry : list) {
        // A line without a number names no file the transceiver could type.
        if (entry.Prefix != prefix || entry.Number.isEmpty())
            continue;
        const QString fileName = prefix + u'.' + entry.Number;
        if (m_awaitingDelete.contains(fileName.toUpper()) || m_queue.IsCommandQueued(QStringLiteral("ty ") + fileName + u' ')
            || m_queue.IsCommandQueued(QStringLiteral("delete ") + fileName))
            continue;
        m_queue.SendCommand(QStringLiteral("ty ") + fileName + options, true, false);
    }
    if (!m_queue.IsCommandQueued(QStringLiteral("ty ") + prefix + u'.'))
        EndCycle();
}

qsizetype MessageFetch::FindInFileEntry(const QString &prefix, const QString &number, const QList<InFileEntry> &list)
{
    return FindLast(list, [&](const InFileEntry &entry) { return entry.Prefix == prefix && entry.Number == number; });
}

qsizetype MessageFetch::FindInLogEntry(const QString &fileName) const
{
    return FindLast(m_inLog, [&](const InLogEntry &entry) { return entry.FileName == fileName; });
}

void MessageFetch::MarkStored(const QString &fileName)
{
    m_awaitingDelete.insert(fileName.toUpper());
}

void MessageFetch::HandleDeleteReply(const QString &reply)
{
    m_awaitingDelete.remove(reply.mid(DeleteEcho.size(), FileNameLength).toUpper());
}

void MessageFetch::EndCycle()
{
    m_session.SetProcessingMsgs(false);
    m_watchdog.Stop();
}

void MessageFetch::EndCycleWhenIdle()
{
    if (!m_queue.IsCommandQueued(QStringLiteral("delete IN.")) && !m_queue.IsCommandQueued(QStringLiteral("ty IN.")))
        EndCycle();
}

bool MessageFetch::CheckComplete(const QString &reply)
{
    const QString &prompt = m_format.LastPrompt();
    if (!prompt.isEmpty() && reply.endsWith(prompt))
        return true;
    m_errorLog.AddLine(QStringLiteral("Reply to \"%1\" ended without the prompt; the message fetch starts again")
                                  .arg(reply.section(u'\n', 0, 0).trimmed()));
    EndCycle();
    return false;
}

// A listing that could not be read ends the cycle without asking for anything; the next
// status burst lists the files again.
void MessageFetch::Fail(int errorNumber)
{
    EndCycle();
    PostTickError(m_texts, m_messages, errorNumber);
}
