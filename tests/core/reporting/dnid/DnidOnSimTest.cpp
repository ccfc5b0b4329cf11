// The DNID table against the simulated transceiver: the listing that opens the DNID window,
// the switch commands of its OK, and the store's reading of the listing.
#include "dnid/DnidLists.h"

#include "core/reporting/DnidListingFixture.h"
#include "core/reporting/ReportingOnSim.h"


#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
// The rig tests drive DnidLists from outside and judge it by what it leaves behind: the texts the
// transceiver received, the count of ShowDnidWindow signals, the wait window, the stored table and
// the queued messages. A scripted or failing "st -d" reply must be set before RequestDnidList(),
// and Settle() then carries the exchange to its end. The last test leaves the rig out and hands
// text straight to cDnid, so that line ends and line lengths can be varied one at a time.
struct DnidOnSim : ReportingOnSim
{
    DnidLists &Dnids() { return t.root->Dnids(); }
};

// Rows one and three are on and row two is off, so one set of wanted states can cover a
// switch-off, a switch-on and an unchanged row.
const QList<QByteArray> ThreeDnids = {DnidLine("Fleet & Co", 1, "004", "12345", "007"),
                                      DnidLine("Weather", 0, "101", "77", "012"),
                                      DnidLine("Owners", 1, "305", "123", "001")};
}

TEST(DnidOnSim, TheListingOpensTheDnidWindowWithItsRecords)
{
    DnidOnSim rig;
    ASSERT_TRUE(rig.settled);
    rig.sim.SetCannedReply("st -d", DnidListing(ThreeDnids));
    QSignalSpy shown(&rig.Dnids(), &DnidLists::ShowDnidWindow);

    rig.Dnids().RequestDnidList();
    // This has to come before Settle(): the reply closes the wait window again.
    EXPECT_TRUE(rig.Waits().WaitFormShown());
    ASSERT_TRUE(rig.Settle());

    EXPECT_EQ(rig.ReceivedTexts(), QList<QByteArray>{"st -d"});
    EXPECT_EQ(shown.count(), 1);
    EXPECT_FALSE(rig.Waits().WaitFormShown());
    const QList<DnidRecord> records = rig.Dnids().Dnids().DnidList();
    ASSERT_EQ(records.size(), 3);
    // Numbers lose their leading zeros on the way in: LES "004" is stored as 4 and member "007" as
    // 7.
    EXPECT_EQ(records[0], (DnidRecord{"Fleet & Co", 4, 12345, 7, 0, 1, 0, 1}));
    EXPECT_EQ(records[1].Enabled, 0);
    EXPECT_EQ(records[2].Dnid, 123);
    // The raw listing is kept in the error log, from "Name" through the closing count.
    QFile log(rig.data.File(QStringLiteral("ErrorLog.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray logged = log.readAll();
    EXPECT_TRUE(logged.startsWith("Name ")) << logged.left(40).toStdString();
    EXPECT_TRUE(logged.endsWith("3 DNID(s) stored\r\n"));
}

TEST(DnidOnSim, OkSendsOneSwitchPerChangedRowAndNothingWithoutALink)
{
    DnidOnSim rig;
    ASSERT_TRUE(rig.settled);
    rig.sim.SetCannedReply("st -d", DnidListing(ThreeDnids));
    rig.Dnids().RequestDnidList();
    ASSERT_TRUE(rig.Settle());
    rig.sim.ClearCommandLog();
    const QList<DnidRecord> shown = rig.Dnids().Dnids().DnidList();

    // The flags are the wanted states in row order. Against the shown 1, 0, 1 they turn 12345 off
    // ("D4,..."), turn 77 on ("E101,...") and leave 123 as it is, hence two commands for three
    // rows.
    EXPECT_TRUE(rig.Dnids().SendChanges(shown, {false, true, true}));
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(rig.ReceivedTexts(), (QList<QByteArray>{"st -d D4,12345,7,0", "st -d E101,77,12,0"}));

    rig.sim.ClearCommandLog();
    rig.Engine().Session().SetMesConnected(false);
    // All false would change two of the rows, so the empty queue comes from the missing link and
    // not from a lack of changes.
    EXPECT_FALSE(rig.Dnids().SendChanges(shown, {false, false, false}));
    EXPECT_TRUE(rig.Engine().Queue().Text().isEmpty());
}

TEST(DnidOnSim, WithoutALinkTheWindowOpensAtOnceWithTheTableStoredLast)
{
    DnidOnSim rig;
    ASSERT_TRUE(rig.settled);
    rig.Engine().Session().SetMesConnected(false);
    QSignalSpy shown(&rig.Dnids(), &DnidLists::ShowDnidWindow);
    rig.Dnids().RequestDnidList();
    // There is no Settle() before this check: without a link the signal must come within
    // RequestDnidList() itself.
    EXPECT_EQ(shown.count(), 1);
    EXPECT_FALSE(rig.Waits().WaitFormShown());
    EXPECT_TRUE(rig.Engine().Queue().Text().isEmpty());
    // No listing was read in this run, so the window opens on an empty table.
    EXPECT_FALSE(rig.Dnids().Dnids().HasDnids());
}

TEST(DnidOnSim, AnErrorReplyClosesTheWaitWindowAndIsReportedOnce)
{
    DnidOnSim rig;
    ASSERT_TRUE(rig.settled);
    rig.sim.FailCommand("st -d", 100, "Parameter error");
    QSignalSpy shown(&rig.Dnids(), &DnidLists::ShowDnidWindow);
    rig.Dnids().RequestDnidList();
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(rig.Queued(), QStringList{"ERROR 100: Parameter error"});
    EXPECT_FALSE(rig.Waits().WaitFormShown());
    EXPECT_EQ(shown.count(), 0);
}

TEST(cDnid, SaveDataReadsLinesOfFiftyEightCharactersAfterTheHeader)
{
    const QString good = QString::fromLatin1(DnidLine("A", 1, "004", "12345", "007"));
    const struct
    {
        const char *name;
        QString listing;
        QString lineEnd;
        // The number of rows read, which need not agree with the closing count: the first case
        // states 1 and yields 2. A line of the wrong length ends the reading, so the good line
        // after the 57-character one is lost too.
        int count;
    } cases[] = {
        {"CR CR LF", "Name Rd\r\r\n" + good + "\r\r\n" + good + "\r\r\n1 DNID(s) stored", "\r\r\n", 2},
        {"header in capitals", "Name RD\r\n" + good + "\r\n1 DNID(s) stored", "\r\n", 1},
        {"no header", good + "\r\n" + good + "\r\n", "\r\n", 0},
        {"57 characters end the table", "Name Rd\r\n" + good + "\r\n" + good.chopped(1) + "\r\n" + good + "\r\n",
         "\r\n", 1},
        {"59 characters end the table", "Name Rd\r\n" + good + " \r\n" + good + "\r\n", "\r\n", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        cDnid dnids;
        dnids.SaveData(c.listing, c.lineEnd);
        EXPECT_EQ(dnids.DnidCount(), c.count);
        EXPECT_EQ(dnids.HasDnids(), c.count > 0);
    }
}
