// Transmit commands the simulated transceiver never took, or whose answer the program never
// read, beside messages it did take: a message the unit may never have had is never shown as
// sent, also when the program is ended and started again in between. The unit here names only
// its own file in its INFO 82, so the reports name no line of the program's. The unit prints a
// take in the answer to the next status poll: when the first whole answer after a "tx" holds no
// report of its take, the unit never took it, and the line is let go ("PC Cleared"), as every
// line still waiting is at the start of the next run. The next message, in the same run or a
// later one, gets its own reports.
#include "SendingOnSim.h"

#include "sent/OutboxIndexLine.h"

#include "logs/cErrorLog.h"
#include "support/QueuedMessages.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

namespace
{
constexpr int UntakenTickMs = 20;

using IndexRows = std::map<std::string, std::string>;

// "Ref.No. status" of each line of the index, by file name.
IndexRows RefAndStatusByFile(const QString &indexPath)
{
    IndexRows lines;
    for (const QByteArray &line : FileBytes(indexPath).split('\n'))
        if (const QList<QByteArray> fields = line.trimmed().split(';'); fields.size() > OutboxIndexLine::StatusField)
            lines[fields[OutboxIndexLine::FileNameField].toStdString()] =
                (fields[OutboxIndexLine::RefNoField] + ' ' + fields[OutboxIndexLine::StatusField]).toStdString();
    return lines;
}

// The unit refuses the next "tx" with ERROR 121, but the program is ended before the refusal
// reaches it: the refused message's line is left as the program wrote it.
void SendRefusedUnread(SendingOnSim &s, std::function<void()> killProgram)
{
    TransceiverSim &sim = s.rig.sim;
    s.Unit().RefuseTransmissions(SimulatedUnit::Refusal{121, "Message too long"});
    bool refused = false;
    QObject::connect(&sim, &TransceiverSim::CommandReceived, &sim, [&sim, &refused](const QByteArray &command) {
        refused = refused || command.startsWith("tx ");
        sim.SetAnswersLost(refused);
    });
    ASSERT_EQ(s.Send(s.Names({QStringLiteral("Harbour")}), {}, QStringLiteral("refused")).sentFiles, QStringList{"26121401.out"});
    ASSERT_TRUE(s.rig.TickUntil([&refused] { return refused; }, UntakenTickMs));
    killProgram();
    QObject::disconnect(&sim, &TransceiverSim::CommandReceived, nullptr, nullptr);
    sim.SetAnswersLost(false);
    s.Unit().RefuseTransmissions(std::nullopt);
    ASSERT_EQ(s.Unit().TransmissionsUnderWay(), 0);
}

// The first message was let go with no report of its take: the unit's name for the second and
// its reference go to the second alone, with nothing for the crew to be told.
void ExpectTheSecondGetsItsReports(const std::function<bool()> &poll, SimulatedUnit &unit, const QString &index, AppRoot &root,
                                   const QString &dataPath)
{
    ASSERT_TRUE(poll());
    EXPECT_EQ(RefAndStatusByFile(index), (IndexRows{{"26121401.out", "<None> PC Cleared"}, {"26121402.out", "OUT.001 Sending"}}));
    unit.EndTransmissions(true);
    ASSERT_TRUE(poll());
    EXPECT_EQ(RefAndStatusByFile(index), (IndexRows{{"26121401.out", "<None> PC Cleared"}, {"26121402.out", "4711 Delivered"}}));
    EXPECT_TRUE(TakeQueuedMessages(root.ErrorQueue()).filter(QStringLiteral("26121401.out")).isEmpty());
    const QByteArray errorLog = FileBytes(dataPath + u'/' + cErrorLog::FileName);
    EXPECT_FALSE(errorLog.contains("INFO 8")) << errorLog.constData();
}
}

