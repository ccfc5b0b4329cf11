/*
 * Checks the error log's line format and its silence on failure. A line is the clock's time
 * without padding, a blank, the text and CR LF, and it goes after the lines already there. The
 * clock is set by hand, so the expected bytes are exact.
 */
#include "l10n/Localisation.h"
#include "logs/cErrorLog.h"
#include "system/Clock.h"

#include "support/FileBytes.h"
#include "support/TempDataFolder.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(cErrorLog, StampsLinesWithoutLeadingZerosAndAppends)
{
    TempDataFolder folder;
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(9, 5, 7)));
    const Localisation texts{Localisation::BuiltInTables()};
    const cErrorLog log(folder.Path(), clock, texts);
    log.AddLine(QStringLiteral("Winsock error 10061"));
    clock.Set(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 0)));
    log.AddLine(QStringLiteral("two\r\nlines"));
    EXPECT_EQ(FileBytes(folder.File(cErrorLog::FileName)),
              QByteArray("2024-3-1 9:5:7 Winsock error 10061\r\n2024-12-31 23:59:0 two\r\nlines\r\n"));
}

TEST(cErrorLog, LosesTheLineQuietlyWhenTheFolderIsMissing)
{
    TempDataFolder folder;
    ManualClock clock;
    const Localisation texts{Localisation::BuiltInTables()};
    // The folder "gone" is not created beforehand; AddLine must neither report the failure nor
    // create it.
    const cErrorLog log(folder.File(QStringLiteral("gone")), clock, texts);
    log.AddLine(QStringLiteral("x"));
    EXPECT_FALSE(QFile::exists(folder.File(QStringLiteral("gone"))));
}
