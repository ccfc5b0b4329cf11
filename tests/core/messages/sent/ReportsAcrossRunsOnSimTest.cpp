// Runs of the program ended without their closing steps (killed) on one unit, which reports what
// it did with the messages of one run in a later one and may restart while no program runs. An
// earlier run's message keeps its place in the order of the "tx" lines while the unit may still
// hold it; its reports reach its line in whichever run reads them. A line waiting at a run's
// start is let go ("PC Cleared"), and so is one "Sending" that a restart nobody saw may have
// lost; one whose message the reads show lost in a restart is "MES Cleared".
#include "SentItemsOnRuns.h"

#include <gtest/gtest.h>

using namespace SentItemsOnRuns;

namespace
{
struct ReportsAcrossRunsOnSim : OnEachLink
{
};
}

INSTANTIATE_TEST_SUITE_P(Links, ReportsAcrossRunsOnSim, BothLinks, LinkName);

// The unit took A as OUT.005, which a run read; the run was killed, and the unit restarted while
// no program ran, losing A and counting from OUT.001 again. The next run reads three whole
// answers and lets A go at the first: a restart nobody saw may have lost it. It sends B, which
// the unit takes as OUT.001, and is killed before any answer. The third run reads B's report of
// the take and of it sent in its first answer: both are B's, as A's take was reported already,
// and B under OUT.001 after A's OUT.005 shows the restart, which lost A ("MES Cleared").
// Had the first run been killed before it wrote what it made of A's report, the later runs would
// not know A's name: the unit may have given it OUT.999, after which OUT.001 shows no restart, so
// A, which the unit may still hold, stays let go.
TEST_P(ReportsAcrossRunsOnSim, AfterAnUnseenRestartTheNextRunsMessageGetsItsReportsAndTheOldLineEndsByWhatWasRead)
{
    const struct
    {
        const char *what;
        bool takeWritten;
        std::string firstAtTheStart;
        std::string firstAtTheEnd;
    } cases[] = {
        {"A's report of the take written", true, "26121401.out OUT.005 PC Cleared", "26121401.out OUT.005 MES Cleared"},
        {"killed before writing it", false, "26121401.out <None> PC Cleared", "26121401.out <None> PC Cleared"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ProgramRunsOnSim runs(GetParam());
        ASSERT_TRUE(Prepared(runs)) << runs.sim.ErrorString().toStdString();
        SimulatedUnit &unit = runs.Unit();
        unit.SetNamesCountAgainAfterRestart(true);
        unit.SetNextOutNumber(5);

        ASSERT_TRUE(StartReadyToSend(runs));
        ASSERT_EQ(Send(runs, QStringLiteral("A")), QStringLiteral("26121401.out"));
        if (c.takeWritten) {
            ASSERT_TRUE(runs.Poll());
            EXPECT_EQ(SentItems(runs), "26121401.out OUT.005 Sending");
            runs.Kill();
        } else {
            ASSERT_TRUE(runs.PollThenKillUnwritten());
        }
        ASSERT_EQ(unit.PendingReports(), 0);
        runs.RestartUnitUnseen();

        ASSERT_TRUE(StartReadyToSend(runs));
        EXPECT_EQ(SentItems(runs), c.firstAtTheStart);
        for (int answer = 2; answer <= 3; ++answer) {
            ASSERT_TRUE(runs.Poll());
            EXPECT_EQ(SentItems(runs), c.firstAtTheStart) << "answer " << answer;
        }
        ASSERT_EQ(Send(runs, QStringLiteral("B")), QStringLiteral("26121402.out"));
        EXPECT_EQ(SentItems(runs), c.firstAtTheStart + " | 26121402.out <None> Initiated");
        runs.Kill();
        unit.EndTransmissions(true);
        ASSERT_EQ(unit.Transmissions().constLast().outName, "OUT.001");

        ASSERT_TRUE(StartReadyToSend(runs));
        EXPECT_EQ(SentItems(runs), c.firstAtTheEnd + " | 26121402.out 4711 Delivered");
        ExpectEveryReportPlaced(runs);
        runs.Kill();
    }
}

// The unit never heard A's "tx": it was silent from that line on until the program gave the link
// up. The whole answers after it hold no report of A taken, so a unit that takes at the "tx"
// does not hold A: it is let go ("PC Cleared") at the first. B is taken and the run killed; the
// next run reads B's report of the take and of it sent in its first answer: both are B's.
TEST_P(ReportsAcrossRunsOnSim, ATxTheUnitNeverHeardTakesNoneOfTheReportsTheNextRunReadsOfTheMessageAfterIt)
{
    ProgramRunsOnSim runs(GetParam());
    ASSERT_TRUE(Prepared(runs)) << runs.sim.ErrorString().toStdString();
    SimulatedUnit &unit = runs.Unit();
    ASSERT_TRUE(StartReadyToSend(runs));
    runs.sim.SilenceBeforeCommand("tx ");
    ASSERT_EQ(Queue(runs, QStringLiteral("A")), QStringLiteral("26121401.out"));
    ASSERT_TRUE(runs.WaitUntilLinkLost());
    runs.sim.SetSilent(false);
    ASSERT_TRUE(runs.LinkBack());
    ASSERT_TRUE(unit.Transmissions().isEmpty());
    for (int answer = 1; answer <= 3; ++answer) {
        ASSERT_TRUE(runs.Poll());
        EXPECT_EQ(SentItems(runs), "26121401.out <None> PC Cleared") << "answer " << answer;
    }
    ASSERT_EQ(Send(runs, QStringLiteral("B")), QStringLiteral("26121402.out"));
    runs.Kill();
    unit.EndTransmissions(true);

    ASSERT_TRUE(StartReadyToSend(runs));
    EXPECT_EQ(SentItems(runs), "26121401.out <None> PC Cleared | 26121402.out 4711 Delivered");
    ExpectEveryReportPlaced(runs);
}

// On a unit seen to take one message at a time, a run sends A, which the unit takes, and B,
// which waits behind it; the run is killed. The next run lets both go: B waited at the start, and
// A may have been lost in a restart nobody saw. It sends C, which the unit holds behind B: an
// answer without C taken shows that the unit did not restart, so A and B are still held. The
// unit sends A and takes B, then sends B and takes C: B's report of the take is B's, not the
// newer C's, and each line ends with its own reports.
TEST_P(ReportsAcrossRunsOnSim, AnEarlierRunsMessageQueuedBehindOneWithoutItsOutcomeKeepsItsPlace)
{
    ProgramRunsOnSim runs(GetParam());
    ASSERT_TRUE(Prepared(runs)) << runs.sim.ErrorString().toStdString();
    ASSERT_NO_FATAL_FAILURE(ShowTakingOneAtATime(runs));
    const qsizetype loggedBefore = ErrorLogSize(runs);
    ASSERT_NO_FATAL_FAILURE(SendTwoToAUnitTakingOneAtATime(runs, false));
    const std::string shown = ShownTakingOneAtATime + " | ";
    SimulatedUnit &unit = runs.Unit();
    runs.Kill();

    ASSERT_TRUE(StartReadyToSend(runs));
    EXPECT_EQ(SentItems(runs), shown + "26121403.out OUT.003 PC Cleared | 26121404.out <None> PC Cleared");
    ASSERT_EQ(Send(runs, QStringLiteral("C")), QStringLiteral("26121405.out"));
    ASSERT_TRUE(runs.Poll());
    EXPECT_EQ(SentItems(runs), shown + "26121403.out OUT.003 PC Cleared | 26121404.out <None> PC Cleared | 26121405.out <None> Initiated");

    unit.EndOldestTransmission(true);
    ASSERT_TRUE(runs.Poll());
    EXPECT_EQ(SentItems(runs), shown + "26121403.out 4713 Delivered | 26121404.out OUT.004 Sending | 26121405.out <None> Initiated");
    unit.EndOldestTransmission(true);
    ASSERT_TRUE(runs.Poll());
    EXPECT_EQ(SentItems(runs), shown + "26121403.out 4713 Delivered | 26121404.out 4714 Delivered | 26121405.out OUT.005 Sending");
    unit.EndOldestTransmission(true);
    ASSERT_TRUE(runs.Poll());
    EXPECT_EQ(SentItems(runs), shown + "26121403.out 4713 Delivered | 26121404.out 4714 Delivered | 26121405.out 4715 Delivered");
    ExpectEveryReportPlaced(runs, loggedBefore);
}
