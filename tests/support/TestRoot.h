#pragma once

#include "AppRoot.h"
#include "CommandEngine.h"

#include "support/RecordingPcClock.h"
#include "support/RecordingPrompt.h"
#include "support/TempDataFolder.h"

#include <memory>

// A composition root made of options on a temporary data folder, with its own per-user
// settings file beside the data, a clock set by the test (clock is pointed at it) and
// discovery on loopback.
inline std::unique_ptr<AppRoot> MakeTestRoot(AppRootOptions options, ManualClock *&clock)
{
    options.userSettingsFile = options.dataPath + QStringLiteral("/user-settings.ini");
    auto manualClock = std::make_unique<ManualClock>(QDateTime(QDate(2026, 12, 14), QTime(8, 0)));
    clock = manualClock.get();
    options.clock = std::move(manualClock);
    auto root = std::make_unique<AppRoot>(std::move(options));
    // A new settings file selects the network link; its discovery must not leave the machine.
    root->Engine().Slp().SetTarget(QHostAddress::LocalHost, SlpClient::Port);
    return root;
}

// A composition root on a temporary data folder (MakeTestRoot), a PC clock that only notes what
// it is set to and a prompt that answers from a script.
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
        options.prompt = &prompt;
        options.pcClock = &pcClock;
        root = MakeTestRoot(std::move(options), clock);
    }

    RecordingPrompt prompt;
    RecordingPcClock pcClock;
    ManualClock *clock = nullptr;
    std::unique_ptr<AppRoot> root;
};
