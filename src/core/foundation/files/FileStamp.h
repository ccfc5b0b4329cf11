#pragma once

#include "logs/RuntimeError.h"

#include <QByteArray>
#include <QString>
#include <optional>

// What tells whether a file still holds what was read from it, without reading it again: the
// file itself (a whole-file save puts another one in its place), its size and the times of
// its last change. Every write the program makes changes one of them.
struct FileStamp
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    bool operator==(const FileStamp &) const = default;
};

namespace FileStamps
{
// None when there is no regular file at path.
std::optional<FileStamp> Of(const QString &path);
// Of the file open at fd; none when it cannot be told.
std::optional<FileStamp> OfOpen(int fd);

struct StampedRead
{
    bool missing = false;   // no regular file at the path
    QByteArray contents;
    FileStamp stamp;
    std::optional<RuntimeError> error;
};
// The file read whole with the stamp of what was read: one written while it was read is
// read again.
StampedRead Read(const QString &path);
}
