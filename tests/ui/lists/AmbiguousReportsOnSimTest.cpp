// Reports of the simulated transceiver that could be about more than one sent message, as the
// sent-items list shows the messages: a report goes to the one line it can only mean, and where
// two or more could be meant it moves none of them, never showing a message delivered, confirmed
// or failed on a guess; the error log says which lines it could have meant.
#include "lists/SentItemsListModel.h"

#include "core/messages/sending/SendingOnSim.h"

#include "logs/cErrorLog.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
constexpr int AmbiguousTickMs = 20;
const SendChoices ConfirmationAsked{true, false, false};

// "file Ref.No. status" of each sent item as the window's list shows it, oldest first, joined
// by " | ".
std::string ListedSentItems(AppRoot &root)
{
    QStringList rows;
    for (const ListRow &row : SentItemsListModel::Read(root.SentItems(), root.Texts()))
        rows.prepend(QStringList{row.cells.At(0).toString(), row.cells.At(8).toString(), row.cells.At(9).toString()}.join(u' '));
    return rows.join(QStringLiteral(" | ")).toStdString();
}

// The lines of the error log that tell of a report that could be about more than one message.
QList<QByteArray> UnplacedReports(const QString &dataPath)
{
    QList<QByteArray> lines;
    for (const QByteArray &line : FileBytes(dataPath + u'/' + cErrorLog::FileName).split('\n'))
        if (line.contains("could be about"))
            lines.append(line.trimmed());
    return lines;
}

QString SendToHarbour(SendingOnSim &s, const char *text, SendChoices choices = {})
{
    return s.Send(s.Names({QStringLiteral("Harbour")}), {}, QLatin1String(text), choices).sentFiles.value(0);
}

// The unit answers the next status poll, printing (and forgetting) the reports it held, but the
// answer goes to a program that is ended before it reads it.
void EndWhileTheStatusAnswerIsOnItsWay(SendingOnSim &s)
{
    TransceiverSim &sim = s.rig.sim;
    bool asked = false;
    QObject::connect(&sim, &TransceiverSim::CommandReceived, &sim, [&sim, &asked](const QByteArray &command) {
        if (command.startsWith("st -l")) {
            asked = true;
            sim.SetAnswersLost(true);
        }
    });
    s.rig.Engine().Queue().SendCommand(QStringLiteral("st -l"), false, false);
    ASSERT_TRUE(s.rig.TickUntil([&asked] { return asked; }));
    s.rig.t.root.reset();
    QObject::disconnect(&sim, &TransceiverSim::CommandReceived, nullptr, nullptr);
    sim.SetAnswersLost(false);
    ASSERT_EQ(s.Unit().PendingReports(), 0);
}

// The program started again sends a second message and reads the next status poll.
void SendSecondAfterTheStart(StartedAgainOnSim &again)
{
    ASSERT_TRUE(again.started);
    ASSERT_EQ(again.Send(QStringLiteral("Harbour"), QStringLiteral("second")), QStringLiteral("26121402.out"));
    ASSERT_TRUE(again.Settle());
    ASSERT_TRUE(again.Poll());
}
}

