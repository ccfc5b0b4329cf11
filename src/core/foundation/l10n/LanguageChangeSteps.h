#pragma once

#include "LanguageChangeJournal.h"

#include <QHash>
#include <QStringList>
#include <optional>

// Putting the files of a change of language into the new code page, and back. A file is
// rewritten in place, so a rewrite cut off by a crash leaves some of its bytes old and some
// new, which the pages' byte maps mend. A file the journal names is still in the old code
// page when it holds the bytes it held then (it is converted), in the new one when it holds
// the bytes of the change or mends to them (it is left, or mended), and changed by something
// else when it holds neither: its code page is not known, so it is never converted nor put
// back, only named.
//
// Every rewrite made here reads the file first and writes it only while it is still the file
// read, so these may run beside the rest of the program, which writes the files whole or
// appends to them.
namespace LanguageChangeSteps
{
using StoredTextConversion::FileError;
using StoredTextConversion::Step;

struct Outcome
{
    QStringList foreign;         // changed by something else, left as they are
    QList<FileError> unwritten;  // could not be written
    bool rewrote = false;        // a file was rewritten or set aside, or put back
    bool Whole() const { return foreign.isEmpty() && unwritten.isEmpty(); }
};

// A file's bytes as read and as they are to be.
struct Rewrite
{
    QByteArray current;
    QByteArray bytes;
};

// Where a file's new bytes wait beside it, whole and on the disk, until they take its place by
// a rename: the rename costs the same however long the file, and leaves the file holding
// either all its old bytes or all its new ones. The old bytes are then under this name, until
// they are removed.
QString ReplacementPath(const QString &path);

// Writes the new bytes of the file at path to its replacement, with the file's permissions,
// forced onto the disk.
std::optional<FileError> PrepareReplacement(const QString &path, const QByteArray &bytes);

// Removes the replacements of these files that are there: the old bytes of a file that took
// its new ones, or new bytes a change cut off before its switch left, of no use to anything
// after it. Freeing a file's blocks may wait for the disk: away from the windows' thread.
void RemoveReplacements(const QStringList &paths);

// The steps of a change: the files set aside first, then each converted file takes its
// replacement by a rename, or, when it is among rewrites, is rewritten in place from the bytes
// given. Nothing is forced onto the disk: the caller syncs. A file that cannot be written is
// told, the first in the steps' order; the others may have been rewritten or not.
std::optional<FileError> PutInPlace(const QList<Step> &steps, const QHash<QString, Rewrite> &rewrites);

// Finishes a change found part way at a start, in the state Forward. Nothing is written when a
// file was changed by something else.
Outcome Finish(const LanguageChangeJournal::Journal &journal);

// Every converted file back into the old code page, every file set aside back under its name;
// forced onto the disk unless the caller syncs later.
Outcome PutBack(const LanguageChangeJournal::Journal &journal, bool sync = true);

// A change found in the state Rewritten: every file was rewritten, then the program wrote on
// in the new code page. A file still holding the bytes it held before the change, or bytes of
// both pages that mend to those of the change, lost its rewrite to a power cut and is
// rewritten; any other was written since and stays, named when it holds a byte that reads
// otherwise in the old page (it may hold text in either).
Outcome FinishRewritten(const LanguageChangeJournal::Journal &journal);

// A change in the state Ahead: only the files rewritten ahead may hold bytes of the new code
// page, wholly or in part; each goes back to the old one from its own bytes. A file that
// cannot be told back is named.
Outcome UndoAhead(const LanguageChangeJournal::Journal &journal);

// A change whose journal is gone or cannot be read, from what the files of its plan hold.
// Rewritten: the program went on in the new code page, so each file is brought into it where
// its bytes allow, and left, named when it may hold either page, where they do not. Otherwise
// every file holds the old page, the new, or both: when none holds a byte the change writes,
// none changed, and nothing is written; when each file of the crew's text can be brought into
// the new page the change is finished, a log the new page cannot hold set aside; else every
// file goes back to the old page. A file that can go neither way is named.
struct FromFiles
{
    bool changed = false;
    bool finished = false;
    Outcome outcome;
};
FromFiles FinishOrUndoFromFiles(const QList<StoredTextConversion::TextFile> &files, CodePage from, CodePage to, bool rewritten);
}
