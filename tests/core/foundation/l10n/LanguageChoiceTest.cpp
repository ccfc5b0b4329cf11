/*
 * Checks how the choice of language is stored for the user and what a later start makes of it. A
 * start is played by building a TestRoot over a data folder, so whatever is to be found there must
 * be written before. Stored reads single values without going through LanguageChoice, so their
 * written form is checked too.
 */
#include "l10n/LanguageChoice.h"
#include "l10n/Localisation.h"

#include "settings/AppName.h"

#include "support/StoredUserValue.h"
#include "support/TestRoot.h"

#include <QSettings>
#include <gtest/gtest.h>

namespace
{
QString Stored(const TempDataFolder &data, const char *key)
{
    return StoredUserValue(data, QStringLiteral("Brevanto/MultiLang/") + QLatin1String(key));
}
}

TEST(LanguageChoice, TheChoiceIsStoredWithItsNameAndTheFlagAndTheNextStartComesUpInIt)
{
    TempDataFolder data;
    {
        TestRoot t(data.Path());
        LanguageChoice choice(t.root->User());
        EXPECT_EQ(choice.StoredLanguage(), Localisation::English);
        EXPECT_TRUE(choice.ShowAtStart());
        // The per-user store even on a system that keeps the other values in the settings file.
        t.root->User().SetEmbeddedMode(true);
        EXPECT_TRUE(choice.Store(Localisation::French, false));
    }
    EXPECT_EQ(Stored(data, "LangId"), QStringLiteral("1036"));
    EXPECT_EQ(Stored(data, "LangName"), QStringLiteral("French (France)"));
    EXPECT_EQ(Stored(data, "ShowDialog"), QStringLiteral("0"));

    TestRoot next(data.Path());
    EXPECT_EQ(next.root->Texts().Language(), Localisation::French);
    EXPECT_EQ(next.root->Texts().LoadResString(2984),
              QStringLiteral("Brevanto doit être fermé pour changer de langue. Veuillez le relancer manuellement."));
    EXPECT_FALSE(LanguageChoice(next.root->User()).ShowAtStart());
}

TEST(LanguageChoice, AStoredLanguageThatIsNotOfferedStartsInEnglish)
{
    // 1031 is a number but not an offered language, and "abc" and "1049x" are not numbers as a
    // whole. Blanks around a number do no harm, so " 1049 " still gives Russian.
    const struct
    {
        const char *stored;
        int language;
    } cases[] = {{"1031", Localisation::English}, {"abc", Localisation::English}, {"", Localisation::English},
                 {"1049x", Localisation::English}, {" 1049 ", Localisation::Russian}};
    for (const auto &c : cases) {
        TempDataFolder data;
        {
            // The settings object must be gone before the root is built, as its destructor writes
            // the value to the file.
            QSettings store(data.File(QStringLiteral("user-settings.ini")), QSettings::IniFormat);
            store.setValue(QStringLiteral("Brevanto/MultiLang/LangId"), QLatin1String(c.stored));
        }
        TestRoot t(data.Path());
        EXPECT_EQ(t.root->Texts().Language(), c.language) << c.stored;
    }
}

TEST(LanguageChoice, EachLanguageIsNamedInItsOwnLanguage)
{
    EXPECT_EQ(LanguageChoice::NativeLanguageName(Localisation::French), QStringLiteral("français"));
    EXPECT_EQ(LanguageChoice::NativeLanguageName(Localisation::Russian), QStringLiteral("русский"));
    EXPECT_TRUE(LanguageChoice::NativeLanguageName(Localisation::English).contains(QStringLiteral("English")));
    // A language that is not offered has an empty name, not an English one.
    EXPECT_TRUE(LanguageChoice::NativeLanguageName(1031).isEmpty());
}
