// How long the message viewer takes to open a 64 KB received message - read it, mark it read
// in an inbox index of 1,000 to 100,000 lines, wrap it to the window and paint it - and how
// the read mark alone grows with the index: its processor time per 1,000 lines stays the same
// when it grows no more than linearly.
#include "main_window/MainForm.h"
#include "message_windows/MessageForm.h"
#include "message_windows/MessageWindows.h"

#include "inbox/InboxStore.h"
#include "settings/AppName.h"

#include "support/FileBytes.h"
#include "support/TestRoot.h"
#include "ui/main_window/TestWindowOptions.h"

#include "BenchmarkRun.h"

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>

namespace
{
constexpr qsizetype MessageBytes = 64 * 1024;
const QString Message = QStringLiteral("26121301.in");

// Paragraphs of a weather bulletin, each a line of some 400 characters, up to 64 KB.
QByteArray LongMessage()
{
    const QByteArray paragraph =
        "GALE WARNINGS ARE IN FORCE FOR SHANNON, ROCKALL, MALIN, HEBRIDES, BAILEY, FAIR ISLE AND FAEROES. THE GENERAL "
        "SYNOPSIS AT MIDNIGHT: LOW 300 MILES WEST OF SHANNON 975 EXPECTED NORWEGIAN BASIN 968 BY MIDNIGHT TONIGHT. "
        "SOUTHWESTERLY 6 TO GALE 8, OCCASIONALLY SEVERE GALE 9 LATER. ROUGH OR VERY ROUGH, OCCASIONALLY HIGH LATER. "
        "RAIN THEN SQUALLY SHOWERS. GOOD, OCCASIONALLY POOR.\r\n\r\n";
    QByteArray text;
    while (text.size() + paragraph.size() <= MessageBytes)
        text += paragraph;
    return text + QByteArray(MessageBytes - text.size(), 'x');
}

// lines - 1 lines of other messages, and the shown message's line, unread, in the middle.
QByteArray InboxIndex(int lines)
{
    QByteArray bytes;
    for (int line = 0; line < lines; ++line) {
        const QString file = line == lines / 2 ? Message : QStringLiteral("%1.in").arg(line, 8, 10, QLatin1Char('0'));
        bytes += QStringLiteral("IN.%1:044:0:0:26-12-13 09:41:980:%2:MAIL:No:%3\r\n").arg(line % 1000, 3, 10, QLatin1Char('0')).arg(line).arg(file).toLatin1();
    }
    return bytes;
}

// The main window with the message windows over an inbox whose index has that many lines.
struct ViewerOnFullInbox
{
    explicit ViewerOnFullInbox(int lines) : index(InboxIndex(lines))
    {
        AppRoot &root = *t.root;
        root.State().Folders.InboxDir = data.File(QStringLiteral("Inbox"));
        QDir().mkpath(Inbox());
        written = WriteFileBytes(Inbox() + u'/' + Message, LongMessage()) && ResetIndex();
        root.User().WriteSetting(AppName, MessageForm::SectionName, QStringLiteral("WrapText"), QStringLiteral("1"));
        window.resize(900, 640);
        window.show();
    }

    QString Inbox() const { return t.root->State().Folders.InboxDir; }
    QString IndexPath() const { return Inbox() + QStringLiteral("/IN.IDX"); }
    bool ResetIndex() const { return WriteFileBytes(IndexPath(), index); }
    bool Marked() const { return FileBytes(IndexPath()).contains(":Yes:" + Message.toLatin1()); }

    QByteArray index;
    TempDataFolder data;
    TestRoot t{data.Path()};
    MainWindowAssembly program{*t.root, TestWindowOptions(*t.root)};
    MainForm &window = program.Window();
    MessageWindows *windows = &program.Messages();
    bool written = false;
};

// A viewer made afresh shows the message, marks it read and is painted.
void BM_OpenMessage(benchmark::State &state)
{
    ViewerOnFullInbox f(int(state.range(0)));
    if (!f.written) {
        state.SkipWithError("the inbox could not be written");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (MessageForm *viewer = f.windows->Viewer())
            viewer->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f.ResetIndex();
        state.ResumeTiming();

        const bool missing = f.windows->LoadText(f.Inbox(), Message, true, true, IMessageOpener::ReceivedMessage);
        MessageForm *viewer = f.windows->Viewer();
        if (missing || !viewer) {
            state.SkipWithError("the message was not shown");
            return;
        }
        benchmark::DoNotOptimize(viewer->grab());
    }
    if (!f.Marked())
        state.SkipWithError("the message was not marked read");
    state.counters["index_lines"] = benchmark::Counter(double(state.range(0)));
}

// The read mark alone, to see it grow with the index no more than linearly. The processor
// time per 1,000 lines is counted here rather than fitted by the library's complexity step, which
// crashes when every size failed instead of reporting the failures.
void BM_MarkRead(benchmark::State &state)
{
    ViewerOnFullInbox f(int(state.range(0)));
    if (!f.written) {
        state.SkipWithError("the inbox could not be written");
        return;
    }
    InboxStore store(f.Inbox());
    for (auto _ : state) {
        state.PauseTiming();
        const bool reset = f.ResetIndex();
        state.ResumeTiming();
        if (!reset || !store.MarkRead(Message).marked) {
            state.SkipWithError("the message was not marked read");
            return;
        }
    }
    state.counters["cpu_per_1000_lines"] = benchmark::Counter(double(state.range(0)) / 1000,
                                                            benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
}

BENCHMARK(BM_OpenMessage)->ArgName("lines")->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkRead)->ArgName("lines")->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);

// The viewer needs the widgets of a Qt application; the offscreen platform paints them.
int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return BenchmarkRun::RunAll(argc, argv);
}
