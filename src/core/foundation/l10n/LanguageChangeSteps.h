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
namespace LanguageChangeSteps
{
using StoredTextConversion::FileError;
using StoredTextConversion::Step;

struct Outcome
{
    QStringList foreign;         // changed by something else, left as they are
    QList<FileError> unwritten;  // could not be written
    bool Whole() const { return foreign.isEmpty() && unwritten.isEmpty(); }
};

// A file's bytes as read and as they are to be.
struct Rewrite
{
    QByteArray current;
    QByteArray bytes;
};

// The steps of a change just prepared, with their rewrites by path: the files set aside
// first, then the files rewritten, several at a time; all forced onto the disk together at the
// end. A file that cannot be written is told, the first in the steps' order; the others may
// have been rewritten or not.
std::optional<FileError> PutInPlace(const QList<Step> &steps, const QHash<QString, Rewrite> &rewrites);

// Finishes a change found part way at a start. Nothing is written when a file was changed by
// something else.
Outcome Finish(const LanguageChangeJournal::Journal &journal);

// Every converted file back into the old code page, every file set aside back under its name.
Outcome PutBack(const LanguageChangeJournal::Journal &journal);

// A change whose journal is gone or cannot be read, from what the files of its plan hold: each
// holds the old code page, the new, or both. When none holds a byte the change writes, none
// changed, and nothing is written; when each file of the crew's text can be brought into the
// new page the change is finished, a log the new page cannot hold set aside; else every file
// goes back to the old page. A file that can go neither way is named.
struct FromFiles
{
    bool changed = false;
    bool finished = false;
    Outcome outcome;
};
FromFiles FinishOrUndoFromFiles(const QList<StoredTextConversion::TextFile> &files, CodePage from, CodePage to);
}
