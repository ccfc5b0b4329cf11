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
