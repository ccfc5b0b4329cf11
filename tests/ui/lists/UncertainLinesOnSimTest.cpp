// Sent-items lines whose fate the program cannot know for a while, as the window's list shows
// them: a message whose "tx" the unit never heard, and one an earlier run left waiting while the
// unit restarted. Neither waits for good while the unit answers: each ends with a status of its
// own once whole answers to the status poll have shown no report that could be about it, and
// the messages sent beside them get their own names, references and outcomes.
#include "SentItemsOnSim.h"

#include <gtest/gtest.h>

using namespace SentItemsOnSim;

// The unit falls silent just before the first message's "tx", so it never carries it out, and
// speaks again once the program has given the link up. The first whole answer to the status
// poll after that holds no report of a take: the line ends "PC Cleared". Three more messages
// of the same run are each taken, reported and ended, each on its own line.
TEST(UncertainLinesOnSim, ATxTheUnitNeverHeardEndsOnceItAnswersAgainAndTheMessagesAfterItGetTheirOwnReports)
{
    const struct
    {
        bool namesFile;   // the unit names the message's file in its report of a take
    } cases[] = {{false}, {true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.namesFile);
        SendingOnSim s;
        ASSERT_TRUE(s.ready);
        SimulatedUnit &unit = s.Unit();
        unit.SetTakenReportNamesFile(c.namesFile);
        TransceiverSim &sim = s.rig.sim;
        CommandEngine &engine = s.Root().Engine();
        const QString dataPath = s.rig.data.Path();

        sim.SilenceBeforeCommand("tx ");
        ASSERT_EQ(SendToHarbour(s, "never heard"), QStringLiteral("26121401.out"));
        ASSERT_TRUE(s.rig.TickUntil([&engine] { return !engine.Session().MesConnected(); }, 500));
        ASSERT_TRUE(unit.Transmissions().isEmpty());
        sim.SetSilent(false);
        engine.Status().tick();
        ASSERT_TRUE(s.rig.TickUntil([&engine] { return engine.Session().MesConnected(); }, 500));
        ASSERT_TRUE(s.rig.Settle(TickMs));
        ASSERT_TRUE(s.Poll());
        EXPECT_EQ(Listed(s.Root()), "26121401.out <None> PC Cleared");

        for (const char *text : {"second", "third", "fourth"}) {
            ASSERT_FALSE(SendToHarbour(s, text).isEmpty());
            ASSERT_TRUE(s.rig.Settle(TickMs));
            ASSERT_TRUE(s.Poll());
        }
        ASSERT_EQ(unit.Transmissions().size(), 3);
        ASSERT_EQ(unit.Transmissions().constFirst().fileName, "26121402.out");
        EXPECT_EQ(Listed(s.Root()),
                  "26121401.out <None> PC Cleared | 26121402.out OUT.001 Sending | 26121403.out OUT.002 Sending"
                  " | 26121404.out OUT.003 Sending");
        for (const bool delivered : {true, false, true}) {
            unit.EndOldestTransmission(delivered);
            ASSERT_TRUE(s.Poll());
        }
        EXPECT_EQ(Listed(s.Root()),
                  "26121401.out <None> PC Cleared | 26121402.out 4711 Delivered | 26121403.out OUT.002 Failed"
                  " | 26121404.out 4712 Delivered");
        EXPECT_TRUE(UnplacedReportLines(dataPath).isEmpty()) << UnplacedReportLines(dataPath).join('\n').constData();
    }
}

// The unit took a message, the program was ended without a word (its objects simply dropped),
// and the unit restarted while no program ran, losing the message and its report of the take.
// The next run sends nothing: the line does not stay "Initiated" but ends within the run's
// first answers to the status poll.
TEST(UncertainLinesOnSim, ALineAnEarlierRunLeftEndsWithinTheFirstStatusAnswersOfARunThatSendsNothing)
{
    const struct
    {
        const char *what;
        bool takeReportToTheEndedRun;
    } cases[] = {
        {"the report of the take went to the ended run", true},
        {"the run was ended before the unit reported the take", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto s = std::make_unique<SendingOnSim>();
        ASSERT_TRUE(s->ready);
        SimulatedUnit &unit = s->Unit();
        unit.SetTakenReportNamesFile(false);
        unit.SetNamesCountAgainAfterRestart(true);
        TransceiverSim &sim = s->rig.sim;
        const QString dataPath = s->rig.data.Path();
        ASSERT_EQ(SendToHarbour(*s, "left waiting"), QStringLiteral("26121401.out"));
        ASSERT_TRUE(s->rig.Settle(TickMs));
        ASSERT_EQ(unit.TransmissionsUnderWay(), 1);
        if (c.takeReportToTheEndedRun) {
            ASSERT_NO_FATAL_FAILURE(EndWhileTheStatusAnswerIsOnItsWay(*s));
        } else {
            ASSERT_EQ(unit.PendingReports(), 1);
            s->rig.t.root.reset();
        }
        sim.RestartUnit();
        ASSERT_EQ(unit.Transmissions().constFirst().outcome, SimulatedUnit::Transmission::Outcome::Lost);
        ASSERT_EQ(unit.PendingReports(), 0);
        sim.ClearCommandLog();

        StartedAgainOnSim again(dataPath);
        ASSERT_TRUE(again.started);
        ASSERT_TRUE(again.Poll());
        ASSERT_TRUE(again.Poll());
        const std::string shown = Listed(again.Root());
        EXPECT_TRUE(shown == "26121401.out <None> PC Cleared" || shown == "26121401.out <None> MES Cleared") << shown;
        for (const ReceivedLine &line : sim.CommandLog())
            ASSERT_FALSE(line.text.startsWith("tx ")) << "the run sent nothing";
    }
}
