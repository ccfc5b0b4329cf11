// The rig of program runs on one simulated unit, on each link: a run killed before it wrote what
// it made of an answer leaves the folder as it was before that answer, and a run whose "tx"
// answers are cut or never come goes on sending once the unit answers again.
#include "SentItemsOnRuns.h"

#include <gtest/gtest.h>

using namespace SentItemsOnRuns;

namespace
{
using ProgramRunsOnSimTest = OnEachLink;

// The Ref.No. of the first sent-items line as the index on disk holds it.
QByteArray FirstRefNo(ProgramRunsOnSim &runs)
{
    const QList<QByteArray> fields = FileBytes(runs.Root().SentItems().IndexPath()).split(';');
    return fields.value(OutboxIndexLine::RefNoField);
}
}

INSTANTIATE_TEST_SUITE_P(Links, ProgramRunsOnSimTest, BothLinks, LinkName);

TEST_P(ProgramRunsOnSimTest, ARunKilledBeforeWritingAnAnswerLeavesTheFolderWithoutIt)
{
    for (const bool written : {true, false}) {
        SCOPED_TRACE(written);
        ProgramRunsOnSim runs(GetParam());
        ASSERT_TRUE(Prepared(runs)) << runs.sim.ErrorString().toStdString();
        ASSERT_TRUE(StartReadyToSend(runs));
        ASSERT_EQ(Send(runs, QStringLiteral("A")), QStringLiteral("26121401.out"));
        if (written) {
            ASSERT_TRUE(runs.Poll());
            runs.Kill();
        } else {
            ASSERT_TRUE(runs.PollThenKillUnwritten());
        }
        EXPECT_EQ(runs.Unit().PendingReports(), 0) << "the unit printed its report of the take";
        ASSERT_TRUE(runs.Start());
        EXPECT_EQ(FirstRefNo(runs), written ? "OUT.001" : "<None>");
        ASSERT_TRUE(runs.Close());
    }
}

TEST_P(ProgramRunsOnSimTest, ARunGoesOnSendingAfterACutTxAnswerAndAfterATxNeverAnswered)
{
    ProgramRunsOnSim runs(GetParam());
    ASSERT_TRUE(Prepared(runs)) << runs.sim.ErrorString().toStdString();
    ASSERT_TRUE(StartReadyToSend(runs));
    ASSERT_EQ(SendWithTxAnswerCut(runs, QStringLiteral("cut")), QStringLiteral("26121401.out"));
    ASSERT_TRUE(PollWithAnswerCut(runs));
    runs.sim.SilenceBeforeCommand("tx ");
    ASSERT_EQ(Queue(runs, QStringLiteral("never answered")), QStringLiteral("26121402.out"));
    ASSERT_TRUE(runs.WaitUntilLinkLost());
    EXPECT_TRUE(runs.sim.IsSilent()) << "the unit fell silent at the tx";
    runs.sim.SetSilent(false);
    ASSERT_TRUE(runs.LinkBack());
    ASSERT_EQ(Send(runs, QStringLiteral("answered")), QStringLiteral("26121403.out"));

    QList<QByteArray> taken;
    for (const SimulatedUnit::Transmission &t : runs.Unit().Transmissions())
        taken.append(t.fileName);
    EXPECT_EQ(taken, (QList<QByteArray>{"26121401.out", "26121403.out"}));
    EXPECT_EQ(runs.Unit().PendingReports(), 1) << "the cut status answer took the first report of a take";
    EXPECT_TRUE(runs.Engine().Session().MesConnected());
}
