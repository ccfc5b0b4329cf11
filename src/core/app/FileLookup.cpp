/*
 * Finds a file whose name on disk differs from the wanted one only in case. An exact match wins
 * over the folder scan, and a name without a match comes back as it was asked for.
 */
#include "FileLookup.h"

#include <QDir>
#include <QFileInfo>

namespace FileLookup
{
QString ResolveIgnoringCase(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    const QString exact = dir.filePath(name);
    if (name.isEmpty() || QFileInfo::exists(exact))
        return exact;
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return exact;
}

QString ResolvePathIgnoringCase(const QString &path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    const QFileInfo info(clean);
    QString parent = info.path();
    // Resolves missing folders from the outermost inwards; a root is its own parent, and the
    // comparison with clean ends the recursion there.
    if (parent != clean && !QFileInfo::exists(parent))
        parent = ResolvePathIgnoringCase(parent);
    return ResolveIgnoringCase(parent, info.fileName());
}
}
