/*
 * Checks the plain text log, which appends a line of time, two blanks, text and CR LF to a file
 * named by SetLogFile. Log answers whether the line was written. The text is encoded for the
 * language set in the shared Localisation, and the time comes from a clock the tests move by hand.
 * Several logs may write to one file, their lines following in the order of the calls.
 */
#include "l10n/Localisation.h"
#include "logs/cLog.h"
#include "system/Clock.h"

#include "support/FileBytes.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace
{
struct LogRig
{
    // The log is constructed from the folder, clock and texts, so it has to stay the last member.
    TempDataFolder data;
    ManualClock clock{QDateTime(QDate(2013, 3, 1), QTime(14, 5, 9))};
    Localisation texts{Localisation::BuiltInTables()};
    cLog log{data.Path(), clock, texts};
};
}

// The text in the code page of the interface's language, as the program's other text files.
TEST(cLog, EachLineIsTheTimeTwoBlanksAndTheTextAsItStands)
{
    const struct
    {
        // UTF-8 bytes, decoded before logging. The euro sign shows that the language picks the
        // code page: it is written as 0x80 for French but 0x88 for Russian.
        const char *text;
        int language;
        QByteArray line;
    } cases[] = {
        {"Password check OK", Localisation::English, "2013-03-01 14:05:09  Password check OK\r\n"},
        {"", Localisation::English, "2013-03-01 14:05:09  \r\n"},
        {"first\r\nsecond", Localisation::English, "2013-03-01 14:05:09  first\r\nsecond\r\n"},
        {"caf\xc3\xa9 \xe2\x82\xac", Localisation::French, "2013-03-01 14:05:09  caf\xe9 \x80\r\n"},
        {"\xd1\x84\xd0\xbe\xd1\x80\xd0\xbc\xd0\xb0 \xe2\x82\xac", Localisation::Russian, "2013-03-01 14:05:09  \xf4\xee\xf0\xec\xe0 \x88\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // A new rig for each row, since lines are appended and an earlier row's would stay in the
        // file.
        LogRig rig;
        rig.texts.SetLanguage(c.language);
        rig.log.SetLogFile(QStringLiteral("RemoteLog.txt"));
        EXPECT_TRUE(rig.log.Log(QString::fromUtf8(c.text)));
        EXPECT_EQ(FileBytes(rig.data.File(QStringLiteral("RemoteLog.txt"))), c.line);
    }
}

TEST(cLog, LinesAreAppendedAndSeveralLogsShareAFile)
{
    LogRig rig;
    rig.log.SetLogFile(QStringLiteral("RemoteLog.txt"));
    cLog other(rig.data.Path(), rig.clock, rig.texts);
    other.SetLogFile(QStringLiteral("RemoteLog.txt"));
    EXPECT_TRUE(rig.log.Log(QStringLiteral("one")));
    // 14:05:09 plus 61 seconds is 14:06:10, which carries into the minutes.
    rig.clock.AdvanceSecs(61);
    EXPECT_TRUE(other.Log(QStringLiteral("two")));
    EXPECT_TRUE(rig.log.Log(QStringLiteral("three")));
    EXPECT_EQ(FileBytes(rig.data.File(QStringLiteral("RemoteLog.txt"))),
              "2013-03-01 14:05:09  one\r\n2013-03-01 14:06:10  two\r\n2013-03-01 14:06:10  three\r\n");
}

TEST(cLog, WithoutAFileItCanWriteItWritesNothingAndSaysSo)
{
    const struct
    {
        const char *what;
        std::optional<QString> fileName;
    } cases[] = {
        {"no file name set", std::nullopt},
        {"an empty file name", QString()},
        {"a sub-folder that does not exist", QStringLiteral("missing/RemoteLog.txt")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        LogRig rig;
        if (c.fileName)
            rig.log.SetLogFile(*c.fileName);
        EXPECT_FALSE(rig.log.Log(QStringLiteral("lost")));
        // The folder must still be empty: neither a file nor the missing sub-folder may have been
        // created.
        EXPECT_TRUE(QDir(rig.data.Path()).isEmpty());
    }
}
