// A change of language as the crew makes it, in the program's windows: the main window over the
// program's core running live against the simulated transceiver over TCP, on a ship with years
// of sent items (ShipFiles), Setup > Language... between English and Russian and OK, the
// restart notice put away unread after each change. Meanwhile a browser asks the forms server,
// which answers on the windows' thread, for a page every 20 ms from a thread of its own.
//
// Reported: the longest time the windows' thread was held (a timer asking to run every
// millisecond), how long after the OK before it that stretch ended, the slowest page, and the longest
// gap between two status polls as the transceiver took them; changes go on until the poll has
// come four times. The first benchmark shows the editor, as the program starts; the second
// the sent items' list of 5,000 lines; the third changes nothing, for what the load alone
// holds the windows' thread. The run fails when a change did not go through or held
// the windows' thread past 250 ms, the most a click may wait. Meant to be run beside a load of
// twice the processors (for instance `stress-ng --cpu 16`), where every thread waits for one.
#include "BenchmarkRun.h"
#include "LiveProgram.h"
#include "ShipFiles.h"

#include "main_menus/MainMenus.h"
#include "main_window/MainForm.h"
#include "setup_windows/LanguageSelect.h"
#include "setup_windows/SetupWindows.h"
#include "ui/main_window/TestWindowOptions.h"

#include "ElectronicFormsSettings.h"
#include "settings/AppName.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTcpSocket>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

namespace
{
constexpr double MostStallMs = 250;
constexpr int WaitLimitMs = 600000;
constexpr int PollsWatched = 4;
constexpr int RhythmLimitMs = 120000;
constexpr auto PagePeriod = std::chrono::milliseconds(20);
constexpr int PageWaitMs = 30000;
constexpr int EnglishRow = 0;
constexpr int RussianRow = 1;

// A browser asking for one page every 20 ms until stopped, each exchange from connect to
// close timed.
class Browser
{
public:
    Browser(quint16 port, const QElapsedTimer &clock)
        : m_thread([this, port, &clock] {
              auto next = std::chrono::steady_clock::now();
              while (!m_stop) {
                  const double ms = Exchange(port);
                  {
                      const std::lock_guard guard(m_lock);
                      if (ms < 0)
                          ++m_failures;
                      else if (ms > m_slowestMs) {
                          m_slowestMs = ms;
                          m_slowestAt = clock.nsecsElapsed() / 1e9;
                      }
                  }
                  next = std::max(next + PagePeriod, std::chrono::steady_clock::now());
                  std::this_thread::sleep_until(next);
              }
              m_done = true;
          })
    {
    }
    ~Browser() { Stop(); }
    // The page asked for last is answered on the windows' thread: its loop runs meanwhile.
    void Stop()
    {
        m_stop = true;
        LiveBench::RunUntil([this] { return m_done.load(); }, PageWaitMs);
        if (m_thread.joinable())
            m_thread.join();
    }
    double SlowestMs() const
    {
        const std::lock_guard guard(m_lock);
        return m_slowestMs;
    }
    double SlowestAt() const
    {
        const std::lock_guard guard(m_lock);
        return m_slowestAt;
    }
    int Failures() const
    {
        const std::lock_guard guard(m_lock);
        return m_failures;
    }

private:
    static double Exchange(quint16 port)
    {
        QElapsedTimer timer;
        timer.start();
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (!socket.waitForConnected(PageWaitMs))
            return -1;
        socket.write("GET /noon.htm HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n\r\n");
        QByteArray answer;
        while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(PageWaitMs))
            answer += socket.readAll();
        answer += socket.readAll();
        return answer.startsWith("HTTP/1.1 200 OK\r\n") ? timer.nsecsElapsed() / 1e6 : -1;
    }

    mutable std::mutex m_lock;
    double m_slowestMs = 0;
    double m_slowestAt = 0;
    int m_failures = 0;
    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_done = false;
    std::thread m_thread;
};

// Setup > Language..., the row chosen and OK; true once the restart notice is up, which is then
// put away without closing the program.
bool ChooseLanguage(MainWindowAssembly &program, AppRoot &root, int row)
{
    program.Window().Menus().Item(QStringLiteral("mnuLanguage"))->trigger();
    LanguageSelect *form = program.Windows<SetupWindows>().LanguageWindow();
    if (!form)
        return false;
    form->findChild<QListWidget *>(QStringLiteral("LanguageList"))->setCurrentRow(row);
    form->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
    QMessageBox *notice = nullptr;
    LiveBench::RunUntil(
        [&] {
            notice = program.Window().findChild<QMessageBox *>(QStringLiteral("RestartBox"));
            return notice && !root.Language().Running();
        },
        WaitLimitMs);
    if (!notice)
        return false;
    delete notice;
    return true;
}

