#pragma once

#include "AppRoot.h"
#include "setup_windows/SetupWindows.h"

// What the program hands the set-up windows of a root; the hot list's reset is left out, as
// these tests have no hot list.
inline SetupWindows::Services SetupServicesOf(AppRoot &root)
{
    return {root.Engine().Setup(), root.Engine().Discovery(), root.Configuration(), root.Settings(), root.Options(),
            root.Routing(),        root.User(),               root.Texts(),         root.ShutDownSteps(), root.Language(),
            {}};
}
