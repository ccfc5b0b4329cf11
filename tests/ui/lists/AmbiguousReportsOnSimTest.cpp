// Reports of the simulated transceiver that could be about more than one sent message of one
// run, as the sent-items list shows the messages: a report goes to the one line it can only
// mean, and where two or more could be meant it moves none of them, never showing a message
// delivered, confirmed or failed on a guess; the error log says which lines it could have meant,
// and the crew is told. The doubt lasts until later reports tell the lines apart, or until the
// unit restarts or the program, started again, sends.
#include "SentItemsOnSim.h"

#include "ui/compose/ComposeOnSim.h"

#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace SentItemsOnSim;

namespace
{
// Only the answer to the next status poll is lost, with the reports the unit printed in it; the
// line carries the rest, and the program is in touch with the unit again afterwards.
void LoseTheNextStatusAnswer(SendingOnSim &s)
{
    TransceiverSim &sim = s.rig.sim;
    bool lost = false;
    QObject::connect(&sim, &TransceiverSim::CommandReceived, &sim, [&sim, &lost](const QByteArray &command) {
        if (command.startsWith("st -l"))
            lost = true;
        else if (lost && !command.trimmed().isEmpty())
            sim.SetAnswersLost(false);
    });
    sim.SetAnswersLost(true);
    s.rig.Engine().Queue().SendCommand(QStringLiteral("st -l"), false, false);
    ASSERT_TRUE(s.rig.Settle(TickMs));
    ASSERT_TRUE(lost);
    ASSERT_EQ(s.Unit().PendingReports(), 0);
    ASSERT_TRUE(s.Poll());
    ASSERT_TRUE(s.Root().Engine().Session().MesConnected());
    QObject::disconnect(&sim, &TransceiverSim::CommandReceived, nullptr, nullptr);
}
}

// The unit takes the first message, but its answer is lost on the way; it never hears the second
// message's "tx". It reports the first taken and delivered only afterwards. Both "tx" went out
// unanswered, so a report naming no line could be about either: neither moves. A report that
// names the first message's file moves that one alone.
TEST(AmbiguousReportsOnSim, ATakenMessageWhoseAnswerWasLostIsNotToldFromOneNeverHeard)
{
    const struct
    {
        bool namesFile;
        std::string shown;
    } cases[] = {
        {false, "26121401.out <None> Initiated | 26121402.out <None> Initiated"},
        {true, "26121401.out 4711 ConfReq | 26121402.out <None> Initiated"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.namesFile);
        SendingOnSim s;
        ASSERT_TRUE(s.ready);
        SimulatedUnit &unit = s.Unit();
        unit.SetTakenReportNamesFile(c.namesFile);
        unit.HoldReports(true);
        TransceiverSim &sim = s.rig.sim;
        int transmits = 0;
        QObject::connect(&sim, &TransceiverSim::CommandReceived, &sim, [&sim, &transmits](const QByteArray &command) {
            if (!command.startsWith("tx "))
                return;
            if (++transmits == 1)
                sim.SetAnswersLost(true);
            else
                sim.SetSilent(true);
        });
        CommandEngine &engine = s.Root().Engine();
        // Sends a message whose "tx" is never answered, and brings the link back afterwards.
        const auto sendUnanswered = [&](const char *text) {
            const QString sent = SendToHarbour(s, text, ConfirmationAsked);
            EXPECT_TRUE(s.rig.TickUntil([&engine] { return !engine.Session().MesConnected(); }, 500));
            sim.SetAnswersLost(false);
            sim.SetSilent(false);
            engine.Status().tick();
            EXPECT_TRUE(s.rig.TickUntil([&engine] { return engine.Session().MesConnected(); }, 500));
            EXPECT_TRUE(s.rig.Settle(TickMs));
            return sent;
        };
        ASSERT_EQ(sendUnanswered("first"), QStringLiteral("26121401.out"));
        ASSERT_EQ(sendUnanswered("second"), QStringLiteral("26121402.out"));
        ASSERT_EQ(unit.Transmissions().size(), 1);

        unit.HoldReports(false);
        ASSERT_TRUE(s.Poll());
        unit.EndOldestTransmission(true);
        ASSERT_TRUE(s.Poll());
        EXPECT_EQ(Listed(s.Root()), c.shown);
    }
}

