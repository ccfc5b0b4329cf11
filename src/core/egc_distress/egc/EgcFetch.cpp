/*
 * Turns the transceiver's replies into the next commands of a fetch cycle. DecodeEGCs reduces a
 * listing to the files still wanted, HandleEGCLog checks those against the log and hands the type
 * commands to m_cycle, and MarkStored and HandleDeleteReply keep m_awaitingDelete in step with
 * what the transceiver has confirmed. A listing has to be decoded before its log: DecodeEGCs
 * resets the flag that lets HandleEGCLog ask for the files once.
 */
#include "EgcFetch.h"

#include "EgcFileListing.h"
#include "EgcLogListing.h"

#include "engine/CommandQueue.h"
#include "session/CSession.h"

#include "logs/cErrorLog.h"

#include <QRegularExpression>

namespace
{
const QString TypeCommand = QStringLiteral("ty ");
const QString DeleteCommand = QStringLiteral("delete ");

// Date and size tell a file still waiting for its delete from a new one under the same number. The
// empty entry MarkStored keeps for an unlisted name matches no file that has a name, so the next
// listing drops it.
bool SameFile(const EgcFileListEntry &a, const EgcFileListEntry &b)
{
    return a.Name.toUpper() == b.Name.toUpper() && a.FileDate == b.FileDate && a.Size == b.Size;
}

bool MarkedForSaving(const QString &flags)
{
    // Either mark counts anywhere in the column and in any case, so "+m" and "MEM" both pass.
    return flags.contains(QStringLiteral("+M"), Qt::CaseInsensitive) || flags.contains(QStringLiteral("Mem"), Qt::CaseInsensitive);
}
}

EgcFetch::EgcFetch(CSession &session, CommandQueue &queue, const ReplyFormat &format, FetchWatchdog &watchdog,
                   SettingsTable &settings, cErrorLog &errorLog, StoredNames storedNames)
    : m_session(session), m_queue(queue),
      m_cycle({&CSession::SetProcessingEgcs, &CSession::ProcessingEgcs, QStringLiteral("EGC."), QStringLiteral("EGC")}, session, queue, format, watchdog, errorLog),
      m_errorLog(errorLog), m_storedNames(std::move(storedNames)), m_mark(settings)
{
}

bool EgcFetch::DecodeEGCs(const QString &reply)
{
    EgcFileListing::Decoded listing = EgcFileListing::DecodeEGCFileList(reply);
    for (const QString &line : listing.damagedLines)
        LogOnce(line, QStringLiteral("EGC listing line skipped, it could not be read: ") + line);
    m_countFiles = static_cast<int>(listing.files.size());
    // A new listing opens a new round: HandleEGCLog may ask for files once more, and the mark is
    // free to move again.
    m_fileListQueued = false;
    m_markHeld = false;
    if (m_countFiles == 0)
        m_mark.Clear();

    // A stored file the transceiver no longer lists, or lists with another date or size, has
    // been deleted; one it still lists is only asked to be deleted again.
    for (auto it = m_awaitingDelete.begin(); it != m_awaitingDelete.end();) {
        const bool listed = std::any_of(listing.files.cbegin(), listing.files.cend(),
                                        [&](const EgcFileListEntry &entry) { return SameFile(entry, *it); });
        // erase already returns the next position, which is why the loop head has no step of its
        // own.
        it = listed ? std::next(it) : m_awaitingDelete.erase(it);
    }
    m_fileList.clear();
    std::optional<QSet<QString>> stored;   // read once a file at or before the mark is met
    for (const EgcFileListEntry &entry : listing.files) {
        // The loop above left only files that are listed unchanged, so the upper-case name is
        // enough to recognise one here.
        if (m_awaitingDelete.contains(entry.Name.toUpper())) {
            if (!m_queue.IsCommandQueued(DeleteCommand + entry.Name))
                m_queue.SendCommand(DeleteCommand + entry.Name, false, false);
            continue;
        }
        // With the mark at number 5 of 09:41, a file numbered 3 of the same minute is not newer;
        // it stays in the list only if the store holds a broadcast under its name.
        if (!m_mark.IsNewer(entry)) {
            if (!stored)
                stored = m_storedNames();
            if (!stored->contains(entry.Name))
                continue;
        }
        m_fileList.append(entry);
    }
    return !m_fileList.isEmpty();
}

