/*
 * Steps a hand-set clock to test a short wait at its exact end, over midnight and after the clock
 * is set back.
 */
#include "system/Clock.h"
#include "system/WaitSeconds.h"

#include <gtest/gtest.h>

TEST(WaitSeconds, IsOverOnlyOnceTheTimeHasPassed)
{
    ManualClock clock(QDateTime(QDate(2024, 5, 1), QTime(10, 0)));
    WaitSeconds wait(clock);
    EXPECT_TRUE(wait.IsOver());   // nothing started

    wait.Start(0.5);
    EXPECT_FALSE(wait.IsOver());
    clock.AdvanceMs(499);
    // One millisecond short of 500 still counts as waiting; exactly 500 ends it.
    EXPECT_FALSE(wait.IsOver());
    clock.AdvanceMs(1);
    EXPECT_TRUE(wait.IsOver());

    wait.Start(0.1);
    EXPECT_FALSE(wait.IsOver());
    clock.AdvanceMs(100);
    EXPECT_TRUE(wait.IsOver());
}

TEST(WaitSeconds, EndsOnTimeAcrossMidnight)
{
    ManualClock clock(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 800)));
    WaitSeconds wait(clock);
    // Runs from 23:59:59.800 to 00:00:00.800, so a comparison of times of day alone would fail.
    wait.Start(1.0);
    clock.AdvanceMs(500);   // now past midnight, in the new year
    EXPECT_FALSE(wait.IsOver());
    clock.AdvanceMs(500);
    EXPECT_TRUE(wait.IsOver());
}

TEST(WaitSeconds, AClockSetBackEndsTheWaitInsteadOfStretchingIt)
{
    ManualClock clock(QDateTime(QDate(2024, 5, 1), QTime(10, 0)));
    WaitSeconds wait(clock);
    wait.Start(0.5);
    // The time is now before the start; waiting for the old end would take over an hour.
    clock.AdvanceSecs(-3600);
    EXPECT_TRUE(wait.IsOver());
}
