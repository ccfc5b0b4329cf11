/*
 * Checks how a provider's record and the "[Default ISP]" setting decide the network code, address
 * and SMS code of a send, the LES of each ocean region, and whether Cc and Bcc can be given. A
 * default provider reaches the configuration either by name through ApplyDefaultIsp or from the
 * setting through LoadDefaultIsp, and both ways must end alike. ReadDefaultIsp takes the name from
 * the setting too, but fills the field states its caller passes in.
 */
#include "sending/SendingProviders.h"

#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "settings/CConfiguration.h"
#include "les_isp/IspList.h"
#include "settings/SettingsTable.h"

#include "support/FileBytes.h"
#include "support/RecordingPrompt.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

namespace
{
class SendingProvidersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(isps.ReadIspFile(), std::nullopt);   // the built-in providers
        // The tests look providers up by their built-in names, so a different table stops them
        // here rather than in confusing mismatches later.
        ASSERT_EQ(isps.Records().size(), 13);
    }

    // Changes the setting alone; the configuration keeps its old LES until LoadDefaultIsp is
    // called.
    void SetDefaultIsp(const QString &name) { settings.SetIniValue(QStringLiteral("[Default ISP]"), name, false); }

    // The position in the list is the ocean number, so "103" in second place belongs to region 1.
    QStringList IspLes() const
    {
        QStringList les;
        for (quint8 ocean = 0; ocean < 4; ++ocean)
            les << configuration.DefaultISPLes(ocean);
        return les;
    }

    // The order of these members matters: each object is built from the ones above it, and
    // providers, which takes three of them, comes last. GoogleTest builds a new fixture for each
    // test, so a record added in one is not there in the next.
    TempDataFolder data;
    RecordingPrompt prompt;
    cErrorQueue messages;
    Localisation texts{Localisation::BuiltInTables()};
    IspList isps{data.Path(), &prompt, messages, texts};
    CConfiguration configuration;
    SettingsTable settings{data.Path(), &prompt, messages, texts};
    SendingProviders providers{isps, configuration, settings};
};
}

TEST_F(SendingProvidersTest, LookupsAnswerForTheBuiltInProviders)
{
    // An unknown or empty name gives 255 and empty texts. The SMS code is separate from the
    // address: Stratos is reached by "28" but uses "SMS".
    const struct
    {
        const char *name;
        quint8 networkCode;
        const char *address;
        const char *smsSac;
    } cases[] = {
        {"CTTC China", 6, "EMAIL", ""},
        {"KDDI SatMail-C Japan", 6, "28", ""},
        {"SingTel Mail65 (SAC65)", 6, "65", "65"},
        {"Stratos Global C-email 12", 6, "28", "SMS"},
        {"Telemar X25", 3, "0000000000000", ""},
        {"Vizada SkyFile C 21", 6, "28", "28"},
        {"kddi satmail-c japan", 255, "", ""},   // names are matched with their exact case
        {"", 255, "", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(providers.GetIspNetworkCode(c.name), c.networkCode) << c.name;
        EXPECT_EQ(providers.GetIspAddress(c.name), c.address) << c.name;
        EXPECT_EQ(providers.GetIspSmsSac(c.name), c.smsSac) << c.name;
    }
}

TEST_F(SendingProvidersTest, TheAddressTypeIsComparedExactly)
{
    const struct
    {
        const char *addressType;
        quint8 networkCode;
    } cases[] = {{"SAC", 6}, {"X.25", 3}, {"sac", 255}, {"x.25", 255}, {"X25", 255}, {"SAC ", 255}, {"", 255}};
    for (const auto &c : cases) {
        IspRecord record;
        record.Name = QStringLiteral("Test provider");
        record.AddressType = c.addressType;
        // The name stays the same through all cases, so each record has to replace the one before
        // for the lookup to give the new code.
        isps.SetISPData(record);
        EXPECT_EQ(providers.GetIspNetworkCode(QStringLiteral("Test provider")), c.networkCode) << c.addressType;
    }
}

TEST_F(SendingProvidersTest, TheDefaultProviderGivesItsLesOfEachOceanRegion)
{
    // Regions without an LES must come out empty, not filled from another region.
    IspRecord eastOnly;
    eastOnly.Name = QStringLiteral("East only");
    eastOnly.LesEast = QStringLiteral("112");
    isps.SetISPData(eastOnly);

    const struct
    {
        const char *name;
        QStringList les;   // West Atlantic, East Atlantic, Pacific, Indian
    } cases[] = {
        {"KDDI SatMail-C Japan", {"003", "103", "203", "303"}},
        {"OTE Greece", {"", "120", "", "305"}},
        {"East only", {"", "112", "", ""}},
        {"Not a provider", {"", "", "", ""}},
    };
    for (const auto &c : cases) {
        // This provider has an LES in all four regions, so a value left over would show: "003"
        // would remain where OTE Greece expects nothing.
        providers.ApplyDefaultIsp(QStringLiteral("KDDI SatMail-C Japan"));
        providers.ApplyDefaultIsp(c.name);
        EXPECT_EQ(IspLes(), c.les) << c.name;

        // Starts from another provider again, so that the setting has to bring about the change,
        // also in the KDDI case.
        providers.ApplyDefaultIsp(QStringLiteral("Vizada SkyFile C 21"));
        SetDefaultIsp(c.name);
        providers.LoadDefaultIsp();
        EXPECT_EQ(IspLes(), c.les) << c.name;
    }
}

TEST_F(SendingProvidersTest, CcAndBccCanBeGivenWhereTheDefaultProviderHasTheirPrefix)
{
    const struct
    {
        // For named providers each flag starts as the opposite of what is expected, so a flag left
        // unwritten fails the case.
        const char *defaultIsp;
        CcBccFields before;
        CcBccFields after;
    } cases[] = {
        {"KDDI SatMail-C Japan", {false, true, false, true}, {true, false, true, false}},
        {"Vizada SkyFile C 21", {false, false, false, false}, {true, true, true, true}},
        {"Telemar X25", {true, true, true, true}, {false, false, false, false}},
        {"Not a provider", {true, true, true, true}, {false, false, false, false}},
        // Without a default provider the address-book window's controls keep their state.
        {"", {true, true, false, true}, {false, false, false, true}},
        {"", {true, true, true, false}, {false, false, true, false}},
    };
    for (const auto &c : cases) {
        SetDefaultIsp(c.defaultIsp);
        CcBccFields fields = c.before;
        providers.ReadDefaultIsp(fields);
        EXPECT_EQ(fields.CcFieldVisible, c.after.CcFieldVisible) << c.defaultIsp;
        EXPECT_EQ(fields.BCcFieldVisible, c.after.BCcFieldVisible) << c.defaultIsp;
        EXPECT_EQ(fields.AddressBookCcEnabled, c.after.AddressBookCcEnabled) << c.defaultIsp;
        EXPECT_EQ(fields.AddressBookBccEnabled, c.after.AddressBookBccEnabled) << c.defaultIsp;
    }
}
