/*
 * Drives the two wait windows, WaitForm and PleaseWait, through the WaitWindows object of an
 * engine that talks to a simulated transceiver. Each test builds a WaitOnSim, asserts that its
 * link came up, and puts one window over Waits(); showing goes through Waits(), not through the
 * window itself. The tests call the timer handlers directly, so a check of the link happens at a
 * known point and not after a real interval.
 */
#include "main_window/PleaseWait.h"
#include "main_window/WaitForm.h"

#include "core/link/engine/EngineOnSim.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{
// The program on the simulated transceiver; the link is lost when the transceiver falls
// silent and the command time-out passes.
struct WaitOnSim
{
    // ASSERT_TRUE cannot be used in a constructor, so the outcome is kept in ok for the test to
    // assert. The chain stops at the first failure: Settle() does not run on a rig that did not
    // start.
    WaitOnSim() { ok = rig.simStarted && rig.started && rig.Settle() && rig.Engine().Session().MesConnected(); }

    bool LoseTheLink()
    {
        // Silence has to come before the command: one queued earlier could still be answered, and
        // then no time-out would end the link.
        rig.sim.SetSilent(true);
        rig.Engine().Queue().SendCommand(QStringLiteral("st -w"), false, false);
        return rig.TickUntil([&] { return !rig.Engine().Session().MesConnected(); }, 500);
    }

    WaitWindows &Waits() { return rig.Engine().Waits(); }

    EngineOnSim rig;
    QWidget mainWindow;
    bool ok = false;
};
}

TEST(WaitForm, StandsUntilTheLinkIsLostAndGoesAtItsNextCheck)
{
    WaitOnSim t;
    ASSERT_TRUE(t.ok);
    // Declared after t, so it is destroyed first, while the WaitWindows and the main window it was
    // given still exist.
    WaitForm form(t.Waits(), t.rig.t.root->Texts(), &t.mainWindow);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Please wait"));
    EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("Label1"))->text(),
              QStringLiteral("  Communicating with transceiver, please wait...  "));

    t.Waits().ShowWaitForm();
    EXPECT_TRUE(form.isVisible());
    auto *timer = form.findChild<QTimer *>(QStringLiteral("ProgTimer"));
    ASSERT_TRUE(timer);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 100);
    form.ProgTimer_Timer();
    EXPECT_TRUE(form.isVisible()) << "no reply routed to it: it stands while the link is up";

    ASSERT_TRUE(t.LoseTheLink());
    // The direct call makes the check happen here, whether or not the 100 ms timer fired while the
    // link was being lost.
    form.ProgTimer_Timer();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(t.Waits().WaitFormShown());
    EXPECT_FALSE(timer->isActive());
}

TEST(WaitForm, EscapeUnloadsIt)
{
    WaitOnSim t;
    ASSERT_TRUE(t.ok);
    WaitForm form(t.Waits(), t.rig.t.root->Texts(), &t.mainWindow);
    t.Waits().ShowWaitForm();
    ASSERT_TRUE(form.isVisible());
    // An ordinary key first, to show that it is Escape and not just any key press that unloads the
    // window.
    QTest::keyClick(&form, Qt::Key_A);
    EXPECT_TRUE(form.isVisible());
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(t.Waits().WaitFormShown());
}

TEST(WaitForm, ClosedFromItsWindowMenuItIsUnloadedAndTheNextWaitShowsItAgain)
{
    WaitOnSim t;
    ASSERT_TRUE(t.ok);
    WaitForm form(t.Waits(), t.rig.t.root->Texts(), &t.mainWindow);
    t.Waits().ShowWaitForm();
    ASSERT_TRUE(form.isVisible());
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(t.Waits().WaitFormShown());
    t.Waits().ShowWaitForm();
    EXPECT_TRUE(form.isVisible());
}

TEST(PleaseWait, ShowsItsLastTextAndHidesAtTheCheckAfterTheLinkIsLost)
{
    WaitOnSim t;
    ASSERT_TRUE(t.ok);
    PleaseWait form(t.Waits(), t.rig.t.root->Texts(), &t.mainWindow);
    auto *label = form.findChild<QLabel *>(QStringLiteral("Label1"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Working...."));
    EXPECT_EQ(label->text(), QStringLiteral("Working, please wait....."));
    auto *check = form.findChild<QTimer *>(QStringLiteral("Check_MES_Timer"));
    EXPECT_EQ(check->interval(), 2000);
    EXPECT_FALSE(check->isActive()) << "hidden, the window does not wake";

    t.Waits().ShowPleaseWait(QStringLiteral("Saving PU Settings in Modem."));
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(check->isActive());
    EXPECT_EQ(label->text(), QStringLiteral("Saving PU Settings in Modem."));
    t.Waits().HidePleaseWait();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(check->isActive());
    EXPECT_EQ(label->text(), QStringLiteral("Saving PU Settings in Modem.")) << "hidden, it keeps its text";

    t.Waits().ShowPleaseWait(QStringLiteral("Closing Brevanto..."));
    // This check runs with the link up and must leave the window alone; only the one after the
    // loss hides it.
    form.Check_MES_Timer_Timer();
    EXPECT_TRUE(form.isVisible());
    ASSERT_TRUE(t.LoseTheLink());
    form.Check_MES_Timer_Timer();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(label->text(), QStringLiteral("Closing Brevanto..."));
}
