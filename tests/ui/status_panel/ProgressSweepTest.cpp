/*
 * Ticks a ProgressSweep by hand, without a timer, and checks the bar's values and the heartbeat
 * text after the ticks.
 */
#include "status_panel/ProgressSweep.h"

#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

TEST(ProgressSweep, TheBarRunsOneToTenAndTheHeartbeatCyclesOnlyInDebugMode)
{
    QProgressBar bar;
    bar.setRange(1, 10);
    QLabel heartbeat(ProgressSweep::HeartbeatStart);
    ProgressSweep sweep(bar, heartbeat);
    QList<int> values;
    // Twelve ticks on a range of ten show the wrap: 10 is followed by 1 and 2.
    for (int tick = 0; tick < 12; ++tick) {
        sweep.ProgressTimer_Timer();
        values.append(bar.value());
    }
    EXPECT_EQ(values, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2}));
    EXPECT_EQ(heartbeat.text(), ProgressSweep::HeartbeatStart);

    sweep.SetDebugMode(true);
    QStringList beats;
    for (int tick = 0; tick < 7; ++tick) {
        sweep.ProgressTimer_Timer();
        beats.append(heartbeat.text());
    }
    // Six steps make a round: one to five stars, then none.
    EXPECT_EQ(beats, (QStringList{"Progr: *", "Progr: **", "Progr: ***", "Progr: ****", "Progr: *****", "Progr: ",
                                  "Progr: *"}));
    // Switching off leaves the last beat standing.
    sweep.SetDebugMode(false);
    sweep.ProgressTimer_Timer();
    EXPECT_EQ(heartbeat.text(), QStringLiteral("Progr: *"));
}
