#pragma once

#include "AppRoot.h"
#include "info_windows/InfoWindows.h"

// What main() hands the information windows of a root.
inline InfoWindows::Services InfoWindowsServicesOf(AppRoot &root, CommonDialogs &dialogs)
{
    return {root.MenuCommands(),   root.Engine().Replies(), dialogs,
            root.Texts(),          root.Engine().Session(), root.Settings(),
            root.Engine().Serial(), root.State().VersionText, root.State().BuildText};
}
