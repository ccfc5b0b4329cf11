#pragma once

#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "settings/SettingsTable.h"
#include "settings/UserSettings.h"

#include "support/RecordingPrompt.h"
#include "support/TempDataFolder.h"

// The settings file and the per-user settings of a data folder, with the texts, the queued
// messages and a scripted prompt they report through: what a small unit of the program
// needs of the foundation, without the program around it.
struct TestSettings
{
    explicit TestSettings(const QString &dataPath)
        : table(dataPath, &prompt, messages, texts), user(dataPath + QStringLiteral("/user-settings.ini"), table, messages, texts)
    {
    }

    RecordingPrompt prompt;
    cErrorQueue messages;
    Localisation texts{Localisation::BuiltInTables()};
    SettingsTable table;
    UserSettings user;
};
