// The distress buttons test against the simulated transceiver: started from the menu,
// followed by the unit's answers and reports, ended by Cancel, the time-outs on the test's
// clock and a lost link, and a unit without the test mode.
#include "distresstest/DistressTestMode.h"

#include "core/link/engine/EngineOnSim.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
const QString UnderTestText = QStringLiteral(
    "Distress buttons are under test.\r\nCancel the test mode if a real Distress Alert needs to be sent.");

struct DistressTestOnSim : EngineOnSim
{
    // Brings the link to rest, then throws away the messages and commands of the start-up, so a
    // test sees just what it causes itself. An ASSERT cannot be used in a constructor, so the
    // result of Settle is kept in settled and the tests assert it first.
    DistressTestOnSim()
    {
        handlers.StopWatching();
        settled = Settle();
        Drain();
        sim.ClearCommandLog();
    }

    DistressTestMode &Test() { return t.root->DistressTest(); }
    // The user messages waiting, oldest first; the queue is left empty.
    QStringList Drain()
    {
        QStringList texts;
        // An empty text marks the end of the queue, so the loop stops at the first empty one it
        // takes out.
        for (QString text; !(text = t.root->ErrorQueue().Dequeue()).isEmpty();)
            texts.append(text);
        return texts;
    }
    // Moves the test's clock instead of waiting. The Tick must follow, since it is what lets the
    // mode compare the new time with its limits.
    void Advance(qint64 ms)
    {
        t.clock->AdvanceMs(ms);
        Test().Tick();
    }
    // Started from the menu and confirmed by the unit, the window shown.
    bool UnderTest()
    {
        // The order matters: StartTest queues the command, Settle lets the unit's answer arrive
        // and change the state, and Tick then acts on the request for the window. Without the last
        // step the state could be right and the window still hidden.
        Test().StartTest();
        if (!Settle())
            return false;
        Test().Tick();
        return Test().GetState() == DistressTestMode::UnderTest && Test().WindowVisible();
    }

    bool settled = false;
};
}

TEST(DistressTestOnSim, TheMenuSendsTheTestModeFirstAndCancelEndsIt)
{
    DistressTestOnSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started && rig.settled);
    QSignalSpy shown(&rig.Test(), &DistressTestMode::ShowWindow);
    QSignalSpy hidden(&rig.Test(), &DistressTestMode::HideWindow);
    // An ordinary command is queued first, so that the check below can tell whether the test mode
    // command goes ahead of it or merely to the end.
    rig.Engine().Queue().SendCommand(QStringLiteral("st -w"), false, false);

    rig.Test().StartTest();
    EXPECT_EQ(rig.Engine().Queue().Text(), QStringLiteral("\r\nse -q 1\r\nst -w\r\n"));
    EXPECT_EQ(rig.Test().GetState(), DistressTestMode::Initiating);
    EXPECT_EQ(rig.Test().StateText(), QStringLiteral("Initiating the Distress buttons test"));
    EXPECT_FALSE(rig.Test().CancelEnabled());
    rig.Test().StartTest();
    EXPECT_EQ(rig.Engine().Queue().Text().count(QStringLiteral("se -q 1")), 1) << "the second start finds state 1";

    ASSERT_TRUE(rig.Settle());
    // The empty first entry comes from the line break that opens the queue text: "\r\nse -q
    // 1\r\nst -w\r\n" reaches the unit as an empty line and two commands.
    EXPECT_EQ(rig.ReceivedTexts(), (QList<QByteArray>{"", "se -q 1", "st -w"}));
    EXPECT_EQ(rig.Test().GetState(), DistressTestMode::UnderTest);
    EXPECT_EQ(rig.Test().StateText(), UnderTestText);
    EXPECT_TRUE(rig.Test().CancelEnabled());
    EXPECT_TRUE(rig.Test().KeepAwake());
    rig.Test().Tick();
    EXPECT_EQ(shown.count(), 1);
    EXPECT_TRUE(rig.Test().WindowVisible());

    rig.sim.ClearCommandLog();
    rig.Test().Cancel();
    EXPECT_EQ(rig.Test().StateText(), QStringLiteral("Cancelling the Distress buttons test"));
    ASSERT_TRUE(rig.Settle());
    // The log was cleared before Cancel, so the start command does not appear here. The empty
    // entry is again the leading line break.
    EXPECT_EQ(rig.ReceivedTexts(), (QList<QByteArray>{"", "se -q 0"}));
    EXPECT_EQ(rig.Test().GetState(), DistressTestMode::NotRunning);
    EXPECT_EQ(rig.Test().StateText(), QStringLiteral("Distress buttons test not running"));
    EXPECT_EQ(hidden.count(), 1);
    EXPECT_FALSE(rig.Test().WindowVisible());
    EXPECT_FALSE(rig.Test().KeepAwake());
    EXPECT_TRUE(rig.Drain().isEmpty());
}

