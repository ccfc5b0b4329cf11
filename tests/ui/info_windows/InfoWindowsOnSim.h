/*
 * Puts a whole main window on the simulated transceiver for tests of the information windows. The
 * constructor sets the simulated clock, settles the engine and then refreshes the indicators. A
 * test checks ok first, then picks menu items with Choose and settles rig again to let the reply
 * arrive.
 */
#pragma once

#include "info_windows/InfoWindows.h"
#include "main_menus/MainMenus.h"
#include "main_window/MainForm.h"
#include "main_window/WaitForm.h"
#include "status_panel/StatusPanel.h"
#include "ui_support/CommonDialogs.h"

#include "core/link/engine/EngineOnSim.h"
#include "ui/ui_support/ScriptedDialogs.h"
#include "ui/main_window/TestWindowOptions.h"

#include <QAction>
#include <QPushButton>

// The main window and its information windows on the simulated transceiver, whose clock
// stands at 2026-12-14 08:05:30 UTC; the link is up and the menus follow it.
struct InfoWindowsOnSim
{
    InfoWindowsOnSim()
    {
        rig.handlers.StopWatching();
        rig.sim.Unit().SetClock(QDateTime(QDate(2026, 12, 14), QTime(8, 5, 30), Qt::UTC));
        ok = rig.simStarted && rig.started && rig.Settle();
        window.Indicators().Refresh();
    }

    void Choose(const char *item) { window.Menus().Item(QLatin1String(item))->trigger(); }
    bool WaitShown() { return window.findChild<WaitForm *>(QStringLiteral("WaitForm"))->isVisible(); }
    static QPushButton *Button(QWidget *form, const char *name) { return form->findChild<QPushButton *>(QLatin1String(name)); }
    qsizetype Sent(const QByteArray &command) { return rig.ReceivedTexts().count(command); }
    AppRoot &Root() { return *rig.t.root; }

    EngineOnSim rig;
    ScriptedDialogs platform;
    // Root() reaches into rig, and the options take platform, so both must be built before this
    // line; the two references below need program in turn.
    MainWindowAssembly program{Root(), TestWindowOptions(Root(), platform)};
    MainForm &window = program.Window();
    InfoWindows &windows = program.Windows<InfoWindows>();
    bool ok = false;
};
