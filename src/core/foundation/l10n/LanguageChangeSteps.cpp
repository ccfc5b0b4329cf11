#include "LanguageChangeSteps.h"

#include "files/FileSync.h"
#include "files/WholeFile.h"
#include "text/CodePageRecode.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>

namespace
{
using namespace LanguageChangeSteps;
using StoredTextConversion::Digest;

// A file as read, with the stamp it was read under; no bytes when it is missing or unreadable.
struct Read
{
    std::optional<QByteArray> bytes;
    FileStamp stamp;
};

Read ReadStamped(const QString &path)
{
    FileStamps::StampedRead read = FileStamps::Read(path);
    if (read.missing || read.error)
        return {};
    return {std::move(read.contents), read.stamp};
}

std::optional<QByteArray> Contents(const QString &path)
{
    return ReadStamped(path).bytes;
}

std::optional<FileError> Rename(const QString &from, const QString &to)
{
    // Never over a file of the same name: a log set aside keeps whatever stands there.
    if (QFileInfo::exists(to))
        return FileError{to, RuntimeError::FromNumber(RuntimeError::FileAlreadyExists)};
    QFile file(from);
    if (!file.rename(to))
        return FileError{from, RuntimeError::FromFile(file, 0)};
    return std::nullopt;
}

// A log set aside leaves an empty one in its place: the new log goes on from there, and one
// the crew keeps only while it exists ("DebugLog.txt") stays switched on. The new log is a
// file the program creates, private to the user like the others; the one set aside keeps its
// mode.
std::optional<FileError> SetAside(const QString &path, const QString &asidePath)
{
    if (auto error = Rename(path, asidePath))
        return error;
    // One not made here is made by the next line written to it, all but the debug log.
    QFile(path).open(QIODevice::WriteOnly | QIODevice::NewOnly);
    return std::nullopt;
}

// The file at path takes its replacement's bytes: the two swap names in one step, where the
// system can, so that the old bytes are let go of later, away from the windows' thread, by
// removing the replacement; freeing a file's blocks may wait for the disk (a file system that
// discards them at once). Elsewhere the replacement is renamed over the file.
std::optional<FileError> TakeReplacement(const QString &path)
{
    const QByteArray replacement = QFile::encodeName(ReplacementPath(path));
    const QByteArray file = QFile::encodeName(path);
#ifdef RENAME_EXCHANGE
    if (::renameat2(AT_FDCWD, replacement.constData(), AT_FDCWD, file.constData(), RENAME_EXCHANGE) == 0)
        return std::nullopt;
#endif
    if (::rename(replacement.constData(), file.constData()) != 0)
        return FileError{path, RuntimeError::FromErrno(errno, path)};
    return std::nullopt;
}

// A log set aside goes back under its name, over the empty one left there.
std::optional<FileError> PutAsideBack(const Step &step)
{
    if (QFileInfo(step.path).size() == 0)
        QFile::remove(step.path);
    return Rename(step.asidePath, step.path);
}

// Set aside once the file under the other name holds the old bytes; still to do while the
// file holds them and the other name is free.
enum class AsideState
{
    Gone,
    ToDo,
    Done,
    Foreign
};

AsideState SetAsideState(const Step &step)
{
    const std::optional<QByteArray> aside = Contents(step.asidePath);
    if (aside && Digest(*aside) == step.oldDigest)
        return AsideState::Done;
    if (QFileInfo::exists(step.asidePath))
        return AsideState::Foreign;
    if (!QFileInfo::exists(step.path))
        return AsideState::Gone;
    const std::optional<QByteArray> file = Contents(step.path);
    return file && Digest(*file) == step.oldDigest ? AsideState::ToDo : AsideState::Foreign;
}

// A rewrite to make: the bytes read under a stamp, and those to write while it holds.
struct Pending
{
    QString path;
    QByteArray current;
    QByteArray bytes;
    FileStamp stamp;
};
using Rewrites = QList<Pending>;

// The bytes a converted file is to hold, made from what it holds now, joined to the rewrites:
// none when it holds them already or is gone; the file named among those changed by something
// else when they cannot be made from it. Towards the bytes whose digest is wanted, from the
// other ones (unwanted), the file moved from page from to page to: whole, or cut off part way
// and mended.
void RewriteTowards(const QString &path, const QByteArray &wanted, const QByteArray &unwanted, CodePage from, CodePage to,
                    Rewrites &rewrites, Outcome &outcome)
{
    if (!QFileInfo::exists(path))
        return;
    const Read read = ReadStamped(path);
    const QByteArray digest = read.bytes ? Digest(*read.bytes) : QByteArray();
    if (read.bytes && digest == wanted)
        return;
    const std::optional<QByteArray> moved = !read.bytes ? std::nullopt
        : digest == unwanted                            ? CodePageRecode::Recode(*read.bytes, from, to)
                                                        : CodePageRecode::Repair(*read.bytes, from, to);
    if (moved && Digest(*moved) == wanted)
        rewrites.append({path, *read.bytes, *moved, read.stamp});
    else
        outcome.foreign.append(path);
}

// A rename of the file at a path.
using Move = std::pair<QString, std::function<std::optional<FileError>()>>;

// The renames, then the rewrites, stopping at the first that fails; what was written is
// forced onto the disk in one go when sync is set. A file something else wrote since it was
// read is left to that writer, and named.
void Apply(const QList<Move> &renames, const Rewrites &rewrites, Outcome &outcome, bool sync = true)
{
    QStringList touched;
    for (const auto &[path, rename] : renames) {
        touched.append(path);
        if (const auto error = rename()) {
            outcome.unwritten.append(*error);
            break;
        }
        outcome.rewrote = true;
    }
    for (const Pending &rewrite : rewrites) {
        if (!outcome.unwritten.isEmpty())
            break;
        touched.append(rewrite.path);
        const WholeFile::GuardedWrite written = WholeFile::OverwriteIfUnchanged(rewrite.path, rewrite.bytes, rewrite.current, rewrite.stamp);
        outcome.rewrote = outcome.rewrote || written.written;
        if (written.error)
            outcome.unwritten.append({rewrite.path, *written.error});
        else if (written.changed)
            outcome.foreign.append(rewrite.path);
    }
    if (sync && !touched.isEmpty() && !SyncWrittenFiles(touched) && outcome.unwritten.isEmpty())
        outcome.unwritten.append({touched.value(0), RuntimeError::FromNumber(RuntimeError::DeviceIoError)});
}

// Bytes brought into a page, or none; joined to the rewrites when they differ from those read.
void RewriteTo(const QString &path, const Read &read, const std::optional<QByteArray> &bytes, Rewrites &rewrites)
{
    if (bytes && *bytes != *read.bytes)
        rewrites.append({path, *read.bytes, *bytes, read.stamp});
}
}

