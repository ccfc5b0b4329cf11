/*
 * Checks the file name proposed for a new file: date as yymmdd, then a counter from 01, then the
 * extension. The fixture offers an empty folder and a clock that the tests move, and the names
 * already in that folder decide which counter is free.
 */
#include "inbox/DatedFileName.h"

#include "system/Clock.h"

#include "support/FileBytes.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace
{
struct DatedNames : ::testing::Test
{
    TempDataFolder folder;
    // One minute before midnight, so that 60 seconds are enough to reach the next day.
    ManualClock clock{QDateTime(QDate(2026, 12, 14), QTime(23, 59))};

    // Fills the counters first to last, padded to two digits as the proposed names are: 1 gives
    // '26121401.in'.
    void Occupy(int first, int last)
    {
        for (int n = first; n <= last; ++n)
            WriteFileBytes(folder.File(QStringLiteral("261214%1.in").arg(n, 2, 10, QChar(u'0'))), "x");
    }
    QString Next(const QString &extension = QStringLiteral("in"))
    {
        return DatedFileName::MakeDatedFileName(folder.Path(), extension, clock);
    }
};
}

TEST_F(DatedNames, TakesTheFirstFreeCounterOfTheDay)
{
    EXPECT_EQ(Next(), QStringLiteral("26121401.in"));
    Occupy(1, 2);
    EXPECT_EQ(Next(), QStringLiteral("26121403.in"));
    EXPECT_EQ(Next(QStringLiteral("egc")), QStringLiteral("26121401.egc")) << "each extension counts on its own";
    EXPECT_TRUE(QDir(folder.Path()).entryList({QStringLiteral("26121403*")}).isEmpty()) << "the file is not created";
}

TEST_F(DatedNames, ANameTakenInOtherLettersCounts)
{
    WriteFileBytes(folder.File(QStringLiteral("26121401.IN")), "x");
    WriteFileBytes(folder.File(QStringLiteral("26121402.In")), "x");
    EXPECT_EQ(Next(), QStringLiteral("26121403.in"));
}

TEST_F(DatedNames, GoesOnWithThreeDigitsAfter99)
{
    // The counter grows to 100 instead of starting over or failing.
    Occupy(1, 99);
    EXPECT_EQ(Next(), QStringLiteral("261214100.in"));
}

TEST_F(DatedNames, ANewDayStartsAgainAndAFolderOfThatNameCounts)
{
    Occupy(1, 1);
    clock.AdvanceSecs(60);
    EXPECT_EQ(Next(), QStringLiteral("26121501.in"));
    // A folder blocks the name as a file does, so the counter goes on to 02.
    ASSERT_TRUE(QDir(folder.Path()).mkdir(QStringLiteral("26121501.in")));
    EXPECT_EQ(Next(), QStringLiteral("26121502.in"));
}
