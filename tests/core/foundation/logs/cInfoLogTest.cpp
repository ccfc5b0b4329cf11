/*
 * Checks the info log, a file of at most 500 lines, newest first, with the fields time, severity,
 * code and text parted by the byte 0x02. Adding puts new lines before the old bytes and hands the
 * whole contents to a saver function, which the tests can replace to force a full disk or count
 * writes. A full disk ends up as a message in the queue, the other failure tried here as a line in
 * the error log. Reading turns the lines back into entries, with a default entry standing for a
 * line that cannot be read.
 */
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

// Stands in for WholeFile::Save and writes nothing, so the log file on disk stays as the test left
// it.
std::optional<RuntimeError> FullDisk(const QString &, const QByteArray &)
{
    return RuntimeError::FromNumber(RuntimeError::DiskFull);
}

// An info log in a data folder of its own, with an error log and a queue to watch.
struct InfoLogFixture
{
    // An empty logFolder puts the log in the data folder. LogBytes() reads the data folder
    // whatever is passed here, so it is of use only with the default.
    explicit InfoLogFixture(const QString &logFolder = QString(), WholeFile::Saver save = WholeFile::Save)
        : errorLog(errorFolder.Path(), clock, texts),
          log(logFolder.isEmpty() ? data.Path() : logFolder, texts, queue, errorLog, save)
    {
    }

    QByteArray LogBytes() const { return FileBytes(data.File(cInfoLog::FileName)); }
    QByteArray ErrorLogBytes() const { return FileBytes(errorFolder.File(cErrorLog::FileName)); }

    // The order of these members matters: they are built from the top down, and errorLog and log
    // at the end are constructed from the ones above them.
    TempDataFolder data;
    TempDataFolder errorFolder;
    ManualClock clock{Morning};
    // A table with just the texts the expected messages are made of, so those tests do not depend
    // on the built-in wording.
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

// Old log lines numbered from 0 at the top, which is the newest, to count - 1 at the bottom, the
// oldest. The number stands in the code field, so a test can tell which lines were dropped.
QByteArray NumberedLines(int count)
{
    QByteArray lines;
    // The literal is split after \x02 because a hex escape takes in every hex digit that follows:
    // "\x021" would be one escape, not the separator and a 1.
    for (int i = 0; i < count; ++i)
        lines += "2024-01-01 00:00:00\x02" "1\x02" + QByteArray::number(i) + "\x02old\r\n";
    return lines;
}
}

TEST(cInfoLog, WritesOneLineOfFourFieldsNewestFirst)
{
    InfoLogFixture f;
    EXPECT_TRUE(f.log.AddInfo(Morning, cInfoLog::InfoSeverity, 80, QStringLiteral("Logged in")));
    // In the text CR LF becomes one blank, a lone CR or LF one blank each, and the control bytes
    // 0x02 and 0x03 vanish, which gives "a bc d e". A separator left in the text would make a
    // fifth field.
    EXPECT_TRUE(f.log.AddInfo(Morning.addSecs(3600), cInfoLog::ErrorSeverity, -12,
                              QStringLiteral("a\r\nb\x02" "c\rd\ne\x03")));
    EXPECT_EQ(f.LogBytes(), QByteArray("2024-03-01 10:05:07\x02" "2\x02-12\x02" "a bc d e\r\n"
                                       "2024-03-01 09:05:07\x02" "1\x02" "80\x02Logged in\r\n"));
    EXPECT_TRUE(f.queue.Count() == 0 && f.ErrorLogBytes() == "<missing>");
}

TEST(cInfoLog, KeepsAtMostFiveHundredLinesDroppingTheOldest)
{
    InfoLogFixture f;
    // The 499 lines end with number 498. The first addition makes exactly 500 and drops nothing;
    // the second would make 501, so 498 goes and 497 becomes the last.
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
    // The byte 0xE9 followed by a plain letter is not valid UTF-8, so decoding and encoding the
    // old lines as UTF-8 would alter it. With 601 old lines the new one is followed by this line
    // and 498 of the "x" lines; if bare line feeds did not count as ends, the limit would not cut
    // there.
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
    // Each of these is set between two good lines. Three entries must come back with a default one
    // in the middle, so a bad line keeps its place and does not spoil its neighbours.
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
    // The log has been read once before the file goes, so an answer kept from that earlier read
    // would show up here.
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
    // Both additions fail with the same text, and the queue does not take a text that is already
    // waiting, so the user gets one message.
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
    // The log's path leads through a plain file as if it were a folder, so the save fails with 76,
    // not with a full disk, and the message goes to the error log instead of the queue.
    InfoLogFixture f(blocked.File(QStringLiteral("plain")));   // a folder whose "parent" is a file
    EXPECT_FALSE(f.log.AddInfo(Morning, 1, 1, QStringLiteral("lost")));
    EXPECT_EQ(f.queue.Count(), 0);
    // The error log's stamp has no leading zeros, unlike the times in the info log.
    EXPECT_EQ(f.ErrorLogBytes(), QByteArray("2024-3-1 9:5:7 (InfoLog.AddInfo) Error '76': Path not found.\r\n"
                                            "Could not open the file '<Unknown file name>'.\r\n"
                                            "Please make sure you have write access.\r\n"));
    EXPECT_TRUE(f.log.ReadLog().isEmpty());
}

