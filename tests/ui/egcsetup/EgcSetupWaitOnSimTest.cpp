// The EGC set-up window and the wait window over it on the simulated transceiver: the wait
// window stands while the transceiver is asked, and the reply that shows the set-up window
// takes it away.
#include "egcsetup/EGCForm.h"
#include "egcsetup/EgcSetupWindow.h"
#include "link/CommandForm.h"
#include "main_window/WaitForm.h"

#include "core/link/engine/EngineOnSim.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
struct EgcSetupOnSimWindows
{
    EgcSetupOnSimWindows()
    {
        rig.handlers.StopWatching();
        ok = rig.simStarted && rig.started && rig.Settle() && rig.Engine().Session().MesConnected();
        rig.sim.ClearCommandLog();
    }

    EGCForm *Form() { return window.Form(); }
    bool FormShown() { return Form() && Form()->isVisible(); }
    bool Received(const char *command) const { return rig.ReceivedTexts().contains(command); }

    // The operator's command line, sent from the command window.
    void SendFromCommandWindow(const QString &line)
    {
        auto *form = new CommandForm(rig.Engine().Queue(), &main);
        form->findChild<QLineEdit *>(QStringLiteral("CommandLine"))->setText(line);
        form->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    }

    EngineOnSim rig;
    QMainWindow main;
    WaitForm wait{rig.Engine().Waits(), rig.t.root->Texts(), &main};
    EgcSetupWindow window{rig.t.root->EgcSetup(), rig.t.root->Texts(), &main};
    bool ok = false;
};
}

TEST(EgcSetupWaitOnSim, TheWaitWindowStandsUntilTheSpareNavareasShowTheSetUpWindow)
{
    EgcSetupOnSimWindows s;
    ASSERT_TRUE(s.ok);
    s.rig.sim.Unit().EgcSettings().spareNavareas = {3, 16, 0, 0};
    s.window.RequestEgcConfiguration();
    EXPECT_TRUE(s.wait.isVisible());
    EXPECT_FALSE(s.FormShown());

    // Each answer before the last leaves the wait window standing and the set-up hidden.
    ASSERT_TRUE(s.rig.TickUntil([&] { return s.Received("se -x"); }));
    EXPECT_TRUE(s.wait.isVisible());
    EXPECT_FALSE(s.FormShown());

    ASSERT_TRUE(s.rig.Settle());
    EXPECT_TRUE(s.Received("se -sn"));
    EXPECT_FALSE(s.wait.isVisible());
    ASSERT_TRUE(s.FormShown());
    EXPECT_EQ(s.Form()->findChild<QComboBox *>(QStringLiteral("AdditionalNAVAREACombo_1"))->currentText(), QStringLiteral("16"));
}

// The operator's own "se -e" from the command window, answered first, shows the set-up
// window with the transceiver's EGC-only setting and takes the wait window away.
TEST(EgcSetupWaitOnSim, TheOperatorsEgcOnlyQueryClosesTheWaitWindowAndShowsTheSetUpWindow)
{
    EgcSetupOnSimWindows s;
    ASSERT_TRUE(s.ok);
    s.rig.sim.Unit().EgcSettings().egcOnly = true;
    s.SendFromCommandWindow(QStringLiteral("se -e"));
    s.window.RequestEgcConfiguration();
    ASSERT_TRUE(s.wait.isVisible());

    ASSERT_TRUE(s.rig.TickUntil([&] { return s.FormShown(); }));
    EXPECT_FALSE(s.wait.isVisible());
    EXPECT_FALSE(s.Received("se -sn"));
    EXPECT_EQ(s.Form()->findChild<QCheckBox *>(QStringLiteral("EGCOnlyCheck"))->checkState(), Qt::Checked);

    ASSERT_TRUE(s.rig.Settle());
    EXPECT_FALSE(s.wait.isVisible());
    EXPECT_TRUE(s.FormShown());
}

// A transceiver that falls silent after the questions: the wait window goes at its next
// check once the link counts as lost, and the set-up window is never shown.
TEST(EgcSetupWaitOnSim, ALostLinkTakesTheWaitWindowAwayWithoutTheSetUpWindow)
{
    EgcSetupOnSimWindows s;
    ASSERT_TRUE(s.ok);
    s.rig.sim.SetSilent(true);
    s.window.RequestEgcConfiguration();
    ASSERT_TRUE(s.wait.isVisible());
    ASSERT_TRUE(s.rig.TickUntil([&] { return !s.rig.Engine().Session().MesConnected(); }, 500));
    s.wait.ProgTimer_Timer();
    EXPECT_FALSE(s.wait.isVisible());
    EXPECT_FALSE(s.FormShown());
}
