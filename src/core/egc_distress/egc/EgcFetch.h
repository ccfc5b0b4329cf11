#pragma once

#include "EgcFileListEntry.h"
#include "EgcHighWaterMark.h"
#include "EgcLogEntry.h"

#include "engine/FetchCycle.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

class CommandQueue;
class CSession;
class FetchWatchdog;
class ReplyFormat;
class SettingsTable;
class cErrorLog;

// The EGC fetch cycle, driven by the transceiver's replies: the listing of its "EGC." files,
// of which only those after the last EGC stored are kept, then its EGC log, then one type
// command per kept file that the log marks for saving. The listing and the log stay until the
// next ones replace them; the storing of each typed file looks the file up in both.
//
// A broadcast that was stored waits for the transceiver to confirm its delete. While the
// transceiver refuses it, a later listing that shows it unchanged asks only for the delete
// again; a file whose type command is still queued is not asked for twice. A listed file at
// or before the mark of the last EGC stored is fetched all the same when the store holds a
// broadcast kept under its name: the transceiver reuses the numbers of deleted files, and
// only the typed text tells a new broadcast from one stored and not yet deleted (the store
// refuses the same text twice). Once a broadcast of a cycle could not be received or stored,
// the mark does not move past it for the rest of the cycle, so the next cycle fetches it again.
class EgcFetch
{
public:
    // The transceiver's file names of the broadcasts stored lately.
    using StoredNames = std::function<QSet<QString>()>;

    EgcFetch(CSession &session, CommandQueue &queue, const ReplyFormat &format, FetchWatchdog &watchdog, SettingsTable &settings,
             cErrorLog &errorLog, StoredNames storedNames);

    // The listing that started a cycle: the files after the mark, and those under a name the
    // store holds, stay in the file list, in fetch order; a listing without files clears the
    // mark. True when a file is to be fetched.
    bool DecodeEGCs(const QString &reply);
    // The log of a reply to "st -e" replaces the last one; the next log is not for the repair.
    void DecodeEgcLog(const QString &reply);
    // The reply to "st -e" of a cycle: each kept file the log marks for saving ("+M" or "Mem"),
    // or does not know, is asked for once per listing, a few at a time (the next as each typed
    // file is handled); the cycle ends when nothing is asked for.
    void HandleEGCLog(const QString &reply);

    const QList<EgcFileListEntry> &FileList() const { return m_fileList; }
    const QList<EgcLogEntry> &EgcLogEntries() const { return m_log; }
    // How many files the last listing gave, before the mark was applied.
    int CountFiles() const { return m_countFiles; }
    // The last log held at least one reception.
    bool IsLogLoaded() const { return m_isLogLoaded; }
    // The next log is to complete the index lines written while there was none.
    bool UpdateEgcLog() const { return m_updateEgcLog; }
    void SetUpdateEgcLog(bool on) { m_updateEgcLog = on; }

    // The file of that exact name in the file list.
    std::optional<EgcFileListEntry> ListedFile(const QString &fileName) const;
    // How many characters of text the broadcast of that name carries: the size the listing gave
    // it. Units of models 1 and 6 list no exact sizes.
    std::optional<qint64> ListedTextLength(const QString &fileName) const;
    // The same for the reply to a type command of an EGC file.
    std::optional<qint64> TextLengthOf(const QString &command) const { return ListedTextLength(m_cycle.TypedFile(command)); }
    // The newest reception of that exact file name in the log: the transceiver numbers its
    // files anew, so an older line may name the same file.
    std::optional<EgcLogEntry> LoggedReception(const QString &fileName) const;

    EgcHighWaterMark &Mark() { return m_mark; }
    // The mark stays where it is for the rest of this cycle.
    void HoldMark() { m_markHeld = true; }
    bool MarkHeld() const { return m_markHeld; }

    // The file "EGC.nnn" was stored (or handed on) and its delete command queued: the next
    // files of the cycle are asked for.
    void MarkStored(const QString &fileName);
    // A reply to "delete EGC.nnn": only a refusal keeps the file awaited.
    void HandleDeleteReply(const QString &reply);
    // Another transceiver may answer next: nothing stored is awaited any more.
    void ForgetStoredFiles() { m_awaitingDelete.clear(); }

    // Whether fileName is "EGC." and exactly three digits: only such a name goes into a command.
    static bool IsEgcFileName(const QString &fileName);

    // The cycle is over: the fetch flag cleared and the watchdog stopped.
    void EndCycle() { m_cycle.EndCycle(); }
    // The next files of the cycle are asked for; the cycle ends when none is left and neither
    // a type nor a delete command of an EGC file waits.
    void EndCycleWhenIdle() { m_cycle.EndCycleWhenIdle(); }
    // Whether the reply ends in the prompt. One handed on without it may lack lines or bytes:
    // nothing is read from it, and the cycle ends so that the next one fetches everything again.
    bool CheckComplete(const QString &reply) { return m_cycle.CheckComplete(reply); }

    // Writes the line to the error log once per run: a damaged line or an unwanted file is met
    // again at every status poll.
    void LogOnce(const QString &key, const QString &line);

private:
    CSession &m_session;
    CommandQueue &m_queue;
    FetchCycle m_cycle;
    cErrorLog &m_errorLog;
    StoredNames m_storedNames;
    EgcHighWaterMark m_mark;
    QList<EgcFileListEntry> m_fileList;
    int m_countFiles = 0;
    bool m_fileListQueued = false;   // the type commands of this listing went out
    QList<EgcLogEntry> m_log;
    bool m_isLogLoaded = false;
    bool m_updateEgcLog = false;
    bool m_markHeld = false;
    // Stored files whose delete the transceiver refused or has not answered yet, by upper-case file name,
    // with the date and size the listing gave them: a file listed under the same name with
    // another date or size is a new broadcast.
    QHash<QString, EgcFileListEntry> m_awaitingDelete;
    QSet<QString> m_logged;
};