// The unit is deaf when the first message's "tx" arrives: the line is lost and nothing is taken.
// Once the link is back the status answers hold no report of a take, so the first is let go; the
// next message goes out, is taken and gets its own reports.
TEST(UntakenTransmitOnSim, ATxTheUnitNeverHeardTakesNoReportOfTheNextMessage)
{
    SendingOnSim s;
    ASSERT_TRUE(s.ready);
    s.Unit().SetTakenReportNamesFile(false);
    const QString index = s.Root().SentItems().IndexPath();
    TransceiverSim &sim = s.rig.sim;
    QObject::connect(&sim, &TransceiverSim::CommandReceived, &sim, [&sim](const QByteArray &command) {
        if (command.startsWith("tx "))
            sim.SetSilent(true);
    });
    ASSERT_EQ(s.Send(s.Names({QStringLiteral("Harbour")}), {}, QStringLiteral("first")).sentFiles, QStringList{"26121401.out"});
    CommandEngine &engine = s.Root().Engine();
    ASSERT_TRUE(s.rig.TickUntil([&engine] { return !engine.Session().MesConnected(); }, 500));
    QObject::disconnect(&sim, &TransceiverSim::CommandReceived, nullptr, nullptr);
    sim.SetSilent(false);
    engine.Status().tick();
    ASSERT_TRUE(s.rig.TickUntil([&engine] { return engine.Session().MesConnected(); }, 500));
    ASSERT_TRUE(s.rig.Settle(UntakenTickMs));
    ASSERT_EQ(s.Unit().Transmissions().size(), 0);

    ASSERT_EQ(s.Send(s.Names({QStringLiteral("Harbour")}), {}, QStringLiteral("second")).sentFiles, QStringList{"26121402.out"});
    ASSERT_TRUE(s.rig.Settle(UntakenTickMs));
    ASSERT_EQ(s.Unit().TransmissionsUnderWay(), 1);
    ExpectTheSecondGetsItsReports([&s] { return s.Poll(); }, s.Unit(), index, s.Root(), s.rig.data.Path());
}

// The first message's "tx" is refused, and the program is killed before it reads the refusal.
// The next run lets the first go at its start, reads a whole status answer with no report of its
// take, sends the second message, sees the unit take it, and is killed before any report on it;
// a third run gets the reports. Had the unit taken the first, it would have reported that in the
// second run: the first, which may have been refused, is never shown sent and never takes the
// second's reports.
TEST(UntakenTransmitOnSim, ARefusalNeverReadTakesNoReportOfTheNextMessageAcrossRestarts)
{
    auto s = std::make_unique<SendingOnSim>();
    ASSERT_TRUE(s->ready);
    s->Unit().SetTakenReportNamesFile(false);
    const QString index = s->Root().SentItems().IndexPath();
    const QString dataPath = s->rig.data.Path();
    SendRefusedUnread(*s, [&s] { s->rig.t.root.reset(); });
    EXPECT_EQ(RefAndStatusByFile(index), (IndexRows{{"26121401.out", "<None> Initiated"}}));

    {
        StartedAgainOnSim second(dataPath);
        ASSERT_TRUE(second.started);
        EXPECT_EQ(RefAndStatusByFile(index), (IndexRows{{"26121401.out", "<None> PC Cleared"}}));
        ASSERT_EQ(second.Send(QStringLiteral("Harbour"), QStringLiteral("second")), QStringLiteral("26121402.out"));
        ASSERT_TRUE(second.Settle());
        ASSERT_EQ(s->Unit().TransmissionsUnderWay(), 1);
    }

    StartedAgainOnSim third(dataPath);
    ASSERT_TRUE(third.started);
    ExpectTheSecondGetsItsReports([&third] { return third.Poll(); }, s->Unit(), index, third.Root(), dataPath);
}

// As above, but the second run is killed after the second message's "tx" went out, before the
// unit's answer reached it: neither answer was seen. The whole status answer of the second run
// before that "tx" held no report of the first's take, so the unit never took the first: the
// report of a take in the third run is the second's.
TEST(UntakenTransmitOnSim, OfTwoUnansweredTransmissionsTheReportGoesToTheOneTheUnitCanHaveTaken)
{
    auto s = std::make_unique<SendingOnSim>();
    ASSERT_TRUE(s->ready);
    s->Unit().SetTakenReportNamesFile(false);
    const QString index = s->Root().SentItems().IndexPath();
    const QString dataPath = s->rig.data.Path();
    SendRefusedUnread(*s, [&s] { s->rig.t.root.reset(); });

    {
        std::optional<StartedAgainOnSim> second(std::in_place, dataPath);
        ASSERT_TRUE(second->started);
        // The unit takes the file, but its answer never reaches the program.
        TransceiverSim &sim = s->rig.sim;
        bool txSent = false;
        QObject::connect(&sim, &TransceiverSim::CommandReceived, &sim, [&sim, &txSent](const QByteArray &command) {
            txSent = txSent || command.startsWith("tx ");
            sim.SetAnswersLost(txSent);
        });
        ASSERT_EQ(second->Send(QStringLiteral("Harbour"), QStringLiteral("second")), QStringLiteral("26121402.out"));
        ASSERT_TRUE(second->TickUntil([&txSent] { return txSent; }));
        second.reset();
        QObject::disconnect(&sim, &TransceiverSim::CommandReceived, nullptr, nullptr);
        sim.SetAnswersLost(false);
        ASSERT_EQ(s->Unit().TransmissionsUnderWay(), 1);
    }

    StartedAgainOnSim third(dataPath);
    ASSERT_TRUE(third.started);
    ExpectTheSecondGetsItsReports([&third] { return third.Poll(); }, s->Unit(), index, third.Root(), dataPath);
}

