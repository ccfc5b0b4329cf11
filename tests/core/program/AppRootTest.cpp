#include "AppRoot.h"

#include "settings/AppName.h"

#include "support/RecordingPrompt.h"
#include "support/TempDataFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace
{
std::unique_ptr<AppRoot> MakeRoot(const TempDataFolder &data, RecordingPrompt &prompt)
{
    AppRootOptions options;
    options.dataPath = data.Path();
    options.userSettingsFile = data.File(QStringLiteral("user-settings.ini"));
    options.clock = std::make_unique<ManualClock>(QDateTime(QDate(2026, 12, 14), QTime(8, 0)));
    options.prompt = &prompt;
    return std::make_unique<AppRoot>(std::move(options));
}
}

TEST(AppRoot, OwnsTheRunsObjectsOnItsOwnDataFolder)
{
    TempDataFolder data;
    RecordingPrompt prompt;
    auto root = MakeRoot(data, prompt);
    EXPECT_EQ(root->Configuration().DataPath(), data.Path());
    EXPECT_EQ(root->Clock().Now(), QDateTime(QDate(2026, 12, 14), QTime(8, 0)));

    EXPECT_EQ(root->Settings().GetIniValue(QStringLiteral("[COM Settings]")), QStringLiteral("115200,n,8,1"));
    EXPECT_TRUE(QFile::exists(data.File(QStringLiteral("Brevanto.ini"))));
    root->User().WriteSetting(AppName, QStringLiteral("Settings"), QStringLiteral("CommandTimeOut"), QStringLiteral("6"));
    EXPECT_TRUE(QFile::exists(data.File(QStringLiteral("user-settings.ini"))));
    EXPECT_TRUE(prompt.shown.isEmpty());
}

TEST(AppRoot, TheBuiltInTablesAnswerInAllThreeLanguages)
{
    TempDataFolder data;
    RecordingPrompt prompt;
    auto root = MakeRoot(data, prompt);
    Localisation &texts = root->Texts();
    const struct
    {
        int language;
        int id;
        const char *expected;
    } cases[] = {
        {Localisation::English, 2740, "Mobile not connected"},
        {Localisation::English, 2696, "Brevanto instance already running."},
        {Localisation::English, 2808, "Message not saved due to very low disk space. Information was lost. "},
        {Localisation::French, 2963, nullptr},
        {Localisation::Russian, 2963, nullptr},
        {Localisation::French, 2696, nullptr},
        {Localisation::Russian, 2696, nullptr},
    };
    texts.SetLanguage(Localisation::English);
    const QString englishInstance = texts.LoadResString(2696);
    const QString englishWest = texts.LoadResString(2963);
    for (const auto &c : cases) {
        texts.SetLanguage(c.language);
        const QString text = texts.LoadResString(c.id);
        EXPECT_FALSE(text.isEmpty()) << c.language << " " << c.id;
        if (c.expected)
            EXPECT_EQ(text, QString::fromUtf8(c.expected));
        else
            EXPECT_NE(text, c.id == 2696 ? englishInstance : englishWest) << c.language << " " << c.id;   // translated
    }
    texts.SetLanguage(Localisation::Russian);
    EXPECT_EQ(texts.LoadResString(2963).at(0).script(), QChar::Script_Cyrillic);
}
