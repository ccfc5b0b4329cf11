/*
 * Checks a store of settings held in memory: choices per ocean, control unit addresses and
 * software versions. Oceans run from 0 to 3, and what happens above that differs by operation: an
 * error, a missing value, an empty string, false, or the value of the last ocean. The last ocean
 * is therefore state that changes what GetDistressGenLes gives.
 */
#include "settings/CConfiguration.h"

#include <gtest/gtest.h>

TEST(CConfiguration, StartsWithNothingKnown)
{
    const CConfiguration config;
    // 4 lies just past the valid oceans and means that no last ocean is known.
    EXPECT_EQ(config.LastOcean(), 4);
    EXPECT_EQ(config.GetDistressGenLes(4), 0);
    EXPECT_EQ(config.DefaultISPLes(4), QString());
    EXPECT_EQ(config.SlpTcuAddressCount(), 0);
    // The starting list holds one empty string, which counts as no unit.
    EXPECT_EQ(config.SlpTcuAddresses(), QStringList{QString()});
    EXPECT_FALSE(config.Support4ExtraNavAreas());
    for (quint8 ocean = 0; ocean < 4; ++ocean) {
        EXPECT_EQ(config.DefaultLes(ocean), QString());
        EXPECT_EQ(config.AvailableLESs(ocean), QString());
    }
}

TEST(CConfiguration, KeepsTheLesChoicesPerOcean)
{
    CConfiguration config;
    for (quint8 ocean = 0; ocean < 4; ++ocean) {
        // Gives a three-digit text per ocean: 0 * 100 + 1 is padded to "001", and ocean 2 gives
        // "201".
        const QString les = QString::number(ocean * 100 + 1).rightJustified(3, u'0');
        EXPECT_FALSE(config.SetDefaultLes(ocean, les).has_value());
        EXPECT_FALSE(config.SetDefaultISPLes(ocean, les + u'!').has_value());
        config.SetDistressGenLes(ocean, static_cast<qint16>(ocean + 10));
    }
    EXPECT_EQ(config.DefaultLes(2), QStringLiteral("201"));
    EXPECT_EQ(config.DefaultISPLes(3), QStringLiteral("301!"));
    EXPECT_EQ(config.GetDistressGenLes(1), 11);
    EXPECT_TRUE(config.SetavailableLESs(3, QStringLiteral("305,328")));
    EXPECT_EQ(config.AvailableLESs(3), QStringLiteral("305,328"));
}

TEST(CConfiguration, AnOceanAbove3FailsOrFallsBackAsEachOperationSays)
{
    CConfiguration config;
    config.SetDistressGenLes(2, 12);
    config.SetDistressGenLes(4, 99);   // ignored

    const auto setError = config.SetDefaultLes(4, QStringLiteral("101"));
    ASSERT_TRUE(setError.has_value());
    EXPECT_EQ(setError->number, 9);
    // No value at all, unlike a valid ocean without a choice, which gives an empty string.
    EXPECT_FALSE(config.DefaultLes(5).has_value());
    ASSERT_TRUE(config.SetDefaultISPLes(7, QStringLiteral("101")).has_value());
    EXPECT_EQ(config.DefaultISPLes(7), QString());
    EXPECT_FALSE(config.SetavailableLESs(4, QStringLiteral("101")));
    EXPECT_EQ(config.AvailableLESs(4), QString());

    EXPECT_EQ(config.GetDistressGenLes(7), 0);   // no last ocean yet
    config.SetLastOcean(2);
    // Ocean 7 is out of range, so the last ocean, 2, is used and its 12 returned.
    EXPECT_EQ(config.GetDistressGenLes(7), 12);
    // Neither 5 nor 4 is accepted, so once an ocean is known it cannot be set back to unknown this
    // way.
    config.SetLastOcean(5);
    config.SetLastOcean(4);
    EXPECT_EQ(config.LastOcean(), 2);
}

TEST(CConfiguration, CountsTheControlUnitsFound)
{
    CConfiguration config;
    config.SetSlpTcuAddresses({QStringLiteral("192.0.2.7")});
    EXPECT_EQ(config.SlpTcuAddressCount(), 1);
    config.SetSlpTcuAddresses({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    EXPECT_EQ(config.SlpTcuAddressCount(), 3);
    EXPECT_EQ(config.SlpTcuAddresses().at(2), QStringLiteral("c"));
    // One empty address brings the count back to 0, though the list has an element.
    config.SetSlpTcuAddresses({QString()});
    EXPECT_EQ(config.SlpTcuAddressCount(), 0);
}

TEST(CConfiguration, KeepsTheUnitsSoftwareVersions)
{
    CConfiguration config;
    config.SetMinicSwVersion(3, 12);
    config.SetTcuSwVersion(2, 5);
    EXPECT_EQ(config.GetMinicSwMajor(), 3);
    EXPECT_EQ(config.GetMinicSwMinor(), 12);
    EXPECT_EQ(config.GetTcuSwMajor(), 2);
    EXPECT_EQ(config.GetTcuSwMinor(), 5);
}
