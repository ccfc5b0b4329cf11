// How long the command engine takes against the simulated transceiver, in wall-clock time
// with the program's own timers running: the time between the commands of the status burst,
// the burst as a whole and its share of the 10 s status period, the fetch of received
// messages and the sending of messages. Each figure stands beside the time its bytes need on a
// 115,200 baud line. Both links are measured: a pseudo-terminal (the serial link) adds the
// kernel's own delay to each way, the networked unit's loopback TCP next to none, so the
// latter shows the engine's own waiting. FetchBacklog gives the longest gap between status
// polls while a backlog of messages or EGCs is fetched, EgcBacklogOfModel6 the same for EGCs
// of a unit whose EGC sizes the program does not go by. IdleMinute counts the processor time of one
// simulated minute of an idle engine's ticks.
#include "LiveProgram.h"

#include "sending/CMessage.h"
#include "sending/SendMessageGroups.h"

#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace
{
using namespace LiveBench;
constexpr int PollIntervalMs = 60;
constexpr int TicksPerMinute = 60000 / PollIntervalMs;
constexpr int EventTicksPerMinute = 60000 / 100;
constexpr double StatusPeriodMs = 10000;

// The status poll and the burst that follows it, from the first command the transceiver
// receives until the last reply is handled.
void StatusBurst(benchmark::State &state)
{
    LiveProgram program(Line(state.range(0)));
    if (!program.started) {
        state.SkipWithError("the simulator did not start");
        return;
    }
    double between = 0;
    double burst = 0;
    double wire = 0;
    for (auto _ : state) {
        const qint64 receivedBefore = program.ReceivedBytes();
        program.Restart();
        program.root->Engine().Status().tick();
        if (!RunUntil([&] { return program.commandTimes.size() > 1 && program.Idle(); }, WaitLimitMs)) {
            state.SkipWithError("the burst did not end");
            return;
        }
        const double end = program.clock.nsecsElapsed() / 1e6;
        const QList<double> &times = program.commandTimes;
        between += (times.last() - times.first()) / double(times.size() - 1);
        burst += end - times.first();
        wire += program.WireMs(program.commandBytes + program.ReceivedBytes() - receivedBefore);
    }
    const double n = double(state.iterations());
    state.counters["between_commands_ms"] = between / n;
    state.counters["burst_ms"] = burst / n;
    state.counters["burst_share_pct"] = burst / n / StatusPeriodMs * 100;
    state.counters["burst_wire_ms"] = wire / n;
}
BENCHMARK(StatusBurst)->ArgName("tcp")->Arg(0)->Arg(1)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

// 100 received messages of 600 bytes, listed, typed, stored and deleted.
void FetchMessages(benchmark::State &state)
{
    constexpr int Messages = 100;
    constexpr int MessageSize = 600;
    LiveProgram program(Line(state.range(0)));
    if (!program.started) {
        state.SkipWithError("the simulator did not start");
        return;
    }
    double perMessage = 0;
    double wire = 0;
    int reference = 1;
    for (auto _ : state) {
        for (int i = 0; i < Messages; ++i) {
            ReceivedMessage m;
            m.reference = reference++;
            m.content = QByteArray(MessageSize - 2, char('a' + i % 26)) + "\r\n";
            program.sim.Unit().AddReceivedMessage(m);
        }
        const qint64 receivedBefore = program.ReceivedBytes();
        program.Restart();
        program.root->Engine().Status().tick();
        if (!RunUntil([&] { return program.sim.Unit().Files().Matching("IN.*").isEmpty() && program.Idle(); }, 600000)) {
            state.SkipWithError("the messages were not fetched");
            return;
        }
        perMessage += program.clock.nsecsElapsed() / 1e6 / Messages;
        wire += program.WireMs(program.commandBytes + program.ReceivedBytes() - receivedBefore) / Messages;
    }
    state.counters["per_message_ms"] = perMessage / double(state.iterations());
    state.counters["wire_per_message_ms"] = wire / double(state.iterations());
}
BENCHMARK(FetchMessages)->ArgName("tcp")->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// A backlog of received messages or EGCs of 600 bytes each, fetched over the network link
// while the program's own 10 s status period runs: the longest gap between two status polls
// as the transceiver received them, and the time per file. The unit numbers its files up to
// 999.
void FetchBacklog(benchmark::State &state)
{
    constexpr int FileSize = 600;
    const int files = int(state.range(0));
    const bool egcs = state.range(1) != 0;
    LiveProgram program(Line::Network);
    if (!program.started) {
        state.SkipWithError("the simulator did not start");
        return;
    }
    QList<double> polls;
    QObject::connect(&program.sim, &TransceiverSim::CommandReceived, &program.sim, [&](const QByteArray &command) {
        if (command == "st -l")
            polls.append(program.clock.nsecsElapsed() / 1e6);
    });
    const QByteArray pattern = egcs ? "EGC.*" : "IN.*";
    double longestGap = 0;
    double perFile = 0;
    for (auto _ : state) {
        for (int i = 0; i < files; ++i) {
            const QByteArray content = QByteArray(FileSize - 2, char('a' + i % 26)) + "\r\n";
            if (egcs) {
                EgcBroadcast egc;
                egc.sequence = i + 1;
                egc.content = content;
                program.sim.Unit().AddEgc(egc);
            } else {
                ReceivedMessage m;
                m.reference = i + 1;
                m.content = content;
                program.sim.Unit().AddReceivedMessage(m);
            }
        }
        program.Restart();
        polls.clear();
        program.root->Engine().Status().tick();
        if (!RunUntil([&] { return program.sim.Unit().Files().Matching(pattern).isEmpty() && program.Idle(); }, 1200000)) {
            state.SkipWithError("the files were not fetched");
            return;
        }
        const double end = program.clock.nsecsElapsed() / 1e6;
        polls.append(end);   // a fetch that ends long after the last poll counts as a gap too
        for (qsizetype i = 1; i < polls.size(); ++i)
            longestGap = std::max(longestGap, polls[i] - polls[i - 1]);
        perFile += end / files;
    }
    state.counters["longest_poll_gap_s"] = longestGap / 1000;
    state.counters["per_file_ms"] = perFile / double(state.iterations());
}
BENCHMARK(FetchBacklog)
    ->ArgNames({"files", "egc"})
    ->ArgsProduct({{100, 300, 999}, {0, 1}})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// A backlog of 20 EGCs of 600 bytes on an aeronautical 6410 A/B (model 6), which types them
// with " -b" alone and whose EGC sizes the program does not go by, fetched while the program's
// own 10 s status period runs: the longest gap between two status polls as the transceiver
// received them, from the poll that starts the fetch to the first poll after its last EGC is
// stored, and the time per EGC.
void EgcBacklogOfModel6(benchmark::State &state)
{
    constexpr int Egcs = 20;
    constexpr int FileSize = 600;
    LiveProgram program(Line(state.range(0)));
    if (!program.started) {
        state.SkipWithError("the simulator did not start");
        return;
    }
    TransceiverIdentity &identity = program.sim.Unit().Identity();
    identity.model = "6410";
    identity.softwareTitle = "Inmarsat-C Software";
    identity.terminalClass = "Aeronautical (Aero)";
    CommandEngine &engine = program.root->Engine();
    engine.Status().tick();
    if (!RunUntil([&] { return engine.Session().ProductModel() == 6 && program.Idle(); }, WaitLimitMs)) {
        state.SkipWithError("the unit was not taken for a model 6");
        return;
    }
    QList<double> polls;
    QObject::connect(&program.sim, &TransceiverSim::CommandReceived, &program.sim, [&](const QByteArray &command) {
        if (command == "st -l")
            polls.append(program.clock.nsecsElapsed() / 1e6);
    });
    double longestGap = 0;
    double perEgc = 0;
    for (auto _ : state) {
        for (int i = 0; i < Egcs; ++i) {
            EgcBroadcast egc;
            egc.sequence = i + 1;
            egc.content = QByteArray(FileSize - 2, char('a' + i % 26)) + "\r\n";
            program.sim.Unit().AddEgc(egc);
        }
        program.Restart();
        polls.clear();
        engine.Status().tick();
        double fetched = -1;
        const bool measured = RunUntil(
            [&] {
                if (fetched < 0 && program.sim.Unit().Files().Matching("EGC.*").isEmpty() && !engine.Session().ProcessingEgcs())
                    fetched = program.clock.nsecsElapsed() / 1e6;
                return fetched >= 0 && !polls.isEmpty() && polls.last() > fetched;
            },
            600000);
        if (!measured) {
            state.SkipWithError(fetched < 0 ? "the EGCs were not fetched within 10 minutes"
                                            : "no status poll came within 10 minutes of the last EGC");
            return;
        }
        if (polls.size() < 2) {
            state.SkipWithError("fewer than two status polls: no gap to measure");
            return;
        }
        for (qsizetype i = 1; i < polls.size(); ++i)
            longestGap = std::max(longestGap, polls[i] - polls[i - 1]);
        perEgc += fetched / Egcs;
    }
    state.counters["longest_poll_gap_s"] = longestGap / 1000;
    state.counters["per_egc_ms"] = perEgc / double(state.iterations());
}
BENCHMARK(EgcBacklogOfModel6)->ArgName("tcp")->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// 100 messages of 2 KB to one e-mail address, each formatted, saved, uploaded, checked for
// its size, transmitted and recorded, until the transceiver has taken the last. The time per
// message is split into the pauses the upload holds for the transceiver (after the upload
// command and before the file), the time its bytes need on a 115,200 baud line, and the rest
// of the protocol's waiting (replies, prompts, the quiet period). The program's own 10 s status
// period runs meanwhile: the longest gap between two status polls as the transceiver received
// them, counting the end of the sending as one, and the time of the whole queue.
void SendMessages(benchmark::State &state)
{
    constexpr int Messages = 100;
    constexpr int MessageSize = 2048;
    LiveProgram program(Line(state.range(0)));
    if (!program.started) {
        state.SkipWithError("the simulator did not start");
        return;
    }
    AppRoot &root = *program.root;
    root.Settings().SetIniValue(QStringLiteral("[Default ISP]"), QStringLiteral("Vizada SkyFile C 21"), true);
    root.Providers().LoadDefaultIsp();
    root.Configuration().SetLastOcean(0);
    root.Book().AddEntry({QStringLiteral("Ops"), 0, 1, QStringLiteral("ops@example.com"), {}});
    RecipientMatrix names;
    root.Book().DistributeRecipients({QStringLiteral("Ops")}, names, 0);
    const QString text = QString(MessageSize, u'x');
    const double pausesMs = (PollLoop::PauseAfterUploadCommand + PollLoop::PauseBeforeUpload) * 1000;
    QList<double> polls;
    QObject::connect(&program.sim, &TransceiverSim::CommandReceived, &program.sim, [&](const QByteArray &command) {
        if (command == "st -l")
            polls.append(program.clock.nsecsElapsed() / 1e6);
    });

    double longestGap = 0;
    double total = 0;
    double perMessage = 0;
    double wire = 0;
    for (auto _ : state) {
        const qint64 receivedBefore = program.ReceivedBytes();
        const qsizetype takenBefore = program.sim.Unit().TransmissionsUnderWay();
        program.Restart();
        polls.clear();
        qint64 uploaded = 0;
        for (int i = 0; i < Messages; ++i) {
            CMessage message;
            message.SetSubject(QStringLiteral("Report %1").arg(i));
            message.SetTextField(text);
            const SendOutcome outcome = SendMessageGroups(root.Sending().ForTransmission(), message, names, {});
            if (outcome.sentFiles.size() != 1) {
                state.SkipWithError("a message was not sent");
                return;
            }
            uploaded += QFileInfo(root.State().Folders.OutboxDir + u'/' + outcome.sentFiles.front()).size();
        }
        if (!RunUntil([&] { return program.sim.Unit().TransmissionsUnderWay() == takenBefore + Messages && program.Idle(); },
                      600000)) {
            state.SkipWithError("the messages were not transmitted");
            return;
        }
        const double end = program.clock.nsecsElapsed() / 1e6;
        polls.prepend(0);
        polls.append(end);
        for (qsizetype i = 1; i < polls.size(); ++i)
            longestGap = std::max(longestGap, polls[i] - polls[i - 1]);
        total += end;
        perMessage += end / Messages;
        wire += program.WireMs(program.commandBytes + uploaded + program.ReceivedBytes() - receivedBefore) / Messages;
    }
    const double n = double(state.iterations());
    state.counters["per_message_ms"] = perMessage / n;
    state.counters["upload_pauses_ms"] = pausesMs;
    state.counters["wire_per_message_ms"] = wire / n;
    state.counters["other_waits_ms"] = perMessage / n - pausesMs;
    state.counters["longest_poll_gap_s"] = longestGap / 1000;
    state.counters["total_s"] = total / n / 1000;
}
BENCHMARK(SendMessages)->ArgName("tcp")->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// One minute of a connected engine with nothing to do: the poll loop's and the event
// check's ticks, the clock moved by hand.
void IdleMinute(benchmark::State &state)
{
    EngineOnSim rig;
    if (!(rig.simStarted && rig.started && rig.Settle())) {
        state.SkipWithError("the simulator did not start");
        return;
    }
    CommandEngine &engine = rig.Engine();
    for (auto _ : state) {
        for (int i = 0; i < TicksPerMinute; ++i) {
            engine.Poll().tick();
            if (i % (TicksPerMinute / EventTicksPerMinute) == 0)
                engine.EventTick();
            rig.t.clock->AdvanceMs(PollIntervalMs);
        }
    }
}
BENCHMARK(IdleMinute)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
}