namespace LanguageChangeSteps
{
QString ReplacementPath(const QString &path)
{
    return path + QStringLiteral(".language-change");
}

std::optional<FileError> PrepareReplacement(const QString &path, const QByteArray &bytes)
{
    // Told by the file's own name: the crew knows no other.
    const QString replacement = ReplacementPath(path);
    QFile file(replacement);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return FileError{path, RuntimeError::FromFile(file, errno)};
    errno = 0;
    // The file's permissions before its bytes: it may be private to the user.
    if (!file.setPermissions(QFileInfo(path).permissions()) || file.write(bytes) != bytes.size() || !file.flush()
        || !SyncToDisk(file)) {
        const FileError failure{path, RuntimeError::FromFile(file, errno)};
        file.close();
        QFile::remove(replacement);
        return failure;
    }
    return std::nullopt;
}

void RemoveReplacements(const QStringList &paths)
{
    for (const QString &path : paths)
        WholeFile::Remove(ReplacementPath(path));
}

std::optional<FileError> PutInPlace(const QList<Step> &steps, const QHash<QString, Rewrite> &rewrites)
{
    for (const Step &step : steps)
        if (step.kind == Step::Kind::SetAside)
            if (auto failure = SetAside(step.path, step.asidePath))
                return failure;
    for (const Step &step : steps) {
        if (step.kind != Step::Kind::Convert)
            continue;
        const auto rewrite = rewrites.constFind(step.path);
        if (rewrite == rewrites.cend()) {
            if (auto failure = TakeReplacement(step.path))
                return failure;
        } else if (const auto error = WholeFile::Overwrite(step.path, rewrite->bytes, rewrite->current)) {
            return FileError{step.path, *error};
        }
    }
    return std::nullopt;
}

Outcome Finish(const LanguageChangeJournal::Journal &journal)
{
    Outcome outcome;
    QList<Move> renames;
    Rewrites rewrites;
    for (const Step &step : journal.steps) {
        if (step.kind == Step::Kind::SetAside) {
            const AsideState state = SetAsideState(step);
            if (state == AsideState::Foreign)
                outcome.foreign.append(step.path);
            else if (state == AsideState::ToDo)
                renames.append({step.path, [step] { return SetAside(step.path, step.asidePath); }});
            continue;
        }
        RewriteTowards(step.path, step.newDigest, step.oldDigest, journal.from, journal.to, rewrites, outcome);
    }
    if (outcome.foreign.isEmpty())
        Apply(renames, rewrites, outcome);
    return outcome;
}

Outcome PutBack(const LanguageChangeJournal::Journal &journal, bool sync)
{
    Outcome outcome;
    QList<Move> renames;
    Rewrites rewrites;
    for (const Step &step : journal.steps) {
        if (step.kind == Step::Kind::SetAside) {
            if (SetAsideState(step) == AsideState::Done && QFileInfo(step.path).size() == 0)
                renames.append({step.path, [step] { return PutAsideBack(step); }});
            continue;
        }
        RewriteTowards(step.path, step.oldDigest, step.newDigest, journal.to, journal.from, rewrites, outcome);
    }
    Apply(renames, rewrites, outcome, sync);
    return outcome;
}

Outcome FinishRewritten(const LanguageChangeJournal::Journal &journal)
{
    Outcome outcome;
    QList<Move> renames;
    Rewrites rewrites;
    for (const Step &step : journal.steps) {
        if (step.kind == Step::Kind::SetAside) {
            if (SetAsideState(step) == AsideState::ToDo)
                renames.append({step.path, [step] { return SetAside(step.path, step.asidePath); }});
            continue;
        }
        const Read read = ReadStamped(step.path);
        if (!read.bytes)
            continue;
        const QByteArray digest = Digest(*read.bytes);
        if (digest == step.newDigest)
            continue;
        const std::optional<QByteArray> moved = digest == step.oldDigest
            ? CodePageRecode::Recode(*read.bytes, journal.from, journal.to)
            : CodePageRecode::Repair(*read.bytes, journal.from, journal.to);
        if (moved && Digest(*moved) == step.newDigest)
            RewriteTo(step.path, read, moved, rewrites);
        else if (CodePageRecode::HoldsBytesToMove(*read.bytes, journal.from, journal.to))
            outcome.foreign.append(step.path);
    }
    Apply(renames, rewrites, outcome);
    return outcome;
}

Outcome UndoAhead(const LanguageChangeJournal::Journal &journal)
{
    Outcome outcome;
    Rewrites rewrites;
    for (const Step &step : journal.steps) {
        if (step.kind != Step::Kind::Convert)
            continue;
        const Read read = ReadStamped(step.path);
        if (!read.bytes || Digest(*read.bytes) == step.oldDigest)
            continue;
        const std::optional<QByteArray> back = CodePageRecode::Restore(*read.bytes, journal.from, journal.to);
        if (back)
            RewriteTo(step.path, read, back, rewrites);
        else
            outcome.foreign.append(step.path);
    }
    Apply({}, rewrites, outcome);
    return outcome;
}

FromFiles FinishOrUndoFromFiles(const QList<StoredTextConversion::TextFile> &files, CodePage from, CodePage to, bool rewritten)
{
    QList<Read> reads;
    for (const StoredTextConversion::TextFile &file : files)
        reads.append(ReadStamped(file.path));
    const auto forward = [&](qsizetype i) { return CodePageRecode::Repair(*reads[i].bytes, from, to); };
    FromFiles result;
    result.changed = rewritten || std::any_of(reads.cbegin(), reads.cend(), [from, to](const Read &read) {
        return read.bytes && CodePageRecode::HoldsMovedBytes(*read.bytes, from, to);
    });
    if (!result.changed)
        return result;
    result.finished = rewritten;
    if (!rewritten) {
        result.finished = true;
        for (qsizetype i = 0; i < files.size(); ++i)
            if (reads[i].bytes && files[i].handling == StoredTextConversion::Handling::ConvertOrRefuse && !forward(i))
                result.finished = false;
    }
    Outcome &outcome = result.outcome;
    QList<Move> renames;
    Rewrites rewrites;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString &path = files[i].path;
        if (!reads[i].bytes)
            continue;
        const std::optional<QByteArray> bytes = result.finished ? forward(i) : CodePageRecode::Restore(*reads[i].bytes, from, to);
        if (bytes)
            RewriteTo(path, reads[i], bytes, rewrites);
        else if (result.finished && !rewritten && files[i].handling == StoredTextConversion::Handling::ConvertOrSetAside)
            renames.append({path, [path, from] { return SetAside(path, StoredTextConversion::AsideName(path, from)); }});
        else if (!rewritten || CodePageRecode::HoldsBytesToMove(*reads[i].bytes, from, to))
            outcome.foreign.append(path);
    }
    Apply(renames, rewrites, outcome);
    return result;
}
}
