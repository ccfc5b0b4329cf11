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
    // The usual spellings first: reading the whole folder costs more in a full one.
    for (const QString &spelling : {name.toUpper(), name.toLower()})
        if (QFileInfo::exists(dir.filePath(spelling)))
            return dir.filePath(spelling);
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
    if (parent != clean && !QFileInfo::exists(parent))
        parent = ResolvePathIgnoringCase(parent);
    return ResolveIgnoringCase(parent, info.fileName());
}
}
