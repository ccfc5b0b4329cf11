/*
 * Drives cFile through saving, loading and existence checks on real files, with the error texts it
 * needs held in a small table. Save reports each failure by returning false and queueing one
 * message, whereas Load gives nullopt and queues nothing. The fixture can swap the function that
 * writes the file, which lets a test produce a full disk at will.
 */
#include "files/cFile.h"
#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"

#include "support/FileBytes.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace
{
struct FileFixture
{
    // The file member is declared last, so the texts and queue it takes are already constructed
    // when this initialiser runs.
    explicit FileFixture(WholeFile::Saver save = WholeFile::Save) : file(texts, queue, std::move(save)) {}

    TempDataFolder data;
    cErrorQueue queue;
    Localisation texts{QHash<int, Localisation::StringTable>{
        {Localisation::English,
         {{2544, "Error"},
          {2546, "Error"},
          {2559, "(cFile.Save) Error: Not enough disk space."},
          {2571, "Due to this error, the file %0 can not be saved."},
          {2572, "(cFile.Save) Error '%0': %1."},
          {2810, "Could not open the file '"},
          {2811, "Please make sure you have write access."}}}}};
    cFile file;
};
}

TEST(cFile, SavesTextInTheStoredCodePageAndLoadsItBack)
{
    FileFixture f;
    const QString path = f.data.File(QStringLiteral("Brevanto.ini"));
    const QString text = QStringLiteral("[Vessel]\r\nK\u00e9ra \u20ac\r\n[End Of File]");   // no line end added
    ASSERT_TRUE(f.file.Save(path, text, true));
    // The accented letter and the euro sign each become one byte, 0xe9 and 0x80, and no line end
    // is added after the last line.
    EXPECT_EQ(FileBytes(path), QByteArray("[Vessel]\r\nK\xe9ra \x80\r\n[End Of File]"));
    EXPECT_EQ(f.file.Load(path), text);
    EXPECT_EQ(f.file.Load(f.data.File(QStringLiteral("BREVANTO.INI"))), text);
    EXPECT_EQ(f.queue.Count(), 0);
}

TEST(cFile, OverwritesOnlyWhenAsked)
{
    FileFixture f;
    const QString path = f.data.File(QStringLiteral("DataPath.txt"));
    ASSERT_TRUE(WriteFileBytes(path, "old"));

    // With the last argument false an existing file is an error, number 58, and its content stays.
    EXPECT_FALSE(f.file.Save(path, QStringLiteral("new"), false));
    EXPECT_EQ(FileBytes(path), QByteArray("old"));
    ASSERT_EQ(f.queue.Count(), 1);
    EXPECT_EQ(f.queue.Dequeue(), QStringLiteral("(cFile.Save) Error '58': File already exists.\r\n"));

    // A name that differs only in case must go to the file already there. The listing below would
    // show two files if Save had created "datapath.TXT".
    EXPECT_TRUE(f.file.Save(f.data.File(QStringLiteral("datapath.TXT")), QStringLiteral("new"), true));
    EXPECT_EQ(FileBytes(path), QByteArray("new"));
    EXPECT_EQ(QDir(f.data.Path()).entryList(QDir::Files), QStringList{QStringLiteral("DataPath.txt")});
}

TEST(cFile, LoadFailsQuietlyForAMissingOrEmptyFile)
{
    FileFixture f;
    ASSERT_TRUE(WriteFileBytes(f.data.File(QStringLiteral("empty.txt")), ""));
    // An empty file gives nullopt just as a missing one or a folder does, so a caller cannot take
    // nullopt as proof that the file is absent.
    EXPECT_EQ(f.file.Load(f.data.File(QStringLiteral("empty.txt"))), std::nullopt);
    EXPECT_EQ(f.file.Load(f.data.File(QStringLiteral("missing.txt"))), std::nullopt);
    EXPECT_EQ(f.file.Load(f.data.Path()), std::nullopt);
    EXPECT_EQ(f.queue.Count(), 0);
}

TEST(cFile, ASaveWhereNoFileCanBeMadeIsReportedWithTheNoAccessExplanation)
{
    FileFixture f;
    ASSERT_TRUE(WriteFileBytes(f.data.File(QStringLiteral("plain")), "x"));
    const QString path = f.data.File(QStringLiteral("plain/Brevanto.ini"));   // its folder is a file

    EXPECT_FALSE(f.file.Save(path, QStringLiteral("text"), true));
    EXPECT_EQ(FileBytes(f.data.File(QStringLiteral("plain"))), QByteArray("x"));
    ASSERT_EQ(f.queue.Count(), 1);
    // The message has three parts: the numbered error, text 2810 with the path and a closing
    // quote, and text 2811.
    EXPECT_EQ(f.queue.Dequeue(), QStringLiteral("(cFile.Save) Error '76': Path not found.\r\n"
                                                "Could not open the file '%1'.\r\n"
                                                "Please make sure you have write access.")
                                     .arg(path));
}

TEST(cFile, AFullDiskIsReportedWithTheFileThatWasNotSaved)
{
    // This writer fails without touching the disk. If "kept" is still there afterwards, cFile
    // itself did not remove or empty the old file before writing.
    FileFixture f([](const QString &, const QByteArray &) { return std::optional(RuntimeError::FromNumber(RuntimeError::DiskFull)); });
    const QString path = f.data.File(QStringLiteral("Brevanto.ini"));
    ASSERT_TRUE(WriteFileBytes(path, "kept"));

    EXPECT_FALSE(f.file.Save(path, QStringLiteral("text"), true));
    EXPECT_EQ(FileBytes(path), QByteArray("kept"));
    ASSERT_EQ(f.queue.Count(), 1);
    // Here the full-disk text 2559 takes the place of a numbered error, and the path fills the %0
    // of text 2571.
    EXPECT_EQ(f.queue.Dequeue(), QStringLiteral("(cFile.Save) Error: Not enough disk space.\r\n"
                                                "Due to this error, the file %1 can not be saved.")
                                     .arg(path));
}

TEST(cFile, FileExistsOnlyForFiles)
{
    FileFixture f;
    ASSERT_TRUE(WriteFileBytes(f.data.File(QStringLiteral("address.dat")), "a"));
    QDir(f.data.Path()).mkdir(QStringLiteral("Inbox"));
    EXPECT_TRUE(f.file.FileExists(f.data.File(QStringLiteral("address.dat"))));
    EXPECT_TRUE(f.file.FileExists(f.data.File(QStringLiteral("ADDRESS.DAT"))));
    EXPECT_FALSE(f.file.FileExists(f.data.File(QStringLiteral("Inbox"))));
    EXPECT_FALSE(f.file.FileExists(f.data.File(QStringLiteral("missing.dat"))));
}
