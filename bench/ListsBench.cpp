// How long the main window takes to build each of its four lists from 100,000 index lines,
// scroll to the bottom and paint it there, and how much heap the list holds once built. The lists
// are built over real table views on the offscreen platform, as the window shows them.
//
// A list built again in a warm process is quicker than the first build of a program just
// started; FirstBuild measures the latter, each build in a fresh process of its own.
// OpenInboxInWindow opens an inbox of 100,000 lines in the program's main window, in a fresh
// process, and gives the longest time the event loop was held meanwhile.
#include "lists/ListModel.h"
#include "lists/MainLists.h"

#include "support/FileBytes.h"
#include "support/ListFolders.h"
#include "support/TestRoot.h"
#include "ui/main_window/TestWindowOptions.h"

#include "BenchmarkRun.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <malloc.h>

namespace
{
constexpr int IndexLines = 100000;
using List = MainLists::List;

// The heap the process has in use, in bytes.
double HeapInUse()
{
    return double(mallinfo2().uordblks);
}

QString Day(int line)
{
    return QStringLiteral("26-%1-%2").arg(1 + line % 12, 2, 10, QLatin1Char('0')).arg(1 + line % 28, 2, 10, QLatin1Char('0'));
}

QByteArray InboxIndex()
{
    QByteArray bytes;
    for (int line = 0; line < IndexLines; ++line)
        bytes += QStringLiteral("IN.%1:044:%2:0:%3 09:41:980:%4:MAIL:No:%5.in\r\n")
                     .arg(line % 1000, 3, 10, QLatin1Char('0'))
                     .arg(line % 4)
                     .arg(Day(line))
                     .arg(line)
                     .arg(line, 8, 10, QLatin1Char('0'))
                     .toLatin1();
    return bytes;
}

QByteArray SentIndex()
{
    QByteArray bytes;
    for (int line = 0; line < IndexLines; ++line)
        bytes += QStringLiteral("%1.out;ops@example.com;021;E-Mail 8 Bit;%2;08:00; 120;%3;Delivered;0;0;0;0;14;12;08;00;"
                                "Operations;;;Noon report\r\n")
                     .arg(line, 8, 10, QLatin1Char('0'))
                     .arg(Day(line))
                     .arg(line)
                     .toLatin1();
    return bytes;
}

QByteArray EgcIndex()
{
    QByteArray bytes;
    for (int line = 0; line < IndexLines; ++line)
        bytes += QStringLiteral("EGC.%1:101:31:%2:0:2026-12-13 09:41:512:%3:+M:No:%4.egc\r\n")
                     .arg(line % 1000, 3, 10, QLatin1Char('0'))
                     .arg(line % 4)
                     .arg(line)
                     .arg(line, 8, 10, QLatin1Char('0'))
                     .toLatin1();
    return bytes;
}

QByteArray InfoLog()
{
    QByteArray bytes;
    for (int line = 0; line < IndexLines; ++line)
        bytes += QStringLiteral("2026-12-14 %1:%2:%3\x02%4\x02%5\x02Report number %6 of the transceiver\r\n")
                     .arg(line / 3600 % 24, 2, 10, QLatin1Char('0'))
                     .arg(line / 60 % 60, 2, 10, QLatin1Char('0'))
                     .arg(line % 60, 2, 10, QLatin1Char('0'))
                     .arg(1 + line % 2)
                     .arg(line % 600)
                     .arg(line)
                     .toLatin1();
    return bytes;
}

// A root on a data folder whose four files hold IndexLines lines each.
struct ListsOnFullFolders
{
    ListsOnFullFolders()
    {
        DataFolders &folders = t.root->State().Folders;
        MakeListFolders(folders, data);
        written = WriteFileBytes(folders.InboxDir + QStringLiteral("/IN.IDX"), InboxIndex())
            && WriteFileBytes(folders.OutboxDir + QStringLiteral("/OUT.IDX"), SentIndex())
            && WriteFileBytes(folders.EgcDir + QStringLiteral("/EGC.IDX"), EgcIndex())
            && WriteFileBytes(data.File(QStringLiteral("InfoLog.txt")), InfoLog());
        AppRoot &root = *t.root;
        lists = std::make_unique<MainLists>(MainLists::Services{root.Texts(), root.User(), root.State().Folders, root.SentItems(),
                                                                root.InfoLog(), root.ErrorLog(), root.ErrorQueue(),
                                                                &t.prompt, root.Confirmation(), nullptr},
                                            MainLists::Tables{inbox, sent, egc, info});
        for (QTableView *view : {&inbox, &sent, &egc, &info}) {
            view->resize(1000, 700);
            view->show();
        }
    }

    void Show(List list)
    {
        switch (list) {
        case List::Inbox: lists->ShowInbox(); break;
        case List::SentItems: lists->ShowSentItems(); break;
        case List::Egc: lists->ShowEgcList(); break;
        default: lists->ShowInfoLog(); break;
        }
    }

