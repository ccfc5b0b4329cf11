#include "WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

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
