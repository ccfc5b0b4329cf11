/*
 * Runs the start-up check of the program's files and folders on a temporary data folder. Each test
 * reads the settings, takes the folders from them with FoldersFromSettings, and passes these to
 * CheckWorkingFiles, which creates what is absent and changes the folders in place when it has to
 * fall back. The tests then look at the disk, at the changed folders, at the settings as read
 * again, and at the queued notices. They rely on a file system that tells upper from lower case.
 */
#include "files/WorkingFiles.h"
#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "settings/SettingsTable.h"

#include "support/RecordingPrompt.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace
{
class WorkingFilesTest : public ::testing::Test
{
protected:
    QByteArray Read(const QString &name) const
    {
        QFile f(data.File(name));
        // The marker keeps a file that cannot be opened apart from an empty one, which matters
        // where a new index is expected to be empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    TempDataFolder data;
    RecordingPrompt prompt;
    cErrorQueue messages;
    Localisation texts{Localisation::BuiltInTables()};
    SettingsTable settings{data.Path(), &prompt, messages, texts};
    // Built last because it uses the settings, messages and texts above, and the settings in turn
    // use the prompt.
    WorkingFiles files{data.Path(), settings, messages, texts};
};
}

TEST_F(WorkingFilesTest, AFirstRunCreatesEveryFileAndFolder)
{
    settings.ReadIniFile();
    DataFolders folders = files.FoldersFromSettings();
    files.CheckWorkingFiles(folders);

    for (const char *name : {"Brevanto.ini", "les_aorw.dat", "les_aore.dat", "les_por.dat", "les_ior.dat",
                             "egc/egc.idx", "inbox/IN.IDX", "sent items/OUT.IDX", "addressbook/address.dat"})
        EXPECT_TRUE(QFileInfo::exists(data.File(name))) << name;
    // These four start with no content at all, unlike les_ior.dat below, which is created with a
    // list of stations already in it.
    for (const char *name : {"egc/egc.idx", "inbox/IN.IDX", "sent items/OUT.IDX", "addressbook/address.dat"})
        EXPECT_EQ(Read(name), QByteArray()) << name;
    EXPECT_TRUE(Read("les_ior.dat").startsWith("301|Southbury\r\n302|Burum\r\n"));

    // A new settings file names no drafts and saved-files folders: their fallbacks are taken
    // and written back, without a notice.
    EXPECT_EQ(folders.DraftsDir, data.File("Drafts"));
    EXPECT_EQ(folders.SavedFilesDir, data.File("Saved files"));
    EXPECT_TRUE(QFileInfo(folders.DraftsDir).isDir());
    // A second table on the same folder shows that the fallbacks reached the settings file and not
    // just the first table's memory.
    SettingsTable reread(data.Path(), &prompt, messages, texts);
    EXPECT_EQ(reread.GetIniValue(QStringLiteral("[Drafts]")), data.File("Drafts"));
    EXPECT_EQ(reread.GetIniValue(QStringLiteral("[Saved files]")), data.File("Saved files"));
    EXPECT_EQ(messages.Count(), 0);
    EXPECT_TRUE(prompt.shown.isEmpty());
}

TEST_F(WorkingFilesTest, AFolderThatCannotBeCreatedFallsBackWithItsNotice)
{
    settings.ReadIniFile();
    // A plain file stands where a parent folder would be needed, so "not-a-folder/inbox/" cannot
    // be created by any means.
    QFile(data.File("not-a-folder")).open(QIODevice::WriteOnly);
    settings.SetIniValue(QStringLiteral("[inbox]"), data.File("not-a-folder/inbox/"), false);
    DataFolders folders = files.FoldersFromSettings();
    files.CheckWorkingFiles(folders);

    // The fallback is the folder "Inbox" inside the data folder, and the index is created there.
    // The caller's folders, the settings file and the notice must all name this same path.
    EXPECT_EQ(folders.InboxDir, data.File("Inbox"));
    EXPECT_TRUE(QFileInfo::exists(data.File("Inbox/IN.IDX")));
    SettingsTable reread(data.Path(), &prompt, messages, texts);
    EXPECT_EQ(reread.GetIniValue(QStringLiteral("[inbox]")), data.File("Inbox"));
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.Dequeue(), QStringLiteral("The directory of inbox has been changed to '") + data.File("Inbox") + "'.");
}

