/*
 * Appends received bytes to the log while the switch is on, finding the file's path anew for each
 * chunk, whatever the case of its name.
 */
#include "CommLog.h"

#include "files/AppendToFile.h"
#include "files/FileLookup.h"

#include <QFile>

CommLog::CommLog(QString dataFolder) : m_dataFolder(std::move(dataFolder))
{
}

QString CommLog::Path() const
{
    return FileLookup::ResolveIgnoringCase(m_dataFolder, FileName);
}

void CommLog::DeleteOldLog()
{
    QFile::remove(Path());
}

void CommLog::Append(const QByteArray &chunk)
{
    if (m_enabled)
        AppendBytesToFile(Path(), chunk);
}
