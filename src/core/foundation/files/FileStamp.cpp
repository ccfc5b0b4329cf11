/*
 * Takes the stamp of a regular file by path or by open handle, and reads a file whole together
 * with the stamp that belongs to its bytes. Read compares the stamps taken before and after the
 * bytes were fetched and starts over when they differ, so contents and stamp describe the same
 * state. Missing, failed and complete reads are told apart in the result.
 */
#include "FileStamp.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
FileStamp StampOf(const struct stat &status)
{
    constexpr qint64 NsPerSecond = 1000000000;
    return {quint64(status.st_dev), quint64(status.st_ino), qint64(status.st_size),
            qint64(status.st_mtim.tv_sec) * NsPerSecond + status.st_mtim.tv_nsec,
            qint64(status.st_ctim.tv_sec) * NsPerSecond + status.st_ctim.tv_nsec};
}

// A writer that keeps going is not waited for without end: its file counts as unreadable.
constexpr int ReadAttempts = 5;
}

namespace FileStamps
{
std::optional<FileStamp> Of(const QString &path)
{
    struct stat status{};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return StampOf(status);
}

std::optional<FileStamp> OfOpen(int fd)
{
    struct stat status{};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return StampOf(status);
}

StampedRead Read(const QString &path)
{
    StampedRead read;
    // Never waits on a named pipe put where a file was.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // ENOTDIR means that a part of the path is a file and not a folder, so nothing can be
        // there either.
        read.missing = errno == ENOENT || errno == ENOTDIR;
        if (!read.missing)
            read.error = RuntimeError::FromErrno(errno, path);
        return read;
    }
    // Each attempt uses the same open handle: if another file is renamed onto the path meanwhile,
    // bytes and stamp still come from one file.
    for (int attempt = 0; attempt < ReadAttempts; ++attempt) {
        struct stat before{};
        if (::fstat(fd, &before) != 0) {
            read.error = RuntimeError::FromErrno(errno, path);
            break;
        }
        if (!S_ISREG(before.st_mode)) {
            read.missing = true;
            break;
        }
        // One byte more than the size, so a file that grew meanwhile is read whole too.
        read.contents.resize(qsizetype(before.st_size) + 1);
        qsizetype used = 0;
        // pread takes its own offset, so a new attempt begins at the first byte without a seek.
        off_t offset = 0;
        for (;;) {
            if (used == read.contents.size())
                read.contents.resize(read.contents.size() * 2);
            const ssize_t got = ::pread(fd, read.contents.data() + used, size_t(read.contents.size() - used), offset);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                read.error = RuntimeError::FromErrno(errno, path);
                break;
            }
            // Only a read of 0 bytes ends the loop; a short read just continues, and a full buffer
            // is doubled first.
            if (got == 0)
                break;
            used += got;
            offset += got;
        }
        if (read.error)
            break;
        read.contents.resize(used);
        struct stat after{};
        if (::fstat(fd, &after) != 0) {
            read.error = RuntimeError::FromErrno(errno, path);
            break;
        }
        read.stamp = StampOf(after);
        if (StampOf(before) == read.stamp)
            break;
        if (attempt + 1 == ReadAttempts)
            read.error = RuntimeError::FromNumber(RuntimeError::PathFileAccessError);
    }
    ::close(fd);
    // Bytes of a broken or unsettled read are dropped, so a caller never gets part of a file along
    // with an error.
    if (read.error)
        read.contents.clear();
    return read;
}
}
