// The vessel description kept per user.
#include "vessel/VesselData.h"

#include "support/TestSettings.h"

#include <gtest/gtest.h>

TEST(VesselData, SixTextsAreStoredUnderSettingsAndReadBack)
{
    TempDataFolder data;
    TestSettings stored{data.Path()};
    UserSettings &settings = stored.user;
    EXPECT_EQ(VesselData::Load(settings), VesselDescription{}) << "nothing stored: six empty texts";

    // The texts include a non-ASCII letter, a colon and a line break, which a line-based settings
    // file could easily damage.
    const VesselDescription vessel{"Northern Star", "Trawler", "NO", "Tromsø", "Fish: cod", "Line 1\r\nLine 2"};
    VesselData::Save(settings, vessel);
    EXPECT_EQ(VesselData::Load(settings), vessel);
    // The fallback "x" would show that the key is missing.
    EXPECT_EQ(settings.ReadSetting("Brevanto", "Settings", "VesselDestination", "x"), "Tromsø");

    VesselData::Save(settings, VesselDescription{});
    // Empty texts overwrite the old ones.
    EXPECT_EQ(settings.ReadSetting("Brevanto", "Settings", "VesselName", "x"), "");
}
