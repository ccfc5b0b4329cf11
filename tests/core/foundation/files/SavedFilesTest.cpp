/*
 * Saves text through SavedFiles into a folder apart from the settings folder, then checks the
 * bytes written, the remembered folder and the way a failure is reported. A successful save
 * updates both DataFolders::SavedFilesDir and the "[Saved files]" entry, and StartFolder reads
 * that memory back. A failed save must leave the memory alone. A full disk goes to the message
 * queue, while other failures and refused letters go to the prompt.
 */
#include "files/SavedFiles.h"

#include "support/FileBytes.h"
#include "files/DataFolders.h"

#include "support/TestSettings.h"

#include <QDir>
#include <gtest/gtest.h>

namespace
{
// SavedFiles works on the folders and settings declared above it, so the member order matters. A
// test can build a second SavedFiles on the same parts and still watch the shared state here.
struct SavedFilesRig
{
    TempDataFolder data;
    TempDataFolder elsewhere;
    TestSettings stored{data.Path()};
    DataFolders folders;
    SavedFiles saved{folders, stored.table, stored.texts, stored.messages, &stored.prompt};
    QString SavedFilesEntry() { return stored.table.GetIniValue(QStringLiteral("[Saved files]")); }
};
}

TEST(SavedFiles, ASavedTextReplacesTheFileAndItsFolderIsWhereTheNextSaveOpens)
{
    SavedFilesRig rig;
    const QString path = rig.elsewhere.File(QStringLiteral("report.txt"));
    // The temporary QFile closes at the end of the statement and leaves an empty file behind for
    // SaveText to replace.
    ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));   // an existing file is replaced
    SavedFiles &saved = rig.saved;

    ASSERT_TRUE(saved.SaveText(path, QStringLiteral("Noon report\r\nPrice \u00e9 450")));
    EXPECT_EQ(FileBytes(path), QByteArray("Noon report\r\nPrice \xe9 450"));
    // The remembered folder ends with a slash, which Path() does not supply.
    const QString folder = rig.elsewhere.Path() + u'/';
    EXPECT_EQ(rig.folders.SavedFilesDir, folder);
    EXPECT_EQ(rig.SavedFilesEntry(), folder);
    EXPECT_EQ(saved.StartFolder(QString()), folder);
    // A folder given by the caller wins over the remembered one and comes back unchanged.
    EXPECT_EQ(saved.StartFolder(QStringLiteral("/given")), QStringLiteral("/given"));
    EXPECT_TRUE(rig.stored.prompt.shown.isEmpty());
    EXPECT_TRUE(rig.stored.messages.Dequeue().isEmpty());
}

TEST(SavedFiles, AFullDiskIsQueuedAndTheNextSaveStillOpensWhereItDid)
{
    SavedFilesRig rig;
    const QString before = rig.folders.SavedFilesDir;
    const QString entryBefore = rig.SavedFilesEntry();
    // This second SavedFiles gets a writer that fails with DiskFull on every call, so the error
    // path runs without filling a real disk.
    SavedFiles saved(rig.folders, rig.stored.table, rig.stored.texts, rig.stored.messages, &rig.stored.prompt,
                     [](const QString &, const QByteArray &) { return RuntimeError::FromNumber(RuntimeError::DiskFull); });

    EXPECT_FALSE(saved.SaveText(rig.elsewhere.File(QStringLiteral("report.txt")), QStringLiteral("text")));
    EXPECT_EQ(rig.stored.messages.Dequeue(),
              QStringLiteral("(CommonDialogs.SaveToFile) Error: Not enough disk space.\r\nDue to this error, the text can not be saved."));
    EXPECT_TRUE(rig.stored.prompt.shown.isEmpty());
    EXPECT_EQ(rig.folders.SavedFilesDir, before);
    EXPECT_EQ(rig.SavedFilesEntry(), entryBefore);
}

TEST(SavedFiles, AnyOtherFailureIsShownAtOnceWithTheFileExplanation)
{
    SavedFilesRig rig;
    const QString before = rig.folders.SavedFilesDir;
    // The folder "missing" is never made, so the write fails with error 76 and must not create the
    // folder on the way.
    const QString path = rig.elsewhere.File(QStringLiteral("missing/report.txt"));

    EXPECT_FALSE(rig.saved.SaveText(path, QStringLiteral("text")));
    ASSERT_EQ(rig.stored.prompt.shown.size(), 1);
    const RecordingPrompt::Shown &shown = rig.stored.prompt.shown.front();
    EXPECT_TRUE(shown.text.startsWith(QStringLiteral("(CommonDialogs.SaveToFile) Error '76': Path not found.\r\n"))) << shown.text.toStdString();
    EXPECT_TRUE(shown.text.contains(path));
    EXPECT_EQ(shown.title, QStringLiteral("Error 76"));
    EXPECT_EQ(rig.folders.SavedFilesDir, before);
    EXPECT_FALSE(QFile::exists(path));
}

// The file is written in the code page of the interface's language: Russian text goes out in
// Windows Cyrillic, and a letter the code page has no byte for is named, never saved as "?".
TEST(SavedFiles, TheTextIsSavedInTheLanguagesCodePageAndALetterItCannotHoldIsRefused)
{
    const struct
    {
        const char *what;
        int language;
        QString text;
        QByteArray saved;   // empty: refused
        QString refused;
    } cases[] = {
        {"Russian", Localisation::Russian, QStringLiteral("Привет"), "\xcf\xf0\xe8\xe2\xe5\xf2", {}},
        {"Cyrillic in English", Localisation::English, QStringLiteral("Привет"), {}, QStringLiteral("П р и в е т")},
        {"French in Russian", Localisation::Russian, QStringLiteral("Caf\u00e9"), {}, QStringLiteral("\u00e9")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SavedFilesRig rig;
        // The language is set after SavedFiles was built, so the code page has to be chosen at the
        // time of the save.
        rig.stored.texts.SetLanguage(c.language);
        const QString entryBefore = rig.SavedFilesEntry();
        const QString path = rig.elsewhere.File(QStringLiteral("report.txt"));
        // An empty byte string in the table means refusal. "Привет" becomes six bytes in Russian,
        // but in English SaveText must return false.
        EXPECT_EQ(rig.saved.SaveText(path, c.text), !c.saved.isEmpty());
        if (!c.saved.isEmpty()) {
            EXPECT_EQ(FileBytes(path), c.saved);
            EXPECT_TRUE(rig.stored.prompt.shown.isEmpty());
            continue;
        }
        EXPECT_FALSE(QFile::exists(path));
        ASSERT_EQ(rig.stored.prompt.shown.size(), 1);
        // The refused letters close the message in text order with a space between them. The
        // leading space in the comparison keeps another letter from being run together with the
        // first one.
        EXPECT_TRUE(rig.stored.prompt.shown.front().text.endsWith(u' ' + c.refused)) << rig.stored.prompt.shown.front().text.toStdString();
        EXPECT_EQ(rig.SavedFilesEntry(), entryBefore) << "the next Save-as opens where it did";
    }
}
