/*
 * Checks a field that turns a link status number into a text from the built-in language tables.
 * Setting a status stores the number, updates the text and emits Changed with it; a repeated
 * number or one outside the table does neither.
 */
#include "status/MobileStatusField.h"

#include "l10n/Localisation.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
// The field takes texts and the spy watches the field, so this order of declaration has to stay.
struct MobileStatusFieldTest : testing::Test
{
    const Localisation texts{Localisation::BuiltInTables()};
    MobileStatusField field{texts};
    QSignalSpy changes{&field, &MobileStatusField::Changed};
};
}

TEST_F(MobileStatusFieldTest, ShowsTheTextOfEachLinkStatus)
{
    const struct
    {
        int status;
        const char *text;
    } cases[] = {{22, "East Atlantic"},   {0, "Mobile not connected"}, {4, "Logged out"}, {1, "Sending Distress"},
                 {21, "West Atlantic"},   {23, "Indian Ocean"},        {24, "Pacific Ocean"}, {25, "None"},
                 {20, "Searching..."},    {3, "Connected to mobile"}};
    for (const auto &c : cases) {
        field.SetMobileStatus(c.status);
        EXPECT_EQ(field.Text(), QString::fromLatin1(c.text)) << c.status;
        ASSERT_FALSE(changes.isEmpty());
        // Taking the signal out means the next case needs a new one to pass.
        EXPECT_EQ(changes.takeLast().first().toString(), QString::fromLatin1(c.text)) << c.status;
    }
}

TEST_F(MobileStatusFieldTest, TellsEachChangeOnceAndIgnoresAStatusOutsideTheTable)
{
    // Before the first call the text is empty, although Status already gives NotConnected.
    EXPECT_TRUE(field.Text().isEmpty());
    field.SetMobileStatus(22);
    field.SetMobileStatus(22);
    EXPECT_EQ(changes.size(), 1);

    // 25 is the highest status in the cases above, so 26 is tried as the first number past the
    // end.
    for (int outside : {-1, 26, 255}) {
        field.SetMobileStatus(outside);
        EXPECT_EQ(field.Text(), QStringLiteral("East Atlantic")) << outside;
    }
    EXPECT_EQ(changes.size(), 1);

    field.SetMobileStatus(MobileStatusField::NotConnected);
    EXPECT_EQ(changes.size(), 2);
    EXPECT_EQ(field.Text(), QStringLiteral("Mobile not connected"));
}

TEST_F(MobileStatusFieldTest, KeepsTheLastStatusNumberAndIgnoresOneOutsideTheTable)
{
    EXPECT_EQ(field.Status(), MobileStatusField::NotConnected);
    field.SetMobileStatus(4);
    EXPECT_EQ(field.Status(), 4);
    field.SetMobileStatus(26);
    EXPECT_EQ(field.Status(), 4);
    field.SetMobileStatus(-1);
    EXPECT_EQ(field.Status(), 4);
}
