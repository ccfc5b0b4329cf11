/*
 * Tells by a marker file's name whether the previous run reached End: Begin gives it the running
 * name, End the clean one.
 */
#include "CrashMarker.h"

#include <QDir>
#include <QFile>

namespace CrashMarker
{
bool Begin(const QString &dataPath)
{
    const QDir dir(dataPath);
    // The marker still bears the running name, so End did not complete; it stays as it is for this
    // run.
    if (QFile::exists(dir.filePath(RunningName)))
        return true;
    if (!QFile::exists(dir.filePath(CleanName)) || !QFile::rename(dir.filePath(CleanName), dir.filePath(RunningName))) {
        QFile marker(dir.filePath(RunningName));
        marker.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    return false;
}

void End(const QString &dataPath)
{
    const QDir dir(dataPath);
    if (!QFile::exists(dir.filePath(RunningName)))
        return;
    // QFile::rename does not overwrite, so an old clean marker has to go first.
    QFile::remove(dir.filePath(CleanName));
    QFile::rename(dir.filePath(RunningName), dir.filePath(CleanName));
}
}
