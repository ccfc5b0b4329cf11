#include "files/SavedFiles.h"

#include "support/FileBytes.h"
#include "support/TestRoot.h"

#include <QDir>
#include <gtest/gtest.h>

namespace
{
struct SavedFilesRig
{
    TempDataFolder data;
    TempDataFolder elsewhere;
    TestRoot t{data.Path()};
    AppRoot &Root() { return *t.root; }
    QString SavedFilesEntry() { return Root().Settings().GetIniValue(QStringLiteral("[Saved files]")); }
};
}

TEST(SavedFiles, ASavedTextReplacesTheFileAndItsFolderIsWhereTheNextSaveOpens)
{
    SavedFilesRig rig;
    const QString path = rig.elsewhere.File(QStringLiteral("report.txt"));
    ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));   // an existing file is replaced
    SavedFiles &saved = rig.Root().Saved();

    ASSERT_TRUE(saved.SaveText(path, QStringLiteral("Noon report\r\nPrice \u00e9 450")));
    EXPECT_EQ(FileBytes(path), QByteArray("Noon report\r\nPrice \xe9 450"));
    const QString folder = rig.elsewhere.Path() + u'/';
    EXPECT_EQ(rig.Root().State().Folders.SavedFilesDir, folder);
    EXPECT_EQ(rig.SavedFilesEntry(), folder);
    EXPECT_EQ(saved.StartFolder(QString()), folder);
    EXPECT_EQ(saved.StartFolder(QStringLiteral("/given")), QStringLiteral("/given"));
    EXPECT_TRUE(rig.t.prompt.shown.isEmpty());
    EXPECT_TRUE(rig.Root().ErrorQueue().Dequeue().isEmpty());
}

TEST(SavedFiles, AFullDiskIsQueuedAndTheNextSaveStillOpensWhereItDid)
{
    SavedFilesRig rig;
    AppRoot &root = rig.Root();
    const QString before = root.State().Folders.SavedFilesDir;
    const QString entryBefore = rig.SavedFilesEntry();
    SavedFiles saved(root.State().Folders, root.Settings(), root.Texts(), root.ErrorQueue(), &rig.t.prompt,
                     [](const QString &, const QByteArray &) { return RuntimeError::FromNumber(RuntimeError::DiskFull); });

    EXPECT_FALSE(saved.SaveText(rig.elsewhere.File(QStringLiteral("report.txt")), QStringLiteral("text")));
    EXPECT_EQ(root.ErrorQueue().Dequeue(),
              QStringLiteral("(CommonDialogs.SaveToFile) Error: Not enough disk space.\r\nDue to this error, the text can not be saved."));
    EXPECT_TRUE(rig.t.prompt.shown.isEmpty());
    EXPECT_EQ(root.State().Folders.SavedFilesDir, before);
    EXPECT_EQ(rig.SavedFilesEntry(), entryBefore);
}

TEST(SavedFiles, AnyOtherFailureIsShownAtOnceWithTheFileExplanation)
{
    SavedFilesRig rig;
    const QString before = rig.Root().State().Folders.SavedFilesDir;
    const QString path = rig.elsewhere.File(QStringLiteral("missing/report.txt"));

    EXPECT_FALSE(rig.Root().Saved().SaveText(path, QStringLiteral("text")));
    ASSERT_EQ(rig.t.prompt.shown.size(), 1);
    const RecordingPrompt::Shown &shown = rig.t.prompt.shown.front();
    EXPECT_TRUE(shown.text.startsWith(QStringLiteral("(CommonDialogs.SaveToFile) Error '76': Path not found.\r\n"))) << shown.text.toStdString();
    EXPECT_TRUE(shown.text.contains(path));
    EXPECT_EQ(shown.title, QStringLiteral("Error 76"));
    EXPECT_EQ(rig.Root().State().Folders.SavedFilesDir, before);
    EXPECT_FALSE(QFile::exists(path));
}
