/*
 * Checks that a caption gets the text of its parent menu and " -> " in front only when the
 * parent's id is above zero.
 */
#include "l10n/HotListCaption.h"
#include "l10n/Localisation.h"

#include <gtest/gtest.h>

TEST(HotListCaption, NamesTheParentMenuOnlyForASubMenuItem)
{
    const Localisation texts(QHash<int, Localisation::StringTable>{
        {Localisation::English, {{2008, QStringLiteral("GPS status")}, {1, QStringLiteral("Tools")}, {2100, QStringLiteral("Setup")}}}});
    EXPECT_EQ(HotListCaption(texts, 2008, 0), QStringLiteral("GPS status"));
    // A negative parent counts as none, just as 0 does.
    EXPECT_EQ(HotListCaption(texts, 2008, -1), QStringLiteral("GPS status"));
    EXPECT_EQ(HotListCaption(texts, 2008, 1), QStringLiteral("Tools -> GPS status"));
    EXPECT_EQ(HotListCaption(texts, 2008, 2100), QStringLiteral("Setup -> GPS status"));
}
