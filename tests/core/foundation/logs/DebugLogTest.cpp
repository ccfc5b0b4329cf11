/*
 * Checks a log that stamps each line, keeps the newest in memory for a window and copies them to a
 * file only if the user has made one. A line goes in through AddLine and comes out in the signal,
 * in Text and, where the file exists, on disk. Time comes from a ManualClock, so the stamps and
 * the interval between two looks at the folder are exact and no test has to wait.
 */
#include "l10n/Localisation.h"
#include "logs/DebugLog.h"
#include "system/Clock.h"

#include "support/FileBytes.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(DebugLog, KeepsTheLinesForTheWindowAndCreatesNoFile)
{
    TempDataFolder data;
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(9, 5, 7)));
    const Localisation texts{Localisation::BuiltInTables()};
    DebugLog log(data.Path(), clock, texts);
    QSignalSpy added(&log, &DebugLog::LineAdded);

    log.AddLine(QStringLiteral("Listening on 127.0.0.1:80"));
    clock.AdvanceSecs(1);
    log.AddLine(QStringLiteral("GET /TXMESSAGE"));

    EXPECT_EQ(log.Text(), QStringLiteral("2024-03-01 09:05:07  Listening on 127.0.0.1:80\r\n"
                                         "2024-03-01 09:05:08  GET /TXMESSAGE\r\n"));
    ASSERT_EQ(added.count(), 2);
    // The signal carries the line without the CR LF that Text puts after it.
    EXPECT_EQ(added.at(1).at(0).toString(), QStringLiteral("2024-03-01 09:05:08  GET /TXMESSAGE"));
    EXPECT_TRUE(QDir(data.Path()).isEmpty());
}

// Each line carries the clock's second as it is at that line, whatever the clock did since
// the line before: moved on within the second, to the next, or set to another day.
TEST(DebugLog, EachLineCarriesTheClocksSecondAtThatLine)
{
    TempDataFolder data;
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(9, 5, 7)));
    const Localisation texts{Localisation::BuiltInTables()};
    DebugLog log(data.Path(), clock, texts);
    // Milliseconds are cut off, not rounded, so 9:05:07.999 is still 07. The fourth case keeps the
    // time of day and changes only the date, the fifth goes back in time, and the last is in UTC
    // and is shown by its own hour, not converted.
    const struct
    {
        QDateTime at;
        const char *stamp;
    } cases[] = {
        {QDateTime(QDate(2024, 3, 1), QTime(9, 5, 7)), "2024-03-01 09:05:07"},
        {QDateTime(QDate(2024, 3, 1), QTime(9, 5, 7, 999)), "2024-03-01 09:05:07"},
        {QDateTime(QDate(2024, 3, 1), QTime(9, 5, 8)), "2024-03-01 09:05:08"},
        {QDateTime(QDate(2024, 3, 2), QTime(9, 5, 8)), "2024-03-02 09:05:08"},
        {QDateTime(QDate(2023, 1, 31), QTime(23, 59, 59)), "2023-01-31 23:59:59"},
        {QDateTime(QDate(2024, 3, 1), QTime(9, 5, 7), Qt::UTC), "2024-03-01 09:05:07"},
    };
    QSignalSpy added(&log, &DebugLog::LineAdded);
    for (const auto &c : cases) {
        clock.Set(c.at);
        log.AddLine(QStringLiteral("x"));
        // Taking the signal out leaves the list empty for the next case.
        EXPECT_EQ(added.takeFirst().at(0).toString(), QLatin1String(c.stamp) + QStringLiteral("  x")) << c.stamp;
    }
}

TEST(DebugLog, WritesToTheFileOnlyWhileItExistsAndClearingLeavesTheFile)
{
    TempDataFolder data;
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(9, 5, 7)));
    const Localisation texts{Localisation::BuiltInTables()};
    DebugLog log(data.Path(), clock, texts);
    const QString path = data.File(QStringLiteral("debuglog.txt"));   // made by the user, in any case
    ASSERT_TRUE(WriteFileBytes(path, "start\r\n"));

    log.AddLine(QStringLiteral("caf\u00e9"));
    // The line is added after what the file already held, and "é" is the single byte E9, not the
    // two bytes of UTF-8.
    EXPECT_EQ(FileBytes(path), QByteArray("start\r\n2024-03-01 09:05:07  caf\xe9\r\n"));

    log.Clear();
    EXPECT_EQ(log.Text(), QString());
    EXPECT_EQ(FileBytes(path), QByteArray("start\r\n2024-03-01 09:05:07  caf\xe9\r\n"));

    // The clock stands still from here on, so the log may not rely on its next look at the folder
    // to learn that the file is gone, nor may it create the file again.
    ASSERT_TRUE(QFile::remove(path));
    log.AddLine(QStringLiteral("after"));
    EXPECT_TRUE(QDir(data.Path()).isEmpty());
    EXPECT_EQ(log.Text(), QStringLiteral("2024-03-01 09:05:07  after\r\n"));
}

