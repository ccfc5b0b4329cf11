// Messages sent on the simulated transceiver with the program ended in between: a message the
// transceiver took goes on being followed after the restart, one it never got the "tx" of is
// cleared, and no report lands on another message's line.
#include "SendingOnSim.h"

#include "core/messages/sent/SentItemsFolder.h"
#include "sent/OutboxIndexLine.h"

#include "core/link/engine/PollTicks.h"

#include <QDir>
#include <gtest/gtest.h>

namespace
{
// Time moves on while the uploads pause, as it does on a real link.
constexpr int TickMs = 20;

using FileStatuses = QMap<QString, QString>;

// The status field of each line of the index, by file name.
FileStatuses StatusesIn(const QString &indexPath)
{
    FileStatuses statuses;
    for (const QByteArray &line : FileBytes(indexPath).split('\n'))
        if (const QList<QByteArray> fields = line.trimmed().split(';'); fields.size() > OutboxIndexLine::StatusField)
            statuses.insert(QString::fromLatin1(fields[OutboxIndexLine::FileNameField]),
                            QString::fromLatin1(fields[OutboxIndexLine::StatusField]));
    return statuses;
}

}

TEST(SendAcrossRestartOnSim, ATakenMessageIsFollowedAfterARestartAndAnUntakenOneIsCleared)
{
    auto s = std::make_unique<SendingOnSim>();
    ASSERT_TRUE(s->ready);
    const QString index = s->Root().SentItems().IndexPath();

    // The first message is taken ("tx" answered) and the program ends before any report.
    ASSERT_EQ(s->Send(s->Names({QStringLiteral("Harbour")}), {}, QStringLiteral("first")).sentFiles, QStringList{"26121401.out"});
    ASSERT_TRUE(s->rig.Settle(TickMs));
    ASSERT_EQ(s->Unit().TransmissionsUnderWay(), 1);

    // The second is uploaded and listed; the program ends before its "tx" goes out.
    bool listed = false;
    QObject::connect(&s->rig.sim, &TransceiverSim::CommandReceived, &s->rig.sim,
                     [&listed](const QByteArray &command) { listed = listed || command == "ls 26121402.out"; });
    ASSERT_EQ(s->Send(s->Names({QStringLiteral("Harbour")}), {}, QStringLiteral("second")).sentFiles, QStringList{"26121402.out"});
    ASSERT_TRUE(s->rig.TickUntil([&listed] { return listed; }, TickMs));
    s->rig.t.root.reset();
    ASSERT_EQ(s->Unit().TransmissionsUnderWay(), 1);
    EXPECT_EQ(StatusesIn(index), (FileStatuses{{"26121401.out", "Initiated"}, {"26121402.out", "Initiated"}}));

    // The answer to the ended program's listing is still on the line. The start lets both
    // waiting lines go; the transceiver's report of the first message's take waited for the
    // next status poll, the new run's first, and finds its line, which then waits for its
    // outcome. The second, whose "tx" never went out, stays let go.
    StartedAgainOnSim again(s->rig.data.Path());
    ASSERT_TRUE(again.started);
    EXPECT_EQ(StatusesIn(index), (FileStatuses{{"26121401.out", "Sending"}, {"26121402.out", "PC Cleared"}}));
    EXPECT_EQ(RefAndStatusOf(index, "26121401.out"), "OUT.001 Sending");
    s->Unit().EndTransmissions(true);
    ASSERT_TRUE(again.Poll());
    EXPECT_EQ(StatusesIn(index), (FileStatuses{{"26121401.out", "Delivered"}, {"26121402.out", "PC Cleared"}}));
    EXPECT_EQ(RefAndStatusOf(index, "26121401.out"), "4711 Delivered");

    // A message sent after the restart keeps its own reports.
    ASSERT_EQ(again.Send(QStringLiteral("Harbour"), QStringLiteral("third")), QStringLiteral("26121403.out"));
    ASSERT_TRUE(again.Settle());
    ASSERT_TRUE(again.Poll());
    EXPECT_EQ(StatusesIn(index), (FileStatuses{{"26121401.out", "Delivered"}, {"26121402.out", "PC Cleared"}, {"26121403.out", "Sending"}}));
    s->Unit().EndTransmissions(false);
    ASSERT_TRUE(again.Poll());
    EXPECT_EQ(StatusesIn(index), (FileStatuses{{"26121401.out", "Delivered"}, {"26121402.out", "PC Cleared"}, {"26121403.out", "Failed"}}));
}

