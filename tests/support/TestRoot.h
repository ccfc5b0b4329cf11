#pragma once

#include "AppRoot.h"
#include "CommandEngine.h"

#include "support/RecordingPcClock.h"
#include "support/RecordingPrompt.h"
#include "support/TempDataFolder.h"

#include <memory>

// A composition root on a temporary data folder, with its own per-user settings file, a
// clock set by the test, a PC clock that only notes what it is set to, a prompt that answers
// from a script and discovery on loopback.
struct TestRoot
{
    // parallelPort: the device the in-harbour output writes to; siblingDir: a sibling
    // installation the start takes over, none unless given.
    explicit TestRoot(const QString &dataPath, InHarbourOutput::PortFactory parallelPort = {},
                      const QString &siblingDir = QString())
    {
        AppRootOptions options;
        options.parallelPort = std::move(parallelPort);
        options.dataPath = dataPath;
        options.siblingDir = siblingDir;
        options.userSettingsFile = dataPath + QStringLiteral("/user-settings.ini");
        auto manualClock = std::make_unique<ManualClock>(QDateTime(QDate(2026, 12, 14), QTime(8, 0)));
        clock = manualClock.get();
        options.clock = std::move(manualClock);
        options.prompt = &prompt;
        options.pcClock = &pcClock;
        root = std::make_unique<AppRoot>(std::move(options));
        // A new settings file selects the network link; its discovery must not leave the machine.
        root->Engine().Slp().SetTarget(QHostAddress::LocalHost, SlpClient::Port);
    }

    RecordingPrompt prompt;
    RecordingPcClock pcClock;
    ManualClock *clock = nullptr;
    std::unique_ptr<AppRoot> root;
};
