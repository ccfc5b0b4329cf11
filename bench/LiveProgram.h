#pragma once

// The program's core running live against the simulated transceiver, for the benchmarks that
// measure it in wall-clock time.
#include "core/link/engine/EngineOnSim.h"

#include "support/RecordingPrompt.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <ctime>
#include <functional>

namespace LiveBench
{
constexpr double BitsPerByte = 10;   // a start bit, eight data bits and a stop bit
constexpr double Baud = 115200;
constexpr int WaitLimitMs = 60000;
constexpr int StartUpOverMs = 1000;

// Runs the event loop as the program does until condition holds; false after limitMs. Unlike
// a test's wait, it never sleeps between events, which would add to every reply's time.
//
// The condition counts as met the moment a check sees it hold. It is not asked again once the
// loop has ended: the events of the pass in which it held run on before the loop returns, and
// may already have moved the program on (a status poll its timer queued), so asking again
// would take a condition that held for one that did not.
inline bool RunUntil(const std::function<bool()> &condition, int limitMs)
{
    if (condition())
        return true;
    bool met = false;
    QEventLoop loop;
    QTimer check;
    check.setTimerType(Qt::PreciseTimer);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (!met && condition()) {
            met = true;
            loop.quit();
        }
    });
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    check.start(1);
    loop.exec();
    return met;
}

// As RunUntil, for a condition that must hold for steadyMs without a break.
inline bool RunUntilSteady(const std::function<bool()> &condition, int steadyMs, int limitMs)
{
    QElapsedTimer holding;
    return RunUntil(
        [&] {
            if (!condition()) {
                holding.invalidate();
                return false;
            }
            if (!holding.isValid())
                holding.start();
            return holding.elapsed() >= steadyMs;
        },
        limitMs);
}

// The processor time the calling thread has had, in nanoseconds.
inline qint64 ThreadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The windows' thread, held: the longest stretch between two runs of a timer asking to run
// every millisecond, when it ended, from Start on, and how much of it the thread spent on a
// processor (the rest it waited: for a processor, the disk or another thread).
class ThreadHold
{
public:
    ThreadHold()
    {
        m_pulse.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_pulse, &QTimer::timeout, [this] { Note(); });
    }
    void Start(const QElapsedTimer &clock)
    {
        m_clock = &clock;
        m_last = clock.nsecsElapsed();
        m_lastCpu = ThreadCpuNs();
        m_pulse.start(1);
    }
    void Stop()
    {
        Note();
        m_pulse.stop();
    }
    double LongestMs() const { return m_longest / 1e6; }
    double LongestCpuMs() const { return m_longestCpu / 1e6; }
    // On the clock given to Start, in seconds.
    double LongestEndedAt() const { return m_endedAt / 1e9; }

private:
    void Note()
    {
        const qint64 now = m_clock->nsecsElapsed();
        const qint64 cpu = ThreadCpuNs();
        if (now - m_last > m_longest) {
            m_longest = now - m_last;
            m_longestCpu = cpu - m_lastCpu;
            m_endedAt = now;
        }
        m_last = now;
        m_lastCpu = cpu;
    }

    QTimer m_pulse;
    const QElapsedTimer *m_clock = nullptr;
    qint64 m_last = 0;
    qint64 m_lastCpu = 0;
    qint64 m_longest = 0;
    qint64 m_longestCpu = 0;
    qint64 m_endedAt = 0;
};

// The times the status poll's "st -l" reached the transceiver, on the clock given, in seconds.
class StatusPolls
{
public:
    StatusPolls(TransceiverSim &sim, const QElapsedTimer &clock)
    {
        QObject::connect(&sim, &TransceiverSim::CommandReceived, &m_context, [this, &clock](const QByteArray &command) {
            if (command == "st -l")
                times.append(clock.nsecsElapsed() / 1e9);
        });
    }
    double LongestGap() const
    {
        double longest = 0;
        for (qsizetype i = 1; i < times.size(); ++i)
            longest = std::max(longest, times[i] - times[i - 1]);
        return longest;
    }

    QList<double> times;

private:
    QObject m_context;
};

enum class Line
{
    Serial,
    Network
};

// The program's core on the simulator's pseudo-terminal or on its control unit's loopback TCP
// port, on the system clock, with its timers running as in the program.
struct LiveProgram
{
    explicit LiveProgram(Line line)
    {
        started = line == Line::Serial ? sim.StartPty(data.File(QStringLiteral("ttySIM"))) : sim.StartTcp();
        AppRootOptions options;
        options.dataPath = data.Path();
        options.userSettingsFile = data.File(QStringLiteral("user-settings.ini"));
        options.prompt = &prompt;
        root = std::make_unique<AppRoot>(std::move(options));
        root->Engine().Slp().SetTarget(QHostAddress::LocalHost, SlpClient::Port);
        SettingsTable &settings = root->Settings();
        settings.SetIniValue(QStringLiteral("[AS IS Accepted?]"), QStringLiteral("YES"), true);
        if (line == Line::Serial) {
            settings.SetIniValue(QStringLiteral("[HOST Interface]"), QStringLiteral("COM"), true);
            settings.SetIniValue(QStringLiteral("[COM port]"), data.File(QStringLiteral("ttySIM")), true);
        } else {
            settings.SetIniValue(QStringLiteral("[HOST Interface]"), QStringLiteral("LAN"), true);
            settings.SetIniValue(QStringLiteral("[IP Settings]"), QStringLiteral("127.0.0.1:%1").arg(sim.TcpPort()), true);
        }
        started = started && root->Starter().Run({}, nullptr) == StartUpOutcome::Started;
        root->Comm().SetEnabled(true);
        QObject::connect(&sim, &TransceiverSim::CommandReceived, &sim, [this](const QByteArray &command) {
            commandTimes.append(clock.nsecsElapsed() / 1e6);
            commandBytes += command.size() + 2;
        });
        clock.start();
        // The engine is idle for moments while the start-up conversation goes on: the check
        // for another transceiver, every 100 ms, queues the model's own questions once the
        // unit's identity is read. A second with nothing asked is the end of it.
        started = started && RunUntilSteady([&] { return root->Engine().Session().MesConnected() && Idle(); },
                                            StartUpOverMs, WaitLimitMs);
    }
    ~LiveProgram() { root->Starter().Stop(); }

    bool Idle()
    {
        CommandEngine &engine = root->Engine();
        return engine.Queue().Text().isEmpty() && engine.Poll().CurrentState() == PollLoop::State::Idle;
    }
    bool Settle()
    {
        return RunUntil([&] { return Idle(); }, WaitLimitMs);
    }
    qint64 ReceivedBytes() const { return QFileInfo(data.File(CommLog::FileName)).size(); }
    void Restart()
    {
        commandTimes.clear();
        commandBytes = 0;
        clock.restart();
    }
    double WireMs(qint64 bytes) const { return bytes * BitsPerByte / Baud * 1000; }

    TempDataFolder data;
    RecordingPrompt prompt;
    TransceiverSim sim;
    std::unique_ptr<AppRoot> root;
    QElapsedTimer clock;
    QList<double> commandTimes;   // ms since Restart, as the transceiver received each command
    qint64 commandBytes = 0;
    bool started = false;
};

}
