#pragma once

#include "AppRoot.h"
#include "main_menus/MainMenus.h"
#include "main_window/MainForm.h"

// What main() hands the window of a root.
inline MainForm::Services ServicesOf(AppRoot &root)
{
    MainFormHooks hooks;
    hooks.readDefaultIsp = [&root] { return root.ReadDefaultIsp(); };
    return {root.Starter(), root.ShutDownSteps(), root.ErrorQueue(), root.Engine().MobileStatus(), root.Status(),
            root.Texts(), root.Messages(), root.Engine().Terminal(), root.Engine().Waits(), root.Engine().Poll(), root.Egc(),
            root.EgcSetup(), root.InHarbour(), root.Engine(), root.MenuCommands(), root.ConfigGate(),
            root.Configuration().DataPath(), nullptr, root.Settings(), root.User(), root.Font(),
            root.Timers(), hooks};
}

// What the main window hands its menus, for menus over a window of a test's own.
inline MainMenus::Services MenuServicesOf(AppRoot &root)
{
    CommandEngine &engine = root.Engine();
    return {root.MenuCommands(), root.ConfigGate(), engine.Session(), root.Settings(),
            root.Texts(),        engine.Queue(),    engine.Info(),    engine.Format()};
}
