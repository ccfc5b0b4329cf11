#pragma once

#include "AppRoot.h"

#include "settings/SettingsTable.h"

// An entry of the settings file as it stands on disk, read afresh.
inline QString SavedEntry(AppRoot &root, const QString &name)
{
    SettingsTable file(root.Configuration().DataPath(), nullptr, root.ErrorQueue(), root.Texts());
    return file.GetIniValue(name);
}