TEST(DistressTestOnSim, WithoutATransceiverTheMenuStartsNothing)
{
    DistressTestOnSim rig;
    ASSERT_TRUE(rig.settled);
    // Takes the transceiver away from the session alone; the simulated unit keeps running, so an
    // empty queue shows that StartTest itself declined.
    rig.Engine().Session().SetMesConnected(false);
    rig.Test().StartTest();
    EXPECT_TRUE(rig.Engine().Queue().Text().isEmpty());
    EXPECT_EQ(rig.Test().GetState(), DistressTestMode::NotRunning);

    // A window asked for while the link is down is dropped, not shown when it returns.
    rig.Test().RequestWindow();
    rig.Test().Tick();
    rig.Engine().Session().SetMesConnected(true);
    rig.Test().Tick();
    EXPECT_FALSE(rig.Test().WindowVisible());
}

TEST(DistressTestOnSim, TwentyMinutesOfTestSendTheTestModeOff)
{
    DistressTestOnSim rig;
    ASSERT_TRUE(rig.settled);
    ASSERT_TRUE(rig.UnderTest());
    rig.sim.ClearCommandLog();

    // Two steps bracket the limit: after 19 minutes the test still runs and nothing is queued, and
    // one more minute makes exactly 20, which is enough to cancel. The limit itself therefore
    // counts as reached.
    rig.Advance(19 * DistressTestMode::MinuteMs);
    EXPECT_EQ(rig.Test().GetState(), DistressTestMode::UnderTest);
    EXPECT_TRUE(rig.Engine().Queue().Text().isEmpty());

    rig.Advance(DistressTestMode::MinuteMs);
    EXPECT_EQ(rig.Engine().Queue().Text(), QStringLiteral("\r\nse -q 0\r\n"));
    EXPECT_EQ(rig.Test().StateText(), QStringLiteral("Cancelling the Distress buttons test"));
    // Reaching the limit just queues the command and enters the cancelling state. The unit's
    // answer to se -q 0 is what ends the test and hides the window.
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(rig.Test().GetState(), DistressTestMode::NotRunning);
    EXPECT_FALSE(rig.Test().WindowVisible());
}

TEST(DistressTestOnSim, UnconfirmedCommandsTimeOutAfterTenSecondsEach)
{
    DistressTestOnSim rig;
    ASSERT_TRUE(rig.settled);
    // A unit that answers neither command with a state.
    rig.sim.SetCannedReply("se -q 1", {});
    rig.sim.SetCannedReply("se -q 0", {});
    rig.Test().StartTest();
    // The exchange settles although the unit gave no state, so the mode stays in Initiating. The
    // window is shown in that state too, before any confirmation.
    ASSERT_TRUE(rig.Settle());
    rig.Test().Tick();
    EXPECT_TRUE(rig.Test().WindowVisible());

    // Stops 100 ms short of the limit and then adds those 100 ms, which shows that the time-out
    // falls at InitTimeoutMs itself and not a tick later.
    rig.Advance(DistressTestMode::InitTimeoutMs - 100);
    EXPECT_EQ(rig.Test().GetState(), DistressTestMode::Initiating);
    rig.Advance(100);
    EXPECT_EQ(rig.Test().GetState(), DistressTestMode::Cancelling);
    EXPECT_EQ(rig.Engine().Queue().Text(), QStringLiteral("\r\nse -q 0\r\n"));
    ASSERT_TRUE(rig.Settle());

    // The unanswered se -q 0 gets the same length of time. After it the mode gives up waiting and
    // returns to NotRunning, so a silent unit cannot hold the window open.
    rig.Advance(DistressTestMode::InitTimeoutMs);
    EXPECT_EQ(rig.Test().GetState(), DistressTestMode::NotRunning);
    EXPECT_FALSE(rig.Test().WindowVisible());
    EXPECT_TRUE(rig.Engine().Queue().Text().isEmpty()) << "the second time-out sends nothing";
}

TEST(DistressTestOnSim, ALostLinkHidesTheWindowWithoutSendingTheTestModeOff)
{
    DistressTestOnSim rig;
    ASSERT_TRUE(rig.settled);
    ASSERT_TRUE(rig.UnderTest());
    QSignalSpy hidden(&rig.Test(), &DistressTestMode::HideWindow);

    rig.Engine().ReportLostConnection();
    // Checked with no Settle or Tick in between: the report of the lost link hides the window and
    // resets the state by itself, without an answer from the unit.
    EXPECT_EQ(hidden.count(), 1);
    EXPECT_EQ(rig.Test().GetState(), DistressTestMode::NotRunning);
    EXPECT_FALSE(rig.Engine().Queue().Text().contains(QStringLiteral("se -q 0")));
}