// The answer to a status poll is lost on the way back while it brings the report of the first
// message taken. The next report of a message taken could then be the first's or the second's:
// neither line moves, and the first's delivery is shown on neither, never on the second.
TEST(AmbiguousReportsOnSim, AStatusAnswerLostOnTheWayLeavesTheNextReportsWhereTheyCannotBeTold)
{
    SendingOnSim s;
    ASSERT_TRUE(s.ready);
    SimulatedUnit &unit = s.Unit();
    unit.SetTakenReportNamesFile(false);
    TransceiverSim &sim = s.rig.sim;
    const QString dataPath = s.rig.data.Path();
    ASSERT_EQ(SendToHarbour(s, "first"), QStringLiteral("26121401.out"));
    ASSERT_TRUE(s.rig.Settle(TickMs));
    ASSERT_EQ(unit.PendingReports(), 1);

    ASSERT_NO_FATAL_FAILURE(LoseTheNextStatusAnswer(s));

    ASSERT_EQ(SendToHarbour(s, "second"), QStringLiteral("26121402.out"));
    ASSERT_TRUE(s.rig.Settle(TickMs));
    ASSERT_TRUE(s.Poll());
    unit.EndOldestTransmission(true);
    ASSERT_TRUE(s.Poll());
    EXPECT_EQ(Listed(s.Root()), "26121401.out <None> Initiated | 26121402.out <None> Initiated");
    EXPECT_EQ(UnplacedReportLines(dataPath).size(), 2);

    EXPECT_EQ(HeldBackNotices(s.Root()).size(), 1);

    // The unit restarts: what it held is gone, and whatever it said before means nothing after.
    // Both lines are cleared, and the next message is followed as ever.
    sim.RestartOnCommand("st -l");
    ASSERT_TRUE(s.Poll());
    EXPECT_EQ(unit.Transmissions().constLast().outcome, SimulatedUnit::Transmission::Outcome::Lost);
    EXPECT_EQ(Listed(s.Root()), "26121401.out <None> MES Cleared | 26121402.out <None> MES Cleared");
    ASSERT_EQ(SendToHarbour(s, "third"), QStringLiteral("26121403.out"));
    ASSERT_TRUE(s.rig.Settle(TickMs));
    ASSERT_TRUE(s.Poll());
    unit.EndOldestTransmission(true);
    ASSERT_TRUE(s.Poll());
    EXPECT_EQ(Listed(s.Root()), "26121401.out <None> MES Cleared | 26121402.out <None> MES Cleared | 26121403.out 4712 Delivered");
}

// The link is lost while the first message is on its way, and the unit restarts without a word
// the program could read, as a unit rebooted on the network does; it counts its names again.
// The second message is taken as "OUT.001" too, and the answer that said so is lost. Its delivery
// could be the first's or the second's: the window shows neither moved and tells the crew which
// messages it cannot tell apart, until the unit's next restart clears both. The message sent
// after that is followed as ever.
TEST(AmbiguousReportsOnSim, TheWindowTellsTheCrewOfLinesItCannotTellApartUntilTheNextRestart)
{
    ComposeOnSim c;
    ASSERT_TRUE(c.ready);
    SendingOnSim &s = c.s;
    SimulatedUnit &unit = s.Unit();
    unit.SetTakenReportNamesFile(false);
    unit.SetNamesCountAgainAfterRestart(true);
    TransceiverSim &sim = s.rig.sim;
    CommandEngine &engine = s.Root().Engine();
    const auto shownRows = [&c] {
        QStringList rows;
        for (const QStringList &row : c.SentRows())
            rows.append(QStringList{row.value(0), row.value(8), row.value(9)}.join(u' '));
        rows.sort();
        return rows.join(QStringLiteral(" | ")).toStdString();
    };
    c.window.findChild<QPushButton *>(QStringLiteral("OutboxButton"))->click();
    ASSERT_EQ(SendToHarbour(s, "first"), QStringLiteral("26121401.out"));
    ASSERT_TRUE(s.rig.Settle(TickMs));
    ASSERT_TRUE(s.Poll());
    ASSERT_EQ(shownRows(), "26121401.out OUT.001 Sending");

    sim.SetSilent(true);
    engine.Queue().SendCommand(QStringLiteral("st -l"), false, false);
    ASSERT_TRUE(s.rig.TickUntil([&engine] { return !engine.Session().MesConnected(); }, 500));
    unit.Restart();
    sim.SetSilent(false);
    engine.Status().tick();
    ASSERT_TRUE(s.rig.TickUntil([&engine] { return engine.Session().MesConnected(); }, 500));
    ASSERT_TRUE(s.rig.Settle(TickMs));

    ASSERT_EQ(SendToHarbour(s, "second"), QStringLiteral("26121402.out"));
    ASSERT_TRUE(s.rig.Settle(TickMs));
    ASSERT_EQ(unit.Transmissions().constLast().outName, "OUT.001");
    ASSERT_NO_FATAL_FAILURE(LoseTheNextStatusAnswer(s));

    unit.EndOldestTransmission(true);
    ASSERT_TRUE(s.Poll());
    EXPECT_EQ(shownRows(), "26121401.out OUT.001 Sending | 26121402.out <None> Initiated");
    c.window.ShowNextQueuedMessage();
    auto *notice = c.window.findChild<QMessageBox *>(QStringLiteral("QueuedMessageBox"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->text().contains(QStringLiteral("cannot tell which of the sent messages 26121401.out, 26121402.out")))
        << notice->text().toStdString();
    notice->close();

    sim.RestartOnCommand("st -l");
    ASSERT_TRUE(s.Poll());
    EXPECT_EQ(shownRows(), "26121401.out OUT.001 MES Cleared | 26121402.out <None> MES Cleared");
    ASSERT_EQ(SendToHarbour(s, "third"), QStringLiteral("26121403.out"));
    ASSERT_TRUE(s.rig.Settle(TickMs));
    ASSERT_TRUE(s.Poll());
    unit.EndOldestTransmission(true);
    ASSERT_TRUE(s.Poll());
    EXPECT_EQ(shownRows(), "26121401.out OUT.001 MES Cleared | 26121402.out <None> MES Cleared | 26121403.out 4712 Delivered");
}
