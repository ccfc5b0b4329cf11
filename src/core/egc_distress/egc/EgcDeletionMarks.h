#pragma once

#include "logs/RuntimeError.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// A broadcast whose deletion is decided bears a mark in the EGC folder: an empty file of its
// text file's name and ".del". Its text is then emptied, which gives its room back before the
// index is written without its line; on a full disk that write needs the room. While a line
// names a marked file the broadcast is gone: the list and the cleaning pass the line over,
// the next index written leaves it out, and only then do the mark and the text file go. The
// emptied file keeps its name taken until then, so no new broadcast is stored under it.
namespace EgcDeletionMarks
{
inline const QString Suffix = QStringLiteral(".del");

// The stored files, in lower case, whose deletion waits for the index.
QSet<QString> Pending(const QString &folder);
// Marks the text file at path deleted and empties it.
std::optional<RuntimeError> Mark(const QString &path);
// For an index that names no marked file any more: removes each mark and then its text file;
// the stored files whose deletion so ended.
QStringList Clear(const QString &folder);
}
