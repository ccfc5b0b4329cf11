#include "files/FreeDiskSpace.h"

#include "support/TempDataFolder.h"

#include <gtest/gtest.h>
#include <limits>

TEST(FreeDiskSpace, RoundsKilobytesHalfAwayFromZeroAndCapsAt32Bits)
{
    const struct
    {
        qint64 bytes;
        qint32 kilobytes;
    } cases[] = {
        {0, 0},
        {511, 0},
        {512, 1},
        {1535, 1},
        {1536, 2},
        {qint64(1024) * std::numeric_limits<qint32>::max() - 1024, std::numeric_limits<qint32>::max() - 1},
        {qint64(1024) * std::numeric_limits<qint32>::max(), std::numeric_limits<qint32>::max()},
        {std::numeric_limits<qint64>::max(), std::numeric_limits<qint32>::max()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(KilobytesFromBytes(c.bytes), c.kilobytes) << c.bytes;
}

TEST(FreeDiskSpace, AsksTheFileSystemThatHoldsThePathOrItsNearestExistingFolder)
{
    // The kernel's own file systems never have room, so their answer is known: 0.
    EXPECT_EQ(GetFreeDiskSpaceKB(QStringLiteral("/proc")), 0);
    EXPECT_EQ(GetFreeDiskSpaceKB(QStringLiteral("/proc/self/status")), 0);
    // A folder not made yet is asked of its nearest existing folder, not of the one above.
    EXPECT_EQ(GetFreeDiskSpaceKB(QStringLiteral("/proc/EGC/2024")), 0);
    TempDataFolder data;
    EXPECT_TRUE(GetFreeDiskSpaceKB(data.File(QStringLiteral("EGC/2024"))).has_value());
}

TEST(FreeDiskSpace, IsUnknownForAPathThatNamesNoFileSystem)
{
    EXPECT_EQ(GetFreeDiskSpaceKB(QStringLiteral("EGC")), std::nullopt);
    EXPECT_EQ(GetFreeDiskSpaceKB(QStringLiteral("./Inbox/x")), std::nullopt);
    EXPECT_EQ(GetFreeDiskSpaceKB(QString()), std::nullopt);
}