TEST(DistressTestOnSim, ATestStartedAtTheUnitIsFollowedByTheQueryAndTheReports)
{
    DistressTestOnSim rig;
    ASSERT_TRUE(rig.settled);
    QSignalSpy shown(&rig.Test(), &DistressTestMode::ShowWindow);
    // Sets the mode in the unit directly, as if it had been started there. The program has sent no
    // se -q 1 and can learn of it just from what the unit reports.
    rig.sim.Unit().Status().distressTestMode = true;

    rig.Engine().Queue().SendCommand(QStringLiteral("se -q"), false, false);
    ASSERT_TRUE(rig.Settle());
    rig.Test().Tick();
    EXPECT_EQ(rig.Test().GetState(), DistressTestMode::UnderTest);
    EXPECT_EQ(shown.count(), 1);

    // The next query reports the same: nothing changes and the window is not asked again.
    rig.Engine().Queue().SendCommand(QStringLiteral("se -q"), false, false);
    ASSERT_TRUE(rig.Settle());
    // Looked at before the next explicit Tick, which would turn a pending request into a shown
    // window and so hide the difference.
    EXPECT_FALSE(rig.Test().WindowRequested());

    // INFO 803 in the status poll's reply ends it.
    rig.sim.Unit().QueueReport({ReportRecord::Kind::Info, 803, {"Distress test mode off"}});
    // The queued report needs a reply to travel with, so a status command is sent to fetch it.
    rig.Engine().Queue().SendCommand(QStringLiteral("st -l"), false, false);
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(rig.Test().GetState(), DistressTestMode::NotRunning);
    EXPECT_FALSE(rig.Test().WindowVisible());

    // INFO 733 starts it again, with the window.
    rig.sim.Unit().QueueReport({ReportRecord::Kind::Info, 733, {"Distress test mode on"}});
    rig.Engine().Queue().SendCommand(QStringLiteral("st -l"), false, false);
    ASSERT_TRUE(rig.Settle());
    rig.Test().Tick();
    EXPECT_EQ(rig.Test().GetState(), DistressTestMode::UnderTest);
    // The count goes from 1 to 2: one window for the first query and one for INFO 733, with none
    // for the repeated query between them.
    EXPECT_EQ(shown.count(), 2);
}

TEST(DistressTestOnSim, AUnitWithoutTheTestModeSaysSoOnlyWhenAskedToStartIt)
{
    // The refusal is matched without regard to case, as the first two rows show. The two messages
    // differ in their capitals, "Test Mode" against "test mode", and the comparison below is
    // exact.
    const struct
    {
        QByteArray refusal;
        QString message;
    } cases[] = {
        {"NOT implemented", QStringLiteral("Distress Test Mode not supported")},
        {"not implemented", QStringLiteral("Distress Test Mode not supported")},
        {"Illegal argument", QStringLiteral("Distress test mode not supported")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.refusal.constData());
        // A new rig for every refusal, because a refused start switches the functionality off and
        // that state must not reach the next case.
        DistressTestOnSim rig;
        ASSERT_TRUE(rig.settled);
        rig.sim.Unit().Status().distressTestRefusal = c.refusal;
        QSignalSpy menu(&rig.Test(), &DistressTestMode::FunctionalityChanged);

        // The periodic query of such a unit stays silent.
        rig.Engine().Queue().SendCommand(QStringLiteral("se -q"), false, false);
        ASSERT_TRUE(rig.Settle());
        EXPECT_TRUE(rig.Drain().isEmpty());
        // The refused query leaves the functionality on. It is the refused start below that
        // switches it off, so the menu entry is still there for the user to try.
        EXPECT_TRUE(rig.Test().DistressFunctionality());

        rig.Test().StartTest();
        ASSERT_TRUE(rig.Settle());
        EXPECT_EQ(rig.Test().GetState(), DistressTestMode::NotRunning);
        EXPECT_FALSE(rig.Test().DistressFunctionality());
        // Asserted rather than expected, because the next line reads the first recorded signal and
        // needs it to exist. Its argument is the new functionality, here false.
        ASSERT_EQ(menu.count(), 1);
        EXPECT_FALSE(menu.at(0).at(0).toBool());
        EXPECT_EQ(rig.Drain(), QStringList{c.message});

        // A report that the test mode exists enables the menu again.
        rig.sim.Unit().QueueReport({ReportRecord::Kind::Info, 803, {"Distress test mode off"}});
        rig.Engine().Queue().SendCommand(QStringLiteral("st -l"), false, false);
        ASSERT_TRUE(rig.Settle());
        EXPECT_TRUE(rig.Test().DistressFunctionality());
    }
}
