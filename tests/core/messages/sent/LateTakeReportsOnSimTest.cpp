// A unit that takes the messages it accepted only later, or one at a time, reports each take
// (INFO 82) one or more answers to the status poll after the "tx": the report is about the
// message the unit took then, the first it still held in the order of the "tx" lines, and moves
// that line. A line stays "Initiated" while the unit may still hold its message, and the crew is
// told nothing, as every report has one message it can be about.
#include "SentItemsOnRuns.h"

#include <gtest/gtest.h>

using namespace SentItemsOnRuns;
using Take = SimulatedUnit::TakeHabit;

namespace
{
struct LateTakeReportsOnSim : OnEachLink
{
};
}

INSTANTIATE_TEST_SUITE_P(Links, LateTakeReportsOnSim, BothLinks, LinkName);

// The unit takes the message after three whole answers that held no report of it.
TEST_P(LateTakeReportsOnSim, ATakeReportedThreeAnswersLateMovesItsLine)
{
    ProgramRunsOnSim runs(GetParam());
    ASSERT_TRUE(Prepared(runs)) << runs.sim.ErrorString().toStdString();
    SimulatedUnit &unit = runs.Unit();
    unit.SetTakeHabit(Take::Later);
    ASSERT_TRUE(StartReadyToSend(runs));
    ASSERT_EQ(Send(runs, QStringLiteral("late")), QStringLiteral("26121401.out"));
    for (int answer = 1; answer <= 3; ++answer) {
        ASSERT_TRUE(runs.Poll());
        EXPECT_EQ(SentItems(runs), "26121401.out <None> Initiated") << "answer " << answer;
    }
    unit.TakeNextMessage();
    ASSERT_TRUE(runs.Poll());
    EXPECT_EQ(SentItems(runs), "26121401.out OUT.001 Sending");
    unit.EndTransmissions(true);
    ASSERT_TRUE(runs.Poll());
    EXPECT_EQ(SentItems(runs), "26121401.out 4711 Delivered");
    ExpectEveryReportPlaced(runs);
}

// Two messages in flight, each taken in a later answer than the one before; the second is sent,
// with a confirmation asked, and confirmed. A report of a take can only be about the first
// message still untaken: the first one's line keeps its own name, the second gets every report
// about it.
TEST_P(LateTakeReportsOnSim, TwoMessagesTakenLateEachGetTheirOwnReports)
{
    ProgramRunsOnSim runs(GetParam());
    ASSERT_TRUE(Prepared(runs)) << runs.sim.ErrorString().toStdString();
    SimulatedUnit &unit = runs.Unit();
    unit.SetTakeHabit(Take::Later);
    ASSERT_TRUE(StartReadyToSend(runs));
    ASSERT_EQ(Send(runs, QStringLiteral("first")), QStringLiteral("26121401.out"));
    ASSERT_EQ(Send(runs, QStringLiteral("second"), true), QStringLiteral("26121402.out"));
    ASSERT_TRUE(runs.Poll());
    EXPECT_EQ(SentItems(runs), "26121401.out <None> Initiated | 26121402.out <None> Initiated");

    unit.TakeNextMessage();
    ASSERT_TRUE(runs.Poll());
    EXPECT_EQ(SentItems(runs), "26121401.out OUT.001 Sending | 26121402.out <None> Initiated");
    unit.TakeNextMessage();
    ASSERT_TRUE(runs.Poll());
    EXPECT_EQ(SentItems(runs), "26121401.out OUT.001 Sending | 26121402.out OUT.002 Sending");
    ASSERT_TRUE(unit.EndTransmissionOf("26121402.out", true));
    ASSERT_TRUE(runs.Poll());
    EXPECT_EQ(SentItems(runs), "26121401.out OUT.001 Sending | 26121402.out 4711 ConfReq");
    unit.NotifyDeliveries();
    ASSERT_TRUE(runs.Poll());
    EXPECT_EQ(SentItems(runs), "26121401.out OUT.001 Sending | 26121402.out 4711 Conf.Ok");
    ExpectEveryReportPlaced(runs);
}

// A unit seen in an earlier run to take one message at a time holds the second message of two
// until the first has its outcome: the first answer reports the first taken, the next its
// outcome and the second taken, and so on. Each report has its one message.
TEST_P(LateTakeReportsOnSim, AQueueOfTwoOnAUnitSeenToTakeOneAtATimeFollowsEachMessage)
{
    ProgramRunsOnSim runs(GetParam());
    ASSERT_TRUE(Prepared(runs)) << runs.sim.ErrorString().toStdString();
    ASSERT_NO_FATAL_FAILURE(ShowTakingOneAtATime(runs));
    const qsizetype loggedBefore = ErrorLogSize(runs);
    ASSERT_NO_FATAL_FAILURE(SendTwoToAUnitTakingOneAtATime(runs, true));
    const std::string shown = ShownTakingOneAtATime + " | ";
    SimulatedUnit &unit = runs.Unit();
    unit.EndOldestTransmission(true);
    ASSERT_TRUE(runs.Poll());
    EXPECT_EQ(SentItems(runs), shown + "26121403.out 4713 Delivered | 26121404.out OUT.004 Sending");
    unit.EndOldestTransmission(true);
    ASSERT_TRUE(runs.Poll());
    EXPECT_EQ(SentItems(runs), shown + "26121403.out 4713 Delivered | 26121404.out 4714 ConfReq");
    unit.NotifyDeliveries();
    ASSERT_TRUE(runs.Poll());
    EXPECT_EQ(SentItems(runs), shown + "26121403.out 4713 Delivered | 26121404.out 4714 Conf.Ok");
    ExpectEveryReportPlaced(runs, loggedBefore);
}
