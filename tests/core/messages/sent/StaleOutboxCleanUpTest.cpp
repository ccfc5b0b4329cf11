/*
 * Checks the clean-ups that mark sent-items lines which can no longer move on: at program start,
 * at closing and after a restart of the transceiver. The first test runs each clean-up on a fresh
 * folder whose index holds a line for each state, and compares the returned count and the whole
 * index, byte for byte, with what is expected. The other two cover an index with nothing stale,
 * and a taken message followed across two program starts. Acceptance of a "tx" is noted through
 * the store before a clean-up runs, because the index line alone does not show it.
 */
#include "SentItemsFolder.h"

#include "sent/StaleOutboxCleanUp.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace
{
struct Status
{
    const char *refNo;
    const char *status;
};

// One line for each state a line can be in, with its Ref.No. The last one waits too, but the
// transceiver took its "tx" (TakenLine).
const Status Before[] = {{"<None>", "Initiated"}, {"OUT.001", "Initiated"}, {"OUT.002", "Sending"}, {"-", "Sending"},
                         {"4711", "ConfReq"},     {"4712", "Delivered"},    {"4713", "Conf.Ok"},    {"OUT.003", "Failed"},
                         {"<None>", "PC Cleared"}, {"<None>", "Initiated"}, {"<None>", "Initiated"}};
// Must stay the index of the last entry of Before. IndexWith names line i by 10 + i, so index 10
// gives 26121420.out, the name in TakenFile; adding or moving entries means changing both
// constants.
constexpr int TakenLine = 10;
const QString TakenFile = QStringLiteral("26121420.out");

// Builds the index from Before with only the statuses replaced by statusOf. The same function
// makes the input and the expected result, so file names and Ref.Nos. must come through a clean-up
// unchanged.
QByteArray IndexWith(const std::function<const char *(int index, const Status &)> &statusOf)
{
    QList<OutboxIndexLine> lines;
    for (int i = 0; i < int(std::size(Before)); ++i)
        lines.append(SentLine(QStringLiteral("261214%1.out").arg(10 + i), "021", QLatin1String(Before[i].refNo),
                              QLatin1String(statusOf(i, Before[i]))));
    return IndexOf(lines);
}
}

