// How long the INFO/ERROR handler takes over one status-poll reply of 1 MiB of INFO records,
// as a transceiver that has stored events for a long time can send at once. The records
// take the handler's usual roads: shown to the user, quiet, moving sent messages along,
// asking for the status report. The handler runs on the UI thread, so this is how long
// the program stands still.
#include "core/link/status/CInfoRig.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr qsizetype ReplySize = 1024 * 1024;

QString File(int number)
{
    return QStringLiteral("OUT.") + QString::number(number % 1000).rightJustified(3, u'0');
}

// The lines of INFO records, round the usual codes, until the reply holds ReplySize characters.
QStringList RecordLines(const CInfoRig &rig)
{
    const qsizetype frame = rig.Reply({}).size();
    QStringList lines;
    qsizetype size = frame;
    for (int n = 0; size < ReplySize; ++n) {
        QStringList record;
        switch (n % 5) {
        case 0:
            record << QStringLiteral("INFO 82: Message queued as ") + File(n);
            break;
        case 1:
            record << QStringLiteral("INFO 81: Transmission done, File ") + File(n) << QStringLiteral("Reference number ")
                       + QString::number(40000 + n);
            break;
        case 2:
            record << QStringLiteral("INFO 393: Bulletin board received");
            break;
        case 3:
            record << QStringLiteral("INFO   80: Transmission failed.") << QStringLiteral("LES 21 Destination ")
                   << QStringLiteral("\x02") << QStringLiteral("29       File ") + File(n) << QStringLiteral("\x03");
            break;
        default:
            record << QStringLiteral("INFO 30: Logged in to LES 21");
            break;
        }
        for (const QString &line : record)
            size += line.size() + rig.le.size();
        lines << record;
    }
    return lines;
}

void ReadFloodOfInfoRecords(benchmark::State &state)
{
    CInfoRig rig;
    const QStringList lines = RecordLines(rig);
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
}
