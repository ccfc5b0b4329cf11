// Many messages sent at once while the status poll keeps its 10 s period on the injected
// clock: the poll is how the transceiver tells of distress acknowledgements, delivery reports
// and failed transmissions, so it must not wait for the whole run of sends.
#include "SendingOnSim.h"

#include "system/Clock.h"

#include <gtest/gtest.h>

namespace
{
constexpr int Messages = 20;
constexpr qint64 PeriodMs = 10000;
constexpr int TickMs = 60;
// One transmission (upload pauses, upload, size check, "tx") and the status burst of the poll
// before it, with room to spare: far below the whole run of sends.
constexpr qint64 MostLateMs = 3000;

struct Event
{
    enum Kind
    {
        PollQueued,
        PollReceived,
        Transmitted
    } kind;
    qint64 atMs;
    QByteArray text;
};
}

TEST(StatusPollDuringSendsOnSim, ThePollWaitsBehindOneTransmissionAtMost)
{
    SendingOnSim s;
    ASSERT_TRUE(s.ready);
    ManualClock &clock = *s.rig.t.clock;
    CommandEngine &engine = s.rig.Engine();
    QList<Event> events;
    QObject::connect(&s.rig.sim, &TransceiverSim::CommandReceived, &s.rig.sim, [&](const QByteArray &command) {
        if (command == "st -l")
            events.append({Event::PollReceived, clock.ElapsedMs(), command});
        else if (command.startsWith("tx "))
            events.append({Event::Transmitted, clock.ElapsedMs(), command});
    });

    const QString text(2046, u'x');
    for (int i = 0; i < Messages; ++i)
        ASSERT_EQ(s.Send(s.Names({"Alice"}), QStringLiteral("Report %1").arg(i), text).sentFiles.size(), 1) << i;

    const qint64 start = clock.ElapsedMs();
    qint64 due = start;
    const auto sent = [&] {
        return s.Unit().TransmissionsUnderWay() == Messages && engine.Queue().Text().isEmpty()
            && engine.Poll().CurrentState() == PollLoop::State::Idle;
    };
    // The status timer's tick every period, the poll loop's every TickMs.
    for (int period = 0; period < Messages && !sent(); ++period) {
        events.append({Event::PollQueued, clock.ElapsedMs(), {}});
        engine.Status().tick();
        due += PeriodMs;
        ASSERT_TRUE(s.rig.TickUntil([&] { return sent() || clock.ElapsedMs() >= due; }, TickMs)) << period;
    }
    ASSERT_TRUE(sent());

    // Each time the poll was queued, it reached the transceiver after one "tx" at most.
    QList<qint64> received{start};
    int polls = 0;
    for (qsizetype i = 0; i < events.size(); ++i) {
        if (events[i].kind == Event::PollReceived)
            received.append(events[i].atMs);
        if (events[i].kind != Event::PollQueued)
            continue;
        ++polls;
        int ahead = 0;
        qsizetype j = i + 1;
        for (; j < events.size() && events[j].kind != Event::PollReceived; ++j)
            ahead += events[j].kind == Event::Transmitted ? 1 : 0;
        ASSERT_LT(j, events.size()) << "poll " << polls << " never went out";
        EXPECT_LE(ahead, 1) << "transmissions ahead of poll " << polls;
        EXPECT_LE(events[j].atMs - events[i].atMs, MostLateMs) << "poll " << polls;
    }
    EXPECT_GE(polls, 2) << "the sends took more than one period";
    for (qsizetype i = 1; i < received.size(); ++i)
        EXPECT_LE(received[i] - received[i - 1], PeriodMs + MostLateMs) << "between polls " << i - 1 << " and " << i;

    // Every message went out once, in the order it was sent, each after its own upload.
    QList<QByteArray> transmitted;
    for (const Event &event : events)
        if (event.kind == Event::Transmitted)
            transmitted.append(event.text.split(' ').value(1));
    ASSERT_EQ(transmitted.size(), Messages);
    for (int i = 0; i < Messages; ++i) {
        const QByteArray file = "261214" + QByteArray::number(i + 1).rightJustified(2, '0') + ".out";
        EXPECT_EQ(transmitted[i], file);
        EXPECT_EQ(s.Stored(file).size(), s.SentFile(QString::fromLatin1(file)).size() - 2) << file.constData();
    }
    const QList<QByteArray> lines = s.Index().trimmed().split('\n');
    EXPECT_EQ(lines.size(), Messages);
    for (const QByteArray &line : lines)
        EXPECT_FALSE(line.contains(";Failed;")) << line.constData();
}