TEST(StaleOutboxCleanUp, EachCleanUpMarksOnlyTheLinesThatCanNoLongerMoveOn)
{
    const struct
    {
        const char *what;
        std::function<int(cOutBox &)> cleanUp;
        // The number the clean-up must return, which is also how many lines after gives a new
        // status.
        int count;
        std::function<const char *(int, const Status &)> after;
    } cases[] = {
        // The taken one too: its own reports still reach it, but nothing waits for it.
        {"start of the program: every message still waiting for its first report", [](cOutBox &o) { return ClearStaleOutboxPc(o); }, 3,
         [](int i, const Status &s) { return i == 0 || i == 9 || i == TakenLine ? "PC Cleared" : s.status; }},
        {"closing: counted, then the same messages marked",
         [](cOutBox &o) {
             const int unsent = CountUnsentMessages(o);
             MarkUnsentMessagesPcCleared(o);
             return unsent;
         },
         2,
         [](int i, const Status &s) { return i == 0 || i == 9 ? "PC Cleared" : s.status; }},
        {"restart of the transceiver: what it held in transmission, not what it delivered or never got",
         [](cOutBox &o) { return ClearStaleOutboxMes(o); }, 3,
         [](int i, const Status &s) { return i == 2 || i == 3 || i == TakenLine ? "MES Cleared" : s.status; }},
        {"restart of the transceiver after a report may have gone unread: the waiting line goes all the same",
         [](cOutBox &o) {
             o.ReportsMayBeLost();
             return ClearStaleOutboxMes(o);
         },
         3, [](int i, const Status &s) { return i == 2 || i == 3 || i == TakenLine ? "MES Cleared" : s.status; }},
        {"closing's count changes nothing", [](cOutBox &o) { return CountUnsentMessages(o); }, 2,
         [](int, const Status &s) { return s.status; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SentItemsFolder f;
        ASSERT_TRUE(f.WriteIndex(IndexWith([](int, const Status &s) { return s.status; })));
        ASSERT_FALSE(f.Store().MarkTransmitAccepted(TakenFile).has_value());
        EXPECT_EQ(c.cleanUp(f.Store()), c.count);
        EXPECT_EQ(f.IndexBytes(), IndexWith(c.after));
    }
}

TEST(StaleOutboxCleanUp, WithNothingStaleTheIndexIsNotTouched)
{
    SentItemsFolder f;
    // The line ends are turned into bare "\n" on purpose: the store writes "\r\n", so even a
    // rewrite with the same content would show in the final comparison.
    const QByteArray index = IndexOf({SentLine("26121401.out", "021", "4711", "Delivered")}).replace("\r\n", "\n");
    ASSERT_TRUE(f.WriteIndex(index));
    EXPECT_EQ(ClearStaleOutboxPc(f.Store()), 0);
    EXPECT_EQ(ClearStaleOutboxMes(f.Store()), 0);
    EXPECT_EQ(CountUnsentMessages(f.Store()), 0);
    EXPECT_EQ(f.IndexBytes(), index);
}

// A taken line is let go ("PC Cleared") at the next start, and its report of a take still
// reaches it at a later start; one reported taken goes on "Sending" across the starts. The names
// of lines that may still be reported on stay noted beside the index.
TEST(StaleOutboxCleanUp, ATakenLineIsLetGoAtTheStartAndItsReportStillReachesIt)
{
    SentItemsFolder f;
    ASSERT_TRUE(f.WriteIndex(IndexOf({SentLine("26121401.out"), SentLine("26121402.out")})));
    // The second message goes out first and is reported taken before the first is sent. The report
    // names no file, so this order is what ties OUT.001 to 26121402.out.
    ASSERT_FALSE(f.Store().MarkTransmitWritten(QStringLiteral("26121402.out")).has_value());
    ASSERT_FALSE(f.Store().MarkTransmitAccepted(QStringLiteral("26121402.out")).has_value());
    f.t.root->Deliveries().HandleInfo82(QStringLiteral("INFO 82: Message queued as OUT.001"));
    ASSERT_FALSE(f.Store().MarkTransmitWritten(QStringLiteral("26121401.out")).has_value());
    ASSERT_FALSE(f.Store().MarkTransmitAccepted(QStringLiteral("26121401.out")).has_value());
    const QByteArray taken = IndexOf({SentLine("26121401.out"), SentLine("26121402.out", "021", "OUT.001", "Sending")});
    ASSERT_EQ(f.IndexBytes(), taken);
    const QString names = f.folder + QStringLiteral("/OUT.TXOK");
    // The names stand in the order the messages went out, not in index order.
    EXPECT_EQ(FileBytes(names), "26121402.out\r\n26121401.out\r\n");

    const QByteArray letGo = IndexOf({SentLine("26121401.out", "021", "<None>", "PC Cleared"), SentLine("26121402.out", "021", "OUT.001", "Sending")});
    for (int start = 0; start < 2; ++start) {
        // The program started again on the same folder.
        TestRoot again(f.data.Path());
        again.root->State().Folders.OutboxDir = f.folder;
        cOutBox &store = again.root->SentItems();
        // The first start marks 26121401.out; the second finds it already "PC Cleared" and has
        // nothing left to mark.
        EXPECT_EQ(ClearStaleOutboxPc(store), start == 0 ? 1 : 0);
        EXPECT_EQ(FileBytes(names), "26121402.out\r\n26121401.out\r\n");
        EXPECT_EQ(f.IndexBytes(), letGo);
        if (start == 1) {
            // This report names no file either. 26121402.out already has OUT.001, so the report
            // goes to 26121401.out, which moves from "PC Cleared" to "Sending" although two starts
            // lie between its "tx" and the report.
            again.root->Deliveries().HandleInfo82(QStringLiteral("INFO 82: Message queued as OUT.002"));
            EXPECT_EQ(f.IndexBytes(), IndexOf({SentLine("26121401.out", "021", "OUT.002", "Sending"),
                                               SentLine("26121402.out", "021", "OUT.001", "Sending")}))
                << f.IndexBytes().constData();
        }
    }
}
