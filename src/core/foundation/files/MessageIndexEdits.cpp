/*
 * Makes each edit on a MessageIndexFile of its own, loaded, changed and saved within the one call,
 * so nothing is kept between calls. The first step that fails ends the edit and its error is
 * handed back. DeleteIndexLine and DeleteMessage share RemoveIndexLine, and DeleteMessage goes on
 * to the stored file.
 */
#include "MessageIndexEdits.h"

#include "PlainFileName.h"

#include "FileLookup.h"
#include "WholeFile.h"

#include <QFileInfo>

namespace
{
// Neither removed nor error set means there was nothing to remove.
struct Removal
{
    bool removed = false;
    std::optional<RuntimeError> error;
};

Removal RemoveIndexLine(const QString &folder, const MessageIndexFile::Shape &shape, const QString &entry)
{
    if (entry.isEmpty() || folder.isEmpty())
        return {};
    MessageIndexFile index(folder, shape);
    if (auto error = index.Load())
        return {false, error};
    if (!index.RemoveFirst(entry))
        return {};
    if (auto error = index.Save())
        return {false, error};
    return {true, std::nullopt};
}
}

MessageIndexEdits::ReadMarkResult MessageIndexEdits::MarkRead(const QString &folder, const MessageIndexFile::Shape &shape,
                                                              const QString &diskFile)
{
    ReadMarkResult result;
    if (diskFile.isEmpty())
        return result;
    MessageIndexFile index(folder, shape);
    // A shown text whose index is gone is told, not passed over.
    if (!QFileInfo(index.Path()).isFile()) {
        // MessageIndexFile::Load takes a missing file for an index without lines and gives no
        // error, so the file is read directly, just for the error that names the cause.
        result.error = WholeFile::Load(index.Path()).error;
        return result;
    }
    // The load comes first in the condition, so its error stops the call before a line is looked
    // at. When no line needs the mark, both fields of the result stay at their defaults.
    if ((result.error = index.Load()) || !index.MarkRead(diskFile))
        return result;
    result.error = index.Save();
    result.marked = !result.error;
    return result;
}

bool MessageIndexEdits::DeleteIndexLine(const QString &folder, const MessageIndexFile::Shape &shape, const QString &entry)
{
    return RemoveIndexLine(folder, shape, entry).removed;
}

std::optional<RuntimeError> MessageIndexEdits::DeleteMessage(const QString &folder, const MessageIndexFile::Shape &shape,
                                                             const QString &entry)
{
    // The name comes from the index, which anyone may have edited: only a file of the folder
    // itself goes, and a line naming anything else stays to be looked at.
    if (!entry.isEmpty() && !PlainFileName::Is(entry))
        return PlainFileName::NotInFolder(entry);
    // An error ends the delete with the file still in place. A line that was not found is no
    // error, so the file is deleted all the same.
    if (auto error = RemoveIndexLine(folder, shape, entry).error)
        return error;
    if (entry.isEmpty() || folder.isEmpty())
        return std::nullopt;
    return WholeFile::Remove(FileLookup::ResolveIgnoringCase(folder, entry));
}

MessageIndexEdits::MarkResult MessageIndexEdits::MarkUnread(const QString &folder, const MessageIndexFile::Shape &shape,
                                                            const QString &entry)
{
    // The file is looked for before the index is opened, so a missing one costs no read or write
    // of the index.
    if (entry.isEmpty() || folder.isEmpty() || !QFileInfo(FileLookup::ResolveIgnoringCase(folder, entry)).isFile())
        return {MarkOutcome::FileMissing, std::nullopt};
    MessageIndexFile index(folder, shape);
    if (auto error = index.Load())
        return {MarkOutcome::Failed, error};
    if (!index.MarkUnread(entry))
        return {};
    if (auto error = index.Save())
        return {MarkOutcome::Failed, error};
    return {};
}
