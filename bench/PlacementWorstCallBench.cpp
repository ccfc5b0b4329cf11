// The longest single call of the program into the placement of the transceiver's reports on the
// sent items, in the cases that make it follow the most histories of the unit. The program runs
// on one thread, so the longest call is the longest it stands still for its sent items.
//
// CutTxAnswersThenAllReports sends twelve or fourteen messages whose "tx" answers are cut after
// their echo, to a unit whose count is known; the status poll after them is cut after its echo
// or lost whole; then one answer holds the reports of the take and of the transmission of them
// all, with or without the message's file named in each report of a take; then the program
// starts again. Each step goes through the sent items as the link drives them (the "tx" lines,
// the answers read through the report handler, the start), index and notes on disk included.
//
// FortyThousandTakenWithNoOutcome hands the placement alone one run of 40,000 messages, each
// "tx" answered and its report of a take read in the next answer, with no outcome ever: the
// count of the unit wraps forty times and nothing leaves the histories by an outcome.
//
// Each gives the longest call of an iteration (a whole case) as worst_call, the fastest and the
// median over the iterations, and the slowest; the time counted is that of the calls alone.
// Three iterations each: the cases with fourteen take seconds.
#include "IterationTimes.h"

#include "core/messages/sent/SentItemsOnUnit.h"

#include "sent/ReportPlacement.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <functional>
#include <string>

namespace
{
using Answer = SentItemsOnUnit::Answer;

// Times calls and keeps the longest, with what it was.
class CallClock
{
public:
    void Time(const char *what, const std::function<void()> &call)
    {
        QElapsedTimer clock;
        clock.start();
        call();
        const double ms = clock.nsecsElapsed() / 1e6;
        m_totalMs += ms;
        if (ms > m_longestMs) {
            m_longestMs = ms;
            m_longest = what;
        }
    }
    double LongestMs() const { return m_longestMs; }
    const std::string &Longest() const { return m_longest; }
    double TotalMs() const { return m_totalMs; }

private:
    double m_longestMs = 0;
    double m_totalMs = 0;
    std::string m_longest;
};

QString File(int n)
{
    return QStringLiteral("261214%1.out").arg(n, 2, 10, QLatin1Char('0'));
}

// The unit's count, known before the case: the message before them was OUT.040.
constexpr int CountBefore = 40;
constexpr int ReferenceBefore = 4700;

void CutTxAnswersThenAllReports(benchmark::State &state)
{
    const int count = int(state.range(0));
    const bool echoRead = state.range(1) == 1;
    const bool namesFile = state.range(2) == 1;
    IterationTimes worst;
    std::string longest;
    int own = 0;
    int delivered = 0;
    for (auto _ : state) {
        CallClock calls;
        SentItemsOnUnit unit;
        unit.Send(File(0));
        unit.Poll({SentItemsOnUnit::TakeReport(CountBefore), SentItemsOnUnit::SentReport(CountBefore, ReferenceBefore)});
        QStringList reports;
        for (int n = 1; n <= count; ++n) {
            calls.Time("tx", [&] { unit.Send(File(n), Answer::Unknown); });
            reports << SentItemsOnUnit::TakeReport(CountBefore + n, namesFile ? File(n) : QString())
                    << SentItemsOnUnit::SentReport(CountBefore + n, ReferenceBefore + n);
        }
        calls.Time("status answer cut or lost", [&] { unit.PollLost(echoRead); });
        calls.Time("status answer with all reports", [&] { unit.Poll(reports); });
        calls.Time("start", [&] { unit.NewRun(); });
        calls.Time("status answer after the start", [&] { unit.Poll(); });
        worst.Add(calls.LongestMs());
        longest = calls.Longest();
        state.SetIterationTime(calls.TotalMs() / 1000);

        state.PauseTiming();
        own = 0;
        delivered = 0;
        for (int n = 1; n <= count; ++n) {
            const QByteArray shows = unit.Shows(File(n));
            own += shows == QByteArray::number(ReferenceBefore + n) + " Delivered";
            delivered += shows.endsWith(" Delivered");
        }
        state.ResumeTiming();
    }
    // Twelve are followed and each gets its own reports; beyond that no line may show another
    // message's report (what cannot be told apart is given up).
    if ((count <= ReportPlacement::MostOpenLines && own != count) || delivered != own) {
        state.SkipWithError("a line does not show its own reports");
        return;
    }
    worst.Report(state, "worst_call", true);
    state.counters["own_reports"] = own;
    state.counters["delivered"] = delivered;
    state.SetLabel("longest: " + longest);
}
BENCHMARK(CutTxAnswersThenAllReports)
    ->ArgNames({"messages", "echo", "named"})
    ->Args({12, 1, 0})
    ->Args({12, 0, 0})
    ->Args({14, 1, 0})
    ->Args({14, 0, 0})
    ->Args({14, 0, 1})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void FortyThousandTakenWithNoOutcome(benchmark::State &state)
{
    constexpr int Messages = 40000;
    IterationTimes worst;
    std::string longest;
    int placed = 0;
    for (auto _ : state) {
        CallClock calls;
        ReportPlacement placement;
        placed = 0;
        for (int i = 0; i < Messages; ++i) {
            const QString key = QStringLiteral("m%1.out").arg(i);
            calls.Time("tx written", [&] { placement.TxWritten(key, 21); });
            calls.Time("tx answered", [&] { placement.TxAnswered(key); });
            QList<ReportPlacement::Decision> decisions;
            calls.Time("status answer", [&] { decisions = placement.StatusAnswer({}, {SentItemsOnUnit::PlacementTakeReport(i % 999 + 1)}); });
            for (const ReportPlacement::Decision &decision : std::as_const(decisions))
                placed += decision.kind == ReportPlacement::Decision::Kind::Place && decision.key == key;
        }
        worst.Add(calls.LongestMs());
        longest = calls.Longest();
        state.SetIterationTime(calls.TotalMs() / 1000);
    }
    if (placed != Messages) {
        state.SkipWithError("a report of a take did not reach its message");
        return;
    }
    worst.Report(state, "worst_call", true);
    state.SetLabel("longest: " + longest);
}
BENCHMARK(FortyThousandTakenWithNoOutcome)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
}
