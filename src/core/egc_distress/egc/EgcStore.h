#pragma once

#include "EgcLogEntry.h"

#include "files/IndexedFolder.h"
#include "files/MessageIndexEdits.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Localisation;
class cErrorLog;

// The EGC folder: one text file per stored broadcast and the index "EGC.IDX" (found under any
// letter case) with a line per broadcast. Besides storing, it keeps the folder in order: the
// oldest broadcasts of the lowest priorities make room when the disk runs low, single
// broadcasts are deleted, and lines written while the transceiver's log was missing are
// completed from it. An index that is changed is written whole and replaces the old one only
// once complete.
class EgcStore
{
public:
    EgcStore(QString egcDir, const Localisation &texts, cErrorLog &errorLog, IndexedFolder::StepObserver observer = {});

    // Stores the text as the file diskName with its index line, both forced onto the disk. On
    // an error nothing of the broadcast stays in the folder.
    std::optional<RuntimeError> Store(const QString &diskName, const QByteArray &text, const QString &indexLine)
    {
        return m_folder.Store(diskName, text, indexLine);
    }
    // Whether the broadcast is stored already: one of the newest lines of the index gives the
    // same reception (EgcIndexLine::SameReception) and its file holds exactly these bytes.
    // Anything less is another broadcast.
    bool HoldsEgc(const QString &indexLine, const QByteArray &text) const;
    // The transceiver's file names of the broadcasts the newest lines of the index give.
    QSet<QString> RecentTransceiverFiles() const { return m_folder.RecentFirstParts(); }
    // Puts right what a crash left of a store (see IndexedFolder).
    IndexedFolder::Recovery FinishInterruptedStore() { return m_folder.FinishInterruptedStore(); }
    QString IndexPath() const { return m_folder.IndexPath(); }
    // The broadcast stored as diskFile has been read: its line's read mark becomes "Yes",
    // every other byte of the index staying as it was.
    MessageIndexEdits::ReadMarkResult MarkRead(const QString &diskFile) const;

    // A broadcast the low-disk cleaning deleted, as its index line gave it.
    struct Cleaned
    {
        QString diskFile;
        QString transceiverFile;
        int priority;
        QString dateTime;   // "yyyy-mm-dd hh:mm" as the line gave it
    };
    // Deletes the oldest stored broadcast of the lowest priority that has one, up to the
    // priority given and never above it; the one deleted, if any. Whether the operator has
    // opened it makes no difference: most broadcasts are never opened, and a full disk must
    // not keep a new one out. A broadcast of unknown priority (below 0) makes room at no
    // other's cost.
    std::optional<Cleaned> DiskCleanUp(int highestPriority);
    // Deletes the oldest broadcast of that priority; the one deleted, if any.
    std::optional<Cleaned> Clean(quint8 priority);
    // The stored file of the oldest broadcast of that priority by its date and time (two-digit
    // years below 70 are 20yy, the others 19yy); empty when there is none.
    QString FindOldestEGC(quint8 priority) const;
    // Deletes the broadcast the index names: its text gives its room back first, then the index
    // is written without its line (lines that cannot be read go with it); see EgcDeletionMarks.
    // True when the broadcast is gone: should the index not be written, its text is, and the line
    // goes with the next index written. A name the index does not hold leaves the index as it
    // was. Only a file in the folder itself is ever deleted. An error goes to the error log.
    bool DeleteEGC(const QString &diskFile);

    // What became of the deletions that waited for the index to be written.
    struct Deletions
    {
        QStringList completed;   // the stored files whose deletion ended
        std::optional<RuntimeError> error;
    };
    // Ends the deletions a crash, or a disk too full for the index, cut short.
    Deletions FinishInterruptedDeletions();

    // The reception that the transceiver's log holds for one of its files, if any.
    using LogEntryOf = std::function<std::optional<EgcLogEntry>(const QString &transceiverFile)>;
    struct Repair
    {
        QStringList repaired;   // the stored files whose lines were completed
        std::optional<RuntimeError> error;
    };
    // Completes the lines of the stored files given that still carry "Unk" for the LES from
    // the log, when the log's size is the size the line gives (or, when the line gives none,
    // the size of the stored file).
    Repair RepairEgcLog(const QSet<QString> &diskFiles, const LogEntryOf &logEntryOf);

private:
    // The index as it stands; one without lines when there is none.
    MessageIndexFile ReadIndex(std::optional<RuntimeError> &error) const;
    std::optional<Cleaned> Oldest(quint8 priority) const;
    // Writes the index without the lines of the broadcasts whose deletion waits for it, then
    // ends those deletions.
    Deletions SaveEndingDeletions(MessageIndexFile &index);
    QString FilePath(const QString &diskFile) const;

    IndexedFolder m_folder;
    const Localisation &m_texts;
    cErrorLog &m_errorLog;
};
