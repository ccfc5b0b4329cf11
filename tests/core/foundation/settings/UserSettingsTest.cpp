/*
 * Checks per-user settings, addressed by application, section and name, in the two places they can
 * live. Normally they go to user.ini; in embedded mode they go through the settings table, which
 * saves them to its own file at once. A write that fails returns false and queues a report, and a
 * value that did not reach user.ini stays readable in memory. A second object on the same file
 * shows what was really stored.
 */
#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "settings/SettingsTable.h"
#include "settings/UserSettings.h"

#include "support/FileSizeLimit.h"
#include "support/RecordingPrompt.h"
#include "support/TempDataFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace
{
class UserSettingsTest : public ::testing::Test
{
protected:
    // Both stores share this folder but use separate files. The settings object works through
    // table and messages, so it is declared after them.
    TempDataFolder data;
    RecordingPrompt prompt;
    cErrorQueue messages;
    Localisation texts{Localisation::BuiltInTables()};
    SettingsTable table{data.Path(), &prompt, messages, texts};
    UserSettings settings{data.File(QStringLiteral("user.ini")), table, messages, texts};
    const QString app = QStringLiteral("Brevanto");
};
}

TEST_F(UserSettingsTest, ReadsBackWhatWasWrittenAndTheDefaultOtherwise)
{
    EXPECT_EQ(settings.ReadSetting(app, "Settings", "MsgFontSize", "11"), QStringLiteral("11"));
    settings.WriteSetting(app, "Settings", "MsgFontSize", "14");
    settings.WriteSetting(app, "Config", "Remote Password", "");
    EXPECT_EQ(settings.ReadSetting(app, "Settings", "MsgFontSize", "11"), QStringLiteral("14"));
    // An empty value that was stored counts as present, so the default x is not used. Embedded
    // mode differs in this.
    EXPECT_EQ(settings.ReadSetting(app, "Config", "Remote Password", "x"), QString());

    UserSettings reopened(data.File(QStringLiteral("user.ini")), table, messages, texts);
    EXPECT_EQ(reopened.ReadSetting(app, "Settings", "MsgFontSize", "11"), QStringLiteral("14"));
    EXPECT_FALSE(QFile::exists(data.File(SettingsTable::FileName)));   // the settings file is not involved
}

TEST_F(UserSettingsTest, ListsASectionAndDeletesAnApplication)
{
    settings.WriteSetting(app, "Config", "INBOXGRID", "100,200");
    settings.WriteSetting(app, "Config", "EGCGRID", "5");
    settings.WriteSetting(app, "Settings", "MsgFontSize", "14");
    settings.WriteSetting("Other", "Config", "Keep", "1");
    const auto config = settings.ListSection(app, "Config");
    ASSERT_EQ(config.size(), 2);
    // The list comes sorted by name: EGCGRID is first although it was written second.
    EXPECT_EQ(config[0], qMakePair(QStringLiteral("EGCGRID"), QStringLiteral("5")));
    EXPECT_EQ(config[1], qMakePair(QStringLiteral("INBOXGRID"), QStringLiteral("100,200")));

    settings.DeleteApplication(app);
    EXPECT_TRUE(settings.ListSection(app, "Config").isEmpty());
    EXPECT_EQ(settings.ReadSetting(app, "Settings", "MsgFontSize", "11"), QStringLiteral("11"));
    EXPECT_EQ(settings.ReadSetting("Other", "Config", "Keep", "0"), QStringLiteral("1"));
}

TEST_F(UserSettingsTest, EmbeddedModeKeepsValuesInTheSettingsFile)
{
    settings.SetEmbeddedMode(true);
    settings.WriteSetting(app, "Config", "NewKey", "42");
    SettingsTable reread(data.Path(), &prompt, messages, texts);
    // An entry of the settings file has no section, so section and name are joined into one
    // bracketed name.
    EXPECT_EQ(reread.GetIniValue(QStringLiteral("[Config_NewKey]")), QStringLiteral("42"));   // saved at once

    // The application is not part of that name, so a different one finds the same value.
    EXPECT_EQ(settings.ReadSetting("ignored", "Config", "NewKey", "0"), QStringLiteral("42"));
    EXPECT_EQ(settings.ReadSetting(app, "Config", "Missing", "dflt"), QStringLiteral("dflt"));
    settings.WriteSetting(app, "Config", "Empty", "");
    // The table gives an empty string for a missing entry and for an empty one alike, so both end
    // in the default.
    EXPECT_EQ(settings.ReadSetting(app, "Config", "Empty", "dflt"), QStringLiteral("dflt"));

    settings.SetEmbeddedMode(false);
    // Lookups go to user.ini again, where NewKey was never written; switching modes moves no
    // values.
    EXPECT_EQ(settings.ReadSetting(app, "Config", "NewKey", "0"), QStringLiteral("0"));
}

