// How long the main window takes to build each of its four lists from 100,000 index lines,
// scroll to the bottom and paint it there, and how much heap the list holds once built. The lists
// are built over real table views on the offscreen platform, as the window shows them.
#include "lists/ListModel.h"
#include "lists/MainLists.h"

#include "support/FileBytes.h"
#include "support/TestRoot.h"

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTableView>
#include <benchmark/benchmark.h>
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
        folders.InboxDir = data.File(QStringLiteral("Inbox"));
        folders.OutboxDir = data.File(QStringLiteral("Sent items"));
        folders.EgcDir = data.File(QStringLiteral("EGC"));
        for (const QString &folder : {folders.InboxDir, folders.OutboxDir, folders.EgcDir})
            QDir().mkpath(folder);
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
}

BENCHMARK(BM_ShowList)
    ->ArgName("list")
    ->Arg(int(List::Inbox))
    ->Arg(int(List::SentItems))
    ->Arg(int(List::Egc))
    ->Arg(int(List::InfoLog))
    ->Unit(benchmark::kMillisecond);

// The lists need the widgets of a Qt application; the offscreen platform paints them.
int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
