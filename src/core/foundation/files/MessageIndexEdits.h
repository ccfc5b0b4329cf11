#pragma once

#include "MessageIndexFile.h"

#include "logs/RuntimeError.h"

#include <QString>
#include <optional>

// What the operator's commands change in a message index (inbox or EGC) and its folder:
// the read mark a shown text leaves, the unread mark set again, and a text deleted with its
// line. Each reads the index of shape in folder, changes it and writes it whole, so a failure
// leaves it as it was.
namespace MessageIndexEdits
{
struct ReadMarkResult
{
    bool marked = false;   // a line was changed and the index rewritten
    std::optional<RuntimeError> error;
};
// The text stored as diskFile has been read (MessageIndexFile::MarkRead); every other byte of
// the index stays as it was. An index that cannot be read is an error; one without a line to
// change is left untouched.
ReadMarkResult MarkRead(const QString &folder, const MessageIndexFile::Shape &shape, const QString &diskFile);

// Removes the first line whose file name is entry exactly; a name merely contained in another
// line removes nothing. True when a line was removed.
bool DeleteIndexLine(const QString &folder, const MessageIndexFile::Shape &shape, const QString &entry);
// Deletes a stored text the operator removes from a list: its index line first, as
// DeleteIndexLine finds it, and then its file, so the index never names a file that is gone.
// A file or line already missing is no error.
std::optional<RuntimeError> DeleteMessage(const QString &folder, const MessageIndexFile::Shape &shape, const QString &entry);

enum class MarkOutcome
{
    Marked,
    FileMissing,   // nothing changed: the index keeps its read mark
    Failed         // the index stays as it was
};
struct MarkResult
{
    MarkOutcome outcome = MarkOutcome::Marked;
    std::optional<RuntimeError> error;
};
// Marks a stored text unread while its file exists (MessageIndexFile::MarkUnread).
MarkResult MarkUnread(const QString &folder, const MessageIndexFile::Shape &shape, const QString &entry);
}
