#include "EgcDeletionMarks.h"

#include "EgcIndexLine.h"

#include <QDir>
#include <QFile>
#include <cerrno>

namespace
{
QStringList Marks(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.") + EgcIndexLine::Extension + EgcDeletionMarks::Suffix}, QDir::Files);
}
}

namespace EgcDeletionMarks
{
QSet<QString> Pending(const QString &folder)
{
    QSet<QString> pending;
    for (const QString &mark : Marks(folder))
        pending.insert(mark.chopped(Suffix.size()).toLower());
    return pending;
}

std::optional<RuntimeError> Mark(const QString &path)
{
    // The mark holds no byte, so it needs no room.
    QFile mark(path + Suffix);
    errno = 0;
    if (!mark.open(QIODevice::WriteOnly))
        return RuntimeError::FromFile(mark, errno);
    mark.close();
    // Should emptying fail, the room comes back when the file goes.
    QFile::resize(path, 0);
    return std::nullopt;
}

QStringList Clear(const QString &folder)
{
    QStringList ended;
    const QDir dir(folder);
    for (const QString &mark : Marks(folder)) {
        // The mark goes first: a mark whose text had gone would keep out of the list a new
        // broadcast stored under the name, where an emptied text left behind harms nothing.
        if (!QFile::remove(dir.filePath(mark)))
            continue;
        const QString text = mark.chopped(Suffix.size());
        QFile::remove(dir.filePath(text));
        ended.append(text);
    }
    return ended;
}
}