// The unit restarts while messages are on their way. What it had delivered stays delivered;
// what it held in transmission is cleared; a message whose "tx" still waited in the program
// goes out after the restart and keeps its own reports; and a name the unit gave before the
// restart means nothing after it: a report on it moves no line.
TEST(UntakenTransmitOnSim, AUnitRestartClearsOnlyWhatTheUnitHeld)
{
    SendingOnSim s;
    ASSERT_TRUE(s.ready);
    s.Unit().SetTakenReportNamesFile(false);
    const QString index = s.Root().SentItems().IndexPath();
    const auto send = [&s](const char *text, bool confirmation = false) {
        return s.Send(s.Names({QStringLiteral("Harbour")}), {}, QLatin1String(text), SendChoices{confirmation, false, false})
            .sentFiles.value(0);
    };

    // Delivered, with a confirmation asked for.
    ASSERT_EQ(send("delivered", true), QStringLiteral("26121401.out"));
    ASSERT_TRUE(s.rig.Settle(UntakenTickMs));
    ASSERT_TRUE(s.Poll());
    s.Unit().EndTransmissions(true);
    ASSERT_TRUE(s.Poll());
    // Taken and reported taken.
    ASSERT_EQ(send("sending"), QStringLiteral("26121402.out"));
    ASSERT_TRUE(s.rig.Settle(UntakenTickMs));
    ASSERT_TRUE(s.Poll());
    // Taken, not reported yet.
    ASSERT_EQ(send("taken"), QStringLiteral("26121403.out"));
    ASSERT_TRUE(s.rig.Settle(UntakenTickMs));
    ASSERT_EQ(RefAndStatusByFile(index), (IndexRows{{"26121401.out", "4711 ConfReq"},
                                                                 {"26121402.out", "OUT.002 Sending"},
                                                                 {"26121403.out", "<None> Initiated"}}));

    // The restart comes in the answer to a status poll; the next message's upload and "tx"
    // wait behind it in the program.
    s.rig.sim.RestartOnCommand("st -l");
    s.rig.Engine().Queue().SendCommand(QStringLiteral("st -l"), false, false);
    ASSERT_EQ(send("after"), QStringLiteral("26121404.out"));
    ASSERT_TRUE(s.rig.Settle(UntakenTickMs));
    EXPECT_EQ(s.Unit().Transmissions().size(), 4);
    EXPECT_EQ(s.Unit().TransmissionsUnderWay(), 1);
    EXPECT_EQ(RefAndStatusByFile(index), (IndexRows{{"26121401.out", "4711 ConfReq"},
                                                                 {"26121402.out", "OUT.002 MES Cleared"},
                                                                 {"26121403.out", "<None> MES Cleared"},
                                                                 {"26121404.out", "<None> Initiated"}}));
    ASSERT_TRUE(s.Poll());
    EXPECT_EQ(RefAndStatusByFile(index)["26121404.out"], "OUT.004 Sending");

    // The unit names a file it had before it restarted; then the next message goes out.
    s.Unit().QueueReport({ReportRecord::Kind::Info, 81, {"Transmission to LES 2 done. File OUT.002", "Reference number 4799"}});
    ASSERT_TRUE(s.Poll());
    ASSERT_EQ(send("next"), QStringLiteral("26121405.out"));
    ASSERT_TRUE(s.rig.Settle(UntakenTickMs));
    ASSERT_TRUE(s.Poll());
    EXPECT_EQ(RefAndStatusByFile(index), (IndexRows{{"26121401.out", "4711 ConfReq"},
                                                                 {"26121402.out", "OUT.002 MES Cleared"},
                                                                 {"26121403.out", "<None> MES Cleared"},
                                                                 {"26121404.out", "OUT.004 Sending"},
                                                                 {"26121405.out", "OUT.005 Sending"}}));
}
