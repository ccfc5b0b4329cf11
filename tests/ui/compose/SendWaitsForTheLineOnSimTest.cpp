// A message sent from the main window while the transceiver does not answer: the unit falls
// silent, or stops half way through typing a received message. The link is reported lost at
// each time-out, but the message was never written to the unit: it waits in the sent items,
// neither sent nor failed, and goes out once, once the unit speaks again, to take its reports.
#include "ComposeOnSim.h"

#include "core/program/StoredTextKinds.h"

#include <QLabel>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
// Time moves on quickly while the unit says nothing: no answer can be cut by it.
constexpr int SilentTickMs = 250;

// "file Ref.No. status" of each row of the window's sent-items list, joined by " | ".
std::string ListedSentItems(ComposeOnSim &c)
{
    QStringList rows;
    for (const QStringList &cells : c.SentRows())
        rows.append(QStringList{cells.value(0), cells.value(8), cells.value(9)}.join(u' '));
    return rows.join(QStringLiteral(" | ")).toStdString();
}

std::string LinkStatus(ComposeOnSim &c)
{
    return c.window.findChild<QLabel *>(QStringLiteral("MobileStatusField"))->text().toStdString();
}

// The lines the unit received that carry the message (its upload, listing and "tx"), each as
// its command and file, joined by " | ".
std::string TransmissionLines(ComposeOnSim &c)
{
    QList<QByteArray> lines;
    for (const QByteArray &line : c.s.ReceivedLines())
        if (line.startsWith("tr ") || line.startsWith("tx ") || line.startsWith("ls 2612"))
            lines.append(line.trimmed().split(' ').mid(0, 2).join(' '));
    return lines.join(" | ").toStdString();
}

// What the crew was shown and what waits to be shown, joined by " | ".
std::string Told(ComposeOnSim &c)
{
    QStringList texts = c.s.Posted();
    for (const RecordingPrompt::Shown &shown : c.Shown())
        texts.append(shown.text);
    return texts.join(QStringLiteral(" | ")).toStdString();
}

// While the unit is silent: the link shows lost, the message waits unwritten and untouched, and
// the crew has been told nothing about it.
void ExpectWaiting(ComposeOnSim &c)
{
    EXPECT_EQ(LinkStatus(c), "Mobile not connected");
    EXPECT_EQ(ListedSentItems(c), "26121401.out <None> Initiated");
    EXPECT_EQ(TransmissionLines(c), "");
    EXPECT_EQ(Told(c), "");
}

// The unit speaks again: the status timer's polls show the link back, the message goes out
// once, and it is followed to its delivery, confirmation and all.
void ExpectSentOnceAndReported(ComposeOnSim &c)
{
    ASSERT_TRUE(c.s.rig.PollStatusUntil([&c] { return LinkStatus(c) != "Mobile not connected"; }, ComposeOnSim::TickMs));
    EXPECT_EQ(TransmissionLines(c), "tr 26121401.out | ls 26121401.out | tx 26121401.out");
    EXPECT_EQ(ListedSentItems(c), "26121401.out OUT.001 Sending");
    c.s.Unit().EndTransmissions(true);
    ASSERT_TRUE(c.s.Poll());
    EXPECT_EQ(ListedSentItems(c), "26121401.out 4711 ConfReq");
    c.s.Unit().DeliverDue(0);
    ASSERT_TRUE(c.s.Poll());
    EXPECT_EQ(ListedSentItems(c), "26121401.out 4711 Conf.Ok");
}
}

// The unit falls silent at a status poll just as the crew sends: the poll and then the loop's own
// command that would bring the line in step both time out, each reporting the link lost.
TEST(SendWaitsForTheLineOnSim, ASendQueuedWhileTheUnitIsSilentGoesOutOnceItSpeaks)
{
    ComposeOnSim c;
    ASSERT_TRUE(c.s.ready && c.ready);
    TransceiverSim &sim = c.s.rig.sim;
    CommandEngine &engine = c.s.Root().Engine();
    sim.SetSilent(true);
    ASSERT_TRUE(engine.Queue().SendCommand(QStringLiteral("st -l"), false, false));
    ASSERT_TRUE(c.s.rig.TickUntil([&engine] { return engine.Poll().CommandInFlight() == QStringLiteral("st -l"); }));
    ASSERT_TRUE(c.SendFromWindow(QStringLiteral("Tx1;"), QStringLiteral("All well")));

    // Long enough for the poll and two commands of the loop's own after it to time out.
    QSignalSpy lost(&engine, &CommandEngine::ConnectionLost);
    ManualClock &clock = *c.s.rig.t.clock;
    const qint64 silenceEnds = clock.ElapsedMs() + 3 * (engine.Poll().CommandTimeOut() + 1) * 1000;
    ASSERT_TRUE(c.s.rig.TickUntil([&] { return clock.ElapsedMs() >= silenceEnds; }, SilentTickMs));
    EXPECT_GE(lost.size(), 3);
    ExpectWaiting(c);

    sim.SetSilent(false);
    ExpectSentOnceAndReported(c);
}

// The unit stops for 30 s in the middle of a received message it types out, with the crew's
// message queued behind it: the unit reads nothing meanwhile, and the time-out of the type
// command and of every command of the loop's own after it report the link lost.
TEST(SendWaitsForTheLineOnSim, ASendQueuedBehindAMessageTypedWithALongPauseGoesOutOnceTheTypingEnds)
{
    ComposeOnSim c;
    ASSERT_TRUE(c.s.ready && c.ready);
    TransceiverSim &sim = c.s.rig.sim;
    CommandEngine &engine = c.s.Root().Engine();
    const StoredTextKind &received = StoredTextKinds().at(0);
    const QByteArray text("MAYDAY RELAY\r\nMV EXAMPLE 55-40N 012-30E\r\nAll ships keep watch\r\n");
    received.receive(sim, text);
    sim.PauseTypingAfter("MV EXAMPLE");
    ASSERT_TRUE(engine.Queue().SendCommand(QStringLiteral("ls IN.*"), false, false));
    ASSERT_TRUE(c.s.rig.TickUntil([&sim] { return sim.TypingPaused(); }));
    ASSERT_TRUE(c.SendFromWindow(QStringLiteral("Tx1;"), QStringLiteral("All well")));

    ManualClock &clock = *c.s.rig.t.clock;
    const qint64 pauseEnds = clock.ElapsedMs() + 30000;
    ASSERT_TRUE(c.s.rig.TickUntil([&] { return clock.ElapsedMs() >= pauseEnds; }, SilentTickMs));
    ExpectWaiting(c);

    sim.ResumeTyping();
    ExpectSentOnceAndReported(c);
    // The message cut by the pause is fetched whole at the next listing.
    ASSERT_TRUE(engine.Queue().SendCommand(QStringLiteral("ls IN.*"), false, false));
    ASSERT_TRUE(c.s.rig.TickUntil([&sim] { return Waiting(sim) == 0; }, ComposeOnSim::TickMs));
    ASSERT_TRUE(c.s.rig.Settle(ComposeOnSim::TickMs));
    ExpectStoredOnce(received, received.folder(c.s.Root()), {text});
}
