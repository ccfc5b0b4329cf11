// How long a status-poll reply of 1 MiB of INFO records holds the program, as a transceiver
// that has stored events for a long time can send at once. The records take the handler's
// usual roads: shown to the user, quiet, moving sent messages along, asking for the status
// report. The program runs on one thread, so this is how long it stands still.
//
// ReadFloodOfInfoRecords hands the reply to the report handler alone, with the sent items
// read and written once as the program does. NextCommandAfterAFlood goes end to end through
// the link: the simulated transceiver, on a thread of its own, sends the reply over loopback
// TCP, the poll loop collects it and waits its quiet period, the reports are read and acted
// on against the sent items on disk, and the time counted runs from the reply's last byte
// reaching the program to the next command reaching the transceiver. Each runs once with an
// index of 1,000 sent messages that the reports move along, and once with no index at all (in
// a folder of 1,000 sent message files end to end). The waiting half of the index went out as
// the program sends: each "tx" noted beside the index and answered by the transceiver, for
// only such a line takes a report. The transceiver names the message's file in its report of
// a message taken, as it must for the program to tell which of many waiting lines it means.
// Each gives its fastest and median iteration besides the mean: with the index, the fastest
// should stay within twice the fastest without it.
#include "IterationTimes.h"
#include "LiveProgram.h"

#include "core/link/status/CInfoRig.h"
#include "core/messages/sent/SentItemsFolder.h"

#include "sent/ModemFileName.h"

#include "transceiver_sim/ReportRecord.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <atomic>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <optional>

