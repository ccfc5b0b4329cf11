#include "main_window/WaitForm.h"
#include "reporting_windows/GPSStatusForm.h"
#include "reporting_windows/LesEditForm.h"
#include "reporting_windows/LesServicesForm.h"
#include "reporting_windows/StationWindows.h"
#include "ui_support/CommonDialogs.h"

#include "core/link/engine/EngineOnSim.h"
#include "ui/main_menus/MenuServicesOf.h"
#include "ui/ui_support/ScriptedDialogs.h"


#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <gtest/gtest.h>

namespace
{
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
        ok = rig.simStarted && rig.started && rig.Settle() && rig.Engine().Session().MesConnected()
            && rig.Engine().Session().CurrentOcean() == 1;
        menus.UpdateMenu(true);
    }

    QAction *MenuItem(const char *name) { return menus.Item(QLatin1String(name)); }

    // Info pressed in the rename window of the station.
    LesEditForm *AskServicesOf(const QString &lesNo)
    {
        auto *edit = new LesEditForm(rig.t.root->StationServices(), lesNo, QStringLiteral("Station"), &main);
        edit->setAttribute(Qt::WA_DeleteOnClose);
        edit->show();
        edit->findChild<QPushButton *>(QStringLiteral("InfoButton"))->click();
        return edit;
    }

    bool LoseTheLink()
    {
        rig.sim.SetSilent(true);
        return rig.TickUntil([&] { return !rig.Engine().Session().MesConnected(); }, 500);
    }

    int SentCount(const char *command) const { return rig.ReceivedTexts().count(command); }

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
}

// The GPS status command shows the wait window while "ru -g" is out; its reply closes it
// and opens the status window.
TEST(StationWaitWindows, TheGpsStatusReplyClosesTheWaitWindow)
{
    StationsOnSim s;
    ASSERT_TRUE(s.ok);
    s.MenuItem("GPSStatusMenu")->trigger();
    EXPECT_TRUE(s.wait.isVisible());
    EXPECT_EQ(s.main.findChild<GPSStatusForm *>(), nullptr);

    ASSERT_TRUE(s.rig.Settle());
    EXPECT_EQ(s.SentCount("ru -g"), 1);
    EXPECT_FALSE(s.wait.isVisible());
    auto *form = s.main.findChild<GPSStatusForm *>();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
}

// Info shows the wait window while "status -n" is out; the asked station's block closes it
// and shows the station's services.
TEST(StationWaitWindows, TheStationsServicesCloseTheWaitWindow)
{
    StationsOnSim s;
    ASSERT_TRUE(s.ok);
    s.AskServicesOf(QStringLiteral("112"));
    EXPECT_TRUE(s.wait.isVisible());

    ASSERT_TRUE(s.rig.Settle());
    EXPECT_EQ(s.SentCount("status -n"), 1);
    EXPECT_FALSE(s.wait.isVisible());
    auto *services = s.main.findChild<LesServicesForm *>();
    ASSERT_TRUE(services);
    EXPECT_TRUE(services->isVisible());
    EXPECT_TRUE(services->findChild<QLabel *>(QStringLiteral("ServicesText"))->text().startsWith(QStringLiteral("LES id 112")));
}

// A reply without the asked station's block leaves the wait window standing until Escape.
TEST(StationWaitWindows, WithoutTheStationsBlockTheWaitWindowStaysUntilEscape)
{
    StationsOnSim s;
    ASSERT_TRUE(s.ok);
    s.AskServicesOf(QStringLiteral("150"));
    ASSERT_TRUE(s.rig.Settle());
    EXPECT_EQ(s.SentCount("status -n"), 1);
    s.wait.ProgTimer_Timer();
    EXPECT_TRUE(s.wait.isVisible());
    EXPECT_EQ(s.main.findChild<LesServicesForm *>(), nullptr);

    QTest::keyClick(&s.wait, Qt::Key_Escape);
    EXPECT_FALSE(s.wait.isVisible());
}

// A transceiver that falls silent after the question: once the time-out has marked it not
// connected, the wait window goes at its next check.
TEST(StationWaitWindows, ALostLinkClosesTheWaitWindowAtItsNextCheck)
{
    for (const char *menuOrStation : {"GPSStatusMenu", "112"}) {
        SCOPED_TRACE(menuOrStation);
        StationsOnSim s;
        ASSERT_TRUE(s.ok);
        if (QAction *menu = s.MenuItem(menuOrStation))
            menu->trigger();
        else
            s.AskServicesOf(QLatin1String(menuOrStation));
        ASSERT_TRUE(s.wait.isVisible());
        ASSERT_TRUE(s.LoseTheLink());
        EXPECT_TRUE(s.wait.isVisible()) << "until its check";
        s.wait.ProgTimer_Timer();
        EXPECT_FALSE(s.wait.isVisible());
    }
}
