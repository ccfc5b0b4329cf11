#include "les_isp/DefaultIspChoice.h"

#include "SettingsFileEntry.h"

#include "support/FileBytes.h"
#include "StationsAndProviders.h"

#include <gtest/gtest.h>

namespace
{
// Three providers: one everywhere, one without a Pacific station, one only in the Pacific with a Cc prefix.
struct Providers
{
    Providers()
    {
        EXPECT_TRUE(WriteFileBytes(data.File(QStringLiteral("isp.dat")),
                                   "VERSION 116\r\n"
                                   "Everywhere|002|102|202|302|TO:|||SU:||SAC|28|;||||\r\n"
                                   "Atlantic|021x|121||321|TO:|||SU:||SAC|28|;||||\r\n"
                                   "Pacific only|||210||TO:|CC:||SU:||SAC|65|;||||\r\n"));
        s.stored.table.ReadIniFile();
    }
    DefaultIspChoice &Choice() { return s.defaultIsp; }
    SettingsTable &Settings() { return s.stored.table; }

    TempDataFolder data;
    StationsAndProviders s{data.Path()};
};
}

// The window offers the providers with a station in the transceiver's region, all of them in none.
TEST(DefaultIspChoice, OffersTheProvidersWithAStationInTheRegion)
{
    const struct
    {
        int tdmOrigin;   // the hundreds give the region the transceiver is in
        QStringList names;
    } cases[] = {
        {21, {"Everywhere", "Atlantic"}},
        {144, {"Everywhere", "Atlantic"}},
        {210, {"Everywhere", "Pacific only"}},
        {321, {"Everywhere", "Atlantic"}},
        {-1, {"Everywhere", "Atlantic", "Pacific only"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tdmOrigin);
        Providers p;
        if (c.tdmOrigin >= 0)
            p.s.session.SetTDMOrigin(c.tdmOrigin);
        p.Settings().SetIniValue(QStringLiteral("[Default ISP]"), QStringLiteral("Pacific only"), false);
        const DefaultIspChoice::Offer offer = p.Choice().Fill();
        EXPECT_EQ(offer.names, c.names);
        // The default shows even where it has no station.
        EXPECT_EQ(offer.defaultName, QStringLiteral("Pacific only"));
    }
}

// A default that names no provider (the names compare with exact case) is cleared in the file as the window opens.
TEST(DefaultIspChoice, AnUnknownDefaultIsCleared)
{
    Providers p;
    p.Settings().SetIniValue(QStringLiteral("[Default ISP]"), QStringLiteral("everywhere"), true);
    EXPECT_EQ(p.Choice().Fill().defaultName, QString());
    EXPECT_EQ(SettingsFileEntry(p.Settings().FilePath(), "[Default ISP]"), QString());
}

// OK stores the provider and its stations; with "Set Default LES's to ISP settings." its
// stations also become the default LES: the entries take the whole fields, the configuration
// their first three characters.
TEST(DefaultIspChoice, OkStoresTheProviderAndOptionallyItsStationsAsDefaultLes)
{
    for (const bool setDefaultLes : {true, false}) {
        SCOPED_TRACE(setDefaultLes);
        Providers p;
        CConfiguration &configuration = p.s.configuration;
        p.s.defaultLes.Store({"001", "101", "201", "301"});
        p.Choice().Fill();
        p.Choice().Store(QStringLiteral("Atlantic"), setDefaultLes);

        EXPECT_EQ(SettingsFileEntry(p.Settings().FilePath(), "[Default ISP]"), QStringLiteral("Atlantic"));
        EXPECT_EQ(configuration.DefaultISPLes(0), QStringLiteral("021x"));
        EXPECT_EQ(configuration.DefaultISPLes(2), QString());
        const char *const entries[] = {"[Default LES West]", "[Default LES East]", "[Default LES Pacific]", "[Default LES Indian]"};
        const QStringList file = setDefaultLes ? QStringList{"021x", "121", "", "321"} : QStringList{"001", "101", "201", "301"};
        const QStringList used = setDefaultLes ? QStringList{"021", "121", "", "321"} : QStringList{"001", "101", "201", "301"};
        for (quint8 ocean = 0; ocean < 4; ++ocean) {
            EXPECT_EQ(SettingsFileEntry(p.Settings().FilePath(), entries[ocean]), file[ocean]);
            EXPECT_EQ(configuration.DefaultLes(ocean), used[ocean]);
        }
    }
}

// An empty choice clears the default provider and changes no default LES; the Cc row follows the default provider.
TEST(DefaultIspChoice, AnEmptyChoiceChangesNoDefaultLes)
{
    Providers p;
    p.s.defaultLes.Store({"001", "101", "201", "301"});
    CcBccFields &fields = p.s.recipientFields;
    p.Choice().Fill();
    p.Choice().Store(QStringLiteral("Pacific only"), false);
    EXPECT_TRUE(fields.CcFieldVisible);
    p.Choice().Store(QString(), true);
    EXPECT_EQ(SettingsFileEntry(p.Settings().FilePath(), "[Default ISP]"), QString());
    EXPECT_EQ(p.s.configuration.DefaultLes(0), QStringLiteral("001"));
    EXPECT_FALSE(fields.CcFieldVisible);
}
