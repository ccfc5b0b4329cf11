/*
 * Checks the names given to new files: the date as yymmdd, a counter of at least two digits, and
 * the extension. A manual clock sets the day, and files laid in a temporary folder take up
 * counters. The object under test keeps its counter between calls, so the order of the calls in a
 * test matters; a newly made one searches the day from 01.
 */
#include "files/DatedFileName.h"

#include "system/Clock.h"

#include "support/FileBytes.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace
{
struct DatedNames : ::testing::Test
{
    TempDataFolder folder;
    // One minute before midnight, so that 60 seconds are enough to change the day. The clock
    // stands before the member built from it, as members are initialised in the order of
    // declaration.
    ManualClock clock{QDateTime(QDate(2026, 12, 14), QTime(23, 59))};

    // Numbers are padded to two digits, 1 giving 26121401.in.
    void Occupy(int first, int last)
    {
        for (int n = first; n <= last; ++n)
            WriteFileBytes(folder.File(QStringLiteral("261214%1.in").arg(n, 2, 10, QChar(u'0'))), "x");
    }
    QString Next(const QString &extension = QStringLiteral("in"))
    {
        return names.MakeDatedFileName(folder.Path(), extension);
    }
    DatedFileName names{clock};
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
    Occupy(1, 99);
    // The counter grows to 100 instead of wrapping, which makes the name one digit longer.
    EXPECT_EQ(Next(), QStringLiteral("261214100.in"));
}

TEST_F(DatedNames, ANewDayStartsAgainAndAFolderOfThatNameCounts)
{
    Occupy(1, 1);
    clock.AdvanceSecs(60);
    EXPECT_EQ(Next(), QStringLiteral("26121501.in"));
    // A folder blocks the name just as a file does, so the new object below passes over 01.
    ASSERT_TRUE(QDir(folder.Path()).mkdir(QStringLiteral("26121501.in")));
    EXPECT_EQ(DatedFileName(clock).MakeDatedFileName(folder.Path(), QStringLiteral("in")), QStringLiteral("26121502.in"));
}

// The counter stays on a name until a file bears it: a name whose file was never written (its
// store failed) is given again, and the names before the counter are not looked at again.
TEST_F(DatedNames, ANameWhoseFileWasNeverWrittenIsGivenAgain)
{
    EXPECT_EQ(Next(), QStringLiteral("26121401.in"));
    EXPECT_EQ(Next(), QStringLiteral("26121401.in")) << "the first store failed";
    Occupy(1, 1);
    EXPECT_EQ(Next(), QStringLiteral("26121402.in"));
    Occupy(2, 2);
    // Frees 01 behind the counter; the same object still goes on to 03, and only a new one gives
    // 01 again.
    QFile::remove(folder.File(QStringLiteral("26121401.in")));
    EXPECT_EQ(Next(), QStringLiteral("26121403.in"));
    EXPECT_EQ(Next(QStringLiteral("IN")), QStringLiteral("26121403.IN")) << "one counter for every spelling of the extension";
    EXPECT_EQ(DatedFileName(clock).MakeDatedFileName(folder.Path(), QStringLiteral("in")), QStringLiteral("26121401.in"))
        << "after a restart the first free name of the day";
}