// A line left waiting whose "tx" never went out (written by a program that ended before
// sending it) takes no report of a later message.
TEST(SendAcrossRestartOnSim, AWaitingLineWhoseTxNeverWentOutTakesNoReport)
{
    SendingOnSim s;
    ASSERT_TRUE(s.ready);
    OutboxIndexLine stale;
    stale.FileName = QStringLiteral("26121399.out");
    stale.Destination = QStringLiteral("47123456");
    stale.Les = QStringLiteral("002");
    stale.RefNo = QStringLiteral("<None>");
    stale.Status = QStringLiteral("Initiated");
    ASSERT_FALSE(s.Root().SentItems().AppendIndexLine(stale).has_value());

    ASSERT_EQ(s.Send(s.Names({QStringLiteral("Harbour")}), {}, QStringLiteral("now")).sentFiles, QStringList{"26121401.out"});
    ASSERT_TRUE(s.rig.Settle(TickMs));
    ASSERT_TRUE(s.Poll());
    s.Unit().EndTransmissions(true);
    ASSERT_TRUE(s.Poll());
    EXPECT_EQ(StatusesIn(s.Root().SentItems().IndexPath()),
              (FileStatuses{{"26121399.out", "Initiated"}, {"26121401.out", "Delivered"}}));
}

// The program ends the moment its "tx" has gone out, before it reads the reply. The message
// may have been sent, so the restart must not clear it; the unit's reports on it come in the
// very first status reply after the restart, before anything else was asked, and land on its
// line.
TEST(SendAcrossRestartOnSim, ATxEndedBeforeItsReplyIsFollowedAndItsFirstReportsFindIt)
{
    auto s = std::make_unique<SendingOnSim>();
    ASSERT_TRUE(s->ready);
    const QString index = s->Root().SentItems().IndexPath();
    TransceiverSim &sim = s->rig.sim;
    bool txSent = false;
    // Silent from the "tx" on: no reply ever reaches the program.
    QObject::connect(&sim, &TransceiverSim::CommandReceived, &sim, [&sim, &txSent](const QByteArray &command) {
        if (command.startsWith("tx ")) {
            txSent = true;
            sim.SetSilent(true);
        }
    });
    ASSERT_EQ(s->Send(s->Names({QStringLiteral("Harbour")}), {}, QStringLiteral("first")).sentFiles, QStringList{"26121401.out"});
    ASSERT_TRUE(s->rig.TickUntil([&txSent] { return txSent; }, TickMs));
    s->rig.t.root.reset();
    EXPECT_EQ(StatusesIn(index), (FileStatuses{{"26121401.out", "Initiated"}}));

    // What the unit reports on the file it took, waiting for the next status poll.
    QObject::disconnect(&sim, &TransceiverSim::CommandReceived, nullptr, nullptr);
    sim.SetSilent(false);
    s->Unit().QueueReport({ReportRecord::Kind::Info, 82, {"Message queued for transmission as OUT.001"}});
    s->Unit().QueueReport({ReportRecord::Kind::Info, 81, {"Transmission to LES 2 done. File OUT.001", "Reference number 4711"}});

    StartedAgainOnSim again(s->rig.data.Path());
    ASSERT_TRUE(again.started);
    EXPECT_EQ(s->Unit().PendingReports(), 0);
    const QList<QByteArray> lines = FileBytes(index).split('\n');
    ASSERT_FALSE(lines.isEmpty());
    const QList<QByteArray> fields = lines.first().trimmed().split(';');
    ASSERT_GT(fields.size(), OutboxIndexLine::StatusField);
    EXPECT_EQ(fields[OutboxIndexLine::FileNameField], "26121401.out");
    EXPECT_EQ(fields[OutboxIndexLine::RefNoField], "4711");
    EXPECT_EQ(fields[OutboxIndexLine::StatusField], "Delivered");
}