void EgcFetch::DecodeEgcLog(const QString &reply)
{
    EgcLogListing::Decoded log = EgcLogListing::DecodeEgcLog(reply);
    m_updateEgcLog = false;
    // A reply without the echo is no log, so the last log stays in use; the request for a repair
    // is used up all the same.
    if (!log.echoFound)
        return;
    for (const QString &line : log.damagedLines)
        LogOnce(line, QStringLiteral("EGC log line skipped, it could not be read: ") + line);
    m_log = std::move(log.entries);
    m_isLogLoaded = !m_log.isEmpty();
}

void EgcFetch::HandleEGCLog(const QString &reply)
{
    DecodeEgcLog(reply);
    // Another log for the same listing asks for nothing more: the files it named may already
    // be stored and gone.
    if (!std::exchange(m_fileListQueued, true)) {
        const QString options = m_session.ProductModel() == 1 || m_session.ProductModel() == 6 ? QStringLiteral(" -b")
                                                                                                : QStringLiteral(" -b -k");
        QStringList typeCommands;
        for (const EgcFileListEntry &entry : m_fileList) {
            if (!IsEgcFileName(entry.Name) || m_queue.IsCommandQueued(TypeCommand + entry.Name + u' ')
                || m_queue.IsCommandQueued(DeleteCommand + entry.Name))
                continue;
            const auto logged = LoggedReception(entry.Name);
            if (logged && !MarkedForSaving(logged->Flags)) {
                // The key carries date and size, so another broadcast under a reused number gets a
                // line of its own while the same file is reported once.
                LogOnce(entry.Name + entry.FileDate.toString(Qt::ISODate) + QString::number(entry.Size),
                        entry.Name + QStringLiteral(" not saved: EGC not marked for saving"));
                continue;
            }
            typeCommands.append(TypeCommand + entry.Name + options);
        }
        m_cycle.RequestFiles(std::move(typeCommands));
    }
    // Runs for a repeated log too, and after an empty request, so a cycle with nothing left to
    // fetch does not stay open.
    EndCycleWhenIdle();
}

std::optional<EgcFileListEntry> EgcFetch::ListedFile(const QString &fileName) const
{
    for (const EgcFileListEntry &entry : m_fileList)
        if (entry.Name == fileName)
            return entry;
    return std::nullopt;
}

std::optional<qint64> EgcFetch::ListedTextLength(const QString &fileName) const
{
    const int model = m_session.ProductModel();
    if (model == 1 || model == 6 || fileName.isEmpty())
        return std::nullopt;
    const auto listed = ListedFile(fileName);
    if (!listed || listed->Size < 0)
        return std::nullopt;
    return listed->Size;
}

std::optional<EgcLogEntry> EgcFetch::LoggedReception(const QString &fileName) const
{
    for (qsizetype i = m_log.size() - 1; i >= 0; --i)
        if (m_log[i].FileName == fileName)
            return m_log[i];
    return std::nullopt;
}

void EgcFetch::MarkStored(const QString &fileName)
{
    // An entry already kept under this name is replaced, so the date and size compared later are
    // those of the latest listing that held the file.
    m_awaitingDelete.insert(fileName.toUpper(), ListedFile(fileName).value_or(EgcFileListEntry{}));
    m_cycle.RequestNextFiles();
}

void EgcFetch::HandleDeleteReply(const QString &reply)
{
    // A refused file stays marked: the next listing that still shows it asks for the delete again.
    const FetchCycle::DeleteReply deleted = m_cycle.ReadDeleteReply(reply);
    if (deleted.outcome != FetchCycle::DeleteOutcome::Refused)
        m_awaitingDelete.remove(deleted.fileName);
}

bool EgcFetch::IsEgcFileName(const QString &fileName)
{
    // The anchors tie the pattern to the whole text: "EGC.005" passes, while "EGC.5", "egc.005"
    // and "EGC.005" with a line end after it do not.
    static const QRegularExpression Name(QStringLiteral("\\AEGC\\.[0-9]{3}\\z"));
    return Name.match(fileName).hasMatch();
}

void EgcFetch::LogOnce(const QString &key, const QString &line)
{
    if (m_logged.contains(key))
        return;
    m_logged.insert(key);
    m_errorLog.AddLine(line);
}
