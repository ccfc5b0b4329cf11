// Reports of the simulated transceiver that could be about more than one sent message of one
// run, as the sent-items list shows the messages: a report goes to the one line it can only
// mean, and where two or more could be meant it moves none of them, never showing a message
// delivered, confirmed or failed on a guess; the error log says which lines it could have meant,
// and the crew is told. The lines keep what they show until a later report tells them apart, or
// nothing more can.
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
// unanswered and the whole status answers after each held no report of a take: both lines are
// let go ("PC Cleared"). The unit took one of them late, but which is not known: the late report
// of a take naming no file, and the delivery under that name, could each be about either. Neither
// line takes them, and the crew is told of both lines. A report that names the first message's
// file moves that one alone.
TEST(AmbiguousReportsOnSim, ATakenMessageWhoseAnswerWasLostIsNotToldFromOneNeverHeard)
{
    const struct
    {
        bool namesFile;
        std::string shown;
    } cases[] = {
        {false, "26121401.out <None> PC Cleared | 26121402.out <None> PC Cleared"},
        {true, "26121401.out 4711 ConfReq | 26121402.out <None> PC Cleared"},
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
        const QList<QByteArray> unplaced = UnplacedReportLines(s.rig.data.Path());
        const QStringList all = TakeQueuedMessages(s.Root().ErrorQueue());
        const QStringList notices = all.filter(QStringLiteral("cannot yet tell which of the sent messages"));
        EXPECT_TRUE(all.filter(QStringLiteral("which is none of the sent messages")).isEmpty()) << all.join(u'\n').toStdString();
        if (c.namesFile) {
            EXPECT_TRUE(unplaced.isEmpty()) << unplaced.join('\n').constData();
            EXPECT_TRUE(notices.isEmpty());
        } else {
            ASSERT_EQ(unplaced.size(), 2) << unplaced.join('\n').constData();
            EXPECT_TRUE(unplaced[0].contains("INFO 82 could be about 26121401.out or 26121402.out;")) << unplaced[0].constData();
            EXPECT_TRUE(unplaced[1].contains("INFO 81 could be about 26121401.out or 26121402.out;")) << unplaced[1].constData();
            ASSERT_FALSE(notices.isEmpty());
            for (const QString &notice : notices)
                EXPECT_TRUE(notice.contains(QStringLiteral("26121401.out, 26121402.out"))) << notice.toStdString();
        }
    }
}

// The answer to a status poll is lost on the way back while it brings the report of the first
// message taken. The next report of a take comes in the answer after the second message's "tx",
// the only one taken between those polls: it is the second's, "OUT.002", which leaves "OUT.001"
// to the first, so the delivery under that name is the first's. Each line takes its own reports,
// never the other's, with no doubt to tell the crew of. A restart seen later clears only what the unit still held.
TEST(AmbiguousReportsOnSim, AStatusAnswerLostOnTheWayStillLetsEachLaterReportFindItsOwnLine)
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
    EXPECT_EQ(Listed(s.Root()), "26121401.out 4711 Delivered | 26121402.out OUT.002 Sending");
    EXPECT_TRUE(UnplacedReportLines(dataPath).isEmpty()) << UnplacedReportLines(dataPath).join('\n').constData();
    EXPECT_TRUE(HeldBackNotices(s.Root()).isEmpty());

    // The unit restarts: what it held is gone, and whatever it said before means nothing after.
    // The second line is cleared, the first stays delivered, and the next message is followed as
    // ever.
    sim.RestartOnCommand("st -l");
    ASSERT_TRUE(s.Poll());
    EXPECT_EQ(unit.Transmissions().constLast().outcome, SimulatedUnit::Transmission::Outcome::Lost);
    EXPECT_EQ(Listed(s.Root()), "26121401.out 4711 Delivered | 26121402.out OUT.002 MES Cleared");
    ASSERT_EQ(SendToHarbour(s, "third"), QStringLiteral("26121403.out"));
    ASSERT_TRUE(s.rig.Settle(TickMs));
    ASSERT_TRUE(s.Poll());
    unit.EndOldestTransmission(true);
    ASSERT_TRUE(s.Poll());
    EXPECT_EQ(Listed(s.Root()), "26121401.out 4711 Delivered | 26121402.out OUT.002 MES Cleared | 26121403.out 4712 Delivered");
    EXPECT_TRUE(UnplacedReportLines(dataPath).isEmpty()) << UnplacedReportLines(dataPath).join('\n').constData();
}

// The link is lost while the first message is on its way, and the unit restarts without a word
// the program could read, as a unit rebooted on the network does; it counts its names again.
// The second message is taken as "OUT.001" too, and the answer that said so is lost. Its delivery
// could be the first's or the second's: the window shows neither delivered, and tells the crew
// which messages it cannot tell apart yet; the second, which the unit may still hold, waits on.
// The unit's next restart leaves nothing that could tell them apart: the crew is told so, and
// neither line is shown lost by the unit, each having maybe been the one delivered; the second
// is let go there, and the message sent after the restart is followed as ever.
TEST(AmbiguousReportsOnSim, TheWindowTellsTheCrewOfLinesItCannotTellApartYetAndThenThatItCouldNot)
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
    EXPECT_EQ(shownRows(), "26121401.out OUT.001 PC Cleared | 26121402.out <None> Initiated");
    // The crew reads the notice in the window.
    const auto expectNotice = [&c](const QString &text) {
        c.window.ShowNextQueuedMessage();
        auto *notice = c.window.findChild<QMessageBox *>(QStringLiteral("QueuedMessageBox"));
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->isVisible());
        EXPECT_TRUE(notice->text().contains(text)) << notice->text().toStdString();
        notice->setObjectName(QString());
        notice->close();
    };
    ASSERT_NO_FATAL_FAILURE(expectNotice(QStringLiteral("cannot yet tell which of the sent messages 26121401.out, 26121402.out")));

    sim.RestartOnCommand("st -l");
    ASSERT_TRUE(s.Poll());
    EXPECT_EQ(shownRows(), "26121401.out OUT.001 PC Cleared | 26121402.out <None> PC Cleared");
    ASSERT_NO_FATAL_FAILURE(expectNotice(QStringLiteral("could not tell which of the sent messages 26121401.out, 26121402.out")));
    ASSERT_EQ(SendToHarbour(s, "third"), QStringLiteral("26121403.out"));
    ASSERT_TRUE(s.rig.Settle(TickMs));
    ASSERT_TRUE(s.Poll());
    unit.EndOldestTransmission(true);
    ASSERT_TRUE(s.Poll());
    EXPECT_EQ(shownRows(), "26121401.out OUT.001 PC Cleared | 26121402.out <None> PC Cleared | 26121403.out 4712 Delivered");
    const QList<QByteArray> unplaced = UnplacedReportLines(s.rig.data.Path());
    ASSERT_EQ(unplaced.size(), 2) << unplaced.join('\n').constData();
    EXPECT_TRUE(unplaced[0].contains("INFO 81 could be about 26121401.out or 26121402.out; it waits until later reports tell them apart:"))
        << unplaced[0].constData();
    EXPECT_TRUE(unplaced[1].contains("INFO 81 was not placed: it could be about 26121401.out or 26121402.out,")) << unplaced[1].constData();
}