// The unit counts its names from "OUT.001" again after a restart. The first message had that
// name before the restart, which cleared it (or the unit had reported it failed); the second is
// given the same name, and the report saying so goes to a program that is then ended. The next
// run gets the second message's delivery and its confirmation under that name: either line could
// be meant, so neither moves. A message the unit names afterwards is followed as ever.
TEST(AmbiguousReportsOnSim, ANameTheUnitGivesAgainAfterARestartMovesNeitherLineItCouldMean)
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
        ASSERT_TRUE(s->rig.Settle(AmbiguousTickMs));
        ASSERT_TRUE(s->Poll());
        if (c.firstFails) {
            unit.EndOldestTransmission(false);
            ASSERT_TRUE(s->Poll());
        }
        s->rig.sim.RestartOnCommand("st -l");
        ASSERT_TRUE(s->Poll());
        ASSERT_EQ(ListedSentItems(s->Root()), c.firstShown);

        ASSERT_EQ(SendToHarbour(*s, "second", ConfirmationAsked), QStringLiteral("26121402.out"));
        ASSERT_TRUE(s->rig.Settle(AmbiguousTickMs));
        ASSERT_EQ(unit.Transmissions().constLast().outName, "OUT.001");
        EndWhileTheStatusAnswerIsOnItsWay(*s);

        StartedAgainOnSim again(dataPath);
        ASSERT_TRUE(again.started);
        unit.EndOldestTransmission(true);
        unit.DeliverDue(0);
        ASSERT_TRUE(again.Poll());
        EXPECT_EQ(ListedSentItems(again.Root()), c.firstShown + " | 26121402.out <None> Initiated");
        const QByteArray unplaced = UnplacedReports(dataPath).join('\n');
        EXPECT_EQ(unplaced.count("could be about"), 2) << unplaced.constData();
        EXPECT_TRUE(unplaced.contains("INFO 81 could be about 26121401.out or 26121402.out;")) << unplaced.constData();
        EXPECT_TRUE(unplaced.contains("INFO 141 could be about 26121401.out or 26121402.out;")) << unplaced.constData();

        // The unit names the next message's file in its report: that one is followed as ever.
        ASSERT_EQ(again.Send(QStringLiteral("Harbour"), QStringLiteral("third")), QStringLiteral("26121403.out"));
        ASSERT_TRUE(again.Settle());
        ASSERT_TRUE(again.Poll());
        unit.EndOldestTransmission(true);
        ASSERT_TRUE(again.Poll());
        EXPECT_EQ(ListedSentItems(again.Root()), c.firstShown + " | 26121402.out <None> Initiated | 26121403.out 4712 Delivered");
    }
}

