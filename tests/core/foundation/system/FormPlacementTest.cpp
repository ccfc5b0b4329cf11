/*
 * Round-trips a window's rectangle and state through the user settings and feeds damaged or
 * partial stored text to the reader. The tests write either through Save or as raw strings through
 * the fixture's Set, then call Read with a current placement that fills gaps. Read answers with a
 * placement, or with nullopt when the stored values give none.
 */
#include "system/FormPlacement.h"

#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "settings/AppName.h"
#include "settings/SettingsTable.h"
#include "settings/UserSettings.h"

#include "support/RecordingPrompt.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

namespace
{
const QString Section = QStringLiteral("MessageForm");
const FormPlacement::Placement Current{QRect(100, 200, 9390, 8430), FormPlacement::Normal};

struct FormPlacementTest : ::testing::Test
{
    // Members are built from top to bottom, and table and user take the ones above them, so this
    // order must stay.
    TempDataFolder data;
    RecordingPrompt prompt;
    cErrorQueue messages;
    Localisation texts{Localisation::BuiltInTables()};
    SettingsTable table{data.Path(), &prompt, messages, texts};
    UserSettings user{data.File(QStringLiteral("user.ini")), table, messages, texts};

    void Set(const char *key, const char *value) { user.WriteSetting(AppName, Section, QLatin1String(key), QLatin1String(value)); }
};
}

TEST_F(FormPlacementTest, WhatIsSavedComesBackUnderTheWindowsOwnSection)
{
    const FormPlacement::Placement saved{QRect(-300, 450, 12000, 6000), FormPlacement::Maximised};
    FormPlacement::Save(user, Section, saved);
    EXPECT_EQ(user.ReadSetting(AppName, Section, QStringLiteral("Left"), {}), "-300");
    EXPECT_EQ(user.ReadSetting(AppName, Section, QStringLiteral("WindowState"), {}), "2");
    EXPECT_EQ(FormPlacement::Read(user, Section, Current), saved);
    EXPECT_EQ(FormPlacement::Read(user, QStringLiteral("MainForm"), Current), std::nullopt);
}

TEST_F(FormPlacementTest, SavedValuesAreReadAsTheirLeadingNumbersAndAMissingOneKeepsTheCurrent)
{
    // With Height alone, the rest comes from Current. Text without a number is not a gap: "abc"
    // gives Top 0, not 200. State "1.6" rounds to 2, Maximised.
    const struct
    {
        std::vector<std::pair<const char *, const char *>> stored;
        std::optional<FormPlacement::Placement> expected;
    } cases[] = {
        {{}, std::nullopt},
        {{{"Height", "-1"}, {"Width", "5000"}}, std::nullopt},
        {{{"Height", "4000"}}, FormPlacement::Placement{QRect(100, 200, 9390, 4000), FormPlacement::Normal}},
        {{{"Height", "4000.4"}, {"Left", "12abc"}, {"Top", "abc"}, {"WindowState", "1"}},
         FormPlacement::Placement{QRect(12, 0, 9390, 4000), FormPlacement::Minimised}},
        {{{"Height", "4000"}, {"WindowState", "1.6"}}, FormPlacement::Placement{QRect(100, 200, 9390, 4000), FormPlacement::Maximised}},
        // No state of a window: the first-time placement instead.
        {{{"Height", "4000"}, {"WindowState", "3"}}, std::nullopt},
        {{{"Height", "4000"}, {"WindowState", "-1"}}, std::nullopt},
        {{{"Height", "4000"}, {"Width", "1e12"}}, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.stored));
        // Otherwise Left "12abc" from the fourth case would still be stored in the fifth, which
        // expects 100.
        user.DeleteApplication(AppName);
        for (const auto &[key, value] : c.stored)
            Set(key, value);
        EXPECT_EQ(FormPlacement::Read(user, Section, Current), c.expected);
    }
}