namespace
{
// Entries from oldest to newest, one second apart, with severities 1 and 2 in turn. The line break
// in the text must come out as one blank in the file, as EntryLines() expects.
QList<InfoLogEntry> Entries(int count)
{
    QList<InfoLogEntry> entries;
    for (int i = 0; i < count; ++i)
        entries.append({quint8(1 + i % 2), qint16(i), QStringLiteral("entry %1\r\nsecond line").arg(i), Morning.addSecs(i)});
    return entries;
}

// The log lines of Entries() from number newest down to oldest.
QByteArray EntryLines(int newest, int oldest)
{
    QByteArray lines;
    for (int i = newest; i >= oldest; --i)
        lines += Morning.addSecs(i).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1() + "\x02" + QByteArray::number(1 + i % 2)
                 + "\x02" + QByteArray::number(i) + "\x02" "entry " + QByteArray::number(i) + " second line\r\n";
    return lines;
}
}

TEST(cInfoLog, AddingABatchGivesTheFileOfAddingEachEntryInTurn)
{
    // The expected bytes come from a second log that gets the same entries through AddInfo, so the
    // test compares two ways of adding. The starting sizes lie around the limit: 497 lines and 3
    // entries make exactly 500, 498 and 3 make one too many. The "cut" rows start from a last line
    // without CR LF.
    const struct
    {
        const char *name;
        std::optional<QByteArray> old;   // nothing: no log yet
    } olds[] = {
        {"no log", std::nullopt},
        {"empty log", QByteArray()},
        {"three lines", NumberedLines(3)},
        {"497 lines", NumberedLines(497)},
        {"498 lines", NumberedLines(498)},
        {"499 lines", NumberedLines(499)},
        {"700 lines", NumberedLines(700)},
        {"a last line without its end", NumberedLines(2) + "cut"},
        {"498 lines and one without its end", NumberedLines(498) + "cut"},
    };
    for (const auto &old : olds) {
        for (const int count : {1, 2, 3}) {
            SCOPED_TRACE(std::string(old.name) + ", entries: " + std::to_string(count));
            InfoLogFixture oneByOne;
            InfoLogFixture batch;
            if (old.old) {
                ASSERT_TRUE(WriteFileBytes(oneByOne.data.File(cInfoLog::FileName), *old.old));
                ASSERT_TRUE(WriteFileBytes(batch.data.File(cInfoLog::FileName), *old.old));
            }
            const QList<InfoLogEntry> entries = Entries(count);
            for (const InfoLogEntry &e : entries)
                ASSERT_TRUE(oneByOne.log.AddInfo(e.Time, e.Severity, e.Code, e.Text));
            ASSERT_TRUE(batch.log.AddInfos(entries));
            EXPECT_EQ(batch.LogBytes(), oneByOne.LogBytes());
        }
    }
}

TEST(cInfoLog, ABatchOfFiveHundredOrMoreLeavesOnlyItsNewestLines)
{
    // With 499 new lines there is room for one old line, number 0, the newest of the three. With
    // 500 there is none, and with 501 the batch's own entry 0 is dropped as well. Of 1200 entries,
    // 1199 down to 700 remain.
    const struct
    {
        int count;
        std::optional<QByteArray> old;
        QByteArray expected;
    } cases[] = {
        {499, NumberedLines(3), EntryLines(498, 0) + NumberedLines(1)},
        {500, NumberedLines(3), EntryLines(499, 0)},
        {501, NumberedLines(3), EntryLines(500, 1)},
        {1200, std::nullopt, EntryLines(1199, 700)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count);
        InfoLogFixture f;
        if (c.old) {
            ASSERT_TRUE(WriteFileBytes(f.data.File(cInfoLog::FileName), *c.old));
        }
        ASSERT_TRUE(f.log.AddInfos(Entries(c.count)));
        EXPECT_EQ(f.LogBytes(), c.expected);
    }
}

TEST(cInfoLog, ABatchIsOneWrite)
{
    int writes = 0;
    // Counts the call and then really saves, so the log can be read back below. The counter is
    // captured by reference and has to outlive the fixture.
    InfoLogFixture f(QString(), [&writes](const QString &path, const QByteArray &contents) {
        ++writes;
        return WholeFile::Save(path, contents);
    });
    ASSERT_TRUE(f.log.AddInfos(Entries(3)));
    EXPECT_EQ(writes, 1);
    const QList<InfoLogEntry> read = f.log.ReadLog();
    ASSERT_EQ(read.size(), 3);
    // Entry 2 was last in the batch and is therefore first in the file; its severity is 1 + 2 % 2
    // = 1.
    EXPECT_EQ(read[0], (InfoLogEntry{1, 2, QStringLiteral("entry 2 second line"), Morning.addSecs(2)}));
    EXPECT_EQ(read[2], (InfoLogEntry{1, 0, QStringLiteral("entry 0 second line"), Morning}));

    // Nothing to add: no write, and no log made.
    ASSERT_TRUE(QFile::remove(f.data.File(cInfoLog::FileName)));
    EXPECT_TRUE(f.log.AddInfos({}));
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(QFile::exists(f.data.File(cInfoLog::FileName)));
}

TEST(cInfoLog, ABatchOnAFullDiskIsOneMessageAndKeepsTheOldLog)
{
    InfoLogFixture f(QString(), FullDisk);
    ASSERT_TRUE(WriteFileBytes(f.data.File(cInfoLog::FileName), NumberedLines(3)));
    EXPECT_FALSE(f.log.AddInfos(Entries(20)));
    EXPECT_EQ(f.queue.Count(), 1);
    EXPECT_EQ(f.LogBytes(), NumberedLines(3));
}
