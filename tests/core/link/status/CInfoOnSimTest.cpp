/*
 * Runs the report reader against a simulated transceiver: reports are queued in the simulator, an
 * "st -l" command fetches them, and the tests then look at the info log, the user's message queue,
 * the sent items and the follow-up commands. The first test takes the reply text the rig recorded
 * and hands it to a CInfo of its own. The other two call StopWatching, so the engine's own
 * handlers do the reading. Each test lets the rig settle before it queues reports and again after
 * the command, because the results exist only once the exchange has run its course.
 */
#include "ReplyRoutes.h"

#include "sent/ModemFileName.h"
#include "sent/StoredOutboxLine.h"
#include "status/CInfo.h"

#include "core/link/engine/EngineOnSim.h"
#include "core/messages/sent/SentItemsFolder.h"
#include "support/QueuedMessages.h"

#include <QDir>

#include <gtest/gtest.h>

// The reports of a simulated transceiver, read from the status poll's reply as the engine
// collected it, for each line ending the transceiver may use.
TEST(CInfoOnSim, ReportsInTheStatusPollReplyBecomeLogEntriesMessagesAndFollowUps)
{
    for (const LineEnding ending : {LineEnding::Lf, LineEnding::CrLf, LineEnding::CrCrLf}) {
        SCOPED_TRACE(static_cast<int>(ending));
        EngineOnSim rig(ending);
        ASSERT_TRUE(rig.simStarted && rig.started);
        ASSERT_TRUE(rig.Settle());

        CommandEngine &engine = rig.Engine();
        AppRoot &root = *rig.t.root;
        const QString sent = rig.data.File(QStringLiteral("sent items"));
        ASSERT_TRUE(QDir().mkpath(sent));
        root.State().Folders.OutboxDir = sent;
        // A message the unit took and reported taken.
        ASSERT_TRUE(WriteFileBytes(sent + QStringLiteral("/OUT.IDX"), IndexOf({SentLine("A.txt", "21")})));
        // These calls follow one message through its life: its "tx" written, accepted, and then
        // queued under a reference by INFO 82. The order matters, since the failure report below
        // names the message by OUT.021 and not by A.txt, so the index line must carry that
        // reference first.
        ASSERT_FALSE(root.SentItems().MarkTransmitWritten(ModemFileName(QStringLiteral("A.txt"))).has_value());
        ASSERT_FALSE(root.SentItems().MarkTransmitAccepted(ModemFileName(QStringLiteral("A.txt"))).has_value());
        root.Deliveries().HandleInfo82(QStringLiteral("INFO 82: Message queued as OUT.021"));
        ASSERT_EQ(RefAndStatusOf(sent + QStringLiteral("/OUT.IDX"), QStringLiteral("A.txt")), "OUT.021 Sending");
        // The reader shares the engine's session and reply format, so it splits the reply by the
        // line ending and prompt the engine itself learnt in this pass of the loop.
        CInfo info({root.ErrorQueue(), root.InfoLog(), root.Status(), root.Clock(), root.Texts()}, engine.Session(), engine.Format());
        info.SetReportRoutes(ReplyRoutes::ReportTable(root));

        // The three reports differ in what they lead to. INFO 80 changes a sent item and is shown,
        // ERROR 253 names a report file to fetch and is not shown, and ERROR 325 is logged and
        // shown.
        rig.sim.Unit().QueueReport({ReportRecord::Kind::Info, 80, {"Transmission failed.", "LES 21 Destination ", "\x02", "29       File OUT.021", "\x03"}});
        rig.sim.Unit().QueueReport({ReportRecord::Kind::Error, 253, {"Hardware problems. See REPORT.001"}});
        rig.sim.Unit().QueueReport({ReportRecord::Kind::Error, 325, {"Hardware problems. Distress button failure.", "Distress button may no longer work."}});
        // Forget the calls recorded while the rig settled, so that the CheckInfos text read below
        // comes from this poll.
        rig.handlers.calls.clear();
        ASSERT_TRUE(engine.Queue().SendCommand(QStringLiteral("st -l"), false, false));
        ASSERT_TRUE(rig.Settle());
        const QString reply = rig.handlers.LastTextOf(QStringLiteral("CheckInfos"));
        ASSERT_TRUE(reply.startsWith(QStringLiteral("st -l")));

        // Infos are read before errors, which fixes the order of the log: 80 is the oldest entry
        // at index 2, then 253, then 325 at index 0.
        info.CheckInfos(reply);
        info.CheckErrors(reply);

        const auto log = rig.t.root->InfoLog().ReadLog();   // newest first
        ASSERT_EQ(log.size(), 3);
        EXPECT_EQ(log[2].Code, 80);
        EXPECT_EQ(log[2].Severity, 1);
        // The blank after the full stop stands where the report had a line ending; the log holds a
        // record as one line.
        EXPECT_TRUE(log[2].Text.startsWith(QStringLiteral("Transmission failed. "))) << log[2].Text.toStdString();
        EXPECT_TRUE(log[2].Text.contains(QStringLiteral("File OUT.021")));
        EXPECT_EQ(log[1].Code, 253);
        EXPECT_EQ(log[0].Code, 325);
        EXPECT_EQ(log[0].Severity, 2);
        const QString index = QString::fromLatin1(FileBytes(sent + QStringLiteral("/OUT.IDX"))).trimmed();
        // OUT.021 in the report matches the reference given by INFO 82, so the line goes from
        // Sending to Failed.
        EXPECT_EQ(StoredOutboxLine(index).Status(), QStringLiteral("Failed"));

        // Unlike the log, the messages for the user keep the transceiver's own line endings.
        const QString le = engine.Format().LineEnd();
        QStringList messages;
        while (rig.t.root->ErrorQueue().Count() > 0)
            messages.append(rig.t.root->ErrorQueue().Dequeue());
        // Three reports were logged but two are shown: ERROR 253 only leads to commands.
        ASSERT_EQ(messages.size(), 2);
        EXPECT_TRUE(messages[0].startsWith(QStringLiteral("INFO 80: Transmission failed.") + le));
        EXPECT_EQ(messages[1], QStringLiteral("ERROR 325: Hardware problems. Distress button failure.") + le
                                   + QStringLiteral("Distress button may no longer work."));

        // Read before the rig settles, while the commands are still waiting. They end in CR LF
        // whichever line ending the transceiver uses.
        EXPECT_EQ(engine.Queue().Text(), QStringLiteral("type REPORT.001\r\ndelete REPORT.001\r\n"));
        ASSERT_TRUE(rig.Settle());
        // A report file has no known length: it ends where the transceiver echoes the loop's
        // own next line, a listing of a file that is not there.
        const QList<ReceivedLine> received = rig.Received();
        // The checks below index back from the end, so at least three lines must be there.
        ASSERT_GE(received.size(), 3);
        EXPECT_EQ(received[received.size() - 3].text, QByteArray("type REPORT.001"));
        EXPECT_TRUE(received[received.size() - 2].text.startsWith("ls ")) << received[received.size() - 2].text.constData();
        EXPECT_TRUE(received[received.size() - 2].text.endsWith(".SYN"));
        EXPECT_EQ(received.back().text, QByteArray("delete REPORT.001"));
    }
}

