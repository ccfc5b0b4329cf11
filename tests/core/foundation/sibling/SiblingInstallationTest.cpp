/*
 * Checks the one-time takeover of a sibling program's data into this installation. The import
 * copies the per-user settings, writes an adapted copy of the settings file, and moves list files
 * and message folders. What this installation already has is kept, and the import returns false
 * and changes nothing when its conditions do not hold. Each test builds a rig, fills the sibling's
 * folder, changes the starting state where needed and then compares both sides.
 */
#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "settings/SettingsTable.h"
#include "settings/UserSettings.h"
#include "sibling/SiblingInstallation.h"

#include "support/FileBytes.h"
#include "support/RecordingPrompt.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace
{
const QString App = QStringLiteral("Brevanto");
const QString Sibling = QStringLiteral("Korvex");

// A sibling installation and this installation's folder on a temporary data folder.
struct SiblingRig
{
    // The body runs after the members declared below are initialised, so both paths are already
    // set.
    SiblingRig()
    {
        QDir().mkpath(siblingDir);
        QDir().mkpath(ownDir);
    }

    // A sibling installation as its program left it: settings, list files and message
    // folders with a file each.
    void MakeSiblingInstallation()
    {
        settings.WriteSetting(Sibling, "Config", "INBOXGRID", "100,200");
        settings.WriteSetting(Sibling, "Config", "Remote Password", "pw");
        // The file mentions its own folder, a version and the program name in two spellings, to
        // show which parts the import rewrites.
        WriteFileBytes(siblingDir + "/Korvex.ini", QByteArray("[inbox]\r\n") + siblingDir.toLatin1() +
                                                       "/inbox/\r\n[Version]\r\n2. 1. 7\r\n[Name]\r\nKorvex korvex Korvex\r\n");
        for (const char *name : {"isp.dat", "les_aore.dat", "les_por.dat"})
            WriteFileBytes(siblingDir + u'/' + QLatin1String(name), QByteArray("list ") + name);
        for (const char *name : {"inbox", "egc", "sent items", "addressbook"}) {
            QDir().mkpath(siblingDir + u'/' + QLatin1String(name));
            WriteFileBytes(siblingDir + u'/' + QLatin1String(name) + "/stored.txt", QByteArray("from ") + name);
        }
    }

    // Each call builds a new object, so a second start can learn of the first only from the
    // folders and the user settings.
    SiblingInstallation TakeOver() { return SiblingInstallation(siblingDir, ownDir, settings); }

    // The order matters: the paths are made from data, and settings needs table, messages and
    // texts. The table works on the data folder itself, not on ownDir, so it cannot create the
    // Brevanto.ini that the tests look for there.
    TempDataFolder data;
    RecordingPrompt prompt;
    cErrorQueue messages;
    Localisation texts{Localisation::BuiltInTables()};
    SettingsTable table{data.Path(), &prompt, messages, texts};
    UserSettings settings{data.File(QStringLiteral("user.ini")), table, messages, texts};
    QString siblingDir = data.File(QStringLiteral("sibling/Korvex"));
    QString ownDir = data.File(QStringLiteral("own"));
};
}

TEST(SiblingInstallationTest, AFixtureInstallationIsTakenOverOnceAndASecondStartChangesNothing)
{
    SiblingRig t;
    t.MakeSiblingInstallation();
    ASSERT_TRUE(t.TakeOver().ImportSiblingInstallation());

    EXPECT_EQ(t.settings.ReadSetting(App, "Config", "INBOXGRID", "-"), QStringLiteral("100,200"));
    EXPECT_EQ(t.settings.ReadSetting(App, "Config", "Remote Password", "-"), QStringLiteral("pw"));
    // The sibling's folder becomes the own folder, the version becomes 1. 0. 4, and Korvex becomes
    // Brevanto while lower-case korvex stays. The sibling's path itself ends in Korvex, so
    // replacing the name first would keep the folder from being recognised.
    EXPECT_EQ(FileBytes(t.ownDir + "/Brevanto.ini"), QByteArray("[inbox]\r\n") + QDir::toNativeSeparators(t.ownDir).toLatin1() +
                                                       "/inbox/\r\n[Version]\r\n1. 0. 4\r\n[Name]\r\nBrevanto korvex Brevanto\r\n");
    EXPECT_EQ(FileBytes(t.ownDir + "/les_por.dat"), QByteArray("list les_por.dat"));
    // List files are moved, not copied, and so are the message folders below.
    EXPECT_FALSE(QFile::exists(t.siblingDir + "/isp.dat"));
    for (const char *name : {"inbox", "egc", "sent items", "addressbook"}) {
        EXPECT_EQ(FileBytes(t.ownDir + u'/' + QLatin1String(name) + "/stored.txt"), QByteArray("from ") + name);
        EXPECT_FALSE(QDir(t.siblingDir + u'/' + QLatin1String(name)).exists()) << name;
    }
    // What was not moved stays with the sibling.
    EXPECT_TRUE(QFile::exists(t.siblingDir + "/Korvex.ini"));
    EXPECT_EQ(t.settings.ReadSetting(Sibling, "Config", "INBOXGRID", "-"), QStringLiteral("100,200"));

    // The sibling leaves more behind later: a second start takes nothing of it.
    QDir().mkpath(t.siblingDir + "/egc");
    WriteFileBytes(t.siblingDir + "/egc/later.txt", "later");
    // The missing settings file alone does not start another import: the user settings taken over
    // the first time now count as this program's own.
    QFile::remove(t.ownDir + "/Brevanto.ini");
    EXPECT_FALSE(t.TakeOver().ImportSiblingInstallation());
    EXPECT_TRUE(QFile::exists(t.siblingDir + "/egc/later.txt"));
    EXPECT_FALSE(QFile::exists(t.ownDir + "/Brevanto.ini"));
}

