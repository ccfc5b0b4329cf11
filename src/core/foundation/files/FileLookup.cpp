#include "FileLookup.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace FileLookup
{
QString ResolveIgnoringCase(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    const QString exact = dir.filePath(name);
    if (name.isEmpty() || QFileInfo::exists(exact))
        return exact;
    // The usual spellings first: reading the whole folder costs more in a full one.
    for (const QString &spelling : {name.toUpper(), name.toLower()})
        if (QFileInfo::exists(dir.filePath(spelling)))
            return dir.filePath(spelling);
    // One name at a time, never the whole list of a large folder in memory.
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        if (entries.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return entries.filePath();
    }
    return exact;
}

QString ResolvePathIgnoringCase(const QString &path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    const QFileInfo info(clean);
    QString parent = info.path();
    if (parent != clean && !QFileInfo::exists(parent))
        parent = ResolvePathIgnoringCase(parent);
    return ResolveIgnoringCase(parent, info.fileName());
}
}
