/*
 * Keeps the stored broadcasts and their index in step within one folder. A deletion runs in a
 * fixed order: DeleteEGC marks the text file, then SaveEndingDeletions takes the lines of all
 * marked files out of the index, saves it and only then clears the marks. Until that is done
 * Oldest treats a marked file as gone, and FinishInterruptedDeletions completes what was cut off.
 * No index is held between calls; Oldest, DeleteEGC and RepairEgcLog each load it through
 * ReadIndex.
 */
#include "EgcStore.h"

#include "EgcDeletionMarks.h"
#include "EgcIndexLine.h"

#include "files/FileLookup.h"
#include "files/WholeFile.h"
#include "logs/cErrorLog.h"
#include "logs/ErrorReport.h"
#include "text/Conversions.h"
#include "text/TextCodec.h"
#include "text/TextHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace
{
constexpr int CenturyPivot = 70;

// A name that stays inside the folder: no path, no "." or "..".
bool IsBareFileName(const QString &name)
{
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..") && !name.contains(u'/')
           && !name.contains(u'\\');
}
}

EgcStore::EgcStore(QString egcDir, const Localisation &texts, cErrorLog &errorLog, IndexedFolder::StepObserver observer)
    : m_folder(std::move(egcDir), EgcIndexLine::Shape(), std::move(observer)),
      m_texts(texts), m_errorLog(errorLog)
{
}

bool EgcStore::HoldsEgc(const QString &indexLine, const QByteArray &text) const
{
    const QStringList candidates = m_folder.RecentLines(EgcIndexLine::StartOf(indexLine));
    return std::any_of(candidates.cbegin(), candidates.cend(), [&](const QString &stored) {
        // Fields and text must both agree: the same fields with another text are a different
        // broadcast. The text is compared only when the fields match.
        return EgcIndexLine::SameReception(stored, indexLine) && m_folder.FileHolds(IndexedFolder::DiskFileOf(stored), text);
    });
}

// An index comes back even when loading failed, so a caller that means to save it must look at
// error first.
MessageIndexFile EgcStore::ReadIndex(std::optional<RuntimeError> &error) const
{
    MessageIndexFile index(m_folder.Folder(), EgcIndexLine::Shape());
    error = index.Load();
    return index;
}

QString EgcStore::FilePath(const QString &diskFile) const
{
    return FileLookup::ResolveIgnoringCase(m_folder.Folder(), diskFile);
}

std::optional<EgcStore::Cleaned> EgcStore::DiskCleanUp(int highestPriority)
{
    // Goes from routine upwards and stops at the first broadcast deleted, one per call. With
    // highestPriority 1, priorities 0 and 1 are tried and urgent and distress are left alone; a
    // negative value deletes nothing.
    for (int priority = 0; priority <= std::min(highestPriority, 3); ++priority)
        if (auto cleaned = Clean(static_cast<quint8>(priority)))
            return cleaned;
    return std::nullopt;
}

std::optional<EgcStore::Cleaned> EgcStore::Clean(quint8 priority)
{
    const auto oldest = Oldest(priority);
    // If the delete fails nothing is returned, and DiskCleanUp goes on to the next priority.
    if (!oldest || !DeleteEGC(oldest->diskFile))
        return std::nullopt;
    return oldest;
}

QString EgcStore::FindOldestEGC(quint8 priority) const
{
    const auto oldest = Oldest(priority);
    return oldest ? oldest->diskFile : QString();
}

std::optional<EgcStore::Cleaned> EgcStore::Oldest(quint8 priority) const
{
    std::optional<Cleaned> found;
    QDateTime oldest;
    std::optional<RuntimeError> error;
    const MessageIndexFile index = ReadIndex(error);
    const QSet<QString> gone = EgcDeletionMarks::Pending(m_folder.Folder());
    for (const QString &line : index.Lines()) {
        const auto whole = EgcIndexLine::WholeParts(line);
        if (!whole || gone.contains((*whole)[EgcIndexLine::DiskFile].toLower()))
            continue;
        const QStringList &parts = *whole;
        const QString linePriority = parts[EgcIndexLine::Priority];
        // A line written without a log entry has priority -1, which equals no quint8, so such a
        // broadcast is never picked.
        if (!Conversions::IsNumeric(linePriority) || Conversions::LeadingNumber(linePriority) != priority)
            continue;
        QString dateTime = EgcIndexLine::DateTimeOf(parts);
        const QString year = dateTime.section(u'-', 0, 0);
        // An older line may start "98-05-01": the year becomes 1998 and the rest, from the first
        // hyphen on, is kept. "Unknown:" is not numeric and stays as it is.
        if (Conversions::IsNumeric(year) && Conversions::LeadingNumber(year) >= 0 && Conversions::LeadingNumber(year) < 100)
            dateTime = QString::number(Conversions::FullYear(int(Conversions::LeadingNumber(year)), CenturyPivot))
                       + dateTime.mid(year.size());
        const auto when = EgcIndexLine::ReadDateTime(dateTime);
        // A broadcast without a readable date has no age to compare, so it is never the oldest.
        if (!when)
            continue;
        // Of equal times the one that stands first in the index wins.
        if (!found || *when < oldest) {
            oldest = *when;
            found = Cleaned{parts[EgcIndexLine::DiskFile], parts[EgcIndexLine::TransceiverFile], priority, dateTime};
        }
    }
    return found;
}

