#include "files/FreeDiskSpace.h"

#include "support/TempDataFolder.h"

#include <filesystem>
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

TEST(FreeDiskSpace, GivesTheFreeSpaceOfTheFileSystemThatHoldsThePath)
{
    TempDataFolder data;
    const auto expected = static_cast<double>(std::filesystem::space(data.Path().toStdString()).available) / 1024.0;
    const std::optional<qint32> folder = GetFreeDiskSpaceKB(data.Path());
    const std::optional<qint32> notYetMade = GetFreeDiskSpaceKB(data.File(QStringLiteral("EGC/2024")));
    ASSERT_TRUE(folder.has_value());
    ASSERT_TRUE(notYetMade.has_value());
    // Other programs write meanwhile; a few megabytes either way is the same answer.
    const double slack = 64.0 * 1024.0;
    EXPECT_NEAR(*folder, std::min(expected, double(std::numeric_limits<qint32>::max())), slack);
    EXPECT_NEAR(*notYetMade, *folder, slack);
}

TEST(FreeDiskSpace, IsUnknownForAPathThatNamesNoFileSystem)
{
    EXPECT_EQ(GetFreeDiskSpaceKB(QStringLiteral("EGC")), std::nullopt);
    EXPECT_EQ(GetFreeDiskSpaceKB(QStringLiteral("./Inbox/x")), std::nullopt);
    EXPECT_EQ(GetFreeDiskSpaceKB(QString()), std::nullopt);
}
