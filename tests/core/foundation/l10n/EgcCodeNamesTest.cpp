/*
 * Checks the fixed tables that turn EGC code numbers into names, including what comes back for
 * numbers outside them. The functions are static and share no state, so the cases can run in any
 * order.
 */
#include "l10n/EgcCodeNames.h"

#include <gtest/gtest.h>

TEST(EgcCodeNames, NamesEveryServiceCodeOfTheTableAndNoOther)
{
    // Codes may share a name, as 34 and 44 do. A number without an entry, such as 74 or -1, gives
    // "Unknown".
    const struct
    {
        int code;
        const char *name;
    } cases[] = {{0, "General Call"},
                 {1, "Unknown"},
                 {2, "Group Call"},
                 {4, "NAV Warning"},
                 {11, "System Call"},
                 {13, "Coastal Warning/Forecast"},
                 {14, "Distress Alert Relay"},
                 {23, "EGC System"},
                 {24, "MET Warning"},
                 {31, "MET/NAV Warning/Forecast"},
                 {33, "ENID load/delete"},
                 {34, "SAR Coordination"},
                 {44, "SAR Coordination"},
                 {72, "Chart Correction"},
                 {73, "Chart Correction"},
                 {74, "Unknown"},
                 {-1, "Unknown"}};
    for (const auto &c : cases)
        EXPECT_EQ(EgcCodeNames::ConvertEGCServiceNo(c.code), QLatin1String(c.name)) << c.code;
}

TEST(EgcCodeNames, NamesPrioritiesPresentationsAndUnknownNumbers)
{
    const struct
    {
        int code;
        const char *priority;
        const char *presentation;
    } cases[] = {{0, "Routine", "7 Bit IA5"}, {1, "Safety", "Unknown"},     {2, "Urgent", "Unknown"},
                 {3, "Distress", "Unknown"},  {4, "Unknown", "Unknown"},    {6, "Unknown", "5 Bit TELEX"},
                 {7, "Unknown", "8 Bit Data"}, {-1, "Unknown", "Unknown"}};
    // One number goes through two unrelated tables: 6 is no priority but is the presentation "5
    // Bit TELEX".
    for (const auto &c : cases) {
        EXPECT_EQ(EgcCodeNames::ConvertEGCPriorityNo(c.code), QLatin1String(c.priority)) << c.code;
        EXPECT_EQ(EgcCodeNames::ConvertEGCLanguage(c.code), QLatin1String(c.presentation)) << c.code;
    }
    // Only -1 stands for a missing value here, since -2 is printed as digits.
    EXPECT_EQ(EgcCodeNames::ConvertEGCData(-1), QStringLiteral("Unknown"));
    EXPECT_EQ(EgcCodeNames::ConvertEGCData(0), QStringLiteral("0"));
    EXPECT_EQ(EgcCodeNames::ConvertEGCData(1201), QStringLiteral("1201"));
    EXPECT_EQ(EgcCodeNames::ConvertEGCData(-2), QStringLiteral("-2"));
}
