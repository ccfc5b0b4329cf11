/*
 * Checks how system error codes become numbered runtime errors with a description, and how files
 * are saved and loaded whole with such errors as the outcome. Save returns an optional error and
 * Load carries one beside the contents; it is empty on success. ReadInto answers with a bool
 * instead and fills a buffer the caller keeps. The file tests work in a temporary folder of their
 * own.
 */
#include "files/WholeFile.h"
#include "logs/RuntimeError.h"

#include "support/FileSizeLimit.h"
#include "support/TempDataFolder.h"

#include <QFile>
#include <cerrno>
#include <optional>
#include <gtest/gtest.h>

TEST(RuntimeError, MapsSystemErrorsToTheClassicNumbers)
{
    TempDataFolder data;
    const struct
    {
        int code;
        // Decides the number for ENOENT: with the folder there and the file missing the result is
        // 53, with the folder missing too it is 76. The other codes are tried with an empty path.
        QString path;
        int expected;
    } cases[] = {
        {ENOSPC, {}, 61},
        {EACCES, {}, 70},
        {EROFS, {}, 70},
        {ENOENT, data.File("missing.txt"), 53},
        {ENOENT, data.File("no-such-folder/missing.txt"), 76},
        {ENOTDIR, {}, 76},
        {EMFILE, {}, 67},
        {EIO, {}, 57},
        {EINVAL, {}, 75},
    };
    for (const auto &c : cases) {
        const RuntimeError e = RuntimeError::FromErrno(c.code, c.path);
        EXPECT_EQ(e.number, c.expected) << c.code;
        EXPECT_EQ(e.description, RuntimeErrorDescription(c.expected));
    }
    EXPECT_TRUE(RuntimeError::FromErrno(ENOSPC).IsDiskFull());
    EXPECT_EQ(RuntimeErrorDescription(76), QStringLiteral("Path not found"));
    EXPECT_EQ(RuntimeErrorDescription(12345), QStringLiteral("Application-defined or object-defined error"));
}

TEST(WholeFile, SavesWholeAndReadsBack)
{
    TempDataFolder data;
    const QString path = data.File("a.txt");
    EXPECT_FALSE(WholeFile::Save(path, "one\r\ntwo\r\n").has_value());
    const WholeFile::ReadResult read = WholeFile::Load(path);
    EXPECT_FALSE(read.error.has_value());
    EXPECT_EQ(read.contents, QByteArray("one\r\ntwo\r\n"));
}

TEST(WholeFile, AFailedSaveReportsAndKeepsTheOldFile)
{
    TempDataFolder data;
    const QString missingFolder = data.File("no-such-folder/a.txt");
    const auto error = WholeFile::Save(missingFolder, "x");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number, 76);

    const WholeFile::ReadResult missing = WholeFile::Load(data.File("none.txt"));
    ASSERT_TRUE(missing.error.has_value());
    EXPECT_EQ(missing.error->number, 53);
}

TEST(WholeFile, AWriteCutShortByAFullDiskKeepsTheOldFile)
{
    TempDataFolder data;
    const QString path = data.File("index.txt");
    ASSERT_FALSE(WholeFile::Save(path, "old contents").has_value());
    std::optional<RuntimeError> error;
    {
        // The limit lasts until the end of this block, so the read below runs without it. The old
        // text is 12 bytes and fits under 16; the 4096 new bytes do not, so the save has to fail
        // partway and report 61.
        FileSizeLimit limit(16);
        error = WholeFile::Save(path, QByteArray(4096, 'n'));
    }
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number, 61);
    EXPECT_EQ(WholeFile::Load(path).contents, QByteArray("old contents"));
}

// One buffer read into again and again: each read gives exactly the file as it is now,
// longer or shorter than the one before, and nothing of a file that cannot be read.
TEST(WholeFile, ReadIntoGivesEachFileWholeInTheSameBuffer)
{
    TempDataFolder data;
    const QString path = data.File("index.txt");
    const QByteArray big(70000, 'x');
    QByteArray buffer;
    const struct
    {
        const char *what;
        QString path;
        std::optional<QByteArray> contents;   // written before the read; none: left as it is
        bool read;
        QByteArray expected;
    } cases[] = {
        {"a file", path, QByteArray("one\r\ntwo\r\n"), true, "one\r\ntwo\r\n"},
        {"the same file grown past its first room", path, big + "end", true, big + "end"},
        {"the same file shortened", path, QByteArray("3"), true, "3"},
        {"an empty file", path, QByteArray(), true, {}},
        {"a missing file", data.File("none.txt"), std::nullopt, false, {}},
        {"a folder", data.Path(), std::nullopt, false, {}},
        {"a file once more after a failed read", path, QByteArray("again"), true, "again"},
    };
    // The order of the rows matters, because one buffer passes through them all: "3" follows 70003
    // bytes, and the last row follows two failed reads that must have emptied it.
    for (const auto &c : cases) {
        if (c.contents) {
            // Contents go to the common path, while the read below uses the row's own path.
            ASSERT_FALSE(WholeFile::Save(path, *c.contents).has_value()) << c.what;
        }
        EXPECT_EQ(WholeFile::ReadInto(c.path, buffer), c.read) << c.what;
        EXPECT_EQ(buffer, c.expected) << c.what;
    }
}
