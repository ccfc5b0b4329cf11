// Messages sent after the program or the simulated transceiver started again, beside lines an
// earlier run or the unit's restart left waiting, as the sent-items list shows them: each message
// the unit sent ends with its own name, reference and outcome, none with another's, and a line
// an earlier run left waiting for the unit's word on it is let go ("PC Cleared") at the next run's
// start, so it never holds up a later message, and still takes its own reports.
#include "SentItemsOnSim.h"

#include <gtest/gtest.h>

using namespace SentItemsOnSim;

// The unit took one or two messages and the program was ended after the unit had printed its
// reports of them taken. The next run gets the unit's word on them before it sends, or only
// after. The unit's names, counted on in the order the "tx" lines went out, tell each report's
// line: each ends delivered with its own reference, no report is left in doubt, and so does the
// message sent after them.
TEST(ReportsAfterRestartsOnSim, AMessageSentAfterAKilledRunGetsItsOwnReportsAndSoDoTheLinesLeftWaiting)
{
    const struct
    {
        const char *what;
        int leftWaiting;
        bool deliveredBeforeTheNextSend;
    } cases[] = {
        {"one line, delivered while the program was down", 1, true},
        {"one line, delivered after the next message went out", 1, false},
        {"two lines, delivered while the program was down", 2, true},
        {"two lines, delivered after the next message went out", 2, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto s = std::make_unique<SendingOnSim>();
        ASSERT_TRUE(s->ready);
        SimulatedUnit &unit = s->Unit();
        unit.SetTakenReportNamesFile(false);
        const QString dataPath = s->rig.data.Path();
        for (int i = 1; i <= c.leftWaiting; ++i)
            ASSERT_EQ(SendToHarbour(*s, "left waiting"), QStringLiteral("2612140%1.out").arg(i));
        ASSERT_TRUE(s->rig.Settle(TickMs));
        ASSERT_NO_FATAL_FAILURE(EndWhileTheStatusAnswerIsOnItsWay(*s));
        if (c.deliveredBeforeTheNextSend)
            unit.EndTransmissions(true);

        StartedAgainOnSim again(dataPath);
        ASSERT_TRUE(again.started);
        const QString next = again.Send(QStringLiteral("Harbour"), QStringLiteral("next"));
        ASSERT_EQ(next, QStringLiteral("2612140%1.out").arg(c.leftWaiting + 1));
        ASSERT_TRUE(again.Settle());
        ASSERT_TRUE(again.Poll());
        for (int i = 0; i < c.leftWaiting; ++i)
            unit.EndOldestTransmission(true);
        ASSERT_TRUE(again.Poll());
        unit.EndOldestTransmission(true);
        ASSERT_TRUE(again.Poll());
        ASSERT_EQ(unit.Transmissions().size(), c.leftWaiting + 1);
        EXPECT_EQ(Listed(again.Root()), SentByTheUnit(unit));

        ASSERT_FALSE(SendOneMoreAndDeliverIt(again, unit, QStringLiteral("one more")).isEmpty());
        EXPECT_EQ(Listed(again.Root()), SentByTheUnit(unit));
        EXPECT_TRUE(UnplacedReportLines(dataPath).isEmpty()) << UnplacedReportLines(dataPath).join('\n').constData();
        EXPECT_TRUE(HeldBackNotices(again.Root()).isEmpty());
    }
}

// The unit took a message whose reports went to a program that was ended, and then it restarted:
// in the answer to a later status poll of the next run, or while no program ran, so that the next
// run never sees its words. The next run lets the line go at its start. A restart seen afterwards
// shows that the unit lost the message ("MES Cleared"); one nobody saw leaves the line let go.
// The unit counts its names again from OUT.001, which the next message takes: it gets its own
// reports, never the old line.
TEST(ReportsAfterRestartsOnSim, ALineLeftWaitingIsLetGoByTheNextRunAndTheNameGivenAgainGoesToTheNewMessage)
{
    const std::string cleared = "26121401.out <None> PC Cleared";
    const struct
    {
        const char *what;
        bool restartSeen;
        std::string firstShown;
    } cases[] = {
        {"restart seen", true, "26121401.out <None> MES Cleared"},
        {"restart while the program was down", false, cleared},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto s = std::make_unique<SendingOnSim>();
        ASSERT_TRUE(s->ready);
        SimulatedUnit &unit = s->Unit();
        unit.SetTakenReportNamesFile(false);
        unit.SetNamesCountAgainAfterRestart(true);
        const QString dataPath = s->rig.data.Path();
        ASSERT_EQ(SendToHarbour(*s, "left waiting"), QStringLiteral("26121401.out"));
        ASSERT_TRUE(s->rig.Settle(TickMs));
        ASSERT_NO_FATAL_FAILURE(EndWhileTheStatusAnswerIsOnItsWay(*s));
        if (!c.restartSeen)
            s->rig.sim.RestartUnit();

        StartedAgainOnSim again(dataPath);
        ASSERT_TRUE(again.started);
        EXPECT_EQ(Listed(again.Root()), cleared);
        if (c.restartSeen) {
            s->rig.sim.RestartOnCommand("st -l");
            ASSERT_TRUE(again.Poll());
        }
        EXPECT_EQ(Listed(again.Root()), c.firstShown);
        ASSERT_EQ(unit.Transmissions().constFirst().outcome, SimulatedUnit::Transmission::Outcome::Lost);
        ASSERT_EQ(SendOneMoreAndDeliverIt(again, unit, QStringLiteral("next")), QStringLiteral("26121402.out"));
        ASSERT_EQ(unit.Transmissions().constLast().outName, "OUT.001");
        EXPECT_EQ(Listed(again.Root()), c.firstShown + " | " + SentByTheUnit(unit));
        EXPECT_TRUE(UnplacedReportLines(dataPath).isEmpty()) << UnplacedReportLines(dataPath).join('\n').constData();
    }
}

// The unit never heard the first message's "tx": it was silent, the link was lost and came back.
// Whether it took the message is not known. The program is ended and started again; the next run
// lets the line go at its start, before it sends, and the message it sends
// gets its own reports, as does one more.
TEST(ReportsAfterRestartsOnSim, ATxTheUnitNeverHeardHoldsUpNoMessageOfTheNextRun)
{
    auto s = std::make_unique<SendingOnSim>();
    ASSERT_TRUE(s->ready);
    SimulatedUnit &unit = s->Unit();
    unit.SetTakenReportNamesFile(false);
    const QString dataPath = s->rig.data.Path();
    TransceiverSim &sim = s->rig.sim;
    QObject::connect(&sim, &TransceiverSim::CommandReceived, &sim, [&sim](const QByteArray &command) {
        if (command.startsWith("tx "))
            sim.SetSilent(true);
    });
    ASSERT_EQ(SendToHarbour(*s, "never heard"), QStringLiteral("26121401.out"));
    CommandEngine &engine = s->Root().Engine();
    ASSERT_TRUE(s->rig.TickUntil([&engine] { return !engine.Session().MesConnected(); }, 500));
    QObject::disconnect(&sim, &TransceiverSim::CommandReceived, nullptr, nullptr);
    sim.SetSilent(false);
    s->rig.t.root.reset();
    ASSERT_EQ(unit.Transmissions().size(), 0);

    StartedAgainOnSim again(dataPath);
    ASSERT_TRUE(again.started);
    EXPECT_EQ(Listed(again.Root()), "26121401.out <None> PC Cleared");
    ASSERT_EQ(SendOneMoreAndDeliverIt(again, unit, QStringLiteral("next")), QStringLiteral("26121402.out"));
    EXPECT_EQ(Listed(again.Root()), "26121401.out <None> PC Cleared | " + SentByTheUnit(unit));
    ASSERT_EQ(SendOneMoreAndDeliverIt(again, unit, QStringLiteral("one more")), QStringLiteral("26121403.out"));
    EXPECT_EQ(Listed(again.Root()), "26121401.out <None> PC Cleared | " + SentByTheUnit(unit));
    EXPECT_TRUE(UnplacedReportLines(dataPath).isEmpty()) << UnplacedReportLines(dataPath).join('\n').constData();
}

// The unit counts its names from "OUT.001" again after a restart. The first message had that
// name before the restart, which cleared it (or the unit had reported it failed); the second is
// given the same name, and the report saying so goes to a program that is then ended. The next
// run gets the second message's delivery and its confirmation under that name: a name from
// before the restart means nothing after it, so they are the second's. The next message too is
// followed as ever.
TEST(ReportsAfterRestartsOnSim, ANameTheUnitGivesAgainAfterARestartGoesToTheMessageTakenAfterIt)
{
    const struct
    {
        const char *what;
        bool firstFails;
        std::string firstShown;
    } cases[] = {
        {"cleared by the restart", false, "26121401.out OUT.001 MES Cleared"},
        {"failed before the restart", true, "26121401.out OUT.001 Failed"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto s = std::make_unique<SendingOnSim>();
        ASSERT_TRUE(s->ready);
        SimulatedUnit &unit = s->Unit();
        unit.SetNamesCountAgainAfterRestart(true);
        const QString dataPath = s->rig.data.Path();
        ASSERT_EQ(SendToHarbour(*s, "first", ConfirmationAsked), QStringLiteral("26121401.out"));
        ASSERT_TRUE(s->rig.Settle(TickMs));
        ASSERT_TRUE(s->Poll());
        if (c.firstFails) {
            unit.EndOldestTransmission(false);
            ASSERT_TRUE(s->Poll());
        }
        s->rig.sim.RestartOnCommand("st -l");
        ASSERT_TRUE(s->Poll());
        ASSERT_EQ(Listed(s->Root()), c.firstShown);

        ASSERT_EQ(SendToHarbour(*s, "second", ConfirmationAsked), QStringLiteral("26121402.out"));
        ASSERT_TRUE(s->rig.Settle(TickMs));
        ASSERT_EQ(unit.Transmissions().constLast().outName, "OUT.001");
        ASSERT_NO_FATAL_FAILURE(EndWhileTheStatusAnswerIsOnItsWay(*s));

        StartedAgainOnSim again(dataPath);
        ASSERT_TRUE(again.started);
        unit.EndOldestTransmission(true);
        unit.DeliverDue(0);
        ASSERT_TRUE(again.Poll());
        EXPECT_EQ(Listed(again.Root()), c.firstShown + " | 26121402.out 4711 Conf.Ok");

        ASSERT_EQ(SendOneMoreAndDeliverIt(again, unit, QStringLiteral("third")), QStringLiteral("26121403.out"));
        EXPECT_EQ(Listed(again.Root()), c.firstShown + " | 26121402.out 4711 Conf.Ok | 26121403.out 4712 Delivered");
        EXPECT_TRUE(UnplacedReportLines(dataPath).isEmpty()) << UnplacedReportLines(dataPath).join('\n').constData();
    }
}

// The unit took the first message and reported it taken; the program was ended, and the unit
// restarted while it was down, losing the message. The next run sends a second message, which
// the unit names "OUT.001" again, and is ended before it reads that report. The third run hears
// of OUT.001 delivered: nothing the unit said shows the restart, so the report could be about the
// first line, which still holds that name, or the second, whose name was lost. Neither is shown
// delivered and the crew is told. The third message is then named "OUT.002": a unit that
// restarted gives it that name, but so does one that never restarted and takes each message only
// some answers after its "tx", which would have named the second so. Its reports too could be
// about either of two lines: no line shows another message's reference, and each such report is
// told.
TEST(ReportsAfterRestartsOnSim, AfterARestartNoProgramSawTheReportsOnANameGivenAgainMoveNoLine)
{
    auto s = std::make_unique<SendingOnSim>();
    ASSERT_TRUE(s->ready);
    SimulatedUnit &unit = s->Unit();
    unit.SetTakenReportNamesFile(false);
    unit.SetNamesCountAgainAfterRestart(true);
    TransceiverSim &sim = s->rig.sim;
    const QString dataPath = s->rig.data.Path();
    ASSERT_EQ(SendToHarbour(*s, "first"), QStringLiteral("26121401.out"));
    ASSERT_TRUE(s->rig.Settle(TickMs));
    ASSERT_TRUE(s->Poll());
    ASSERT_EQ(Listed(s->Root()), "26121401.out OUT.001 Sending");
    s->rig.t.root.reset();
    sim.RestartUnit();

    {
        StartedAgainOnSim second(dataPath);
        ASSERT_TRUE(second.started);
        ASSERT_EQ(second.Send(QStringLiteral("Harbour"), QStringLiteral("second")), QStringLiteral("26121402.out"));
        ASSERT_TRUE(second.Settle());
        ASSERT_EQ(unit.Transmissions().constLast().outName, "OUT.001");
        ASSERT_NO_FATAL_FAILURE(EndWhileTheStatusAnswerIsOnItsWay(second, sim));
    }

    StartedAgainOnSim third(dataPath);
    ASSERT_TRUE(third.started);
    unit.EndOldestTransmission(true);
    ASSERT_TRUE(third.Poll());
    EXPECT_EQ(Listed(third.Root()), "26121401.out OUT.001 PC Cleared | 26121402.out <None> PC Cleared");
    const QStringList notices = HeldBackNotices(third.Root());
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices.first().contains(QStringLiteral("cannot yet tell which of the sent messages 26121401.out, 26121402.out")))
        << notices.first().toStdString();

    ASSERT_EQ(SendOneMoreAndDeliverIt(third, unit, QStringLiteral("third")), QStringLiteral("26121403.out"));
    ASSERT_EQ(unit.Transmissions().constLast().outName, "OUT.002");
    EXPECT_EQ(unit.Transmissions().constLast().reference, 4712);
    EXPECT_EQ(Listed(third.Root()), "26121401.out OUT.001 PC Cleared | 26121402.out <None> PC Cleared | 26121403.out <None> Initiated");
    const QStringList later = HeldBackNotices(third.Root());
    ASSERT_FALSE(later.isEmpty());
    for (const QString &notice : later)
        EXPECT_TRUE(notice.contains(QStringLiteral("cannot yet tell which of the sent messages 26121402.out, 26121403.out"))) << notice.toStdString();
    const QList<QByteArray> unplaced = UnplacedReportLines(dataPath);
    ASSERT_EQ(unplaced.size(), 3) << unplaced.join('\n').constData();
    EXPECT_TRUE(unplaced[0].contains("INFO 81 could be about 26121401.out or 26121402.out; it waits until later reports tell them apart:"))
        << unplaced[0].constData();
    EXPECT_TRUE(unplaced[1].contains("INFO 82 could be about 26121402.out or 26121403.out;")) << unplaced[1].constData();
    EXPECT_TRUE(unplaced[2].contains("INFO 81 could be about 26121402.out or 26121403.out;")) << unplaced[2].constData();
}

// The unit took the first message and delivered it, and both its reports went to a program that
// was then ended. The next run sends a second message: the first, whose report of being taken
// is gone, is let go as it does, and still takes its delivery, which names the unit's file that
// no line of the next run can have. The second is taken, then the unit restarts: what it held is
// cleared, and the first stays as it was.
TEST(ReportsAfterRestartsOnSim, ALineLetGoTakesTheReportOnlyItCanMeanAndARestartClearsWhatTheUnitHeld)
{
    const struct
    {
        bool namesFile;   // the unit names the message's file in its report of a take
    } cases[] = {{false}, {true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.namesFile);
        auto s = std::make_unique<SendingOnSim>();
        ASSERT_TRUE(s->ready);
        SimulatedUnit &unit = s->Unit();
        unit.SetTakenReportNamesFile(c.namesFile);
        const QString dataPath = s->rig.data.Path();
        ASSERT_EQ(SendToHarbour(*s, "first"), QStringLiteral("26121401.out"));
        ASSERT_TRUE(s->rig.Settle(TickMs));
        ASSERT_NO_FATAL_FAILURE(EndWhileTheStatusAnswerIsOnItsWay(*s));

        StartedAgainOnSim again(dataPath);
        ASSERT_TRUE(again.started);
        ASSERT_EQ(again.Send(QStringLiteral("Harbour"), QStringLiteral("second")), QStringLiteral("26121402.out"));
        ASSERT_TRUE(again.Settle());
        ASSERT_TRUE(again.Poll());
        ASSERT_EQ(Listed(again.Root()), "26121401.out <None> PC Cleared | 26121402.out OUT.002 Sending");
        unit.EndOldestTransmission(true);
        ASSERT_TRUE(again.Poll());
        EXPECT_EQ(Listed(again.Root()), "26121401.out 4711 Delivered | 26121402.out OUT.002 Sending");

        s->rig.sim.RestartOnCommand("st -l");
        ASSERT_TRUE(again.Poll());
        ASSERT_EQ(unit.Transmissions().constLast().outcome, SimulatedUnit::Transmission::Outcome::Lost);
        EXPECT_EQ(Listed(again.Root()), "26121401.out 4711 Delivered | 26121402.out OUT.002 MES Cleared");

        ASSERT_EQ(SendOneMoreAndDeliverIt(again, unit, QStringLiteral("third")), QStringLiteral("26121403.out"));
        EXPECT_EQ(Listed(again.Root()), "26121401.out 4711 Delivered | 26121402.out OUT.002 MES Cleared | 26121403.out 4712 Delivered");
        EXPECT_TRUE(UnplacedReportLines(dataPath).isEmpty()) << UnplacedReportLines(dataPath).join('\n').constData();
    }
}