    TempDataFolder data;
    TestRoot t{data.Path()};
    QTableView inbox;
    QTableView sent;
    QTableView egc;
    QTableView info;
    std::unique_ptr<MainLists> lists;
    bool written = false;
};

// One building of the list from its file, then a scroll to its bottom with the rows there
// painted.
void BM_ShowList(benchmark::State &state)
{
    const auto list = static_cast<List>(state.range(0));
    ListsOnFullFolders f;
    if (!f.written) {
        state.SkipWithError("the index files could not be written");
        return;
    }
    const double before = HeapInUse();
    for (auto _ : state) {
        f.Show(list);
        QTableView &view = f.lists->ListOf(list).View();
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
        benchmark::DoNotOptimize(view.viewport()->grab());
    }
    const int rows = f.lists->ListOf(list).Model().rowCount();
    if (rows != IndexLines)
        state.SkipWithError("not every index line became a row");
    state.counters["rows"] = benchmark::Counter(rows);
    state.counters["held_MB"] = benchmark::Counter((HeapInUse() - before) / (1024.0 * 1024.0));
}

const QString FirstBuildOption = QStringLiteral("--first-build");
const QString OpenInboxOption = QStringLiteral("--open-inbox-in-window");

// In the fresh process: one build of the list, as BM_ShowList's first iteration; prints its
// milliseconds.
int FirstBuild(List list)
{
    ListsOnFullFolders f;
    if (!f.written)
        return 1;
    QElapsedTimer clock;
    clock.start();
    f.Show(list);
    QTableView &view = f.lists->ListOf(list).View();
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    benchmark::DoNotOptimize(view.viewport()->grab());
    const double ms = clock.nsecsElapsed() / 1e6;
    if (f.lists->ListOf(list).Model().rowCount() != IndexLines)
        return 1;
    std::printf("%.3f\n", ms);
    return 0;
}

// In the fresh process: the program's main window on a data folder whose inbox index holds
// IndexLines lines; its inbox button is pressed and the event loop runs until the list is built
// and shown. A timer that asks to run every millisecond measures how long the loop was held
// at a stretch; prints that and the time until the list was shown, in milliseconds.
int OpenInboxInWindow()
{
    TempDataFolder data;
    TestRoot t(data.Path());
    AppRoot &root = *t.root;
    // The serial link on a port that does not exist: nothing but the window runs.
    root.Settings().SetIniValue(QStringLiteral("[HOST Interface]"), QStringLiteral("COM"), true);
    root.Settings().SetIniValue(QStringLiteral("[COM port]"), data.File(QStringLiteral("no-such-port")), true);
    root.Settings().SetIniValue(QStringLiteral("[SETPCTIME]"), QStringLiteral("No"), true);
    // As the program opens it: the index read on a worker thread.
    MainWindowOptions options = TestWindowOptions(root);
    options.readInboxInBackground = true;
    MainWindowAssembly program(root, options);
    MainForm &window = program.Window();
    if (!window.Start({}, [] { return true; }))
        return 1;
    window.resize(1000, 700);
    window.show();
    if (!WriteFileBytes(root.State().Folders.InboxDir + QStringLiteral("/IN.IDX"), InboxIndex()))
        return 1;
    const QAbstractItemModel *rows = window.ListView(MainForm::View::Inbox)->model();

    QEventLoop loop;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    qint64 shownAt = -1;
    QTimer pulse;
    pulse.setTimerType(Qt::PreciseTimer);
    QObject::connect(&pulse, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
        if (shownAt < 0 && rows->rowCount() == IndexLines)
            shownAt = now;
        // Half a second more, for what the window does once the list is there.
        if (shownAt >= 0 && now - shownAt > 500'000'000)
            loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    QTimer::singleShot(0, &window, [&] {
        clock.start();
        pulse.start(1);
        window.InboxButtonClick();
    });
    loop.exec();
    if (shownAt < 0)
        return 1;
    std::printf("%.3f %.3f\n", longest / 1e6, shownAt / 1e6);
    return 0;
}

// Runs this program again with the option; its printed numbers, none when it failed.
QList<double> InFreshProcess(const QStringList &arguments)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        return {};
    QList<double> numbers;
    for (const QByteArray &word : child.readAllStandardOutput().simplified().split(' '))
        numbers.append(word.toDouble());
    return numbers;
}

// The first build of a list in a program just started, each iteration in a fresh process.
void BM_FirstBuild(benchmark::State &state)
{
    double total = 0;
    for (auto _ : state) {
        const QList<double> measured = InFreshProcess({FirstBuildOption, QString::number(state.range(0))});
        if (measured.size() != 1) {
            state.SkipWithError("the fresh process did not build the list");
            return;
        }
        state.SetIterationTime(measured[0] / 1000);
        total += measured[0];
    }
    state.counters["first_build_ms"] = total / double(state.iterations());
}

// The inbox of 100,000 lines opened in the main window of a program just started.
void BM_OpenInboxInWindow(benchmark::State &state)
{
    double longest = 0;
    double shown = 0;
    for (auto _ : state) {
        const QList<double> measured = InFreshProcess({OpenInboxOption});
        if (measured.size() != 2) {
            state.SkipWithError("the fresh process did not show the inbox");
            return;
        }
        state.SetIterationTime(measured[1] / 1000);
        longest = std::max(longest, measured[0]);
        shown += measured[1];
    }
    state.counters["longest_hold_ms"] = longest;
    state.counters["shown_after_ms"] = shown / double(state.iterations());
}
}

BENCHMARK(BM_ShowList)
    ->ArgName("list")
    ->Arg(int(List::Inbox))
    ->Arg(int(List::SentItems))
    ->Arg(int(List::Egc))
    ->Arg(int(List::InfoLog))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstBuild)
    ->ArgName("list")
    ->Arg(int(List::Inbox))
    ->Arg(int(List::SentItems))
    ->Arg(int(List::Egc))
    ->Arg(int(List::InfoLog))
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenInboxInWindow)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The lists need the widgets of a Qt application; the offscreen platform paints them.
int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == FirstBuildOption)
        return FirstBuild(static_cast<List>(arguments[2].toInt()));
    if (arguments.size() == 2 && arguments[1] == OpenInboxOption)
        return OpenInboxInWindow();
    return BenchmarkRun::RunAll(argc, argv);
}