TEST(SiblingInstallationTest, NothingOfThisInstallationIsOverwrittenOrDeleted)
{
    SiblingRig t;
    t.MakeSiblingInstallation();
    WriteFileBytes(t.ownDir + "/Brevanto.ini", "own settings");
    // The capitals are deliberate: the sibling's isp.dat must be held back by an own file that
    // differs only in case.
    WriteFileBytes(t.ownDir + "/ISP.DAT", "own list");
    QDir().mkpath(t.ownDir + "/inbox");
    WriteFileBytes(t.ownDir + "/inbox/mine.in", "mine");
    QDir().mkpath(t.ownDir + "/egc");

    ASSERT_TRUE(t.TakeOver().ImportSiblingInstallation());

    EXPECT_EQ(FileBytes(t.ownDir + "/Brevanto.ini"), QByteArray("own settings"));
    EXPECT_EQ(FileBytes(t.ownDir + "/ISP.DAT"), QByteArray("own list"));
    EXPECT_EQ(FileBytes(t.siblingDir + "/isp.dat"), QByteArray("list isp.dat"));
    EXPECT_EQ(FileBytes(t.ownDir + "/inbox/mine.in"), QByteArray("mine"));
    // A folder that already holds something is left out as a whole; the two contents are not
    // merged.
    EXPECT_FALSE(QFile::exists(t.ownDir + "/inbox/stored.txt"));
    EXPECT_EQ(FileBytes(t.siblingDir + "/inbox/stored.txt"), QByteArray("from inbox"));
    // An empty folder of this installation takes the sibling's.
    EXPECT_EQ(FileBytes(t.ownDir + "/egc/stored.txt"), QByteArray("from egc"));
}

TEST(SiblingInstallationTest, ItStaysOffWhileTheConditionsDoNotHold)
{
    const struct
    {
        const char *what;
        std::function<void(SiblingRig &)> arrange;
    } cases[] = {
        {"the sibling program is still installed",
         [](SiblingRig &t) { WriteFileBytes(t.siblingDir + "/KORVEX.EXE", "MZ"); }},
        {"this program has per-user settings",
         [](SiblingRig &t) { t.settings.WriteSetting(App, "Config", "EGCGRID", "5"); }},
        {"the sibling's folder is gone", [](SiblingRig &t) { QDir(t.siblingDir).removeRecursively(); }},
    };
    for (const auto &c : cases) {
        SiblingRig t;
        t.MakeSiblingInstallation();
        // The change is made to a complete installation, so just one condition fails in each case.
        c.arrange(t);
        EXPECT_FALSE(t.TakeOver().ImportSiblingInstallation()) << c.what;
        EXPECT_FALSE(QFile::exists(t.ownDir + "/Brevanto.ini")) << c.what;
        EXPECT_FALSE(QFile::exists(t.ownDir + "/isp.dat")) << c.what;
        // The second case stores EGCGRID and not INBOXGRID, so the default still shows that
        // nothing was copied.
        EXPECT_EQ(t.settings.ReadSetting(App, "Config", "INBOXGRID", "-"), QStringLiteral("-")) << c.what;
    }
}

TEST(SiblingInstallationTest, WithoutTheOwnFolderOnlyTheUserSettingsAreTakenOver)
{
    SiblingRig t;
    t.MakeSiblingInstallation();
    // Without a folder to receive them, list files and message folders stay where they are, yet
    // the import still returns true for the user settings it copied.
    QDir(t.ownDir).removeRecursively();
    ASSERT_TRUE(t.TakeOver().ImportSiblingInstallation());
    EXPECT_EQ(t.settings.ReadSetting(App, "Config", "INBOXGRID", "-"), QStringLiteral("100,200"));
    EXPECT_TRUE(QFile::exists(t.siblingDir + "/isp.dat"));
    EXPECT_TRUE(QFile::exists(t.siblingDir + "/inbox/stored.txt"));
}
