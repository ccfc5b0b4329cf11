/*
 * Checks when the two waiting windows appear and go: the wait window, which a reply closes, and
 * the "please wait" window, which carries a text. Two tests switch the link by hand in a CSession
 * and count the change signals, so a repeated call that changes nothing is noticed. The third lets
 * a real command time-out in a running engine take the link down.
 */
#include "EngineOnSim.h"

#include "engine/WaitWindows.h"
#include "session/CSession.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(WaitWindows, TheWaitWindowStaysOneWindowUntilUnloadedOrTheLinkIsLost)
{
    CSession session;
    session.SetMesConnected(true);
    WaitWindows waits(session);
    QSignalSpy changed(&waits, &WaitWindows::WaitFormChanged);

    // Two commands that wait for a reply: one window, and the first unload closes it.
    waits.ShowWaitForm();
    // The second call finds the window open and raises no signal, so the count stays at 1. The
    // calls are not counted against each other: one unload is enough for both.
    waits.ShowWaitForm();
    EXPECT_TRUE(waits.WaitFormShown());
    ASSERT_EQ(changed.count(), 1);
    for (int i = 0; i < 5; ++i)
        waits.UnloadWaitFormWithoutLink();
    EXPECT_TRUE(waits.WaitFormShown()) << "with the link up it stands until unloaded";
    waits.UnloadWaitForm();
    EXPECT_FALSE(waits.WaitFormShown());
    // Unloading a window that is already closed is allowed and silent, which keeps the count at 2.
    waits.UnloadWaitForm();
    ASSERT_EQ(changed.count(), 2);
    EXPECT_FALSE(changed.at(1).at(0).toBool());

    waits.ShowWaitForm();
    session.SetMesConnected(false);
    waits.UnloadWaitFormWithoutLink();
    EXPECT_FALSE(waits.WaitFormShown());
    // Two signals from the first part, one for the new window and one for its closing make 4.
    EXPECT_EQ(changed.count(), 4);
}

TEST(WaitWindows, PleaseWaitKeepsItsLastTextAndHidesOnceTheLinkIsLost)
{
    CSession session;
    session.SetMesConnected(true);
    WaitWindows waits(session);
    QSignalSpy changed(&waits, &WaitWindows::PleaseWaitChanged);

    waits.ShowPleaseWait(QStringLiteral("Saving PU Settings in Modem."));
    EXPECT_TRUE(waits.PleaseWaitVisible());
    EXPECT_EQ(waits.PleaseWaitText(), QStringLiteral("Saving PU Settings in Modem."));
    waits.ShowPleaseWait(QStringLiteral("Closing Brevanto..."));
    EXPECT_EQ(waits.PleaseWaitText(), QStringLiteral("Closing Brevanto..."));
    // With the link up this check leaves the window alone and raises no signal.
    waits.HidePleaseWaitWithoutLink();
    EXPECT_TRUE(waits.PleaseWaitVisible());

    waits.HidePleaseWait();
    EXPECT_FALSE(waits.PleaseWaitVisible());
    EXPECT_EQ(waits.PleaseWaitText(), QStringLiteral("Closing Brevanto...")) << "hidden, not unloaded";

    waits.ShowPleaseWait(QStringLiteral("Working, please wait....."));
    session.SetMesConnected(false);
    waits.HidePleaseWaitWithoutLink();
    EXPECT_FALSE(waits.PleaseWaitVisible());
    // The five signals are the first text, the second text, the hide, the third text and the hide
    // after the link was lost.
    ASSERT_EQ(changed.count(), 5);
    EXPECT_FALSE(changed.last().at(0).toBool());
}

// The reply never comes: once the command time-out has reported the link lost, the wait
// window's next check closes it.
TEST(WaitWindows, TheWaitWindowClosesAtTheFirstCheckAfterTheTimeOutReportsTheLinkLost)
{
    EngineOnSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    ASSERT_TRUE(rig.Settle());
    WaitWindows &waits = rig.Engine().Waits();

    // A silent transceiver answers nothing, so the "st -w" queued below can only run into its
    // time-out.
    rig.sim.SetSilent(true);
    waits.ShowWaitForm();
    rig.Engine().Queue().SendCommand(QStringLiteral("st -w"), false, false);
    ASSERT_TRUE(rig.TickUntil(
        [&] {
            // The check runs only while the link is up. The tick that finds it lost ends the loop
            // without a check, which leaves the window standing for the explicit call after it.
            if (rig.Engine().Session().MesConnected())
                waits.UnloadWaitFormWithoutLink();
            return !rig.Engine().Session().MesConnected();
        },
        100));
    EXPECT_TRUE(waits.WaitFormShown()) << "every check before the loss kept it";
    waits.UnloadWaitFormWithoutLink();
    EXPECT_FALSE(waits.WaitFormShown());
}
