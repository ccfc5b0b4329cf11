/*
 * Starts the engine against the simulator, sends the first status command, and waits until the
 * session is connected in the expected region before a test touches a window. The station windows,
 * dialogs, menus and wait window all work on the one application root held by rig, so a click in a
 * window ends as text the simulator receives, which SentCount then counts. The constructor asserts
 * nothing itself, so a test has to check ok before it relies on the session.
 */
#pragma once

#include "main_window/WaitForm.h"
#include "reporting_windows/LesEditForm.h"
#include "reporting_windows/StationWindows.h"
#include "ui_support/CommonDialogs.h"

#include "core/link/engine/EngineOnSim.h"
#include "ui/main_menus/MenuServicesOf.h"
#include "ui/ui_support/ScriptedDialogs.h"

#include <QAction>
#include <QMainWindow>
#include <QPushButton>

// The station windows and the wait window over a main window, on the simulated transceiver
// logged into the East Atlantic region.
struct StationsOnSim
{
    StationsOnSim()
    {
        AppRoot &root = *rig.t.root;
        stations = std::make_unique<StationWindows>(
            StationWindows::Services{root.Stations(), root.StationNames(), root.StationServices(), root.DefaultLes(),
                                     root.DefaultIsp(), root.ProviderEdits(), root.Engine().Replies(), dialogs, root.Texts()},
            &main);
        stations->SetMenuHandlers(menus);
        rig.handlers.StopWatching();
        rig.Engine().Queue().SendCommand(QStringLiteral("st -w"), false, false);
        // The chain stops at the first failure, so Settle runs only once both simulator and engine
        // have started, and the session is read only after it.
        ok = rig.simStarted && rig.started && rig.Settle() && rig.Engine().Session().MesConnected()
            && rig.Engine().Session().CurrentOcean() == 1;
        menus.UpdateMenu(true);
    }

    QAction *MenuItem(const char *name) { return menus.Item(QLatin1String(name)); }

    // Info pressed in the rename window of the station.
    LesEditForm *AskServicesOf(const QString &lesNo)
    {
        auto *edit = new LesEditForm(rig.t.root->StationServices(), rig.t.root->Texts(), lesNo, QStringLiteral("Station"), &main);
        // The form deletes itself on closing, so the returned pointer must not be used after that.
        edit->setAttribute(Qt::WA_DeleteOnClose);
        edit->show();
        edit->findChild<QPushButton *>(QStringLiteral("InfoButton"))->click();
        return edit;
    }

    bool LoseTheLink()
    {
        // Silence alone changes nothing in the session; the engine has to be ticked until it
        // notices. False means it still counted as connected when the ticking gave up.
        rig.sim.SetSilent(true);
        return rig.TickUntil([&] { return !rig.Engine().Session().MesConnected(); }, 500);
    }

    int SentCount(const char *command) const { return rig.ReceivedTexts().count(command); }

    // Declared first because the later members take references into its root and engine, and so
    // that it is destroyed after them.
    EngineOnSim rig;
    ScriptedDialogs platformDialogs;
    CommonDialogs dialogs{platformDialogs, rig.t.root->Saved(), rig.Engine().Printer(), rig.t.root->User(), rig.t.root->Texts(),
                          rig.t.root->ErrorQueue()};
    QMainWindow main;
    MainMenus menus{MenuServicesOf(*rig.t.root), &main};
    WaitForm wait{rig.Engine().Waits(), rig.t.root->Texts(), &main};
    std::unique_ptr<StationWindows> stations;
    bool ok = false;
};