// The unit took the first message, and the report naming it went to a program that was then
// ended. The next run sends a second message and gets the unit's report of it taken, then the
// first's delivery and the second's failure. When the unit names only its own file, either line
// could be meant by each report: neither moves. When it also names the message's file, each
// report finds its own line.
TEST(AmbiguousReportsOnSim, AReportLostWithAnEndedProgramLeavesTheNextOnesWhereTheyCannotBeTold)
{
    const struct
    {
        bool namesFile;
        std::string shown;
        int unplaced;
    } cases[] = {
        {false, "26121401.out <None> Initiated | 26121402.out <None> Initiated", 3},
        {true, "26121401.out 4711 Delivered | 26121402.out OUT.002 Failed", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.namesFile);
        auto s = std::make_unique<SendingOnSim>();
        ASSERT_TRUE(s->ready);
        SimulatedUnit &unit = s->Unit();
        unit.SetTakenReportNamesFile(c.namesFile);
        const QString dataPath = s->rig.data.Path();
        ASSERT_EQ(SendToHarbour(*s, "first"), QStringLiteral("26121401.out"));
        ASSERT_TRUE(s->rig.Settle(AmbiguousTickMs));
        EndWhileTheStatusAnswerIsOnItsWay(*s);

        StartedAgainOnSim again(dataPath);
        ASSERT_NO_FATAL_FAILURE(SendSecondAfterTheStart(again));
        unit.EndOldestTransmission(true);
        unit.EndOldestTransmission(false);
        ASSERT_TRUE(again.Poll());
        EXPECT_EQ(ListedSentItems(again.Root()), c.shown);
        EXPECT_EQ(UnplacedReports(dataPath).size(), c.unplaced);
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
            EXPECT_TRUE(s.rig.Settle(AmbiguousTickMs));
            return sent;
        };
        ASSERT_EQ(sendUnanswered("first"), QStringLiteral("26121401.out"));
        ASSERT_EQ(sendUnanswered("second"), QStringLiteral("26121402.out"));
        ASSERT_EQ(unit.Transmissions().size(), 1);

        unit.HoldReports(false);
        ASSERT_TRUE(s.Poll());
        unit.EndOldestTransmission(true);
        ASSERT_TRUE(s.Poll());
        EXPECT_EQ(ListedSentItems(s.Root()), c.shown);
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
    ASSERT_TRUE(s.rig.Settle(AmbiguousTickMs));
    ASSERT_EQ(unit.PendingReports(), 1);

    // Only the answer to the next status poll is lost; the line carries the rest.
    bool lost = false;
    QObject::connect(&sim, &TransceiverSim::CommandReceived, &sim, [&sim, &lost](const QByteArray &command) {
        if (command.startsWith("st -l"))
            lost = true;
        else if (lost && !command.trimmed().isEmpty())
            sim.SetAnswersLost(false);
    });
    sim.SetAnswersLost(true);
    s.rig.Engine().Queue().SendCommand(QStringLiteral("st -l"), false, false);
    ASSERT_TRUE(s.rig.Settle(AmbiguousTickMs));
    ASSERT_TRUE(lost);
    ASSERT_EQ(unit.PendingReports(), 0);
    ASSERT_TRUE(s.Poll());
    ASSERT_TRUE(s.Root().Engine().Session().MesConnected());

    ASSERT_EQ(SendToHarbour(s, "second"), QStringLiteral("26121402.out"));
    ASSERT_TRUE(s.rig.Settle(AmbiguousTickMs));
    ASSERT_TRUE(s.Poll());
    unit.EndOldestTransmission(true);
    ASSERT_TRUE(s.Poll());
    EXPECT_EQ(ListedSentItems(s.Root()), "26121401.out <None> Initiated | 26121402.out <None> Initiated");
    EXPECT_EQ(UnplacedReports(dataPath).size(), 2);

    // The unit restarts. Either line may be the one it delivered, so neither is shown cleared.
    sim.RestartOnCommand("st -l");
    ASSERT_TRUE(s.Poll());
    EXPECT_EQ(unit.Transmissions().constLast().outcome, SimulatedUnit::Transmission::Outcome::Lost);
    EXPECT_EQ(ListedSentItems(s.Root()), "26121401.out <None> Initiated | 26121402.out <None> Initiated");
}

// The unit took the first message and delivered it, and both its reports went to a program that
// was then ended. The next run sends a second message, which the unit reports taken; then the
// unit restarts. The second was in its hands and is cleared; the first was delivered, and no
// report of it is left to come, so it stays as it was rather than shown cleared.
TEST(AmbiguousReportsOnSim, ARestartClearsOnlyTheLinesWhoseReportsTheProgramFollowed)
{
    auto s = std::make_unique<SendingOnSim>();
    ASSERT_TRUE(s->ready);
    SimulatedUnit &unit = s->Unit();
    const QString dataPath = s->rig.data.Path();
    ASSERT_EQ(SendToHarbour(*s, "first"), QStringLiteral("26121401.out"));
    ASSERT_TRUE(s->rig.Settle(AmbiguousTickMs));
    unit.EndOldestTransmission(true);
    EndWhileTheStatusAnswerIsOnItsWay(*s);

    StartedAgainOnSim again(dataPath);
    ASSERT_NO_FATAL_FAILURE(SendSecondAfterTheStart(again));
    ASSERT_EQ(ListedSentItems(again.Root()), "26121401.out <None> Initiated | 26121402.out OUT.002 Sending");

    s->rig.sim.RestartOnCommand("st -l");
    ASSERT_TRUE(again.Poll());
    ASSERT_EQ(unit.Transmissions().constFirst().outcome, SimulatedUnit::Transmission::Outcome::Delivered);
    EXPECT_EQ(ListedSentItems(again.Root()), "26121401.out <None> Initiated | 26121402.out OUT.002 MES Cleared");
}
