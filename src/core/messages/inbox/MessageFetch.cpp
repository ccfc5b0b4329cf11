/*
 * Carries a message fetch from one transceiver reply to the next. A complete file listing is
 * parsed and kept, and the In Log is then requested; the In Log's reply turns the kept listing
 * into type and delete commands. Stored files wait in a map keyed by upper-case file name, and
 * each listing that is read prunes this map before commands are built from it. The lists must
 * therefore be filled in this order, because the In Log step works on whatever listing was kept
 * last.
 */
#include "MessageFetch.h"

#include "InFileListing.h"
#include "InLogListing.h"

#include "engine/CommandQueue.h"
#include "engine/TickError.h"
#include "session/CSession.h"

#include "logs/cErrorLog.h"


#include <QRegularExpression>

namespace
{
const QString InPrefix = QStringLiteral("IN");

// Searches from the end, so of several matching entries the last one listed wins. An empty list
// starts the index at -1 and falls straight through.
template <typename Entry, typename Match>
qsizetype FindLast(const QList<Entry> &list, Match match)
{
    for (qsizetype i = list.size() - 1; i >= 0; --i)
        if (match(list[i]))
            return i;
    return -1;
}
}

// The two member pointers give the cycle the same session flag that the owner of this object
// checks before it starts a fetch.
MessageFetch::MessageFetch(CSession &session, CommandQueue &queue, const ReplyFormat &format, FetchWatchdog &watchdog,
                           cErrorLog &errorLog, const Localisation &texts, cErrorQueue &messages)
    : m_session(session), m_queue(queue),
      m_cycle({&CSession::SetProcessingMsgs, &CSession::ProcessingMsgs, QStringLiteral("IN."), QStringLiteral("message")}, session, queue, format, watchdog, errorLog),
      m_errorLog(errorLog), m_texts(texts), m_messages(messages)
{
}

void MessageFetch::HandleInList(const QString &reply)
{
    if (!CheckComplete(reply))
        return;
    auto listing = InFileListing::ParseInFileList(reply);
    // Met again at every status poll while the transceiver lists the file: logged once.
    for (const QString &line : listing.damagedLines) {
        if (m_loggedLines.contains(line))
            continue;
        m_loggedLines.insert(line);
        m_errorLog.AddLine(QStringLiteral("Message listing line skipped, it could not be read: ") + line);
    }
    // The new listing has to be in place before the loop below, which compares the stored files
    // with it.
    m_inFileList = std::move(listing.entries);
    // A stored file the transceiver no longer lists, or lists with another date or size, has
    // been deleted.
    for (auto it = m_awaitingDelete.begin(); it != m_awaitingDelete.end();) {
        // Prefix "IN" and number "007" form the key "IN.007". Date and size must both agree as
        // well, otherwise the mark is dropped and the file is typed like a new one.
        const qsizetype at = FindLast(m_inFileList, [&](const InFileEntry &entry) {
            return (entry.Prefix + u'.' + entry.Number).toUpper() == it.key() && entry.FileDate == it->FileDate
                && entry.Size == it->Size;
        });
        // erase already returns the following element, so the loop header has no increment; one
        // there would skip an entry or step past the end.
        it = at < 0 ? m_awaitingDelete.erase(it) : std::next(it);
    }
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
    // Reached only after a successful parse, so a failed In Log leaves the previous one in place.
    m_inLog = std::move(log.entries);
    RequestInFiles(InPrefix, m_inFileList);
}

void MessageFetch::RequestInFiles(const QString &prefix, const QList<InFileEntry> &list)
{
    const QString options = m_session.ProductModel() == 1 || m_session.ProductModel() == 6 ? QStringLiteral(" -b")
                                                                                            : QStringLiteral(" -b -k");
    QStringList typeCommands;
    for (const InFileEntry &entry : list) {
        // A line without a number of three digits names no file the transceiver could type.
        const QString fileName = prefix + u'.' + entry.Number;
        if (entry.Prefix != prefix || !IsInFileName(fileName))
            continue;
        const QString deleteCommand = QStringLiteral("delete ") + fileName;
        // The options start with a blank, so a type command reads "ty IN.005 -b"; the text looked
        // for ends in that same blank. A queued type or delete command leaves the file alone in
        // this round.
        if (m_queue.IsCommandQueued(QStringLiteral("ty ") + fileName + u' ') || m_queue.IsCommandQueued(deleteCommand))
            continue;
        // This file's text is already stored, so its delete goes straight to the queue and no type
        // command is collected for it.
        if (m_awaitingDelete.contains(fileName.toUpper())) {
            m_queue.SendCommand(deleteCommand, false, false);
            continue;
        }
        typeCommands.append(QStringLiteral("ty ") + fileName + options);
    }
    // The files are handed over before the idle check; the other way round the check would not
    // know of them and could end the cycle too early.
    m_cycle.RequestFiles(std::move(typeCommands));
    m_cycle.EndCycleWhenIdle();
}

qsizetype MessageFetch::FindInFileEntry(const QString &prefix, const QString &number, const QList<InFileEntry> &list)
{
    return FindLast(list, [&](const InFileEntry &entry) { return entry.Prefix == prefix && entry.Number == number; });
}

std::optional<qint64> MessageFetch::TextLengthOf(const QString &command) const
{
    const QString fileName = m_cycle.TypedFile(command);
    // The check comes before right(3), which takes "042" from "IN.042" and relies on exactly three
    // digits at the end.
    if (!IsInFileName(fileName))
        return std::nullopt;
    const qsizetype at = FindInFileEntry(InPrefix, fileName.right(3), m_inFileList);
    // A negative size counts as unknown, and the caller gets no length instead of a wrong one.
    if (at < 0 || m_inFileList.at(at).Size < 0)
        return std::nullopt;
    return m_inFileList.at(at).Size;
}

qsizetype MessageFetch::FindInLogEntry(const QString &fileName) const
{
    return FindLast(m_inLog, [&](const InLogEntry &entry) { return entry.FileName == fileName; });
}

bool MessageFetch::IsInFileName(const QString &fileName)
{
    // \z matches only at the very end, whereas $ would also accept a name followed by a line feed.
    static const QRegularExpression Name(QStringLiteral("\\AIN\\.[0-9]{3}\\z"));
    return Name.match(fileName).hasMatch();
}

void MessageFetch::MarkStored(const QString &fileName)
{
    const qsizetype at = FindInFileEntry(InPrefix, fileName.right(3), m_inFileList);
    // A file that is not in the listing is marked with a default entry; the mark then lasts only
    // if a later listing shows the same default date and size.
    m_awaitingDelete.insert(fileName.toUpper(), at < 0 ? InFileEntry{} : m_inFileList.at(at));
}

void MessageFetch::HandleDeleteReply(const QString &reply)
{
    // A refused file stays marked: the next listing that still shows it asks for the delete again.
    const FetchCycle::DeleteReply deleted = m_cycle.ReadDeleteReply(reply);
    if (deleted.outcome != FetchCycle::DeleteOutcome::Refused)
        m_awaitingDelete.remove(deleted.fileName);
}

// An In Log that could not be read ends the cycle without asking for anything; the next
// status burst lists the files again.
void MessageFetch::Fail(int errorNumber)
{
    EndCycle();
    PostTickError(m_texts, m_messages, errorNumber);
}
