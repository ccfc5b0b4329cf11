#pragma once

#include "support/TempDataFolder.h"

#include <QSettings>

// A per-user value as a test root's store file holds it, by "application/section/key";
// "<none>" when it is missing.
inline QString StoredUserValue(const TempDataFolder &data, const QString &path)
{
    QSettings store(data.File(QStringLiteral("user-settings.ini")), QSettings::IniFormat);
    return store.value(path, QStringLiteral("<none>")).toString();
}