TEST_F(UserSettingsTest, AValueThatCouldNotBeStoredIsReportedAndStoredByTheNextWriteThatCan)
{
    ASSERT_TRUE(settings.WriteSetting(app, "Settings", "MsgFontSize", "14"));
    {
        // No byte may be written while this object lives, so both writes fail; the end of the
        // block lifts the limit.
        FileSizeLimit full(0);
        EXPECT_FALSE(settings.WriteSetting(app, "Config", "INBOXGRID", "100,200"));
        EXPECT_FALSE(settings.WriteSetting(app, "Config", "EGCGRID", "5"));
    }
    ASSERT_EQ(messages.Count(), 1);   // the same report waits once
    const QString report = messages.Dequeue();
    EXPECT_TRUE(report.startsWith(QStringLiteral("(WriteSetting) Error '75': Path/File access error.\r\nCould not open the file '")
                                  + data.File(QStringLiteral("user.ini")) + u'\''))
        << report.toStdString();
    EXPECT_EQ(settings.ReadSetting(app, "Config", "INBOXGRID", ""), QStringLiteral("100,200"));   // kept for the run

    // Space again: this write succeeds and takes the values that waited with it.
    EXPECT_TRUE(settings.WriteSetting(app, "Settings", "MsgFontSize", "12"));
    EXPECT_EQ(messages.Count(), 0);
    // A new object knows nothing of the failed writes, so the two grid values can only come from
    // the file.
    UserSettings reopened(data.File(QStringLiteral("user.ini")), table, messages, texts);
    EXPECT_EQ(reopened.ReadSetting(app, "Settings", "MsgFontSize", ""), QStringLiteral("12"));
    EXPECT_EQ(reopened.ReadSetting(app, "Config", "INBOXGRID", ""), QStringLiteral("100,200"));
    EXPECT_EQ(reopened.ReadSetting(app, "Config", "EGCGRID", ""), QStringLiteral("5"));
}

TEST_F(UserSettingsTest, EveryStoreThatCannotBeWrittenIsReported)
{
    // A plain file stands where the path needs a folder, so user.ini cannot be created below it.
    QFile(data.File(QStringLiteral("taken"))).open(QIODevice::WriteOnly);
    UserSettings unwritable(data.File(QStringLiteral("taken/user.ini")), table, messages, texts);
    EXPECT_FALSE(unwritable.WriteSetting(app, "Settings", "MsgFontSize", "14"));
    EXPECT_FALSE(unwritable.DeleteApplication(app));

    settings.SetEmbeddedMode(true);
    // This write has to succeed so that the table is loaded and its file exists; the next failure
    // then concerns the save alone.
    ASSERT_TRUE(settings.WriteSetting(app, "Config", "NewKey", "41"));
    {
        FileSizeLimit full(0);
        EXPECT_FALSE(settings.WriteSetting(app, "Config", "NewKey", "42"));
    }
    const QStringList expected = {QStringLiteral("(WriteSetting) Error '75'"), QStringLiteral("(DeleteApplication) Error '75'"),
                                  QStringLiteral("(WriteSetting) Error '75'")};
    // The first and third report start alike but name different files, so both wait in the queue.
    // In embedded mode the file named is the table's own.
    const QStringList files = {data.File(QStringLiteral("taken/user.ini")), data.File(QStringLiteral("taken/user.ini")),
                               table.FilePath()};
    ASSERT_EQ(messages.Count(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QString report = messages.Dequeue();
        EXPECT_TRUE(report.startsWith(expected[i])) << report.toStdString();
        EXPECT_TRUE(report.contains(files[i])) << report.toStdString();
    }
}
