#include "l10n/Localisation.h"
#include "logs/cErrorLog.h"
#include "logs/cErrorQueue.h"
#include "logs/cInfoLog.h"
#include "system/Clock.h"

#include "support/FileBytes.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

namespace
{
const QDateTime Morning(QDate(2024, 3, 1), QTime(9, 5, 7));

std::optional<RuntimeError> FullDisk(const QString &, const QByteArray &)
{
    return RuntimeError::FromNumber(RuntimeError::DiskFull);
}

// An info log in a data folder of its own, with an error log and a queue to watch.
struct InfoLogFixture
{
    explicit InfoLogFixture(const QString &logFolder = QString(), WholeFile::Saver save = WholeFile::Save)
        : errorLog(errorFolder.Path(), clock),
          log(logFolder.isEmpty() ? data.Path() : logFolder, texts, queue, errorLog, save)
    {
    }

    QByteArray LogBytes() const { return FileBytes(data.File(cInfoLog::FileName)); }
    QByteArray ErrorLogBytes() const { return FileBytes(errorFolder.File(cErrorLog::FileName)); }

    TempDataFolder data;
    TempDataFolder errorFolder;
    ManualClock clock{Morning};
    Localisation texts{QHash<int, Localisation::StringTable>{
        {Localisation::English,
         {{2564, "(InfoLog.AddInfo) Error: Not enough disk space."},
          {2565, "Due to this error, the info can not be saved."},
          {2810, "Could not open the file '"},
          {2811, "Please make sure you have write access."}}}}};
    cErrorQueue queue;
    cErrorLog errorLog;
    cInfoLog log;
};

QByteArray NumberedLines(int count)
{
    QByteArray lines;
    for (int i = 0; i < count; ++i)
        lines += "2024-01-01 00:00:00\x02" "1\x02" + QByteArray::number(i) + "\x02old\r\n";
    return lines;
}
}

TEST(cInfoLog, WritesOneLineOfFourFieldsNewestFirst)
{
    InfoLogFixture f;
    EXPECT_TRUE(f.log.AddInfo(Morning, cInfoLog::InfoSeverity, 80, QStringLiteral("Logged in")));
    EXPECT_TRUE(f.log.AddInfo(Morning.addSecs(3600), cInfoLog::ErrorSeverity, -12,
                              QStringLiteral("a\r\nb\x02" "c\rd\ne\x03")));
    EXPECT_EQ(f.LogBytes(), QByteArray("2024-03-01 10:05:07\x02" "2\x02-12\x02" "a bc d e\r\n"
                                       "2024-03-01 09:05:07\x02" "1\x02" "80\x02Logged in\r\n"));
    EXPECT_TRUE(f.queue.Count() == 0 && f.ErrorLogBytes() == "<missing>");
}

TEST(cInfoLog, KeepsAtMostFiveHundredLinesDroppingTheOldest)
{
    InfoLogFixture f;
    ASSERT_TRUE(WriteFileBytes(f.data.File(cInfoLog::FileName), NumberedLines(499)));
    ASSERT_TRUE(f.log.AddInfo(Morning, 1, 1, QStringLiteral("new 1")));
    EXPECT_EQ(f.LogBytes().count('\n'), 500);
    EXPECT_TRUE(f.LogBytes().endsWith("\x02" "498\x02old\r\n"));

    ASSERT_TRUE(f.log.AddInfo(Morning, 1, 2, QStringLiteral("new 2")));
    const QByteArray bytes = f.LogBytes();
    EXPECT_EQ(bytes.count('\n'), 500);
    EXPECT_TRUE(bytes.startsWith("2024-03-01 09:05:07\x02" "1\x02" "2\x02new 2\r\n"));
    EXPECT_TRUE(bytes.endsWith("\x02" "497\x02old\r\n"));
}

TEST(cInfoLog, KeepsOldBytesUnchangedAndCountsBareLineFeedsAsLineEnds)
{
    InfoLogFixture f;
    QByteArray old = "2024-01-01 00:00:00\x02" "1\x02" "5\x02\xe9t\xe9\r\n";
    for (int i = 0; i < 600; ++i)
        old += "x\n";
    ASSERT_TRUE(WriteFileBytes(f.data.File(cInfoLog::FileName), old));
    ASSERT_TRUE(f.log.AddInfo(Morning, 1, 1, QStringLiteral("new")));
    const QByteArray bytes = f.LogBytes();
    EXPECT_EQ(bytes.count('\n'), 500);
    EXPECT_TRUE(bytes.contains("\x02\xe9t\xe9\r\n"));
}

