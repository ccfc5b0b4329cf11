#include "inbox/InboxIndexLine.h"
#include "inbox/InboxStore.h"

#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace
{
InboxIndexLine ALine(const QString &diskFile)
{
    InboxIndexLine line;
    line.TransceiverFile = QStringLiteral("IN.007");
    line.Les = QStringLiteral("044");
    line.FileDate = QDateTime(QDate(2026, 12, 13), QTime(9, 41), Qt::UTC);
    line.Size = 980;
    line.Reference = QStringLiteral("51");
    line.DiskFile = diskFile;
    return line;
}

struct Inbox : ::testing::Test
{
    TempDataFolder folder;
    InboxStore store{folder.Path()};

    QStringList Files() const { return QDir(folder.Path()).entryList(QDir::Files, QDir::Name); }
};
}

TEST(InboxIndexLineText, JoinsTheFieldsWithColonsAndNoBlanks)
{
    EXPECT_EQ(ALine(QStringLiteral("26121301.in")).Text(), QStringLiteral("IN.007:044:0:0:26-12-13 09:41:980:51::No:26121301.in"));
    InboxIndexLine distress = ALine(QStringLiteral("26121302.in"));
    distress.Priority = 3;
    distress.Presentation = 7;
    distress.Routing = QStringLiteral("MAIL");
    distress.Size = 40000;
    EXPECT_EQ(distress.Text(), QStringLiteral("IN.007:044:3:7:26-12-13 09:41:40000:51:MAIL:No:26121302.in"));
}

TEST_F(Inbox, WritesTheMessageBytesAndAppendsItsIndexLine)
{
    const QByteArray message("Position 55N 012E\r\nCaf\xe9 \xff\r\n");
    ASSERT_FALSE(store.Store(QStringLiteral("26121301.in"), message, ALine(QStringLiteral("26121301.in")).Text()));
    ASSERT_FALSE(store.Store(QStringLiteral("26121302.in"), "second", ALine(QStringLiteral("26121302.in")).Text()));

    EXPECT_EQ(FileBytes(folder.File(QStringLiteral("26121301.in"))), message);
    EXPECT_EQ(FileBytes(folder.File(QStringLiteral("in.idx"))),
              "IN.007:044:0:0:26-12-13 09:41:980:51::No:26121301.in\r\n"
              "IN.007:044:0:0:26-12-13 09:41:980:51::No:26121302.in\r\n");
}

TEST_F(Inbox, KeepsTheIndexUnderTheSpellingItHasOnDisk)
{
    ASSERT_TRUE(WriteFileBytes(folder.File(QStringLiteral("IN.IDX")), "IN.001:102:0:0:26-12-01 10:00:5:1::Yes:26120101.in\r\n"));
    ASSERT_FALSE(store.Store(QStringLiteral("26121301.in"), "x", QStringLiteral("new line")));
    EXPECT_EQ(Files(), (QStringList{QStringLiteral("26121301.in"), QStringLiteral("IN.IDX")}));
    EXPECT_EQ(FileBytes(folder.File(QStringLiteral("IN.IDX"))), "IN.001:102:0:0:26-12-01 10:00:5:1::Yes:26120101.in\r\nnew line\r\n");
}

TEST_F(Inbox, ClosesALineThatAnEarlierCrashCutShort)
{
    ASSERT_TRUE(WriteFileBytes(folder.File(QStringLiteral("in.idx")), "IN.001:102:0:0:26-12-01 10:00:5:1::Yes:261201"));
    ASSERT_FALSE(store.Store(QStringLiteral("26121301.in"), "x", QStringLiteral("whole line")));
    EXPECT_EQ(FileBytes(folder.File(QStringLiteral("in.idx"))), "IN.001:102:0:0:26-12-01 10:00:5:1::Yes:261201\r\nwhole line\r\n");
}

TEST_F(Inbox, AFullDiskLeavesNoTraceOfTheMessage)
{
    const QByteArray index("IN.001:102:0:0:26-12-01 10:00:5:1::Yes:26120101.in\r\n");
    ASSERT_TRUE(WriteFileBytes(folder.File(QStringLiteral("in.idx")), index));
    {
        // Room for the message file, none for a longer index.
        FileSizeLimit limit(index.size());
        const auto error = store.Store(QStringLiteral("26121301.in"), "short", ALine(QStringLiteral("26121301.in")).Text());
        ASSERT_TRUE(error);
        EXPECT_TRUE(error->IsDiskFull());
    }
    EXPECT_EQ(FileBytes(folder.File(QStringLiteral("in.idx"))), index);
    EXPECT_EQ(Files(), QStringList{QStringLiteral("in.idx")}) << "the message file is taken back";

    {
        FileSizeLimit limit(4);
        const auto error = store.Store(QStringLiteral("26121301.in"), "a message longer than four bytes", QStringLiteral("line"));
        ASSERT_TRUE(error);
        EXPECT_TRUE(error->IsDiskFull());
    }
    EXPECT_EQ(FileBytes(folder.File(QStringLiteral("in.idx"))), index);
    EXPECT_EQ(Files(), QStringList{QStringLiteral("in.idx")});
}

TEST(InboxStoreFolder, AnInboxThatCannotBeReachedGivesPathNotFound)
{
    TempDataFolder folder;
    ASSERT_TRUE(WriteFileBytes(folder.File(QStringLiteral("Inbox")), "a file where the folder should be"));
    InboxStore store(folder.File(QStringLiteral("Inbox")));
    const auto error = store.Store(QStringLiteral("26121301.in"), "x", QStringLiteral("line"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->number, RuntimeError::PathNotFound);
}
