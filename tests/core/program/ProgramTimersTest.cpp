/*
 * Checks when the program's timers tick, by reading whether each one is active and not by waiting
 * for ticks. A timer runs only while two things hold: the timers have been started and not
 * stopped, and its own tick is wanted; the work timers can also be halted together. The tests
 * switch these conditions in different orders and look up the timers by object name, so renaming a
 * timer breaks them.
 */
#include "ProgramTimers.h"

#include <QTimer>
#include <gtest/gtest.h>

TEST(ProgramTimers, ThePollTickRestsWhenNotWantedAndOnlyWhileTheTimersRun)
{
    ProgramTimers timers({[] {}, [] {}, [] {}, [] {}, [] {}});
    auto *poll = timers.findChild<QTimer *>("Timer1");
    auto *events = timers.findChild<QTimer *>("EventTimer");
    // findChild gives null when no child has that name and type, so a renamed timer ends the test
    // here, before it is dereferenced.
    ASSERT_TRUE(poll && events);

    timers.SetPollTicking(true);
    EXPECT_FALSE(poll->isActive()) << "not before the timers run";
    timers.Start();
    EXPECT_TRUE(poll->isActive());
    timers.SetPollTicking(false);
    EXPECT_FALSE(poll->isActive());
    EXPECT_TRUE(events->isActive());
    // The wish outlives a stop: false was set before it, so the new start must leave the poll at
    // rest.
    timers.Stop();
    timers.Start();
    EXPECT_FALSE(poll->isActive()) << "still not wanted";
    timers.SetPollTicking(true);
    EXPECT_TRUE(poll->isActive());
    timers.Stop();
    EXPECT_FALSE(poll->isActive());
}

TEST(ProgramTimers, TheStatusPollRestsWhenNotWantedAndOnlyWhileTheTimersRun)
{
    ProgramTimers timers({[] {}, [] {}, [] {}, [] {}, [] {}});
    auto *statusPoll = timers.findChild<QTimer *>("Timer2");
    auto *minute = timers.findChild<QTimer *>("Timer_60S");
    ASSERT_TRUE(statusPoll && minute);

    timers.SetStatusPolling(false);
    timers.Start();
    EXPECT_FALSE(statusPoll->isActive());
    EXPECT_TRUE(minute->isActive());
    timers.SetStatusPolling(true);
    EXPECT_TRUE(statusPoll->isActive());
    timers.Stop();
    // Wanting the poll is not enough by itself: the setter must not start a timer once Stop has
    // run.
    timers.SetStatusPolling(true);
    EXPECT_FALSE(statusPoll->isActive()) << "not after the timers stopped";
}

TEST(ProgramTimers, EnableTimersSwitchesTheWorkTimersAndKeepsTheLinkTimers)
{
    ProgramTimers timers({[] {}, [] {}, [] {}, [] {}, [] {}});
    timers.Start();
    timers.SetStatusPolling(false);
    timers.EnableTimers(false);
    for (const char *name : {"Timer1", "Timer2", "Timer_60S"})
        EXPECT_FALSE(timers.findChild<QTimer *>(name)->isActive()) << name;
    for (const char *name : {"EventTimer", "Winsock_timer"})
        EXPECT_TRUE(timers.findChild<QTimer *>(name)->isActive()) << name;

    // A wish made during the halt is kept, and takes effect when EnableTimers(true) lifts it.
    timers.SetPollTicking(true);
    EXPECT_FALSE(timers.findChild<QTimer *>("Timer1")->isActive()) << "not while the work is halted";
    timers.EnableTimers(true);
    EXPECT_TRUE(timers.findChild<QTimer *>("Timer1")->isActive());
    EXPECT_TRUE(timers.findChild<QTimer *>("Timer_60S")->isActive());
    EXPECT_FALSE(timers.findChild<QTimer *>("Timer2")->isActive()) << "the status poll still rests";
}

TEST(ProgramTimers, TheSessionEventsAndTheNetworkLinkTickOnlyWhileWanted)
{
    int lanTicks = 0;
    ProgramTimers timers({[] {}, [] {}, [] {}, [] {}, [&lanTicks] { ++lanTicks; }});
    auto *events = timers.findChild<QTimer *>("EventTimer");
    auto *lan = timers.findChild<QTimer *>("Winsock_timer");
    ASSERT_TRUE(events && lan);

    timers.SetEventTicking(false);
    timers.SetLanLinkTicking(false);
    timers.Start();
    // No event loop runs here, so no QTimer can fire: the count of 1 comes from Start calling the
    // fifth callback itself, even with the link's ticking off.
    EXPECT_EQ(lanTicks, 1) << "the network link's first step at once, not a tick later";
    EXPECT_FALSE(events->isActive());
    EXPECT_FALSE(lan->isActive());

    timers.SetEventTicking(true);
    timers.SetLanLinkTicking(true);
    EXPECT_TRUE(events->isActive());
    EXPECT_TRUE(lan->isActive());
    timers.EnableTimers(false);
    EXPECT_TRUE(events->isActive()) << "not work halted with the poll";
    EXPECT_TRUE(lan->isActive());

    timers.Stop();
    timers.SetEventTicking(true);
    timers.SetLanLinkTicking(true);
    EXPECT_FALSE(events->isActive()) << "not after the timers stopped";
    EXPECT_FALSE(lan->isActive());
}
