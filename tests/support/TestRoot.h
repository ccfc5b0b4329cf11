#pragma once

#include "app/AppRoot.h"
#include "support/RecordingPrompt.h"
#include "support/TempDataFolder.h"

#include <memory>

// A composition root on a temporary data folder, with its own per-user settings file, a
// clock set by the test and a prompt that answers from a script.
struct TestRoot
{
    explicit TestRoot(const QString &dataPath)
    {
        AppRootOptions options;
        options.dataPath = dataPath;
        options.userSettingsFile = dataPath + QStringLiteral("/user-settings.ini");
        auto manualClock = std::make_unique<ManualClock>(QDateTime(QDate(2026, 12, 14), QTime(8, 0)));
        clock = manualClock.get();
        options.clock = std::move(manualClock);
        options.prompt = &prompt;
        root = std::make_unique<AppRoot>(std::move(options));
    }

    RecordingPrompt prompt;
    ManualClock *clock = nullptr;
    std::unique_ptr<AppRoot> root;
};
