/*
 * Writes whole files in two ways and reads them back. Save and SaveWithoutSync fill a second file
 * and let it take the old one's name, while Overwrite and OverwriteIfUnchanged open the existing
 * file and let WriteDifferences change its bytes in place. The functions share no state; what the
 * in-place writers know of the present content is what the caller passes in. Except for ReadInto,
 * which answers only yes or no, failures come back as a RuntimeError.
 */
#include "WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The stretches where contents differ from current, written at fd; all of it when the sizes
// differ. Stretches less than a page apart go in one write, which ends at the last byte that
// differs: a page written whole costs no more than another call.
std::optional<RuntimeError> WriteDifferences(int fd, const QString &path, const QByteArray &contents, const QByteArray &current)
{
    std::optional<RuntimeError> error;
    // pwrite may write fewer bytes than asked, so the rest is sent from where it stopped, and a
    // call broken off by a signal is repeated. A result of 0 would loop for ever and is taken as a
    // full disk.
    const auto put = [&](qsizetype from, qsizetype to) {
        while (from < to && !error) {
            const ssize_t written = ::pwrite(fd, contents.constData() + from, size_t(to - from), off_t(from));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                error = RuntimeError::FromErrno(written < 0 ? errno : ENOSPC, path);
            else
                from += written;
        }
    };
    if (current.size() != contents.size()) {
        put(0, contents.size());
    } else {
        constexpr qsizetype Gap = 4096;
        qsizetype i = 0;
        while (i < contents.size() && !error) {
            if (contents[i] == current[i]) {
                ++i;
                continue;
            }
            // Differences at bytes 10 and 50 give one write of bytes 10 to 50; one at byte 5000
            // lies more than 4096 past 50 and starts a write of its own.
            qsizetype last = i;
            for (qsizetype next = i + 1; next < contents.size() && next - last <= Gap; ++next)
                if (contents[next] != current[next])
                    last = next;
            put(i, last + 1);
            i = last + 1;
        }
    }
    // Comes after the write: a 10-byte file given 6 new bytes is cut to 6 only once they are in.
    if (!error && current.size() != contents.size() && ::ftruncate(fd, off_t(contents.size())) != 0)
        error = RuntimeError::FromErrno(errno, path);
    return error;
}
}

namespace WholeFile
{
std::optional<RuntimeError> Save(const QString &path, const QByteArray &contents)
{
    QSaveFile file(path);
    // Cleared so that a failure that sets no errno does not report one left by an earlier call.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return RuntimeError::FromFile(file, errno);
    // Flush before commit: a commit whose buffered write failed (disk full) would otherwise
    // still replace the old file with a truncated one.
    errno = 0;
    if (file.write(contents) != contents.size() || !file.flush()) {
        // Kept first, because cancelWriting may change errno.
        const int code = errno;
        file.cancelWriting();
        return RuntimeError::FromFile(file, code);
    }
    errno = 0;
    if (!file.commit())
        return RuntimeError::FromFile(file, errno);
    return std::nullopt;
}

std::optional<RuntimeError> SaveWithoutSync(const QString &path, const QByteArray &contents)
{
    // Beside the file, so that the rename stays on one file system.
    const QString working = path + QStringLiteral(".new");
    QFile file(working);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return RuntimeError::FromFile(file, errno);
    errno = 0;
    if (file.write(contents) != contents.size() || !file.flush()) {
        const RuntimeError error = RuntimeError::FromFile(file, errno);
        file.close();
        QFile::remove(working);
        return error;
    }
    file.close();
    if (::rename(QFile::encodeName(working).constData(), QFile::encodeName(path).constData()) != 0) {
        const RuntimeError error = RuntimeError::FromErrno(errno, path);
        QFile::remove(working);
        return error;
    }
    return std::nullopt;
}

ReadResult Load(const QString &path)
{
    ReadResult result;
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = RuntimeError::FromFile(file, errno);
        return result;
    }
    errno = 0;
    // readAll returns what it got even when reading breaks off, so contents may be partial beside
    // an error; the caller has to look at error first.
    result.contents = file.readAll();
    if (file.error() != QFileDevice::NoError)
        result.error = RuntimeError::FromFile(file, errno);
    return result;
}

bool ReadInto(const QString &path, QByteArray &buffer)
{
    buffer.resize(0);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status{};
    bool read = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    if (read) {
        // One byte more than the size, so a file that grew meanwhile is read whole too.
        buffer.resize(qsizetype(status.st_size) + 1);
        // For a file of 100 bytes the buffer holds 101: the first read gives 100 and the second
        // finds the end using the spare byte. If the file has grown to 150, the first 101 bytes
        // fill the buffer, it doubles to 202 and the other 49 follow.
        qsizetype used = 0;
        for (;;) {
            if (used == buffer.size())
                buffer.resize(buffer.size() * 2);
            const ssize_t got = ::read(fd, buffer.data() + used, size_t(buffer.size() - used));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                read = got == 0;
                break;
            }
            used += got;
        }
        buffer.resize(read ? used : 0);
    }
    ::close(fd);
    return read;
}

std::optional<RuntimeError> Overwrite(const QString &path, const QByteArray &contents, const QByteArray &current)
{
    // Without O_CREAT a missing file is an error, and without O_TRUNC the bytes equal to current
    // stay, which WriteDifferences relies on.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return RuntimeError::FromErrno(errno, path);
    std::optional<RuntimeError> error = WriteDifferences(fd, path, contents, current);
    if (::close(fd) != 0 && !error)
        error = RuntimeError::FromErrno(errno, path);
    return error;
}

GuardedWrite OverwriteIfUnchanged(const QString &path, const QByteArray &contents, const QByteArray &current, const FileStamp &read)
{
    GuardedWrite outcome;
    // The file opened is the one checked and the one written, whatever takes its name meanwhile.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // A file that is gone counts as changed, not as an error.
        outcome.changed = errno == ENOENT;
        if (!outcome.changed)
            outcome.error = RuntimeError::FromErrno(errno, path);
        return outcome;
    }
    // An empty stamp differs from read too, so a file that cannot be examined is left alone.
    outcome.changed = FileStamps::OfOpen(fd) != read;
    if (!outcome.changed) {
        outcome.error = WriteDifferences(fd, path, contents, current);
        // Set even when the write failed, since some bytes may be in the file by then; error tells
        // the two cases apart.
        outcome.written = true;
        outcome.stamp = FileStamps::OfOpen(fd);
        // After 100 bytes written, a size of 120 means that another writer appended, so the caller
        // gets no stamp to take for its own content.
        if (!outcome.stamp || outcome.stamp->size != contents.size()) {
            outcome.changed = true;
            outcome.stamp.reset();
        }
    }
    if (::close(fd) != 0 && !outcome.error)
        outcome.error = RuntimeError::FromErrno(errno, path);
    return outcome;
}

std::optional<RuntimeError> Remove(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    errno = 0;
    if (!file.remove())
        return RuntimeError::FromFile(file, errno);
    return std::nullopt;
}
}
