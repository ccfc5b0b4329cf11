#pragma once

#include "AppRoot.h"
#include "main_menus/MainMenus.h"

// What the main window hands its menus, for menus over a window of a test's own.
inline MainMenus::Services MenuServicesOf(AppRoot &root)
{
    CommandEngine &engine = root.Engine();
    return {.commands = root.MenuCommands(),
            .gate = root.ConfigGate(),
            .session = engine.Session(),
            .settings = root.Settings(),
            .texts = root.Texts(),
            .sender = engine.Queue(),
            .info = engine.Info(),
            .format = engine.Format()};
}
