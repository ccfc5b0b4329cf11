// A change of language on a ship with years of sent items: 5,000 sent messages and their index,
// 1,000 address-book entries and the signature, every file holding "€" (0x80 in Windows-1252,
// 0x88 in Windows Cyrillic), so that each is converted, between English and Russian, by the
// program's core running live against the simulated transceiver over TCP, its timers and its
// status poll going as in the program. Beside it, in the same run, one plain pass over the same
// files: each read and written once, and one sync of the disk at the end.
//
// The change, from the press of OK to its outcome (the sync included), must take at most
// twice that pass (medians of five of each), and the windows' thread must never be held past
// 250 ms, the most a click may wait, from the first change to the last: a timer asking to run
// every millisecond measures the longest stretch it was held. Changes then go on, one after
// the other, until the status poll has come four times: its commands as the transceiver takes
// them show whether it kept its 10 s period meanwhile. With
// BREVANTO_BENCH_DIRTY_MB set, dd writes that many megabytes beside the data folder, never
// synced, just before each pass and each change: other programs' data the sync must wait for.
// The run fails when a change did not go through, took longer, or held the windows' thread.
#include "LiveProgram.h"
#include "ShipFiles.h"

#include "LanguageChange.h"

#include "files/FileSync.h"
#include "l10n/Localisation.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace
{
using ShipFiles::SentItems;
constexpr double MostTimesThePlainPass = 2.0;
constexpr double MostStallMs = 250;
constexpr int WaitLimitMs = 600000;
// The status polls watched through changes, within a limit.
constexpr int PollsWatched = 4;
constexpr int RhythmLimitMs = 120000;

// Each file read and written once, then one sync: the least any change of them costs. Away
// from the windows' thread, which goes on meanwhile.
double PlainPass(const QStringList &paths)
{
    QElapsedTimer clock;
    clock.start();
    for (const QString &path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite))
            return -1;
        const QByteArray bytes = file.readAll();
        if (!file.seek(0) || file.write(bytes) != bytes.size())
            return -1;
    }
    if (!SyncWrittenFiles(paths))
        return -1;
    return clock.nsecsElapsed() / 1e9;
}

// Other programs' data waiting for the disk, written by dd beside the data folder just before
// and never synced; gone again afterwards. Nothing when megabytes is 0. The windows' thread
// goes on while dd writes.
class DirtyData
{
public:
    DirtyData(const QString &path, int megabytes) : m_path(path)
    {
        if (megabytes <= 0)
            return;
        QProcess dd;
        dd.start(QStringLiteral("dd"), {QStringLiteral("if=/dev/zero"), QStringLiteral("of=") + path, QStringLiteral("bs=1M"),
                                        QStringLiteral("count=%1").arg(megabytes), QStringLiteral("status=none")});
        written = dd.waitForStarted() && LiveBench::RunUntil([&] { return dd.state() == QProcess::NotRunning; }, WaitLimitMs)
            && dd.exitStatus() == QProcess::NormalExit && dd.exitCode() == 0;
    }
    // A file whose pages are on their way to the disk is removed only once they are: away from
    // the windows' thread, which would otherwise wait for the disk here on the benchmark's own account.
    ~DirtyData()
    {
        QFuture<bool> removing = QtConcurrent::run([path = m_path] { return QFile::remove(path); });
        LiveBench::RunUntil([&] { return removing.isFinished(); }, WaitLimitMs);
    }

    bool written = true;

private:
    QString m_path;
};

struct Timed
{
    bool changed = false;
    QString text;
    double seconds = 0;
};

// From the press of OK to the outcome, with the event loop running as the program's does.
Timed ChangeLanguage(LanguageChange &change, int lcid)
{
    Timed timed;
    bool finished = false;
    QObject context;
    QObject::connect(&change, &LanguageChange::Finished, &context, [&](bool changed, const QString &text) {
        timed.changed = changed;
        timed.text = text;
        finished = true;
    });
    QElapsedTimer clock;
    clock.start();
    change.Change(lcid);
    LiveBench::RunUntil([&] { return finished; }, WaitLimitMs);
    timed.seconds = clock.nsecsElapsed() / 1e9;
    return timed;
}

double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

