// How long the program takes to fetch and store received messages while one day's inbox
// fills up to 1,000 or 20,000 of them, and how large the index grows: storing a message must
// cost the same in a full inbox as in an empty one. Each message takes the
// program's own road: the listing and the In Log start a fetch cycle, the reply to the type
// command stores the message (file and index line forced onto the disk) and queues its
// delete command, whose reply closes the cycle. The replies go straight to the dispatch, as
// the poll loop hands them on; the time per message covers the whole cycle.
#include "inbox/InboxStore.h"

#include "core/messages/inbox/ListingLines.h"

#include "ScriptedFetch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace
{
// The transceiver numbers its files 001 to 999; each cycle lists a batch of them again, each
// file a new message.
constexpr int FilesPerCycle = 500;
// Ten lines of 58 characters and CR LF: a 600-byte text, the size of a longer report.
constexpr int MessageLines = 10;
constexpr int MessageLineLength = 58;

const QString LineEnd = QStringLiteral("\r\n");
const QString Prompt = QLatin1String(StatusReplyRig::Prompt);
const QString ListedDate = QStringLiteral("26-12-14");
const QString ListedTime = QStringLiteral("07:59");

QString FileName(int number)
{
    return QStringLiteral("IN.") + QString::number(number).rightJustified(3, u'0');
}

QString Reply(const QString &command, const QStringList &lines)
{
    return command + LineEnd + lines.join(LineEnd) + LineEnd + Prompt;
}

QString MessageText(int number)
{
    QString text;
    for (int line = 1; line <= MessageLines; ++line)
        text += QStringLiteral("Message %1, line %2: ").arg(number).arg(line).leftJustified(MessageLineLength, u'.') + LineEnd;
    return text;
}

// Cycle n brings messages n * FilesPerCycle + 1 and on, each with its own reference number.
ScriptedFetch::FetchCycle MakeFetchCycle(int n)
{
    QStringList listing;
    QStringList inLog{QStringLiteral("LES Sv Pri Pre Date     Time     Size      Ref   Routing  File")};
    QHash<QString, QString> replies;
    for (int number = 1; number <= FilesPerCycle; ++number) {
        const QString name = FileName(number);
        const int message = n * FilesPerCycle + number;
        const QString text = MessageText(message);
        const QString size = QString::number(text.size());
        listing << ListingLines::BytesFree(QStringLiteral("IN"), name.right(3), size, ListedDate, ListedTime);
        inLog << ListingLines::InLog(QStringLiteral("044"), 0, 0, size, QString::number(40000 + message), QString(), name);
        const QString type = QStringLiteral("ty ") + name + QStringLiteral(" -b -k");
        const QString heading = name + QStringLiteral(", ") + size + QStringLiteral(" bytes");
        replies.insert(type, type + LineEnd + heading + LineEnd + LineEnd + text + Prompt);
        const QString erase = QStringLiteral("delete ") + name;
        replies.insert(erase, erase + LineEnd + Prompt);
    }
    listing << QString::number(FilesPerCycle).rightJustified(8) + QStringLiteral(" file(s)     1999000 bytes free");

    replies.insert(QStringLiteral("st -r"), Reply(QStringLiteral("st -r"), inLog));
    return {Reply(QStringLiteral("ls IN.*"), listing), replies};
}

qsizetype CountIndexLines(const QString &indexPath)
{
    QFile index(indexPath);
    if (!index.open(QIODevice::ReadOnly))
        return 0;
    return index.readAll().count("\r\n");
}

// Units whose software is 1.3 or later list exact sizes, and each stored text is checked
// against its listed size; older units skip that check.
void StoreReceivedMessages(benchmark::State &state)
{
    const int messageCount = int(state.range(0));
    const bool exactSizes = state.range(1) != 0;
    StatusReplyRig rig;
    AppRoot &root = rig.Root();
    const QString inboxDir = rig.e.data.File(QStringLiteral("Inbox"));
    if (!QDir().mkpath(inboxDir)) {
        state.SkipWithError("the inbox folder could not be made");
        return;
    }
    root.State().Folders.InboxDir = inboxDir;
    if (exactSizes) {
        root.Configuration().SetMinicSwVersion(1, 3);
        root.Configuration().SetTcuSwVersion(1, 3);
    }
    // Whatever the first exchange left queued is sent, so each cycle finds only its own commands.
    while (!rig.Engine().Queue().TakeLine().isEmpty())
        continue;
    QList<ScriptedFetch::FetchCycle> cycles;
    for (int n = 0; n < messageCount / FilesPerCycle; ++n)
        cycles.append(MakeFetchCycle(n));

    // One pass only: the inbox must start empty.
    for (auto _ : state) {
        for (const ScriptedFetch::FetchCycle &cycle : cycles) {
            rig.Session().SetProcessingMsgs(false);
            if (!ScriptedFetch::Answer(rig, cycle)) {
                state.SkipWithError("the program did not ask for a message");
                return;
            }
        }
    }

    const QString indexPath = InboxStore(inboxDir).IndexPath();
    const qsizetype indexLines = CountIndexLines(indexPath);
    const qsizetype storedFiles = QDir(inboxDir).entryList({QStringLiteral("*.in")}, QDir::Files).size();
    if (indexLines != messageCount || storedFiles != messageCount) {
        state.SkipWithError("not every message was stored once");
        return;
    }
    state.SetItemsProcessed(state.iterations() * messageCount);
    state.counters["time_per_message"] =
        benchmark::Counter(double(state.iterations() * messageCount), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["index_bytes"] = benchmark::Counter(double(QFileInfo(indexPath).size()));
    state.counters["index_lines"] = benchmark::Counter(double(indexLines));
}
// Storing waits for the disk, so the rates count wall-clock time.
BENCHMARK(StoreReceivedMessages)
    ->ArgNames({"messages", "exact_sizes"})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({20000, 1})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
}
