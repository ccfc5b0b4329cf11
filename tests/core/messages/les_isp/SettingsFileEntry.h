#pragma once

#include "support/FileBytes.h"

#include <QStringList>

// The value of an entry as the settings file on disk holds it; "<none>" when it has no such entry.
inline QString SettingsFileEntry(const QString &settingsFile, const char *name)
{
    const QStringList lines = QString::fromLatin1(FileBytes(settingsFile)).split(QStringLiteral("\r\n"));
    const qsizetype at = lines.indexOf(QLatin1String(name));
    return at < 0 ? QStringLiteral("<none>") : lines.value(at + 1);
}