void LanguageChangeWithYearsOfSentItems(benchmark::State &state)
{
    LiveBench::LiveProgram live(LiveBench::Line::Network);
    AppRoot &root = *live.root;
    if (!live.started || !ShipFiles::Write(root)) {
        state.SkipWithError("the program did not start on the simulated transceiver with the ship's files");
        return;
    }
    const QStringList files = ShipFiles::Changed(root, live.data.Path());
    if (files.size() < SentItems + 2) {
        state.SkipWithError("the change does not list the sent messages");
        return;
    }
    // What the setting up wrote reaches the disk first, so that no pass pays for it.
    if (!SyncWrittenFiles(files)) {
        state.SkipWithError("the disk could not be synced");
        return;
    }
    const int dirtyMegabytes = qEnvironmentVariableIntValue("BREVANTO_BENCH_DIRTY_MB");
    const QString dirtyPath = QDir(live.data.Path()).filePath(QStringLiteral("other-program.bin"));

    QElapsedTimer clock;
    clock.start();
    LiveBench::ThreadHold held;
    LiveBench::StatusPolls polls(live.sim, clock);
    held.Start(clock);

    QList<double> plain;
    QList<double> changing;
    int lcid = Localisation::English;
    for (auto _ : state) {
        double pass = -1;
        {
            DirtyData dirty(dirtyPath, dirtyMegabytes);
            QFuture<double> passing = QtConcurrent::run(PlainPass, files);
            LiveBench::RunUntil([&] { return passing.isFinished(); }, WaitLimitMs);
            pass = dirty.written ? passing.result() : -1;
        }
        if (pass < 0) {
            state.SkipWithError("the plain pass could not read or write a file, or dd could not write");
            return;
        }
        lcid = lcid == Localisation::English ? Localisation::Russian : Localisation::English;
        Timed change;
        {
            DirtyData dirty(dirtyPath, dirtyMegabytes);
            change = ChangeLanguage(root.Language(), lcid);
        }
        if (!change.changed) {
            state.SkipWithError(("the change did not go through: " + change.text).toStdString().c_str());
            return;
        }
        state.SetIterationTime(change.seconds);
        plain.append(pass);
        changing.append(change.seconds);
    }
    // A change takes less than the status poll's period: changes go on, one after the other,
    // until the poll has come several times in their midst.
    QElapsedTimer rhythm;
    rhythm.start();
    while (polls.times.size() < PollsWatched && rhythm.elapsed() < RhythmLimitMs) {
        lcid = lcid == Localisation::English ? Localisation::Russian : Localisation::English;
        DirtyData dirty(dirtyPath, dirtyMegabytes);
        if (!ChangeLanguage(root.Language(), lcid).changed) {
            state.SkipWithError("a change did not go through while the status poll was watched");
            return;
        }
    }
    held.Stop();
    const double longestStallMs = held.LongestMs();
    const double longestPollGap = polls.LongestGap();

    if (root.Texts().Language() != lcid || !ShipFiles::IndexIn(root, lcid)) {
        state.SkipWithError("the sent items' index is not in the code page of the language chosen");
        return;
    }
    // Medians: a pass that met the machine's other work now and then does not decide.
    const double times = Median(changing) / Median(plain);
    state.counters["plain_pass_s"] = Median(plain);
    state.counters["change_s"] = Median(changing);
    state.counters["times_plain"] = times;
    state.counters["longest_stall_ms"] = longestStallMs;
    state.counters["status_polls"] = double(polls.times.size());
    state.counters["longest_poll_gap_s"] = longestPollGap;
    state.counters["dirty_mb"] = dirtyMegabytes;
    // Said whatever the outcome: a run that fails its limits shows no counters.
    std::fprintf(stderr,
                 "change %.3f s, plain pass %.3f s (%.2f times), windows' thread held %.1f ms at most (%.1f ms of it on a "
                 "processor), %lld status polls, %.3f s apart at most, %d MB unsynced\n",
                 Median(changing), Median(plain), times, longestStallMs, held.LongestCpuMs(),
                 static_cast<long long>(polls.times.size()), longestPollGap, dirtyMegabytes);
    if (times > MostTimesThePlainPass)
        state.SkipWithError(QStringLiteral("the change took %1 times the plain pass").arg(times, 0, 'f', 2).toStdString().c_str());
    else if (longestStallMs > MostStallMs)
        state.SkipWithError(QStringLiteral("the windows' thread was held %1 ms").arg(longestStallMs, 0, 'f', 0).toStdString().c_str());
}
// Each iteration changes between English and Russian, both ways converting every file.
BENCHMARK(LanguageChangeWithYearsOfSentItems)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
}
