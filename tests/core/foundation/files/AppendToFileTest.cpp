#include "files/AppendToFile.h"
#include "logs/WriteLogLine.h"

#include "support/FileBytes.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(AppendToFile, CreatesAMissingFileInAnExistingFolderAndAppendsLines)
{
    TempDataFolder data;
    const QString path = data.File(QStringLiteral("RemoteLog.txt"));
    EXPECT_TRUE(AppendToFile(path, QStringLiteral("caf\u00e9")));
    EXPECT_EQ(FileBytes(path), QByteArray("caf\xe9\r\n"));
    EXPECT_TRUE(AppendToFile(path, QString()));
    EXPECT_EQ(FileBytes(path), QByteArray("caf\xe9\r\n\r\n"));
}

TEST(AppendToFile, FailsWithoutCreatingAnythingWhenTheFileCannotBeWritten)
{
    TempDataFolder data;
    ASSERT_TRUE(WriteFileBytes(data.File(QStringLiteral("plain")), "x"));
    EXPECT_FALSE(AppendToFile(data.File(QStringLiteral("gone/RemoteLog.txt")), QStringLiteral("line")));
    EXPECT_FALSE(AppendToFile(data.File(QStringLiteral("plain/RemoteLog.txt")), QStringLiteral("line")));
    EXPECT_FALSE(AppendToFile(data.Path(), QStringLiteral("line")));
    EXPECT_FALSE(AppendToFile(QStringLiteral("/dev/full"), QStringLiteral("line")));   // no space left
    EXPECT_EQ(QDir(data.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("plain")});
}

TEST(AppendToFile, SkipsAMissingFileWhenAskedTo)
{
    TempDataFolder data;
    const QString path = data.File(QStringLiteral("DebugLog.txt"));
    EXPECT_FALSE(AppendBytesToFile(path, "a", WhenMissing::Skip));
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_TRUE(WriteFileBytes(path, QByteArray()));
    EXPECT_TRUE(AppendBytesToFile(path, "a\rb", WhenMissing::Skip));
    EXPECT_EQ(FileBytes(path), QByteArray("a\rb"));
}

TEST(WriteLogLine, AppendsToTheNamedLogWithOrWithoutALineEnd)
{
    TempDataFolder data;
    ASSERT_TRUE(WriteFileBytes(data.File(QStringLiteral("errorlog.TXT")), "old\r\n"));
    WriteLogLine(data.Path(), QStringLiteral("12:0:1 Error 8015: Overrun"), QStringLiteral("ErrorLog.txt"), true);
    EXPECT_EQ(FileBytes(data.File(QStringLiteral("errorlog.TXT"))), QByteArray("old\r\n12:0:1 Error 8015: Overrun\r\n"));

    WriteLogLine(data.Path(), QStringLiteral("st -l\r\n"), QStringLiteral("CommLog.txt"), false);
    WriteLogLine(data.Path(), QStringLiteral("> "), QStringLiteral("CommLog.txt"), false);
    EXPECT_EQ(FileBytes(data.File(QStringLiteral("CommLog.txt"))), QByteArray("st -l\r\n> "));

    WriteLogLine(data.File(QStringLiteral("gone")), QStringLiteral("x"), QStringLiteral("ErrorLog.txt"), true);
    EXPECT_FALSE(QFile::exists(data.File(QStringLiteral("gone"))));
}
