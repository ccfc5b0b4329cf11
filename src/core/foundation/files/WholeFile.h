#pragma once

#include "FileStamp.h"

#include "logs/RuntimeError.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// Writing and reading a file as a whole. A write goes to a temporary file that replaces
// the old one only once it is complete, so a crash or a full disk keeps the old file.
namespace WholeFile
{
std::optional<RuntimeError> Save(const QString &path, const QByteArray &contents);

// As Save, but nothing is forced onto the disk: the file is whole for any reader at once and
// survives the program's end, not always a power cut. For a record kept while the disk is
// busy, which a later sync makes durable.
std::optional<RuntimeError> SaveWithoutSync(const QString &path, const QByteArray &contents);

// Save, or a stand-in that tests hand to a writer to meet failures a test folder cannot
// produce (a full disk).
using Saver = std::function<std::optional<RuntimeError>(const QString &path, const QByteArray &contents)>;

struct ReadResult
{
    QByteArray contents;
    std::optional<RuntimeError> error;
};
ReadResult Load(const QString &path);

// Reads the regular file at path into buffer, whose room is kept for the next read: for a
// file read again and again (a page, an index), at the cost of five system calls and no
// allocation once the room is there. False, with buffer emptied, when the file is missing,
// is not a regular file or cannot be read.
bool ReadInto(const QString &path, QByteArray &buffer);

// Writes contents over the file at path in place: the same file, its permissions and links
// kept, now holding these bytes. Only the stretches where they differ from current, what the
// file holds now, are written. A crash part way may leave any mix of its old and new bytes,
// so this is only for a writer that keeps a record to mend that with (a change of code page).
std::optional<RuntimeError> Overwrite(const QString &path, const QByteArray &contents, const QByteArray &current);

// Overwrite while another part of the program may write the file: written only when the file
// at path is still the one read, by its stamp. A writer that replaces the file meanwhile (a
// whole-file save) leaves this write to the file it replaced; one that appends writes past the
// bytes written here, and the file is then told changed as well.
struct GuardedWrite
{
    bool written = false;              // the bytes went into the file read
    bool changed = false;              // the file is not, or no longer only, what was read and written
    std::optional<FileStamp> stamp;    // after the write, when it holds just the bytes written
    std::optional<RuntimeError> error;
};
GuardedWrite OverwriteIfUnchanged(const QString &path, const QByteArray &contents, const QByteArray &current, const FileStamp &read);

// Removes the file at path; one that is not there (or is no file) is no error.
std::optional<RuntimeError> Remove(const QString &path);
}
