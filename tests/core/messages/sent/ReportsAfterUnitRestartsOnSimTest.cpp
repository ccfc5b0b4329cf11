// The unit restarts and says so while the program reads the line: what it held is lost ("MES
// Cleared", unless its outcome was read), and it goes on with the messages after the restart,
// its names counting from OUT.001 again or going on, as the reports show. A report of a take
// the unit leaves out keeps no later report from its message.
#include "SentItemsOnRuns.h"

#include <gtest/gtest.h>

using namespace SentItemsOnRuns;

namespace
{
struct ReportsAfterUnitRestartsOnSim : OnEachLink
{
    // A is sent and reported taken under the unit's name of number (OUT.005 unless told), and
    // with failed also failed; then the unit restarts, its words in place of the answer to a
    // status poll.
    static void SendAThenRestart(ProgramRunsOnSim &runs, bool failed, int number = 5)
    {
        SimulatedUnit &unit = runs.Unit();
        unit.SetNextOutNumber(number);
        ASSERT_TRUE(StartReadyToSend(runs));
        ASSERT_EQ(Send(runs, QStringLiteral("A")), QStringLiteral("26121401.out"));
        ASSERT_TRUE(runs.Poll());
        const std::string name = QStringLiteral("OUT.%1").arg(number, 3, 10, QLatin1Char('0')).toStdString();
        ASSERT_EQ(SentItems(runs), "26121401.out " + name + " Sending");
        if (failed) {
            unit.EndOldestTransmission(false);
            ASSERT_TRUE(runs.Poll());
            ASSERT_EQ(SentItems(runs), "26121401.out " + name + " Failed");
        }
        runs.sim.RestartOnCommand("st -l");
        ASSERT_TRUE(runs.Poll());
    }
};
}

INSTANTIATE_TEST_SUITE_P(Links, ReportsAfterUnitRestartsOnSim, BothLinks, LinkName);

// After the restart the unit, counting from OUT.001 again, takes B without a report of the take,
// then reports it sent under "File OUT.001", in the first answer after B's "tx" or in a later one,
// and delivered: only B can be meant, also when A had the same name before the restart, and the
// reports are its. A, lost in the restart, is "MES Cleared"; had it failed before, it stays
// "Failed".
TEST_P(ReportsAfterUnitRestartsOnSim, AMessageTakenWithoutAReportAfterASeenRestartGetsItsOutcomeAndDelivery)
{
    const struct
    {
        const char *what;
        bool failed;
        bool answerBeforeTheOutcome;
        int firstNumber;
        std::string first;
    } cases[] = {
        {"A lost in the restart", false, true, 5, "26121401.out OUT.005 MES Cleared"},
        {"A failed before the restart", true, true, 5, "26121401.out OUT.005 Failed"},
        {"B's outcome in the first answer after its tx", false, false, 5, "26121401.out OUT.005 MES Cleared"},
        {"A named OUT.001 too", false, true, 1, "26121401.out OUT.001 MES Cleared"},
        {"A named OUT.001 too and failed", true, true, 1, "26121401.out OUT.001 Failed"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ProgramRunsOnSim runs(GetParam());
        ASSERT_TRUE(Prepared(runs)) << runs.sim.ErrorString().toStdString();
        SimulatedUnit &unit = runs.Unit();
        unit.SetNamesCountAgainAfterRestart(true);
        ASSERT_NO_FATAL_FAILURE(SendAThenRestart(runs, c.failed, c.firstNumber));
        EXPECT_EQ(SentItems(runs), c.first);

        unit.LeaveOutTakenReports(1);
        ASSERT_EQ(Send(runs, QStringLiteral("B"), true), QStringLiteral("26121402.out"));
        if (c.answerBeforeTheOutcome) {
            ASSERT_TRUE(runs.Poll());
            EXPECT_EQ(SentItems(runs), c.first + " | 26121402.out <None> Initiated");
        }
        ASSERT_TRUE(unit.EndTransmissionOf("26121402.out", true));
        ASSERT_EQ(unit.Transmissions().constLast().outName, "OUT.001");
        ASSERT_TRUE(runs.Poll());
        EXPECT_EQ(SentItems(runs), c.first + " | 26121402.out 4711 ConfReq");
        unit.NotifyDeliveries();
        ASSERT_TRUE(runs.Poll());
        EXPECT_EQ(SentItems(runs), c.first + " | 26121402.out 4711 Conf.Ok");
        ExpectEveryReportPlaced(runs);
    }
}

// A unit whose names go on after a restart: B, taken after it, is OUT.006, not OUT.001, and
// gets its reports.
TEST_P(ReportsAfterUnitRestartsOnSim, AUnitWhoseNamesGoOnAfterARestartIsFollowedByItsNames)
{
    ProgramRunsOnSim runs(GetParam());
    ASSERT_TRUE(Prepared(runs)) << runs.sim.ErrorString().toStdString();
    ASSERT_NO_FATAL_FAILURE(SendAThenRestart(runs, false));
    EXPECT_EQ(SentItems(runs), "26121401.out OUT.005 MES Cleared");
    ASSERT_EQ(Send(runs, QStringLiteral("B")), QStringLiteral("26121402.out"));
    ASSERT_TRUE(runs.Poll());
    EXPECT_EQ(SentItems(runs), "26121401.out OUT.005 MES Cleared | 26121402.out OUT.006 Sending");
    runs.Unit().EndTransmissions(true);
    ASSERT_TRUE(runs.Poll());
    EXPECT_EQ(SentItems(runs), "26121401.out OUT.005 MES Cleared | 26121402.out 4711 Delivered");
    ExpectEveryReportPlaced(runs);
}

// The same unit leaves out its report of B's take and reports C's, as OUT.007: only a count
// that went on past the restart (B OUT.006, C OUT.007) explains it, so the report is C's, and
// B, which the unit holds without a report of its take, waits "Initiated" for its own outcome.
TEST_P(ReportsAfterUnitRestartsOnSim, AfterARestartTheNamesThatWentOnTellWhoseTheReportOfATakeIs)
{
    ProgramRunsOnSim runs(GetParam());
    ASSERT_TRUE(Prepared(runs)) << runs.sim.ErrorString().toStdString();
    SimulatedUnit &unit = runs.Unit();
    ASSERT_NO_FATAL_FAILURE(SendAThenRestart(runs, false));
    unit.LeaveOutTakenReports(1);
    ASSERT_EQ(Send(runs, QStringLiteral("B")), QStringLiteral("26121402.out"));
    ASSERT_EQ(Send(runs, QStringLiteral("C")), QStringLiteral("26121403.out"));
    ASSERT_TRUE(runs.Poll());
    const std::string first = "26121401.out OUT.005 MES Cleared | ";
    EXPECT_EQ(SentItems(runs), first + "26121402.out <None> Initiated | 26121403.out OUT.007 Sending");
    ASSERT_TRUE(unit.EndTransmissionOf("26121402.out", true));
    ASSERT_TRUE(runs.Poll());
    EXPECT_EQ(SentItems(runs), first + "26121402.out 4711 Delivered | 26121403.out OUT.007 Sending");
    unit.EndTransmissions(true);
    ASSERT_TRUE(runs.Poll());
    EXPECT_EQ(SentItems(runs), first + "26121402.out 4711 Delivered | 26121403.out 4712 Delivered");
    ExpectEveryReportPlaced(runs);
}
