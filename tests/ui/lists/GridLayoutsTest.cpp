/*
 * Checks how stored column widths, one colon-separated text per list, become lists of integers.
 * Each check reads through the settings of a fresh temporary data folder, so no case sees what
 * another stored. A key that was never written gives an empty list, while a stored text, even an
 * empty one, gives numbers.
 */
#include "lists/GridLayouts.h"

#include "settings/AppName.h"

#include "support/TestSettings.h"

#include <gtest/gtest.h>

// With nothing stored the lists size their columns to the font: no widths are given.
TEST(GridLayouts, WithNothingStoredNoWidthsAreGiven)
{
    TempDataFolder data;
    TestSettings stored(data.Path());
    const UserSettings &user = stored.user;
    EXPECT_TRUE(GridLayouts::LoadSentItemsGridLayout(user).isEmpty());
    EXPECT_TRUE(GridLayouts::LoadEgcGridLayout(user).isEmpty());
    EXPECT_TRUE(GridLayouts::LoadInboxGridLayout(user).isEmpty());
}

TEST(GridLayouts, StoredWidthsAreRoundedHalfToEvenAndMissingOnesAreZero)
{
    // In the first case 1380.5 and 99.5 go to the even neighbours 1380 and 100, "x" counts as 0
    // and "12abc" gives its leading 12.
    const struct
    {
        const char *stored;
        // The length is compared too: short texts are filled with zeros to ten, but a number
        // beyond 32 bits ends the list unfilled.
        QList<int> sentItems;
    } cases[] = {
        {"1380.5: 1381.5:  99.5:x: 12abc", {1380, 1382, 100, 0, 12, 0, 0, 0, 0, 0}},
        {" 1: 2: 3: 4: 5: 6: 7: 8: 9: 10:", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},   // as the main window writes it
        {"", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},                                    // stored, but empty
        {" 1: 2: 3", {1, 2, 3, 0, 0, 0, 0, 0, 0, 0}},
        {" 1: 2: 3000000000: 4", {1, 2}},                                       // beyond 32 bits: the rest is left
    };
    for (const auto &c : cases) {
        TempDataFolder data;
        TestSettings stored(data.Path());
        stored.user.WriteSetting(AppName, QStringLiteral("Config"), QStringLiteral("SENTITEMSGRID"), QLatin1String(c.stored));
        EXPECT_EQ(GridLayouts::LoadSentItemsGridLayout(stored.user), c.sentItems) << c.stored;
    }
}

TEST(GridLayouts, TheInboxTakesNineColumnsOfALayoutWithTen)
{
    TempDataFolder data;
    TestSettings stored(data.Path());
    stored.user.WriteSetting(AppName, QStringLiteral("Config"), QStringLiteral("INBOXGRID"),
                                QStringLiteral(" 1: 2: 3: 4: 5: 6: 7: 8: 9:1000"));
    // A single width still comes back as ten entries, so the cut to nine is the inbox's own.
    stored.user.WriteSetting(AppName, QStringLiteral("Config"), QStringLiteral("EGCGRID"), QStringLiteral(" 7"));
    EXPECT_EQ(GridLayouts::LoadInboxGridLayout(stored.user), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(GridLayouts::LoadEgcGridLayout(stored.user), (QList<int>{7, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}
