/*
 * Checks how InitDataPath picks the data folder: a pointer file in the program folder may name
 * another one, which is created if needed. Without a pointer, or with one that cannot be used, the
 * program folder itself is the answer. In none of these cases is the second folder passed in the
 * result.
 */
#include "files/DataPath.h"

#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace
{
void WritePointer(const TempDataFolder &program, const QByteArray &contents)
{
    // Opening for writing empties the file first, so each pointer in a loop replaces the one
    // before.
    QFile f(program.File(DataPath::PointerFileName));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contents);
}
}

TEST(DataPath, WithoutAPointerFileTheProgramFolderIsUsed)
{
    TempDataFolder program, user;
    EXPECT_EQ(DataPath::InitDataPath(program.Path(), user.File("data")), program.Path());
}

TEST(DataPath, ThePointerFileNamesTheFolderAndItIsCreated)
{
    TempDataFolder program, user, elsewhere;
    const QString target = elsewhere.File(QStringLiteral("ship data"));
    WritePointer(program, target.toUtf8());
    EXPECT_EQ(DataPath::InitDataPath(program.Path(), user.File("data")), target);
    EXPECT_TRUE(QFileInfo(target).isDir());
}

TEST(DataPath, AnUnusablePointerFallsBackToTheProgramFolder)
{
    TempDataFolder program, user, elsewhere;
    // Leaves an empty plain file, below which no folder can be made.
    QFile(elsewhere.File("plain")).open(QIODevice::WriteOnly);
    const QByteArray cases[] = {
        elsewhere.File("with line break").toUtf8() + "\r\n",   // the line break is part of the path
        elsewhere.File("plain/below").toUtf8(),                // cannot be created
        "relative/folder",
        "",
    };
    for (const QByteArray &pointer : cases) {
        WritePointer(program, pointer);
        EXPECT_EQ(DataPath::InitDataPath(program.Path(), user.File("data")), program.Path()) << pointer.toStdString();
    }
    // The pointer must not be trimmed and tried again: that would have created this folder.
    EXPECT_FALSE(QFileInfo::exists(elsewhere.File("with line break")));
}
