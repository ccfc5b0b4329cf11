#include "l10n/Localisation.h"
#include "settings/SettingsTable.h"
#include "settings/UserSettings.h"

#include "support/RecordingPrompt.h"
#include "support/TempDataFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace
{
class UserSettingsTest : public ::testing::Test
{
protected:
    TempDataFolder data;
    RecordingPrompt prompt;
    Localisation texts{QHash<int, Localisation::StringTable>{}};
    SettingsTable table{data.Path(), &prompt, texts};
    UserSettings settings{data.File(QStringLiteral("user.ini")), table};
    const QString app = QStringLiteral("Brevanto");
};
}

TEST_F(UserSettingsTest, ReadsBackWhatWasWrittenAndTheDefaultOtherwise)
{
    EXPECT_EQ(settings.ReadSetting(app, "Settings", "MsgFontSize", "11"), QStringLiteral("11"));
    settings.WriteSetting(app, "Settings", "MsgFontSize", "14");
    settings.WriteSetting(app, "Config", "Remote Password", "");
    EXPECT_EQ(settings.ReadSetting(app, "Settings", "MsgFontSize", "11"), QStringLiteral("14"));
    EXPECT_EQ(settings.ReadSetting(app, "Config", "Remote Password", "x"), QString());

    UserSettings reopened(data.File(QStringLiteral("user.ini")), table);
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
    SettingsTable reread(data.Path(), &prompt, texts);
    EXPECT_EQ(reread.GetIniValue(QStringLiteral("[Config_NewKey]")), QStringLiteral("42"));   // saved at once

    EXPECT_EQ(settings.ReadSetting("ignored", "Config", "NewKey", "0"), QStringLiteral("42"));
    EXPECT_EQ(settings.ReadSetting(app, "Config", "Missing", "dflt"), QStringLiteral("dflt"));
    settings.WriteSetting(app, "Config", "Empty", "");
    EXPECT_EQ(settings.ReadSetting(app, "Config", "Empty", "dflt"), QStringLiteral("dflt"));

    settings.SetEmbeddedMode(false);
    EXPECT_EQ(settings.ReadSetting(app, "Config", "NewKey", "0"), QStringLiteral("0"));
}
