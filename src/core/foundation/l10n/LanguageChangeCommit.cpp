/*
 * Takes the files of a language change from their last check to their new bytes, with one State
 * carrying everything between the calls. Begin fills it, Round can be repeated until nothing has
 * moved, and Switch comes last, relying on the journal and the bytes the last round left. Work on
 * the files is spread over a thread pool by position in the list, while results and errors are
 * gathered afterwards on the calling thread. The journal names a file's step before that file is
 * rewritten, so a later start can finish or undo it.
 */
#include "LanguageChangeCommit.h"

#include "LanguageChangeSteps.h"

#include "files/WholeFile.h"
#include "system/FileWorkThreads.h"
#include "text/CodePageRecode.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>

namespace
{
using namespace LanguageChangeCommit;
using LanguageChangeJournal::Direction;

// The result keeps the order of the files, so stamps[i] belongs to files[i] only until the list is
// rebuilt.
QList<std::optional<FileStamp>> Stamps(const QList<File> &files)
{
    return QtConcurrent::blockingMapped(&FileWorkThreads(), files, [](const File &file) { return FileStamps::Of(file.file.path); });
}

// A file read again. One rewritten ahead may hold the bytes written there, then bytes of the
// old page after them or in their place: what it holds in the old page is what is converted,
// and what it holds is what a rewrite starts from.
void ReadAgain(File &file, CodePage from, CodePage to)
{
    FileStamps::StampedRead read = FileStamps::Read(file.file.path);
    file.read = true;
    // Cleared before the read is judged: a missing file ends with no step, no error and no
    // expected stamp, so it drops out of the journal's steps.
    file.check = {};
    file.expected.reset();
    if (read.missing) {
        file.rewrittenAhead = false;
        return;
    }
    if (read.error) {
        file.check.error = FileError{file.file.path, *read.error};
        return;
    }
    file.expected = read.stamp;
    QByteArray old = read.contents;
    if (file.rewrittenAhead)
        if (std::optional<QByteArray> restored = CodePageRecode::Restore(read.contents, from, to))
            old = std::move(*restored);
    // Compared before old is moved into the check below, after which its contents could no longer
    // be relied on.
    const bool mixed = old != read.contents;
    // The step is made from the old-page bytes, but the guarded overwrite compares oldBytes with
    // the disk. For a mixed file these must therefore be the bytes as read, not the restored ones.
    file.check = StoredTextConversion::CheckBytes(file.file, std::move(old), read.stamp, from, to);
    if (mixed && file.check.step)
        file.check.oldBytes = std::move(read.contents);
    // Both flags spoke of the earlier bytes: the file has to be rewritten or given a replacement
    // again from the new check.
    file.rewrittenAhead = false;
    file.replaced = false;
}

// The files as listed now, each as known where it was known before; a file rewritten ahead
// that the list no longer names (its line deleted meanwhile) stays, so that an undo finds it.
void Relist(State &state, const QList<TextFile> &listed)
{
    QHash<QString, qsizetype> known;
    for (qsizetype i = 0; i < state.files.size(); ++i)
        known.insert(state.files[i].file.path, i);
    QList<File> files;
    QSet<QString> kept;
    for (const TextFile &file : listed) {
        const auto at = known.constFind(file.path);
        if (at == known.cend()) {
            // With read false the entry counts as moved, so the round that lists it also reads it.
            files.append({file, {}, {}, false, false});
            continue;
        }
        // The description comes from the new list; the check, the expected stamp and the progress
        // flags come from the old entry.
        File same = state.files[*at];
        same.file = file;
        files.append(same);
        kept.insert(file.path);
    }
    for (const File &file : std::as_const(state.files))
        if (file.rewrittenAhead && !kept.contains(file.file.path))
            files.append(file);
    state.files = files;
}

bool IsIndex(const State &state, const File &file)
{
    return !state.index.isEmpty() && file.file.path == state.index;
}

// False for a file without a step and for one that is to be set aside.
bool Converted(const File &file)
{
    return file.check.step && file.check.step->kind == Step::Kind::Convert;
}

// The new bytes of the files the switch puts in place, beside them on the disk: those read
// again since they were put there.
void PrepareReplacements(State &state)
{
    // Positions are kept rather than copies, so that result n can be put back into
    // files[waiting[n]] once all tasks have ended.
    QList<qsizetype> waiting;
    for (qsizetype i = 0; i < state.files.size(); ++i) {
        const File &file = state.files[i];
        if (!file.file.ahead && !file.replaced && Converted(file))
            waiting.append(i);
    }
    const QList<std::optional<FileError>> prepared = QtConcurrent::blockingMapped(&FileWorkThreads(), waiting, [&state](qsizetype i) {
        const File &file = state.files[i];
        return LanguageChangeSteps::PrepareReplacement(file.file.path, file.check.newBytes);
    });
    for (qsizetype n = 0; n < waiting.size(); ++n) {
        // An empty result means success. A file that failed keeps replaced false and is tried
        // again by the next round that gets this far.
        state.files[waiting[n]].replaced = !prepared[n];
        if (prepared[n] && !state.error)
            state.error = prepared[n];
    }
}
}

