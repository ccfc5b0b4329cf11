/*
 * Checks that received bytes reach the log file only while the log is switched on, and that a file
 * left by the last run can be deleted first.
 */
#include "logs/CommLog.h"

#include "support/FileBytes.h"
#include "support/TempDataFolder.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(CommLog, CopiesWhatWasReceivedByteForByteWhileSwitchedOn)
{
    TempDataFolder data;
    CommLog log(data.Path());
    const QString path = data.File(CommLog::FileName);

    log.Append("before");
    EXPECT_FALSE(QFile::exists(path));

    log.SetEnabled(true);
    const QByteArray first = QByteArrayLiteral("st -l\r\nINFO 80: \xe9\x02");
    // The length is given because the array would otherwise end at the first NUL and be empty.
    const QByteArray second("\0\r> ", 4);   // a NUL and a lone CR, as a line noise burst brings them
    log.Append(first);
    log.Append(second);
    log.SetEnabled(false);
    log.Append("after");
    // Neither "before" nor "after" may show up, nor any line end or stamp between the two pieces.
    EXPECT_EQ(FileBytes(path), first + second);
}

TEST(CommLog, TheLogOfTheLastRunIsDeletedAtStartUp)
{
    TempDataFolder data;
    ASSERT_TRUE(WriteFileBytes(data.File(QStringLiteral("commlog.txt")), "last run"));
    CommLog log(data.Path());
    log.DeleteOldLog();
    EXPECT_FALSE(QFile::exists(data.File(QStringLiteral("commlog.txt"))));
    log.DeleteOldLog();   // nothing there: nothing happens
    log.SetEnabled(true);
    log.Append("new");
    EXPECT_EQ(FileBytes(data.File(CommLog::FileName)), QByteArray("new"));
}
