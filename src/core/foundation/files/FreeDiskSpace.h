#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// The free space of the file system that holds path, in kilobytes (bytes / 1024, a half
// rounded away from zero), capped at the largest 32-bit value so that a big disk never
// reads as a full one. Nothing when it is unknown: a relative path, or a file system that
// does not answer. Callers that clean or warn on a low figure skip when it is unknown.
std::optional<qint32> GetFreeDiskSpaceKB(const QString &path);

// The rounding and cap applied to a byte count.
qint32 KilobytesFromBytes(qint64 bytes);