enum class Run
{
    EditorShown,
    SentItemsShown,
    NoChange   // the same windows, link and browser as long, the editor shown: what the load alone holds
};

void ChangeInTheWindows(benchmark::State &state, Run run)
{
    LiveBench::LiveProgram live(LiveBench::Line::Network);
    AppRoot &root = *live.root;
    if (!live.started || !ShipFiles::Write(root)) {
        state.SkipWithError("the program did not start on the simulated transceiver with the ship's files");
        return;
    }
    root.User().WriteSetting(AppName, QStringLiteral("ElectronicForms"), QStringLiteral("LocalPort"), QStringLiteral("0"));
    const QString forms = ElectronicFormsSettings::FormsFolder(root.Configuration(), root.User());
    if (!QDir().mkpath(forms) || !WriteFileBytes(QDir(forms).filePath(QStringLiteral("noon.htm")),
                                                 "<html><title>Noon</title>MES <%=REQUESTMOBILENO%></html>\r\n")
        || !root.FormsServer().StartFormsHttpServer()) {
        state.SkipWithError("the forms server did not listen");
        return;
    }
    MainWindowAssembly program(root, TestWindowOptions(root));
    program.Window().show();
    if (run == Run::SentItemsShown)
        program.Window().OutboxButton_Click();

    QElapsedTimer clock;
    clock.start();
    LiveBench::ThreadHold held;
    LiveBench::StatusPolls polls(live.sim, clock);
    Browser browser(root.FormsServer().Address().port, clock);
    held.Start(clock);

    int lcid = Localisation::English;
    QList<double> oks;
    const auto change = [&] {
        lcid = lcid == Localisation::English ? Localisation::Russian : Localisation::English;
        oks.append(clock.nsecsElapsed() / 1e9);
        return ChooseLanguage(program, root, lcid == Localisation::Russian ? RussianRow : EnglishRow);
    };
    for (auto _ : state)
        if (run != Run::NoChange && !change()) {
            state.SkipWithError("a change did not go through");
            return;
        }
    if (run == Run::NoChange)
        LiveBench::RunUntil([&] { return polls.times.size() >= PollsWatched; }, RhythmLimitMs);
    QElapsedTimer rhythm;
    rhythm.start();
    while (polls.times.size() < PollsWatched && rhythm.elapsed() < RhythmLimitMs)
        if (!change()) {
            state.SkipWithError("a change did not go through while the status poll was watched");
            return;
        }
    held.Stop();
    browser.Stop();
    if (root.Texts().Language() != lcid || !ShipFiles::IndexIn(root, lcid)) {
        state.SkipWithError("the sent items' index is not in the code page of the language chosen");
        return;
    }
    const double longestPollGap = polls.LongestGap();
    // When after the OK before it the longest hold ended.
    const auto sinceOk = [&oks](double at) {
        double ok = 0;
        for (const double pressed : oks)
            if (pressed <= at)
                ok = pressed;
        return at - ok;
    };
    state.counters["longest_stall_ms"] = held.LongestMs();
    state.counters["slowest_page_ms"] = browser.SlowestMs();
    state.counters["page_failures"] = browser.Failures();
    state.counters["status_polls"] = double(polls.times.size());
    state.counters["longest_poll_gap_s"] = longestPollGap;
    std::fprintf(stderr,
                 "%s: %lld changes, windows' thread held %.1f ms at most (%.1f ms of it on a processor, until %.2f s after OK), "
                 "slowest page %.1f ms (%.2f s after OK, %d failed), %lld status polls, %.3f s apart at most\n",
                 run == Run::SentItemsShown ? "sent items shown" : run == Run::NoChange ? "no change" : "editor shown",
                 static_cast<long long>(oks.size()), held.LongestMs(),
                 held.LongestCpuMs(), sinceOk(held.LongestEndedAt()), browser.SlowestMs(), sinceOk(browser.SlowestAt()),
                 browser.Failures(), static_cast<long long>(polls.times.size()), longestPollGap);
    if (held.LongestMs() > MostStallMs)
        state.SkipWithError(QStringLiteral("the windows' thread was held %1 ms").arg(held.LongestMs(), 0, 'f', 0).toStdString().c_str());
}

void LanguageChangeInTheWindows(benchmark::State &state)
{
    ChangeInTheWindows(state, Run::EditorShown);
}
void LanguageChangeWithTheSentItemsShown(benchmark::State &state)
{
    ChangeInTheWindows(state, Run::SentItemsShown);
}
void TheWindowsWithoutAChange(benchmark::State &state)
{
    ChangeInTheWindows(state, Run::NoChange);
}
BENCHMARK(LanguageChangeInTheWindows)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(LanguageChangeWithTheSentItemsShown)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(TheWindowsWithoutAChange)->Iterations(1)->Unit(benchmark::kMillisecond);
}

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return BenchmarkRun::RunAll(argc, argv);
}