// The engine's own handlers: a report in the status poll's reply reaches the info log and
// the user without anyone feeding it by hand.
TEST(CInfoOnSim, TheEnginesHandlersReadTheReportsOfTheStatusPoll)
{
    EngineOnSim rig(LineEnding::CrLf);
    ASSERT_TRUE(rig.simStarted && rig.started);
    CommandEngine &engine = rig.Engine();
    rig.handlers.StopWatching();
    ASSERT_TRUE(rig.Settle());
    // The last check takes the oldest message in the queue, so anything queued during the start
    // has to go first.
    while (rig.t.root->ErrorQueue().Count() > 0)
        rig.t.root->ErrorQueue().Dequeue();

    rig.sim.Unit().QueueReport({ReportRecord::Kind::Error, 325, {"Hardware problems. Distress button failure."}});
    ASSERT_TRUE(engine.Queue().SendCommand(QStringLiteral("st -l"), false, false));
    ASSERT_TRUE(rig.Settle());

    const auto log = rig.t.root->InfoLog().ReadLog();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log[0].Code, 325);
    EXPECT_EQ(log[0].Severity, 2);
    ASSERT_GE(rig.t.root->ErrorQueue().Count(), 1);
    EXPECT_EQ(rig.t.root->ErrorQueue().Dequeue(), QStringLiteral("ERROR 325: Hardware problems. Distress button failure."));
}

// Twelve reports in one status reply, the distress acknowledgement last: the crew gets it in a
// box of its own, and the count of the reports held back leaves it out.
TEST(CInfoOnSim, ADistressAcknowledgementLateInAFloodOfReportsHasItsOwnBox)
{
    EngineOnSim rig(LineEnding::CrLf);
    ASSERT_TRUE(rig.simStarted && rig.started);
    CommandEngine &engine = rig.Engine();
    rig.handlers.StopWatching();
    ASSERT_TRUE(rig.Settle());
    TakeQueuedMessages(rig.t.root->ErrorQueue());

    QStringList shown;
    // Eleven ordinary reports are one more than the ten expected to be shown.
    for (int n = 1; n <= 11; ++n) {
        const QByteArray text = "Scanning LES " + QByteArray::number(n);
        rig.sim.Unit().QueueReport({ReportRecord::Kind::Info, 40, {text}});
        shown << QStringLiteral("INFO 40: ") + QString::fromLatin1(text);
    }
    rig.sim.Unit().QueueReport({ReportRecord::Kind::Info, 21, {"Distress Acknowledgement received"}});
    ASSERT_TRUE(engine.Queue().SendCommand(QStringLiteral("st -l"), false, false));
    ASSERT_TRUE(rig.Settle());

    const QStringList messages = TakeQueuedMessages(rig.t.root->ErrorQueue());
    // LES 1 to 10 are shown, then the acknowledgement, then the count. Of twelve reports 10 + 1
    // were shown, which leaves one held back, LES 11.
    EXPECT_EQ(messages, shown.mid(0, 10) << QStringLiteral("INFO 21: Distress Acknowledgement received")
                                         << QStringLiteral("\u2026 and 1 more report was written to the info log."));
    // Holding a report back concerns the messages only; the log has all twelve.
    EXPECT_EQ(rig.t.root->InfoLog().ReadLog().size(), 12);
}
