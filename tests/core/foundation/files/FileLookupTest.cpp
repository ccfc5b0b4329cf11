/*
 * Looks files up in a folder without regard to letter case and returns the path in its spelling on
 * disk. One function resolves a single name in a given folder, the other a whole path, part by
 * part.
 */
#include "files/FileLookup.h"

#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace
{
void Touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}
}

TEST(FileLookup, FindsTheOneFileOnDiskUnderAnySpelling)
{
    TempDataFolder data;
    Touch(data.File(QStringLiteral("IN.IDX")));
    EXPECT_EQ(FileLookup::ResolveIgnoringCase(data.Path(), QStringLiteral("in.idx")), data.File(QStringLiteral("IN.IDX")));
    // With no match under any spelling, the name comes back as asked, ready for creating the file.
    EXPECT_EQ(FileLookup::ResolveIgnoringCase(data.Path(), QStringLiteral("egc.idx")), data.File(QStringLiteral("egc.idx")));
}

TEST(FileLookup, AnExactMatchWinsOverAnotherSpelling)
{
    TempDataFolder data;
    // The two names differ only in case, so this test needs a file system that tells them apart.
    Touch(data.File(QStringLiteral("Out.idx")));
    Touch(data.File(QStringLiteral("OUT.IDX")));
    EXPECT_EQ(FileLookup::ResolveIgnoringCase(data.Path(), QStringLiteral("OUT.IDX")), data.File(QStringLiteral("OUT.IDX")));
}

TEST(FileLookup, ResolvesEveryComponentOfAPath)
{
    TempDataFolder data;
    ASSERT_TRUE(QDir(data.Path()).mkpath(QStringLiteral("Inbox")));
    Touch(data.File(QStringLiteral("Inbox/IN.IDX")));
    EXPECT_EQ(FileLookup::ResolvePathIgnoringCase(data.File(QStringLiteral("inbox/in.idx"))),
              data.File(QStringLiteral("Inbox/IN.IDX")));
    // The folder exists and takes its spelling on disk; the missing last part stays as asked.
    EXPECT_EQ(FileLookup::ResolvePathIgnoringCase(data.File(QStringLiteral("inbox/new.txt"))),
              data.File(QStringLiteral("Inbox/new.txt")));
}