bool EgcStore::DeleteEGC(const QString &diskFile)
{
    const auto report = [this](const RuntimeError &error) {
        if (error.IsDiskFull())
            return;
        m_errorLog.AddLine(ErrorReport::WithFileExplanation(m_texts, ErrorReport::Plain(QStringLiteral("cEGC.DeleteEGC"), error),
                                                            error.number, ErrorReport::UnknownFileName));
    };
    std::optional<RuntimeError> readError;
    MessageIndexFile index = ReadIndex(readError);
    if (readError) {
        report(*readError);
        return false;
    }
    bool found = false;
    // Runs backwards so that removing a line does not shift those still to be visited.
    for (qsizetype line = index.LineCount() - 1; line >= 0; --line) {
        const auto parts = EgcIndexLine::WholeParts(index.Line(line));
        const bool named = parts && (*parts)[EgcIndexLine::DiskFile] == diskFile;
        found = found || named;
        // Lines cut short name no file that could be looked up and go with the same save; if no
        // line names diskFile, nothing is saved and they stay.
        if (named || !parts)
            index.RemoveLine(line);
    }
    const bool bare = IsBareFileName(diskFile);
    // A name with a path in it never reaches the disk: its line is taken out, but no file is
    // touched.
    const QString path = bare ? FilePath(diskFile) : QString();
    // A text that no line names is still removed, but the answer is false because no indexed
    // broadcast was deleted.
    if (!found) {
        QFile text(path);
        // Cleared so that a failed remove is not reported with a code left by an earlier call.
        errno = 0;
        if (bare && text.exists() && !text.remove())
            report(RuntimeError::FromFile(text, errno));
        return false;
    }
    // The text gives its room back before the index is written, which on a full disk needs
    // that room; a crash in between leaves the mark, and the start ends the deletion.
    const bool freed = bare && QFileInfo::exists(path);
    if (freed) {
        if (const auto error = EgcDeletionMarks::Mark(path)) {
            report(*error);
            // Without the mark the index is left unwritten, so the line and its file stay
            // together.
            return false;
        }
    }
    if (const Deletions ended = SaveEndingDeletions(index); ended.error) {
        report(*ended.error);
        // Its text gone, so is the broadcast; the line goes with the next index written.
        return freed;
    }
    return true;
}

EgcStore::Deletions EgcStore::SaveEndingDeletions(MessageIndexFile &index)
{
    // Takes in the file just marked and any left from an earlier deletion whose index could not be
    // saved.
    const QSet<QString> pending = EgcDeletionMarks::Pending(m_folder.Folder());
    for (qsizetype line = index.LineCount() - 1; line >= 0; --line) {
        const auto parts = EgcIndexLine::WholeParts(index.Line(line));
        if (parts && pending.contains((*parts)[EgcIndexLine::DiskFile].toLower()))
            index.RemoveLine(line);
    }
    Deletions ended;
    // On failure the marks stay, so the files still count as gone and the next save tries again.
    // Clearing them before the save could leave lines in the index that nothing marks as deleted.
    if ((ended.error = index.Save()))
        return ended;
    ended.completed = EgcDeletionMarks::Clear(m_folder.Folder());
    return ended;
}

EgcStore::Deletions EgcStore::FinishInterruptedDeletions()
{
    Deletions ended;
    // With nothing pending the index is neither read nor written.
    if (EgcDeletionMarks::Pending(m_folder.Folder()).isEmpty())
        return ended;
    MessageIndexFile index = ReadIndex(ended.error);
    return ended.error ? ended : SaveEndingDeletions(index);
}

EgcStore::Repair EgcStore::RepairEgcLog(const QSet<QString> &diskFiles, const LogEntryOf &logEntryOf)
{
    using namespace EgcIndexLine;
    Repair repair;
    MessageIndexFile index = ReadIndex(repair.error);
    if (repair.error)
        return repair;
    for (qsizetype line = 0; line < index.LineCount(); ++line) {
        const auto whole = WholeParts(index.Line(line));
        if (!whole)
            continue;
        const QStringList &parts = *whole;
        // "Unk" is what a line holds when no log entry was known as it was written; completion
        // puts a number there, so a line is repaired once.
        if (parts[Les] != QStringLiteral("Unk") || !diskFiles.contains(parts[DiskFile]))
            continue;
        const auto entry = logEntryOf(parts[TransceiverFile]);
        if (!entry)
            continue;
        // A line without a listed size was stored as it came; the log must tell that size.
        const QString lineSize = parts[Size];
        const qint64 size = Conversions::IsNumeric(lineSize) && Conversions::LeadingNumber(lineSize) >= 0
                                ? qint64(Conversions::LeadingNumber(lineSize))
                                : QFileInfo(FilePath(parts[DiskFile])).size();
        // The size guards against a reused number: if the line says 42 and the newest log entry
        // for that name says 57, the entry belongs to another broadcast.
        if (entry->Size != size)
            continue;
        index.SetLine(line, CompletedFromLog(parts, *entry));
        repair.repaired.append(parts[DiskFile]);
    }
    if (repair.repaired.isEmpty())
        return repair;
    repair.error = index.Save();
    // Nothing reached the disk, so no file may be reported as repaired.
    if (repair.error)
        repair.repaired.clear();
    return repair;
}

MessageIndexEdits::ReadMarkResult EgcStore::MarkRead(const QString &diskFile) const
{
    return MessageIndexEdits::MarkRead(m_folder.Folder(), EgcIndexLine::Shape(), diskFile);
}
