/*
 * Asks the system for the free bytes at a path and turns them into capped kilobytes, climbing to
 * an existing parent folder first when the path itself is absent.
 */
#include "FreeDiskSpace.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <cmath>
#include <limits>

qint32 KilobytesFromBytes(qint64 bytes)
{
    // 1536 bytes are 1.5 and become 2. The cap is checked on the double, before a cast that could
    // overflow.
    const double kilobytes = std::round(static_cast<double>(bytes) / 1024.0);
    if (kilobytes >= static_cast<double>(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    return static_cast<qint32>(kilobytes);
}

std::optional<qint32> GetFreeDiskSpaceKB(const QString &path)
{
    if (path.isEmpty() || QDir::isRelativePath(path))
        return std::nullopt;
    // A folder not made yet lies on the file system of its nearest existing parent.
    QString existing = QDir::cleanPath(path);
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).path();
        // The root is its own parent; without this check the climb would not end.
        if (parent == existing)
            return std::nullopt;
        existing = parent;
    }
    const QStorageInfo storage(existing);
    if (!storage.isValid() || !storage.isReady() || storage.bytesAvailable() < 0)
        return std::nullopt;
    return KilobytesFromBytes(storage.bytesAvailable());
}
