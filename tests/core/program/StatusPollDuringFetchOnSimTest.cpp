// A ship back in coverage with a long backlog: hundreds of messages or EGCs wait on the
// transceiver. While they are fetched the status poll keeps its rhythm, since it is how the
// transceiver tells of distress acknowledgements, alarms and failed transmissions.
//
// The status period is counted in commands, not timed: the poll is due again each time the
// transceiver has received another Period command lines.
#include "files/FileLookup.h"
#include "inbox/InboxStore.h"

#include "core/link/engine/EngineOnSim.h"
#include "support/FileBytes.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{
constexpr int Backlog = 300;
constexpr int Period = 40;
// After its period the poll waits at most for what the fetch and the burst before it queued.
constexpr int MostLate = 15;
const QDateTime Received(QDate(2026, 12, 13), QTime(9, 41), Qt::UTC);

struct Kind
{
    const char *name;
    const char *prefix;
    void (*add)(TransceiverSim &sim, int i);
    QString (*index)(AppRoot &root);
    // An aeronautical 6410 A/B types EGCs with " -b" alone, and the program does not go by
    // their sizes: each one ends where the unit echoes the next line.
    bool model6 = false;
};

void AddMessage(TransceiverSim &sim, int i)
{
    ReceivedMessage m;
    m.les = 44;
    m.reference = 1000 + i;
    m.content = "Message " + QByteArray::number(i) + "\r\n";
    m.received = Received;
    sim.Unit().AddReceivedMessage(m);
}

void AddEgc(TransceiverSim &sim, int i)
{
    EgcBroadcast egc;
    egc.priority = 0;
    egc.sequence = 1000 + i;
    egc.content = "Navarea warning " + QByteArray::number(i) + "\r\n";
    egc.received = Received;
    sim.Unit().AddEgc(egc);
}

QString InboxIndex(AppRoot &root)
{
    return InboxStore(root.State().Folders.InboxDir).IndexPath();
}

QString EgcIndex(AppRoot &root)
{
    return FileLookup::ResolveIgnoringCase(root.State().Folders.EgcDir, QStringLiteral("egc.idx"));
}

void PrintTo(const Kind &kind, std::ostream *os)
{
    *os << kind.name;
}

const Kind Kinds[] = {{"messages", "IN", AddMessage, InboxIndex},
                      {"EGCs", "EGC", AddEgc, EgcIndex},
                      {"EGCsOfAModel6Unit", "EGC", AddEgc, EgcIndex, true}};

class StatusPollDuringFetch : public testing::TestWithParam<Kind>
{
};
}

TEST_P(StatusPollDuringFetch, KeepsItsPeriodWhileABacklogIsFetched)
{
    const Kind kind = GetParam();
    const QByteArray prefix = QByteArray(kind.prefix) + '.';
    EngineOnSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    rig.handlers.StopWatching();
    ASSERT_TRUE(rig.Settle());
    if (kind.model6) {
        rig.sim.Unit().Identity().model = "6410";
        rig.sim.Unit().Identity().softwareTitle = "Inmarsat-C Software";
        rig.sim.Unit().Identity().terminalClass = "Aeronautical (Aero)";
        rig.Engine().Status().tick();
        ASSERT_TRUE(rig.Settle());
        ASSERT_EQ(rig.Engine().Session().ProductModel(), 6);
    }
    for (int i = 0; i < Backlog; ++i)
        kind.add(rig.sim, i);
    rig.sim.ClearCommandLog();

    CommandEngine &engine = rig.Engine();
    engine.Status().tick();
    qsizetype due = Period;
    const auto fetched = [&] {
        if (rig.sim.CommandLog().size() >= due) {
            engine.Status().tick();
            due += Period;
        }
        return rig.sim.Unit().Files().Matching(prefix + '*').isEmpty() && engine.Queue().Text().isEmpty()
            && engine.Poll().CurrentState() == PollLoop::State::Idle;
    };
    // The poll loop ticks whenever the event loop has nothing else to do.
    QEventLoop loop;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
        engine.Poll().tick();
        if (fetched())
            loop.quit();
    });
    QTimer::singleShot(300000, &loop, &QEventLoop::quit);
    ticker.start(0);
    loop.exec();
    ASSERT_TRUE(fetched());

    const QList<ReceivedLine> received = rig.sim.CommandLog();
    QList<qsizetype> polls;
    for (qsizetype i = 0; i < received.size(); ++i)
        if (received[i].text == "st -l")
            polls.append(i);
    ASSERT_GE(polls.size(), 2);
    EXPECT_LT(polls.first(), MostLate);
    for (qsizetype i = 1; i < polls.size(); ++i)
        EXPECT_LE(polls[i] - polls[i - 1], Period + MostLate) << "commands between status polls " << i - 1 << " and " << i;
    EXPECT_GE(polls.size(), received.size() / Period) << "one status poll per period";

    // Each file typed once and deleted once, the delete after the type; every one stored.
    const QStringList index = QString::fromLatin1(FileBytes(kind.index(*rig.t.root))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(index.size(), Backlog);
    for (int n = 1; n <= Backlog; ++n) {
        const QByteArray file = prefix + QByteArray::number(n).rightJustified(3, '0');
        EXPECT_EQ(rig.sim.Unit().TypeCount(file), 1) << file.constData();
        const auto isDelete = [&](const ReceivedLine &line) { return line.text == "delete " + file; };
        EXPECT_EQ(std::count_if(received.cbegin(), received.cend(), isDelete), 1) << file.constData();
        const auto typed = std::find_if(received.cbegin(), received.cend(),
                                        [&](const ReceivedLine &line) { return line.text.startsWith("ty " + file); });
        EXPECT_LT(typed, std::find_if(received.cbegin(), received.cend(), isDelete)) << file.constData();
    }
}

INSTANTIATE_TEST_SUITE_P(Backlogs, StatusPollDuringFetch, testing::ValuesIn(Kinds),
                         [](const testing::TestParamInfo<Kind> &info) { return std::string(info.param.name); });
