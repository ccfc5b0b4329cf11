#pragma once

#include "AppRoot.h"
#include "setup_windows/SetupWindows.h"

// What main() hands the set-up windows of a root.
inline SetupWindows::Services SetupServicesOf(AppRoot &root)
{
    return {root.Engine().Setup(), root.Engine().Discovery(), root.Configuration(), root.Settings(), root.Options(),
            root.Routing(),        root.ConfigGate(),         root.User(),          root.Texts(),    root.ShutDownSteps()};
}