namespace
{
using namespace LiveBench;

constexpr qsizetype ReplySize = 1024 * 1024;
constexpr int SentMessages = 1000;

QByteArray OutFile(int number)
{
    return "OUT." + QByteArray::number(number % 1000).rightJustified(3, '0');
}

QString SentFile(int number)
{
    return QStringLiteral("2612%1.out").arg(number, 4, 10, QLatin1Char('0'));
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
            record = {ReportRecord::Kind::Info, 82,
                      {"Message " + SentFile(n / 5 % (SentMessages / 2)).toLatin1() + " queued as " + OutFile(n)}};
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

// An index of SentMessages lines: the first half waiting for the transceiver, the second half
// taken by it under the names the flood's reports give.
QByteArray SentIndex()
{
    QList<OutboxIndexLine> lines;
    for (int n = 0; n < SentMessages; ++n)
        lines.append(n < SentMessages / 2 ? SentLine(SentFile(n))
                                          : SentLine(SentFile(n), QStringLiteral("021"), QString::fromLatin1(OutFile(n)), QStringLiteral("Sending")));
    return IndexOf(lines);
}

// Where the program notes the transmit commands that went out, beside the index.
QString TransmitNotesIn(const QString &sentFolder)
{
    return sentFolder + QStringLiteral("/OUT.TXOK");
}

// What the program noted of the waiting half: every "tx" went out and the transceiver answered it.
QByteArray AnsweredTransmits()
{
    QByteArray names;
    for (int n = 0; n < SentMessages / 2; ++n)
        names += ModemFileName(SentFile(n)).toLatin1() + "\r\n";
    return names;
}

void ReadFloodOfInfoRecords(benchmark::State &state)
{
    const bool withIndex = state.range(0) == 1;
    CInfoRig rig;
    const QString index = rig.sentFolder + QStringLiteral("/OUT.IDX");
    QStringList lines;
    for (const ReportRecord &record : Flood(rig.Reply({}).size()))
        for (const QByteArray &line : record.Render())
            lines.append(QString::fromLatin1(line));
    const QString reply = rig.Reply(lines);
    const qsizetype records = lines.filter(QStringLiteral("INFO ")).size();

    IterationTimes times;
    for (auto _ : state) {
        const bool prepared =
            !withIndex || (WriteFileBytes(index, SentIndex()) && WriteFileBytes(TransmitNotesIn(rig.sentFolder), AnsweredTransmits()));
        if (!prepared) {
            state.SkipWithError("the sent items could not be prepared");
            return;
        }
        QElapsedTimer clock;
        clock.start();
        rig.Check(reply);
        const double ms = clock.nsecsElapsed() / 1e6;
        times.Add(ms);
        state.SetIterationTime(ms / 1000);
        rig.Messages();
        while (!rig.queue.TakeLine().isEmpty())
            continue;
    }

    if (rig.t.root->InfoLog().ReadLog().size() != cInfoLog::MaxLines) {
        state.SkipWithError("the info log does not hold its newest lines");
        return;
    }
    if (withIndex && FileBytes(index).count(";Initiated;") >= SentMessages / 2) {
        state.SkipWithError("the reports moved no sent message along");
        return;
    }
    state.SetItemsProcessed(state.iterations() * records);
    state.SetBytesProcessed(state.iterations() * reply.size());
    state.counters["records"] = benchmark::Counter(double(records));
    times.Report(state, "reply");
}
// The info log is written through to the disk, so the time counted is wall-clock time: that of
// the handler reading the reply, not that of preparing the sent items for it.
BENCHMARK(ReadFloodOfInfoRecords)->ArgName("index")->Arg(1)->Arg(0)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The simulated transceiver on a thread of its own, as a real one works beside the program:
// it takes a command the moment it arrives, whatever the program does after writing it.
class SimulatorApart
{
public:
    SimulatorApart()
    {
        m_anchor.moveToThread(&m_thread);
        m_thread.start();
        OnItsThread([this] {
            m_sim = std::make_unique<TransceiverSim>();
            m_started = m_sim->StartTcp();
            QObject::connect(m_sim.get(), &TransceiverSim::CommandReceived, m_sim.get(), [this](const QByteArray &command) {
                if (m_afterStatusPoll.load() && m_nextCommandNs.load() < 0)
                    m_nextCommandNs = m_clock.nsecsElapsed();
                m_afterStatusPoll = command == "st -l";
            });
        });
        m_clock.start();
    }
    ~SimulatorApart()
    {
        OnItsThread([this] { m_sim.reset(); });
        m_thread.quit();
        m_thread.wait();
    }

    bool Started() const { return m_started; }
    quint16 Port()
    {
        quint16 port = 0;
        OnItsThread([&] { port = m_sim->TcpPort(); });
        return port;
    }
    QByteArray Prompt()
    {
        QByteArray prompt;
        OnItsThread([&] { prompt = m_sim->Prompt(); });
        return prompt;
    }
    void QueueReports(const QList<ReportRecord> &records)
    {
        m_nextCommandNs = -1;
        OnItsThread([this, &records] {
            for (const ReportRecord &record : records)
                m_sim->Unit().QueueReport(record);
        });
    }
    // When the first command after the last status poll arrived, in ns on Clock(); none yet.
    std::optional<qint64> NextCommandNs() const
    {
        const qint64 at = m_nextCommandNs.load();
        return at < 0 ? std::nullopt : std::optional<qint64>(at);
    }
    const QElapsedTimer &Clock() const { return m_clock; }

private:
    // Runs work on the simulator's thread and waits for it.
    void OnItsThread(const std::function<void()> &work) { QMetaObject::invokeMethod(&m_anchor, work, Qt::BlockingQueuedConnection); }

    QThread m_thread;
    QObject m_anchor;
    std::unique_ptr<TransceiverSim> m_sim;
    bool m_started = false;
    QElapsedTimer m_clock;
    std::atomic<bool> m_afterStatusPoll = false;
    std::atomic<qint64> m_nextCommandNs = -1;
};

void NextCommandAfterAFlood(benchmark::State &state)
{
    const bool withIndex = state.range(0) == 1;
    SimulatorApart sim;
    TempDataFolder data;
    RecordingPrompt prompt;
    AppRootOptions options;
    options.dataPath = data.Path();
    options.userSettingsFile = data.File(QStringLiteral("user-settings.ini"));
    options.prompt = &prompt;
    AppRoot root(std::move(options));
    root.Engine().Slp().SetTarget(QHostAddress::LocalHost, SlpClient::Port);
    SettingsTable &settings = root.Settings();
    settings.SetIniValue(QStringLiteral("[AS IS Accepted?]"), QStringLiteral("YES"), true);
    settings.SetIniValue(QStringLiteral("[HOST Interface]"), QStringLiteral("LAN"), true);
    settings.SetIniValue(QStringLiteral("[IP Settings]"), QStringLiteral("127.0.0.1:%1").arg(sim.Port()), true);
    // The sent items are there before the start, as the program that sent them left them: it
    // reads what it noted of their transmit commands once.
    const QString sent = data.File(QStringLiteral("sent items"));
    settings.SetIniValue(QStringLiteral("[outbox]"), sent + u'/', true);
    QDir().mkpath(sent);
    for (int n = 0; n < SentMessages; ++n)
        WriteFileBytes(sent + u'/' + SentFile(n), "Noon report\r\n");
    const QString index = sent + QStringLiteral("/OUT.IDX");
    const QString notes = TransmitNotesIn(sent);
    const auto prepare = [&] {
        return withIndex ? WriteFileBytes(index, SentIndex()) && WriteFileBytes(notes, AnsweredTransmits())
                         : (!QFile::exists(index) || QFile::remove(index)) && (!QFile::exists(notes) || QFile::remove(notes));
    };
    if (!prepare()) {
        state.SkipWithError("the sent items could not be prepared");
        return;
    }
    CommandEngine &engine = root.Engine();
    const auto idle = [&engine] { return engine.Queue().Text().isEmpty() && engine.Poll().CurrentState() == PollLoop::State::Idle; };
    if (!sim.Started() || root.Starter().Run({}, nullptr) != StartUpOutcome::Started
        || !RunUntil([&] { return engine.Session().MesConnected() && idle(); }, WaitLimitMs)) {
        state.SkipWithError("the program did not start on the simulator");
        return;
    }

    const QList<ReportRecord> records = Flood(QByteArray("st -l\r\n").size() + sim.Prompt().size());

    std::optional<qint64> lastByteNs;
    QObject::connect(&engine.Tcp(), &Link::BytesArrived, [&] {
        if (!sim.NextCommandNs())
            lastByteNs = sim.Clock().nsecsElapsed();
    });

    IterationTimes times;
    for (auto _ : state) {
        if (!prepare()) {
            state.SkipWithError("the sent items could not be prepared");
            break;
        }
        sim.QueueReports(records);
        engine.Status().tick();
        // A slow handler may hold the program for minutes; that is a figure too.
        if (!RunUntil([&] { return sim.NextCommandNs().has_value(); }, 10 * WaitLimitMs) || !lastByteNs) {
            state.SkipWithError("no command followed the status poll");
            break;
        }
        const double afterReplyMs = (*sim.NextCommandNs() - *lastByteNs) / 1e6;
        times.Add(afterReplyMs);
        state.SetIterationTime(afterReplyMs / 1000);
        if (!RunUntil(idle, WaitLimitMs)) {
            state.SkipWithError("the status burst did not end");
            break;
        }
        while (root.ErrorQueue().Count() > 0)
            root.ErrorQueue().Dequeue();
    }
    root.Starter().Stop();
    if (withIndex && FileBytes(index).count(";Initiated;") >= SentMessages / 2)
        state.SkipWithError("the reports moved no sent message along");
    else if (!withIndex && QFile::exists(index))
        state.SkipWithError("the reports made an index");
    state.counters["records"] = benchmark::Counter(double(records.size()));
    times.Report(state, "next_command", true);
}
BENCHMARK(NextCommandAfterAFlood)->ArgName("index")->Arg(1)->Arg(0)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
}
