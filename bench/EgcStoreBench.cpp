// How long the program takes to fetch and store EGC broadcasts into a fresh EGC folder until it
// holds 10,000 of them, and what one low-disk cleaning costs in a folder of 10,000. Each
// broadcast takes the program's own road: the listing and the EGC log start a fetch cycle, the
// reply to the type command stores the broadcast (file and index line forced onto the disk) and
// queues its delete command, whose reply closes the cycle. The replies go straight to the
// dispatch, as the poll loop hands them on; the time per broadcast covers the whole cycle.
#include "egc/EgcIndexLine.h"
#include "egc/EgcStore.h"

#include "core/link/engine/ListingLines.h"

#include "ScriptedFetch.h"

#include "files/FileLookup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace
{
// The transceiver numbers its files 001 to 999; each cycle lists a batch of them again, a
// minute later than the last, each file a new broadcast.
constexpr int FilesPerCycle = 500;
// Eight lines of 58 characters and CR LF: a 480-byte text, the size of a navigational warning.
constexpr int TextLines = 8;
constexpr int TextLineLength = 58;
constexpr int StoredForCleaning = 10000;

const QString LineEnd = QStringLiteral("\r\n");
const QString Prompt = QLatin1String(StatusReplyRig::Prompt);
const QString ListedDate = QStringLiteral("26-12-14");

QString FileName(int number)
{
    return QStringLiteral("EGC.") + QString::number(number).rightJustified(3, u'0');
}

QString Reply(const QString &command, const QStringList &lines)
{
    return command + LineEnd + lines.join(LineEnd) + LineEnd + Prompt;
}

QString BroadcastText(int number)
{
    QString text;
    for (int line = 1; line <= TextLines; ++line)
        text += QStringLiteral("NAVAREA warning %1, line %2: ").arg(number).arg(line).leftJustified(TextLineLength, u'.') + LineEnd;
    return text;
}

// Cycle n brings broadcasts n * FilesPerCycle + 1 and on, listed at minute n of the day.
ScriptedFetch::FetchCycle MakeFetchCycle(int n)
{
    const QString time = QStringLiteral("%1:%2").arg(n / 60, 2, 10, QLatin1Char('0')).arg(n % 60, 2, 10, QLatin1Char('0'));
    QStringList listing;
    QStringList log{QStringLiteral("LES Sv Pri Pre Date     Time  Size Seq   A B Flags File")};
    QHash<QString, QString> replies;
    for (int number = 1; number <= FilesPerCycle; ++number) {
        const QString name = FileName(number);
        const int broadcast = n * FilesPerCycle + number;
        const QString text = BroadcastText(broadcast);
        const QString size = QString::number(text.size());
        listing << ListingLines::BytesFree(QStringLiteral("EGC"), name.right(3), size, ListedDate, time);
        log << QStringLiteral("44 31 %1 0 %2 %3 %4 %5 0 0 +M %6").arg(broadcast % 4).arg(ListedDate, time, size).arg(broadcast).arg(name);
        const QString type = QStringLiteral("ty ") + name + QStringLiteral(" -b -k");
        const QString heading = name + QStringLiteral(", ") + size + QStringLiteral(" bytes");
        replies.insert(type, type + LineEnd + heading + LineEnd + LineEnd + text + Prompt);
        const QString erase = QStringLiteral("delete ") + name;
        replies.insert(erase, erase + LineEnd + Prompt);
    }
    listing << QString::number(FilesPerCycle).rightJustified(8) + QStringLiteral(" file(s)     1999000 bytes free");

    replies.insert(QStringLiteral("st -e"), Reply(QStringLiteral("st -e"), log));
    return {Reply(QStringLiteral("ls EGC.*"), listing), replies};
}

qsizetype CountIndexLines(const QString &indexPath)
{
    QFile index(indexPath);
    if (!index.open(QIODevice::ReadOnly))
        return 0;
    return index.readAll().count("\r\n");
}

QString MakeEgcFolder(StatusReplyRig &rig)
{
    const QString egcDir = rig.e.data.File(QStringLiteral("Egc"));
    QDir().mkpath(egcDir);
    rig.Root().State().Folders.EgcDir = egcDir;
    return egcDir;
}

void StoreEgcs(benchmark::State &state)
{
    const int egcCount = int(state.range(0));
    StatusReplyRig rig;
    const QString egcDir = MakeEgcFolder(rig);
    while (!rig.Engine().Queue().TakeLine().isEmpty())
        continue;
    QList<ScriptedFetch::FetchCycle> cycles;
    for (int n = 0; n < egcCount / FilesPerCycle; ++n)
        cycles.append(MakeFetchCycle(n));

    // One pass only: the folder must start empty.
    for (auto _ : state) {
        for (const ScriptedFetch::FetchCycle &cycle : cycles) {
            if (!ScriptedFetch::Answer(rig, cycle) || rig.Session().ProcessingEgcs()) {
                state.SkipWithError("the program did not ask for a broadcast or did not end its cycle");
                return;
            }
        }
    }

    const QString indexPath = MessageIndexFile::PathIn(egcDir, EgcIndexLine::Shape());
    const qsizetype indexLines = CountIndexLines(indexPath);
    const qsizetype storedFiles = QDir(egcDir).entryList({QStringLiteral("*.egc")}, QDir::Files).size();
    if (indexLines != egcCount || storedFiles != egcCount) {
        state.SkipWithError("not every broadcast was stored once");
        return;
    }
    state.SetItemsProcessed(state.iterations() * egcCount);
    state.counters["time_per_egc"] =
        benchmark::Counter(double(state.iterations() * egcCount), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["index_bytes"] = benchmark::Counter(double(QFileInfo(indexPath).size()));
}
// Storing waits for the disk, so the rates count wall-clock time.
BENCHMARK(StoreEgcs)->ArgNames({"egcs"})->Arg(10000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// One call of the low-disk cleaning in a folder of 10,000 stored broadcasts of every priority:
// it reads the index, finds the oldest routine one, rewrites the index without it and
// deletes its file. Each iteration deletes one more.
void CleanOneEgc(benchmark::State &state)
{
    StatusReplyRig rig;
    const QString egcDir = MakeEgcFolder(rig);
    QByteArray index;
    for (int i = 0; i < StoredForCleaning; ++i) {
        const QString diskFile = QStringLiteral("%1.egc").arg(i, 8, 10, QLatin1Char('0'));
        const QString when = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC).addSecs(qint64(i) * 60).toString(QStringLiteral("yyyy-MM-dd hh:mm"));
        index += QStringLiteral("EGC.%1:044:31:%2:0:%3:480:%4:+M:Yes:%5\r\n")
                     .arg(i % 1000, 3, 10, QLatin1Char('0'))
                     .arg(i % 4)
                     .arg(when)
                     .arg(i)
                     .arg(diskFile)
                     .toLatin1();
        QFile file(egcDir + u'/' + diskFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(BroadcastText(i).toLatin1()) < 0) {
            state.SkipWithError("the stored broadcasts could not be written");
            return;
        }
    }
    QFile indexFile(egcDir + QStringLiteral("/EGC.IDX"));
    if (!indexFile.open(QIODevice::WriteOnly) || indexFile.write(index) != index.size()) {
        state.SkipWithError("the index could not be written");
        return;
    }
    indexFile.close();

    EgcStore store(egcDir, rig.Root().Texts(), rig.Root().ErrorLog());
    for (auto _ : state) {
        if (!store.DiskCleanUp(3)) {
            state.SkipWithError("nothing was cleaned");
            return;
        }
    }
    if (CountIndexLines(indexFile.fileName()) != StoredForCleaning - state.iterations()) {
        state.SkipWithError("a cleaning did not delete exactly one broadcast");
        return;
    }
}
BENCHMARK(CleanOneEgc)->Iterations(50)->UseRealTime()->Unit(benchmark::kMillisecond);
}