// A flood of lines, or of long ones, leaves the newest in memory within the bounds, while
// the file gets every line whole.
TEST(DebugLog, KeepsOnlyTheNewestLinesInMemoryButWritesEveryLineToTheFile)
{
    // The first case is held by the bound on lines, the second by the bound on characters. A line
    // counts its text and 21 more: 19 for the stamp and two blanks.
    const struct
    {
        const char *name;
        qsizetype lines;
        qsizetype length;
        qsizetype kept;   // the newest lines the window still holds
    } cases[] = {
        {"many short lines", DebugLog::MaxKeptLines + 250, 10, DebugLog::MaxKeptLines},
        {"a few long lines", 40, 60000, DebugLog::MaxKeptChars / (60000 + 21)},
    };
    for (const auto &c : cases) {
        TempDataFolder data;
        ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(9, 5, 7)));
        const Localisation texts{Localisation::BuiltInTables()};
        DebugLog log(data.Path(), clock, texts);
        const QString path = data.File(QStringLiteral("DebugLog.txt"));
        // The file must exist before the first line, or the log would write none of them to disk.
        ASSERT_TRUE(WriteFileBytes(path, ""));
        for (qsizetype i = 0; i < c.lines; ++i)
            log.AddLine(QString::number(i).rightJustified(c.length, u'x'));

        const QStringList kept = log.Text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(kept.size(), c.kept) << c.name;
        // With MaxKeptLines + 250 lines added, numbers 0 to 249 are dropped and 250 is the oldest
        // one left.
        EXPECT_TRUE(kept.first().endsWith(QString::number(c.lines - c.kept))) << c.name;
        EXPECT_TRUE(kept.last().endsWith(QString::number(c.lines - 1))) << c.name;
        // The bound on characters leaves out the line ends, so two more are allowed for each line
        // that can be kept.
        EXPECT_LE(log.Text().size(), DebugLog::MaxKeptChars + 2 * DebugLog::MaxKeptLines) << c.name;
        EXPECT_EQ(FileBytes(path).count("\r\n"), c.lines) << c.name;
        // In the file a line takes 23 bytes besides its text: the 21 of the stamp and blanks, and
        // CR LF. A text of 10 makes 33.
        EXPECT_EQ(FileBytes(path).size(), c.lines * (c.length + 23)) << c.name;
    }
}

// The folder is looked at once a second at most, so the file gets the lines from the next
// look on.
TEST(DebugLog, FindsAFileTheUserCreatesLaterUnderAnotherSpellingWithinASecond)
{
    TempDataFolder data;
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(9, 5, 7)));
    const Localisation texts{Localisation::BuiltInTables()};
    DebugLog log(data.Path(), clock, texts);
    // This line makes the log look at the folder and find no file, and the interval runs from that
    // look.
    log.AddLine(QStringLiteral("before"));
    const QString path = data.File(QStringLiteral("DEBUGLOG.TXT"));
    ASSERT_TRUE(WriteFileBytes(path, ""));
    clock.AdvanceMs(DebugLog::LookIntervalMs - 1);
    log.AddLine(QStringLiteral("within the second"));
    EXPECT_EQ(FileBytes(path), QByteArray());
    // Completes the interval exactly, so the next line brings a new look.
    clock.AdvanceMs(1);
    log.AddLine(QStringLiteral("after"));
    log.AddLine(QStringLiteral("and on"));
    // The lines added before the file was found are not written to it afterwards.
    EXPECT_EQ(FileBytes(path), QByteArray("2024-03-01 09:05:08  after\r\n2024-03-01 09:05:08  and on\r\n"));
    // The log goes on in the file as the user spelt it and puts no second one beside it.
    EXPECT_EQ(QDir(data.Path()).entryList(QDir::Files), QStringList{QStringLiteral("DEBUGLOG.TXT")});
}