TEST(cInfoLog, ReadsBackWhatItWrote)
{
    InfoLogFixture f;
    ASSERT_TRUE(f.log.AddInfo(Morning, 1, 80, QStringLiteral("first")));
    ASSERT_TRUE(f.log.AddInfo(Morning.addSecs(1), 2, -1, QStringLiteral("caf\u00e9")));
    const QList<InfoLogEntry> entries = f.log.ReadLog();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0], (InfoLogEntry{2, -1, QStringLiteral("caf\u00e9"), Morning.addSecs(1)}));
    EXPECT_EQ(entries[1], (InfoLogEntry{1, 80, QStringLiteral("first"), Morning}));
    EXPECT_EQ(f.log.LineCount(), 2);
}

TEST(cInfoLog, ReadingGivesEmptyEntriesForLinesItCannotRead)
{
    InfoLogFixture f;
    const QByteArray good = "2024-03-01 09:05:07\x02" "1\x02" "80\x02ok\r\n";
    const QByteArray malformed[] = {
        "2024-03-01 09:05:07\x02" "1\x02" "80\r\n",              // three fields
        "2024-03-01 09:05:07\x02" "1\x02" "80\x02t\x02u\r\n",    // five fields
        "\r\n",                                                  // empty line
        "not a date\x02" "1\x02" "80\x02t\r\n",
        "2024-03-01 09:05:07\x02" "300\x02" "80\x02t\r\n",       // severity beyond a byte
        "2024-03-01 09:05:07\x02" "1\x02" "99999\x02t\r\n",      // code beyond 16 bits
        "2024-03-01 09:05:07\x02" "x\x02" "abc\x02t\r\n",
    };
    for (const QByteArray &line : malformed) {
        ASSERT_TRUE(WriteFileBytes(f.data.File(cInfoLog::FileName), good + line + good));
        const QList<InfoLogEntry> entries = f.log.ReadLog();
        ASSERT_EQ(entries.size(), 3) << line.toStdString();
        EXPECT_EQ(entries[0].Text, QStringLiteral("ok"));
        EXPECT_EQ(entries[1], InfoLogEntry{}) << line.toStdString();
        EXPECT_EQ(entries[2].Code, 80);
        EXPECT_EQ(f.log.LineCount(), 3);
    }
}

TEST(cInfoLog, ReadingNoLogGivesNoLines)
{
    InfoLogFixture f;
    ASSERT_TRUE(f.log.AddInfo(Morning, 1, 1, QStringLiteral("x")));
    ASSERT_EQ(f.log.ReadLog().size(), 1);
    ASSERT_TRUE(QFile::remove(f.data.File(cInfoLog::FileName)));
    EXPECT_TRUE(f.log.ReadLog().isEmpty());
    EXPECT_EQ(f.log.LineCount(), 0);
    EXPECT_FALSE(QFile::exists(f.data.File(cInfoLog::FileName)));
}

TEST(cInfoLog, AFullDiskIsQueuedForTheUserAndKeepsTheOldLog)
{
    InfoLogFixture f(QString(), FullDisk);
    ASSERT_TRUE(WriteFileBytes(f.data.File(cInfoLog::FileName), NumberedLines(3)));
    EXPECT_FALSE(f.log.AddInfo(Morning, 1, 1, QStringLiteral("lost")));
    EXPECT_FALSE(f.log.AddInfo(Morning, 1, 2, QStringLiteral("lost too")));
    ASSERT_EQ(f.queue.Count(), 1);
    EXPECT_EQ(f.queue.Dequeue(), QStringLiteral("(InfoLog.AddInfo) Error: Not enough disk space.\r\n"
                                                "Due to this error, the info can not be saved."));
    EXPECT_EQ(f.LogBytes(), NumberedLines(3));
    EXPECT_EQ(f.ErrorLogBytes(), QByteArray("<missing>"));
}

TEST(cInfoLog, OtherFailuresGoToTheErrorLog)
{
    TempDataFolder blocked;
    ASSERT_TRUE(WriteFileBytes(blocked.File(QStringLiteral("plain")), QByteArray()));
    InfoLogFixture f(blocked.File(QStringLiteral("plain")));   // a folder whose "parent" is a file
    EXPECT_FALSE(f.log.AddInfo(Morning, 1, 1, QStringLiteral("lost")));
    EXPECT_EQ(f.queue.Count(), 0);
    EXPECT_EQ(f.ErrorLogBytes(), QByteArray("2024-3-1 9:5:7 (InfoLog.AddInfo) Error '76': Path not found.\r\n"
                                            "Could not open the file '<Unknown file name>'.\r\n"
                                            "Please make sure you have write access.\r\n"));
    EXPECT_TRUE(f.log.ReadLog().isEmpty());
}