TEST_F(WorkingFilesTest, AFallbackFolderThatIsThereUnderAnotherSpellingIsUsed)
{
    settings.ReadIniFile();
    QFile(data.File("not-a-folder")).open(QIODevice::WriteOnly);
    // "EGC" matches the fallback "Egc" apart from case but is a file, so a new folder "Egc" has to
    // appear beside it.
    QFile(data.File("EGC")).open(QIODevice::WriteOnly);   // a file, not a folder: not the fallback
    for (const char *folder : {"inbox", "SENT ITEMS", "drafts"})
        ASSERT_TRUE(QDir(data.Path()).mkdir(folder)) << folder;
    ASSERT_TRUE(QFile(data.File("inbox/IN.IDX")).open(QIODevice::WriteOnly));
    for (const char *entry : {"[inbox]", "[outbox]", "[egc]", "[Drafts]"})
        settings.SetIniValue(QString::fromLatin1(entry), data.File("not-a-folder/x/"), false);
    DataFolders folders = files.FoldersFromSettings();
    files.CheckWorkingFiles(folders);

    EXPECT_EQ(folders.InboxDir, data.File("inbox"));
    EXPECT_EQ(folders.OutboxDir, data.File("SENT ITEMS"));
    EXPECT_EQ(folders.DraftsDir, data.File("drafts"));
    EXPECT_EQ(folders.EgcDir, data.File("Egc"));
    // A folder with the standard spelling next to the existing one would split the user's messages
    // over two places.
    for (const char *beside : {"Inbox", "Sent items", "Drafts"})
        EXPECT_FALSE(QFileInfo::exists(data.File(beside))) << beside;
    EXPECT_TRUE(QFileInfo::exists(data.File("SENT ITEMS/OUT.IDX")));
    SettingsTable reread(data.Path(), &prompt, messages, texts);
    EXPECT_EQ(reread.GetIniValue(QStringLiteral("[inbox]")), data.File("inbox"));
    EXPECT_EQ(reread.GetIniValue(QStringLiteral("[outbox]")), data.File("SENT ITEMS"));
    // Four entries were made unusable but only three notices come. The one for the EGC folder is
    // queued before the one for the inbox, and the text of the third is not checked.
    ASSERT_EQ(messages.Count(), 3);
    EXPECT_EQ(messages.Dequeue(), QStringLiteral("The directory of saved EGCs has been changed to '") + data.File("Egc") + "'.");
    EXPECT_EQ(messages.Dequeue(), QStringLiteral("The directory of inbox has been changed to '") + data.File("inbox") + "'.");
}

TEST_F(WorkingFilesTest, ExistingFilesAreLeftAsTheyAre)
{
    settings.ReadIniFile();
    DataFolders folders = files.FoldersFromSettings();
    files.CheckWorkingFiles(folders);
    QFile les(data.File("les_por.dat"));
    ASSERT_TRUE(les.open(QIODevice::WriteOnly));
    les.write("299|Own station\r\n");
    // Closing flushes the bytes, so the second CheckWorkingFiles below meets the edited file on
    // disk. The same holds for the index.
    les.close();
    QFile index(data.File("inbox/IN.IDX"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("kept\r\n");
    index.close();

    files.CheckWorkingFiles(folders);
    EXPECT_EQ(Read("les_por.dat"), QByteArray("299|Own station\r\n"));
    EXPECT_EQ(Read("inbox/IN.IDX"), QByteArray("kept\r\n"));
}
