#include "WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace WholeFile
{
std::optional<RuntimeError> Save(const QString &path, const QByteArray &contents)
{
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return RuntimeError::FromFile(file, errno);
    // Flush before commit: a commit whose buffered write failed (disk full) would otherwise
    // still replace the old file with a truncated one.
    errno = 0;
    if (file.write(contents) != contents.size() || !file.flush()) {
        const int code = errno;
        file.cancelWriting();
        return RuntimeError::FromFile(file, code);
    }
    errno = 0;
    if (!file.commit())
        return RuntimeError::FromFile(file, errno);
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
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return RuntimeError::FromErrno(errno, path);
    std::optional<RuntimeError> error;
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
        // Stretches a few bytes apart go in one write, which ends at the last byte that differs.
        constexpr qsizetype Gap = 64;
        qsizetype i = 0;
        while (i < contents.size() && !error) {
            if (contents[i] == current[i]) {
                ++i;
                continue;
            }
            qsizetype last = i;
            for (qsizetype next = i + 1; next < contents.size() && next - last <= Gap; ++next)
                if (contents[next] != current[next])
                    last = next;
            put(i, last + 1);
            i = last + 1;
        }
    }
    if (!error && current.size() != contents.size() && ::ftruncate(fd, off_t(contents.size())) != 0)
        error = RuntimeError::FromErrno(errno, path);
    if (::close(fd) != 0 && !error)
        error = RuntimeError::FromErrno(errno, path);
    return error;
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
