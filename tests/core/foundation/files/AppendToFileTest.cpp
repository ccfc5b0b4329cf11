/*
 * Appends text to files in a chosen code page and compares the raw bytes on disk. AppendToFile
 * adds a line end and reports success, AppendBytesToFile writes bytes untouched and can skip a
 * missing file, and WriteLogLine finds a log by name in a folder and returns nothing. Failures
 * must leave no new file or folder behind.
 */
#include "files/AppendToFile.h"
#include "logs/WriteLogLine.h"

#include "support/FileBytes.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(AppendToFile, CreatesAMissingFileInAnExistingFolderAndAppendsLinesInTheCodePage)
{
    TempDataFolder data;
    const QString path = data.File(QStringLiteral("RemoteLog.txt"));
    EXPECT_TRUE(AppendToFile(path, QStringLiteral("caf\u00e9"), CodePage::Windows1252));
    EXPECT_EQ(FileBytes(path), QByteArray("caf\xe9\r\n"));
    // A null string is still a line: only its CR LF is added.
    EXPECT_TRUE(AppendToFile(path, QString(), CodePage::Windows1252));
    EXPECT_EQ(FileBytes(path), QByteArray("caf\xe9\r\n\r\n"));
    // Earlier bytes are not converted when the code page changes, so one file can hold both: here
    // the euro sign is 0x88, as Windows-1251 has it.
    EXPECT_TRUE(AppendToFile(path, QStringLiteral("\u0401\u0436 \u20ac"), CodePage::Windows1251));
    EXPECT_EQ(FileBytes(path), QByteArray("caf\xe9\r\n\r\n\xa8\xe6 \x88\r\n"));
}

TEST(AppendToFile, FailsWithoutCreatingAnythingWhenTheFileCannotBeWritten)
{
    TempDataFolder data;
    ASSERT_TRUE(WriteFileBytes(data.File(QStringLiteral("plain")), "x"));
    // Three paths that cannot be opened as a file: one in a missing folder, one below a plain
    // file, and one that is a folder itself.
    EXPECT_FALSE(AppendToFile(data.File(QStringLiteral("gone/RemoteLog.txt")), QStringLiteral("line"), CodePage::Windows1252));
    EXPECT_FALSE(AppendToFile(data.File(QStringLiteral("plain/RemoteLog.txt")), QStringLiteral("line"), CodePage::Windows1252));
    EXPECT_FALSE(AppendToFile(data.Path(), QStringLiteral("line"), CodePage::Windows1252));
    // On Linux this device opens normally and fails on writing, so success has to be judged by the
    // write and not by the opening.
    EXPECT_FALSE(AppendToFile(QStringLiteral("/dev/full"), QStringLiteral("line"), CodePage::Windows1252));   // no space left
    EXPECT_EQ(QDir(data.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("plain")});
}

TEST(AppendToFile, SkipsAMissingFileWhenAskedTo)
{
    TempDataFolder data;
    const QString path = data.File(QStringLiteral("DebugLog.txt"));
    EXPECT_FALSE(AppendBytesToFile(path, "a", WhenMissing::Skip));
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_TRUE(WriteFileBytes(path, QByteArray()));
    // The file now exists, though empty, so the bytes go in; the lone CR stays as it is and no
    // line end is added.
    EXPECT_TRUE(AppendBytesToFile(path, "a\rb", WhenMissing::Skip));
    EXPECT_EQ(FileBytes(path), QByteArray("a\rb"));
}

TEST(WriteLogLine, AppendsToTheNamedLogWithOrWithoutALineEnd)
{
    TempDataFolder data;
    // The log on disk is spelled differently from the name passed below; the lines must go into
    // this file and not start a second one.
    ASSERT_TRUE(WriteFileBytes(data.File(QStringLiteral("errorlog.TXT")), "old\r\n"));
    WriteLogLine(data.Path(), QStringLiteral("12:0:1 Error 8015: Overrun"), QStringLiteral("ErrorLog.txt"), true, CodePage::Windows1252);
    WriteLogLine(data.Path(), QStringLiteral("\u041e\u0448\u0438\u0431\u043a\u0430"), QStringLiteral("ErrorLog.txt"), true,
                 CodePage::Windows1251);
    EXPECT_EQ(FileBytes(data.File(QStringLiteral("errorlog.TXT"))),
              QByteArray("old\r\n12:0:1 Error 8015: Overrun\r\n\xce\xf8\xe8\xe1\xea\xe0\r\n"));

    // With false no line end is added: the CR LF after the first text is its own, and the prompt
    // stays open at the end of the file.
    WriteLogLine(data.Path(), QStringLiteral("st -l\r\n"), QStringLiteral("CommLog.txt"), false, CodePage::Windows1252);
    WriteLogLine(data.Path(), QStringLiteral("> "), QStringLiteral("CommLog.txt"), false, CodePage::Windows1252);
    EXPECT_EQ(FileBytes(data.File(QStringLiteral("CommLog.txt"))), QByteArray("st -l\r\n> "));

    WriteLogLine(data.File(QStringLiteral("gone")), QStringLiteral("x"), QStringLiteral("ErrorLog.txt"), true, CodePage::Windows1252);
    EXPECT_FALSE(QFile::exists(data.File(QStringLiteral("gone"))));
}
