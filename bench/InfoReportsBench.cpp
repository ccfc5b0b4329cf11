// How long a status-poll reply of 1 MiB of INFO records holds the program, as a transceiver
// that has stored events for a long time can send at once. The records take the handler's
// usual roads: shown to the user, quiet, moving sent messages along, asking for the status
// report. The program runs on one thread, so this is how long it stands still.
//
// ReadFloodOfInfoRecords hands the reply to the report handler alone. NextCommandAfterAFlood
// goes end to end through the link: the simulated transceiver sends the reply over loopback
// TCP, the poll loop collects it and waits its quiet period, the reports are read and acted
// on against the sent items on disk, and the time counted runs from the reply's last byte
// reaching the program to the next command reaching the transceiver. It runs once with an
// index of 1,000 sent messages that the reports move along, and once with no index at all in
// a folder of 1,000 sent message files.
#include "LiveProgram.h"

#include "core/link/status/CInfoRig.h"
#include "core/messages/sent/SentItemsFolder.h"

#include "transceiver_sim/ReportRecord.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace
{
using namespace LiveBench;

constexpr qsizetype ReplySize = 1024 * 1024;
constexpr int SentMessages = 1000;

QByteArray OutFile(int number)
{
    return "OUT." + QByteArray::number(number % 1000).rightJustified(3, '0');
}

// INFO records round the usual codes, as many as their lines, each with a line end of two
// characters, and frame characters besides fit into ReplySize: the longest reply the poll
// loop takes whole.
QList<ReportRecord> Flood(qsizetype frame)
{
    QList<ReportRecord> records;
    qsizetype size = frame;
    for (int n = 0;; ++n) {
        ReportRecord record;
        switch (n % 5) {
        case 0:
            record = {ReportRecord::Kind::Info, 82, {"Message queued as " + OutFile(n)}};
            break;
        case 1:
            record = {ReportRecord::Kind::Info, 81, {"Transmission done, File " + OutFile(n), "Reference number " + QByteArray::number(40000 + n)}};
            break;
        case 2:
            record = {ReportRecord::Kind::Info, 393, {"Bulletin board received"}};
            break;
        case 3:
            record = {ReportRecord::Kind::Info, 80, {"Transmission failed.", "LES 21 Destination ", "\x02", "29       File " + OutFile(n), "\x03"}};
            break;
        default:
            record = {ReportRecord::Kind::Info, 30, {"Logged in to LES 21"}};
            break;
        }
        qsizetype recordSize = 0;
        for (const QByteArray &line : record.Render())
            recordSize += line.size() + 2;
        if (size + recordSize > ReplySize)
            return records;
        size += recordSize;
        records.append(record);
    }
}

void ReadFloodOfInfoRecords(benchmark::State &state)
{
    CInfoRig rig;
    QStringList lines;
    for (const ReportRecord &record : Flood(rig.Reply({}).size()))
        for (const QByteArray &line : record.Render())
            lines.append(QString::fromLatin1(line));
    const QString reply = rig.Reply(lines);
    const qsizetype records = lines.filter(QStringLiteral("INFO ")).size();

    for (auto _ : state) {
        rig.Check(reply);
        state.PauseTiming();
        rig.Messages();
        while (!rig.queue.TakeLine().isEmpty())
            continue;
        state.ResumeTiming();
    }

    if (rig.t.root->InfoLog().ReadLog().size() != cInfoLog::MaxLines) {
        state.SkipWithError("the info log does not hold its newest lines");
        return;
    }
    state.SetItemsProcessed(state.iterations() * records);
    state.SetBytesProcessed(state.iterations() * reply.size());
    state.counters["records"] = benchmark::Counter(double(records));
}
// The info log is written through to the disk, so the time counted is wall-clock time.
BENCHMARK(ReadFloodOfInfoRecords)->UseRealTime()->Unit(benchmark::kMillisecond);

// An index of SentMessages lines: the first half waiting for the transceiver, the second half
// taken by it under the names the flood's reports give.
QByteArray SentIndex()
{
    QList<OutboxIndexLine> lines;
    for (int n = 0; n < SentMessages; ++n) {
        const QString file = QStringLiteral("2612%1.out").arg(n, 4, 10, QLatin1Char('0'));
        lines.append(n < SentMessages / 2 ? SentLine(file)
                                          : SentLine(file, QStringLiteral("021"), QString::fromLatin1(OutFile(n)), QStringLiteral("Sending")));
    }
    return IndexOf(lines);
}

void NextCommandAfterAFlood(benchmark::State &state)
{
    const bool withIndex = state.range(0) == 1;
    LiveProgram program(Line::Network);
    if (!program.started) {
        state.SkipWithError("the simulator did not start");
        return;
    }
    AppRoot &root = *program.root;
    // As the program runs unless started with "-log".
    root.Comm().SetEnabled(false);
    const QString sent = root.State().Folders.OutboxDir;
    for (int n = 0; n < SentMessages; ++n)
        WriteFileBytes(sent + QStringLiteral("/2612%1.out").arg(n, 4, 10, QLatin1Char('0')), "Noon report\r\n");
    const QString index = sent + QStringLiteral("/OUT.IDX");
    const QList<ReportRecord> records = Flood(QByteArray("st -l\r\n").size() + program.sim.Prompt().size());

    double lastByteMs = 0;
    bool afterStatusPoll = false;
    std::optional<double> nextCommandMs;
    QObject::connect(&root.Engine().Tcp(), &Link::BytesArrived, [&] {
        if (!nextCommandMs)
            lastByteMs = program.clock.nsecsElapsed() / 1e6;
    });
    QObject::connect(&program.sim, &TransceiverSim::CommandReceived, [&](const QByteArray &command) {
        if (afterStatusPoll && !nextCommandMs)
            nextCommandMs = program.clock.nsecsElapsed() / 1e6;
        afterStatusPoll = command == "st -l";
    });

    double worst = 0;
    for (auto _ : state) {
        const bool prepared = withIndex ? WriteFileBytes(index, SentIndex()) : (!QFile::exists(index) || QFile::remove(index));
        if (!prepared) {
            state.SkipWithError("the sent items could not be prepared");
            return;
        }
        for (const ReportRecord &record : records)
            program.sim.Unit().QueueReport(record);
        nextCommandMs.reset();
        program.Restart();
        root.Engine().Status().tick();
        // A slow handler may hold the program for minutes; that is a figure too.
        if (!RunUntil([&] { return nextCommandMs.has_value(); }, 10 * WaitLimitMs)) {
            state.SkipWithError("no command followed the status poll");
            return;
        }
        const double afterReply = *nextCommandMs - lastByteMs;
        worst = std::max(worst, afterReply);
        state.SetIterationTime(afterReply / 1000);
        if (!program.Settle()) {
            state.SkipWithError("the status burst did not end");
            return;
        }
        while (root.ErrorQueue().Count() > 0)
            root.ErrorQueue().Dequeue();
    }
    if (withIndex && FileBytes(index).count(";Initiated;") >= SentMessages / 2) {
        state.SkipWithError("the reports moved no sent message along");
        return;
    }
    if (!withIndex && QFile::exists(index)) {
        state.SkipWithError("the reports made an index");
        return;
    }
    state.counters["records"] = benchmark::Counter(double(records.size()));
    state.counters["worst_ms"] = worst;
}
BENCHMARK(NextCommandAfterAFlood)->ArgName("index")->Arg(1)->Arg(0)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
}
