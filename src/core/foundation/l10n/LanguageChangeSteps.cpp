#include "LanguageChangeSteps.h"

#include "files/FileSync.h"
#include "files/WholeFile.h"
#include "text/CodePageRecode.h"

#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <functional>

namespace
{
using namespace LanguageChangeSteps;
using StoredTextConversion::Digest;

std::optional<QByteArray> Contents(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    WholeFile::ReadResult read = WholeFile::Load(path);
    if (read.error)
        return std::nullopt;
    return std::move(read.contents);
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

// A log set aside leaves an empty one in its place, with its permissions: the new log goes on
// from there, and one the crew keeps only while it exists ("DebugLog.txt") stays switched on.
std::optional<FileError> SetAside(const QString &path, const QString &asidePath)
{
    const QFile::Permissions permissions = QFileInfo(path).permissions();
    if (auto error = Rename(path, asidePath))
        return error;
    QFile fresh(path);
    if (fresh.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        fresh.setPermissions(permissions);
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

using Rewrites = QList<std::pair<QString, Rewrite>>;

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
    const std::optional<QByteArray> bytes = Contents(path);
    const QByteArray digest = bytes ? Digest(*bytes) : QByteArray();
    if (bytes && digest == wanted)
        return;
    const std::optional<QByteArray> moved = !bytes ? std::nullopt
        : digest == unwanted                       ? CodePageRecode::Recode(*bytes, from, to)
                                                   : CodePageRecode::Repair(*bytes, from, to);
    if (moved && Digest(*moved) == wanted)
        rewrites.append({path, Rewrite{*bytes, *moved}});
    else
        outcome.foreign.append(path);
}

// A rename of the file at a path.
using Move = std::pair<QString, std::function<std::optional<FileError>()>>;

// The renames, then the rewrites, stopping at the first that fails; what was written is
// forced onto the disk in one go.
void Apply(const QList<Move> &renames, const Rewrites &rewrites, Outcome &outcome)
{
    QStringList touched;
    for (const auto &[path, rename] : renames) {
        touched.append(path);
        if (const auto error = rename()) {
            outcome.unwritten.append(*error);
            break;
        }
    }
    for (const auto &[path, rewrite] : rewrites) {
        if (!outcome.unwritten.isEmpty())
            break;
        touched.append(path);
        if (const auto error = WholeFile::Overwrite(path, rewrite.bytes, rewrite.current))
            outcome.unwritten.append({path, *error});
    }
    if (!SyncWrittenFiles(touched) && outcome.unwritten.isEmpty())
        outcome.unwritten.append({touched.value(0), RuntimeError::FromNumber(RuntimeError::DeviceIoError)});
}
}

namespace LanguageChangeSteps
{
std::optional<FileError> PutInPlace(const QList<Step> &steps, const QHash<QString, Rewrite> &rewrites)
{
    QList<Step> converted;
    for (const Step &step : steps) {
        if (step.kind == Step::Kind::Convert)
            converted.append(step);
        else if (auto failure = SetAside(step.path, step.asidePath))
            return failure;
    }
    const QList<std::optional<FileError>> written =
        QtConcurrent::blockingMapped(converted, [&rewrites](const Step &step) -> std::optional<FileError> {
            const Rewrite rewrite = rewrites.value(step.path);
            if (const auto error = WholeFile::Overwrite(step.path, rewrite.bytes, rewrite.current))
                return FileError{step.path, *error};
            return std::nullopt;
        });
    QStringList touched;
    for (const Step &step : steps)
        touched.append(step.path);
    for (const std::optional<FileError> &failure : written)
        if (failure)
            return failure;
    if (!SyncWrittenFiles(touched))
        return FileError{touched.value(0), RuntimeError::FromNumber(RuntimeError::DeviceIoError)};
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

Outcome PutBack(const LanguageChangeJournal::Journal &journal)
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
    Apply(renames, rewrites, outcome);
    return outcome;
}

FromFiles FinishOrUndoFromFiles(const QList<StoredTextConversion::TextFile> &files, CodePage from, CodePage to)
{
    QList<std::optional<QByteArray>> contents;
    for (const StoredTextConversion::TextFile &file : files)
        contents.append(Contents(file.path));
    FromFiles result;
    result.changed = std::any_of(contents.cbegin(), contents.cend(), [from, to](const std::optional<QByteArray> &bytes) {
        return bytes && CodePageRecode::HoldsMovedBytes(*bytes, from, to);
    });
    if (!result.changed)
        return result;
    const auto forward = [&](qsizetype i) { return CodePageRecode::Repair(*contents[i], from, to); };
    result.finished = true;
    for (qsizetype i = 0; i < files.size(); ++i)
        if (contents[i] && files[i].handling == StoredTextConversion::Handling::ConvertOrRefuse && !forward(i))
            result.finished = false;
    Outcome &outcome = result.outcome;
    QList<Move> renames;
    Rewrites rewrites;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString &path = files[i].path;
        if (!contents[i])
            continue;
        const std::optional<QByteArray> bytes = result.finished ? forward(i) : CodePageRecode::Restore(*contents[i], from, to);
        if (bytes && *bytes != *contents[i])
            rewrites.append({path, Rewrite{*contents[i], *bytes}});
        else if (!bytes && result.finished && files[i].handling == StoredTextConversion::Handling::ConvertOrSetAside)
            renames.append({path, [path, from] { return SetAside(path, StoredTextConversion::AsideName(path, from)); }});
        else if (!bytes)
            outcome.foreign.append(path);
    }
    Apply(renames, rewrites, outcome);
    return result;
}
}