namespace LanguageChangeCommit
{
bool State::RewroteAhead() const
{
    return std::any_of(files.cbegin(), files.cend(), [](const File &file) { return file.rewrittenAhead; });
}

bool State::AheadLeft() const
{
    return std::any_of(files.cbegin(), files.cend(),
                       [](const File &file) { return file.file.ahead && !file.rewrittenAhead && Converted(file); });
}

// The steps follow the order of the files, and Round compares them as a list, so a changed order
// also has the journal written anew.
QList<Step> State::Steps() const
{
    QList<Step> steps;
    for (const File &file : files)
        if (file.check.step)
            steps.append(*file.check.step);
    return steps;
}

LanguageChangeJournal::Journal State::Journal(Direction direction) const
{
    return {lcid, from, to, direction, Steps()};
}

LanguageChangeJournal::Journal State::Part(Direction direction, bool ahead) const
{
    LanguageChangeJournal::Journal journal{lcid, from, to, direction, {}};
    for (const File &file : files)
        if (file.check.step && file.file.ahead == ahead)
            journal.steps.append(*file.check.step);
    return journal;
}

QStringList State::Touched() const
{
    QStringList touched;
    for (const File &file : files)
        if (file.check.step) {
            touched.append(file.check.step->path);
            if (!file.check.step->asidePath.isEmpty())
                touched.append(file.check.step->asidePath);
        }
    touched.append(LanguageChangeJournal::Path(dataPath));
    touched.append(LanguageChangeJournal::PlanPath(dataPath));
    return touched;
}

QStringList State::Switched() const
{
    QStringList paths;
    for (const File &file : files)
        if (!file.file.ahead)
            paths.append(file.file.path);
    return paths;
}

// Steps and stamps stay, but neither Round nor Switch can write from these checks afterwards.
void State::ForgetBytes()
{
    for (File &file : files) {
        file.check.oldBytes = QByteArray();
        file.check.newBytes = QByteArray();
    }
}

State Begin(const QString &dataPath, const QString &index, int lcid, CodePage from, CodePage to,
            const PreparedConversion::Preparation &prepared)
{
    // journalWritten starts false, so the first round that finds the state ready writes the
    // journal.
    State state{dataPath, index, lcid, from, to, {}, {}, false, {}, {}};
    for (const TextFile &file : prepared.files) {
        // A file the preparation has no check for gets an empty one, without a stamp; if it
        // exists, the first round sees it as moved and reads it.
        const FileCheck check = prepared.checks.value(file.path);
        state.files.append({file, check, check.stamp, true, false});
    }
    return state;
}

QStringList Moved(const State &state)
{
    QStringList moved;
    for (const File &file : state.files)
        if (!file.file.ahead && (!file.read || FileStamps::Of(file.file.path) != file.expected))
            moved.append(file.file.path);
    return moved;
}

void Round(State &state, const Lister &list, bool durable)
{
    // Both are gathered afresh below from the checks of all files, so a trouble found earlier
    // stays reported until its file is read again.
    state.missing.clear();
    state.error.reset();
    QList<std::optional<FileStamp>> stamps = Stamps(state.files);
    // Looks at stamps by reference, so it goes by the new list once Relist has run and the stamps
    // are taken again.
    const auto movedAt = [&](qsizetype i) { return !state.files[i].read || stamps[i] != state.files[i].expected; };
    for (qsizetype i = 0; i < state.files.size(); ++i)
        if (IsIndex(state, state.files[i]) && movedAt(i)) {
            // Must come before positions are collected, as it rebuilds the list. The index keeps
            // its old expected stamp, so, if still listed, it is read again below.
            Relist(state, list());
            stamps = Stamps(state.files);
            break;
        }
    QList<qsizetype> moved;
    for (qsizetype i = 0; i < state.files.size(); ++i)
        if (movedAt(i))
            moved.append(i);
    // Each position occurs once, so no two tasks change the same File.
    QtConcurrent::blockingMap(&FileWorkThreads(), moved, [&state](qsizetype i) { ReadAgain(state.files[i], state.from, state.to); });

    for (const File &file : std::as_const(state.files)) {
        state.missing.append(file.check.missing);
        if (file.check.error && !state.error)
            state.error = file.check.error;
    }
    // Up to here the round has only read: the journal and the files are as the previous round left
    // them.
    if (!state.Ready())
        return;
    const QList<Step> steps = state.Steps();
    // Comparing steps alone is not enough: a change without steps equals the empty journaled list,
    // and Switch would find no journal to mark.
    if (!state.journalWritten || steps != state.journaled) {
        if (const auto error = LanguageChangeJournal::Write(state.dataPath, state.Journal(Direction::Ahead), durable)) {
            state.error = FileError{LanguageChangeJournal::Path(state.dataPath), *error};
            return;
        }
        state.journaled = steps;
        state.journalWritten = true;
    }
    // After the journal, because a start that cannot read the plan finds leftover replacements by
    // the journal's steps.
    if (durable) {
        PrepareReplacements(state);
        if (state.error)
            return;
    }

    QList<qsizetype> ahead;
    for (qsizetype i = 0; i < state.files.size(); ++i) {
        const File &file = state.files[i];
        if (file.file.ahead && !file.rewrittenAhead && Converted(file))
            ahead.append(i);
    }
    const QList<WholeFile::GuardedWrite> written = QtConcurrent::blockingMapped(&FileWorkThreads(), ahead, [&state](qsizetype i) {
        const File &file = state.files[i];
        // The stamp is dereferenced, so a check with a Convert step has to carry one.
        return WholeFile::OverwriteIfUnchanged(file.file.path, file.check.newBytes, file.check.oldBytes, *file.check.stamp);
    });
    for (qsizetype n = 0; n < ahead.size(); ++n) {
        File &file = state.files[ahead[n]];
        const WholeFile::GuardedWrite &write = written[n];
        // Neither written nor an error leaves the flag false, and AheadLeft goes on asking for
        // another round. The new stamp is taken over so that the change's own write is not
        // mistaken for someone else's.
        file.rewrittenAhead = write.written;
        if (write.error && !state.error)
            state.error = FileError{file.file.path, *write.error};
        else if (write.stamp)
            file.expected = write.stamp;
    }
}

std::optional<FileError> Switch(const State &state)
{
    const QString journal = LanguageChangeJournal::Path(state.dataPath);
    // Before the first rename: a start that finds Ahead undoes only the files rewritten ahead,
    // while Forward makes it finish every step.
    if (const auto error = LanguageChangeJournal::MarkState(state.dataPath, Direction::Forward))
        return FileError{journal, *error};
    QList<Step> steps;
    QHash<QString, LanguageChangeSteps::Rewrite> rewrites;
    for (const File &file : state.files) {
        if (file.file.ahead || !file.check.step)
            continue;
        steps.append(*file.check.step);
        // Without a replacement on the disk, as after a round that was not durable, the bytes in
        // memory are handed over instead.
        if (Converted(file) && !file.replaced)
            rewrites.insert(file.file.path, {file.check.oldBytes, file.check.newBytes});
    }
    if (auto failure = LanguageChangeSteps::PutInPlace(steps, rewrites))
        return failure;
    // Only once every file is in place, since a start that finds Rewritten goes on in the new
    // language. After a failure above, the journal stays at Forward.
    if (const auto error = LanguageChangeJournal::MarkState(state.dataPath, Direction::Rewritten))
        return FileError{journal, *error};
    return std::nullopt;
}
}
