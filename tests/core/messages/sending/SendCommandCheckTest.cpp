/*
 * Checks the decision whether a send command may go ahead, first as a pure function of a state,
 * then with that state read from a running program. The table test starts from a state that
 * passes, breaks one or two conditions and compares the verdict. The second test fills the
 * settings and configuration in a temporary data folder, lets SendCommandState::Read collect them,
 * and passes the result to the same CheckSendCommand.
 */
#include "sending/SendCommandCheck.h"

#include "status/MobileStatusField.h"

#include "support/TestRoot.h"

#include <gtest/gtest.h>

namespace
{
using V = SendCommandVerdict;

// Logged in to the East Atlantic with a default LES and a provider, no distress, no password.
SendCommandState Ready()
{
    // Priority and the password flag stay at their defaults, which must mean an ordinary message
    // and no password, or the "all set" row would not end in Send.
    SendCommandState state;
    state.statusText = QStringLiteral("Connected to mobile");
    state.linkStatus = 3;
    state.lastOcean = 1;
    state.defaultLes = QStringLiteral("102");
    state.defaultIspLes = QStringLiteral("121");
    return state;
}
}

// Each check in its order: the first that refuses decides, so a row that breaks a later rule
// as well still gets the earlier answer.
TEST(SendCommandCheck, TheFirstCheckThatRefusesDecides)
{
    const struct
    {
        const char *what;
        std::function<void(SendCommandState &)> change;
        V verdict;
    } cases[] = {
        {"all set", [](SendCommandState &) {}, V::Send},
        {"no status shown yet", [](SendCommandState &s) { s.statusText.clear(); }, V::NoOceanRegion},
        {"no ocean region, distress being sent",
         [](SendCommandState &s) {
             // Two rules are broken here: link status 1 alone gives DistressInProgress, so
             // NoOceanRegion shows that the ocean is checked first.
             s.lastOcean = 4;
             s.linkStatus = 1;
         },
         V::NoOceanRegion},
        {"not connected with a known ocean", [](SendCommandState &s) { s.linkStatus = 0; }, V::NotConnected},
        {"sending distress", [](SendCommandState &s) { s.linkStatus = 1; }, V::DistressInProgress},
        {"sending a distress test", [](SendCommandState &s) { s.linkStatus = 6; }, V::DistressInProgress},
        {"link test, no default LES either",
         [](SendCommandState &s) {
             s.linkStatus = 2;
             s.defaultLes = QStringLiteral("000");
         },
         V::LinkTestInProgress},
        {"default LES 000", [](SendCommandState &s) { s.defaultLes = QStringLiteral("000"); }, V::NoDefaultLesOrIsp},
        {"default LES empty", [](SendCommandState &s) { s.defaultLes.clear(); }, V::NoDefaultLesOrIsp},
        {"no provider for an ordinary message", [](SendCommandState &s) { s.defaultIspLes.clear(); }, V::NoDefaultLesOrIsp},
        {"distress without a provider goes on",
         [](SendCommandState &s) {
             // Priority 1 marks distress, which waives the provider but not the default LES, as
             // the next row shows.
             s.priority = 1;
             s.defaultIspLes.clear();
         },
         V::Send},
        {"distress without a default LES",
         [](SendCommandState &s) {
             s.priority = 1;
             s.defaultLes = QStringLiteral("000");
         },
         V::NoDefaultLesOrIsp},
        {"transmit password asked", [](SendCommandState &s) { s.transmitPasswordSet = true; }, V::AskTransmitPassword},
        {"no default LES before the password",
         [](SendCommandState &s) {
             s.transmitPasswordSet = true;
             s.defaultLes.clear();
         },
         V::NoDefaultLesOrIsp},
        {"distress never asks",
         [](SendCommandState &s) {
             s.transmitPasswordSet = true;
             s.priority = 1;
         },
         V::Send},
    };
    for (const auto &c : cases) {
        // A fresh state for each row keeps one row's change from leaking into the next.
        SendCommandState state = Ready();
        c.change(state);
        EXPECT_EQ(CheckSendCommand(state), c.verdict) << c.what;
    }
}

// The state is read for the region in use: its own default LES entry, the others do not count.
TEST(SendCommandCheck, TheStateIsReadForTheOceanRegionInUse)
{
    // Declared before the root so that it is destroyed after it; the folder must outlive the
    // program using it.
    TempDataFolder data;
    TestRoot t{data.Path()};
    AppRoot &root = *t.root;
    MobileStatusField status(root.Texts());
    status.SetMobileStatus(3);
    SettingsTable &settings = root.Settings();
    // With every region at 000, reading the wrong region's entry cannot give the 210 expected
    // below.
    for (const char *entry : {"[Default LES West]", "[Default LES East]", "[Default LES Pacific]", "[Default LES Indian]"})
        settings.SetIniValue(QLatin1String(entry), QStringLiteral("000"), false);
    settings.SetIniValue(QStringLiteral("[Default LES Pacific]"), QStringLiteral("210"), false);
    root.Configuration().SetLastOcean(2);
    ASSERT_FALSE(root.Configuration().SetDefaultISPLes(2, QStringLiteral("221")).has_value());

    // The 0 is an ordinary priority and the true a set transmit password, so with LES 210 and
    // provider 221 in place the verdict gets as far as AskTransmitPassword.
    const SendCommandState state = SendCommandState::Read(status, root.Configuration(), settings, 0, true);
    EXPECT_EQ(state.statusText, QStringLiteral("Connected to mobile"));
    EXPECT_EQ(state.linkStatus, 3);
    EXPECT_EQ(state.lastOcean, 2);
    EXPECT_EQ(state.defaultLes, QStringLiteral("210"));
    EXPECT_EQ(state.defaultIspLes, QStringLiteral("221"));
    EXPECT_EQ(CheckSendCommand(state), V::AskTransmitPassword);

    // Region 3 still has 000 as its LES, so the same settings now refuse.
    root.Configuration().SetLastOcean(3);
    EXPECT_EQ(CheckSendCommand(SendCommandState::Read(status, root.Configuration(), settings, 0, false)), V::NoDefaultLesOrIsp);
}
