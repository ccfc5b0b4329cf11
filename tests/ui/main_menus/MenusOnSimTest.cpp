// The status panel and the menus of the real main window while the program talks to the
// simulated networked transceiver: the link coming up and going down shows in both, once
// per edge, and the control-unit lamp follows the network link.
#include "main_menus/MainMenus.h"
#include "main_window/MainForm.h"
#include "status_panel/StatusPanel.h"

#include "core/link/engine/EngineOnTcpSim.h"
#include "support/FakeControlUnit.h"
#include "ui/main_window/TestWindowOptions.h"

#include <QAction>
#include <QLabel>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
struct MenusOnSim
{
    MenusOnSim() { rig.handlers.StopWatching(); }

    QAction *Item(const char *name) { return window.Menus().Item(QLatin1String(name)); }
    IndicatorLamp *Lamp(const char *name) { return window.Indicators().findChild<IndicatorLamp *>(QLatin1String(name)); }
    QString StatusText()
    {
        return window.findChild<QLabel *>(QStringLiteral("MobileStatusField"))->text();
    }

    EngineOnTcpSim rig;
    MainWindowAssembly program{*rig.t.root, TestWindowOptions(*rig.t.root)};
    MainForm &window = program.Window();
    QSignalSpy edges{&window.Indicators(), &StatusPanel::ConnectionChanged};
};
}

TEST(MenusOnSim, TheLinkComingUpAndGoingDownShowsInThePanelAndTheMenusOncePerEdge)
{
    MenusOnSim m;
    ASSERT_TRUE(m.rig.simStarted && m.rig.started);
    EXPECT_FALSE(m.Item("LoginMenu")->isEnabled());   // no transceiver answers yet
    EXPECT_FALSE(m.Item("mnuDebug")->isVisible());
    ASSERT_TRUE(m.rig.BringUp());

    for (int tick = 0; tick < 3; ++tick)
        m.window.Indicators().Refresh();
    EXPECT_TRUE(m.Lamp("TCUConnBar")->Good());
    ASSERT_EQ(m.edges.count(), 1);
    EXPECT_TRUE(m.edges.takeFirst().first().toBool());
    EXPECT_TRUE(m.Lamp("PCConnBar")->Good());
    EXPECT_EQ(m.StatusText(), QStringLiteral("Connected to mobile"));
    for (const char *name : {"LoginMenu", "LogoutMenu", "TransceiverStatusMenu", "mobileNoMenu", "TerminalModeMenu"})
        EXPECT_TRUE(m.Item(name)->isEnabled()) << name;

    // The panel is not ticked: the lost link shows at once.
    m.rig.sim.CutLine();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m.rig.Engine().Session().MesConnected(); }, EngineOnTcpSim::TimeoutMs));
    ASSERT_EQ(m.edges.count(), 1);
    EXPECT_FALSE(m.edges.takeFirst().first().toBool());
    EXPECT_FALSE(m.Lamp("PCConnBar")->Good());
    EXPECT_EQ(m.StatusText(), QStringLiteral("Mobile not connected"));
    for (const char *name : {"LoginMenu", "LogoutMenu", "TransceiverStatusMenu", "mobileNoMenu", "TerminalModeMenu"})
        EXPECT_FALSE(m.Item(name)->isEnabled()) << name;
    m.window.Indicators().Refresh();
    EXPECT_EQ(m.edges.count(), 0);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !m.rig.Engine().Tcp().IsOpen(); }, EngineOnTcpSim::TimeoutMs));
    // The network link counts the control unit lost once its attempt to connect again fails,
    // a few of its 500 ms ticks later; until then its ticks say the control unit is there.
    int ticks = 0;
    for (; ticks < 6 && m.Lamp("TCUConnBar")->Good(); ++ticks) {
        m.rig.Engine().LanLinkTick();
        m.window.Indicators().Refresh();
        if (m.Lamp("TCUConnBar")->Good()) {
            EXPECT_EQ(m.StatusText(), QStringLiteral("Connected to TCU")) << "tick " << ticks;
        }
    }
    EXPECT_GT(ticks, 0);
    EXPECT_FALSE(m.Lamp("TCUConnBar")->Good()) << "after " << ticks << " ticks";
    EXPECT_EQ(m.StatusText(), QStringLiteral("Mobile not connected"));
    EXPECT_FALSE(m.Item("mnuDebug")->isVisible());
}

TEST(MenusOnSim, TheDistressItemsFollowTheTransceiverIdentifiedAfterTheLinkCameUp)
{
    MenusOnSim m;
    ASSERT_TRUE(m.rig.simStarted && m.rig.started);
    ASSERT_TRUE(m.rig.BringUp());
    CSession &session = m.rig.Engine().Session();
    // The link comes up on the first answer, before the identity replies tell the class.
    session.SetSolasType(0);
    m.window.Indicators().Refresh();
    ASSERT_EQ(m.edges.count(), 1);
    EXPECT_FALSE(m.Item("DistressGeneratorMenu")->isVisible());

    m.rig.Engine().Status().RequestTransceiverStatus();
    ASSERT_TRUE(m.rig.Settle());
    ASSERT_TRUE(session.IsSolasDistressTerminal());
    m.rig.Engine().EventTick();
    EXPECT_TRUE(m.Item("DistressGeneratorMenu")->isVisible());
    EXPECT_TRUE(m.Item("DistressTestModeMenu")->isVisible());
}

// A control unit that takes the connection and never answers: the lamp is green and the link
// status says the control unit is there; when it goes, both say so.
TEST(MenusOnSim, ASilentControlUnitShowsConnectedToTcuWhileItsLampIsGreen)
{
    FakeControlUnit unit;
    ASSERT_TRUE(unit.IsListening());
    EngineOnTcpSim rig(unit.Address());
    rig.handlers.StopWatching();
    ASSERT_TRUE(rig.started);
    MainWindowAssembly program{*rig.t.root, TestWindowOptions(*rig.t.root)};
    MainForm &window = program.Window();
    const auto lamp = [&window] { return window.Indicators().findChild<IndicatorLamp *>(QStringLiteral("TCUConnBar"))->Good(); };
    const auto status = [&window] { return window.findChild<QLabel *>(QStringLiteral("MobileStatusField"))->text(); };

    rig.Engine().LanLinkTick();
    EXPECT_FALSE(lamp());
    EXPECT_EQ(status(), QStringLiteral("Mobile not connected"));
    ASSERT_TRUE(unit.WaitForClient());
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.Engine().Session().TcpConnected; }, EngineOnTcpSim::TimeoutMs));
    rig.Engine().LanLinkTick();
    window.Indicators().Refresh();
    EXPECT_TRUE(lamp());
    EXPECT_EQ(status(), QStringLiteral("Connected to TCU"));
    EXPECT_FALSE(rig.Engine().Session().MesConnected());

    // Nothing answers the terminal program: the link starts over and, with the unit gone,
    // finds no connection.
    unit.Close();
    for (int tick = 0; tick < 12 && lamp(); ++tick) {
        rig.Engine().LanLinkTick();
        window.Indicators().Refresh();
    }
    EXPECT_FALSE(lamp());
    EXPECT_EQ(status(), QStringLiteral("Mobile not connected"));
}
