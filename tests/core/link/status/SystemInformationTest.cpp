/*
 * Checks how the session's codes and the settings become the texts of a SystemInformation. The
 * fixture holds a session and a test root, and a test changes these before it calls Read. Each
 * Read returns a new result, so a changed value shows up only in a later call. Whatever is not
 * known reads "<unknown>".
 */
#include "status/SystemInformation.h"

#include "session/CSession.h"

#include "support/TestRoot.h"

#include <gtest/gtest.h>

namespace
{
struct SystemInformationTest : testing::Test
{
    // The version's trailing space is deliberate: the first test expects it back unchanged.
    SystemInformation Read(bool serialOpen = false)
    {
        return SystemInformation::Read(session, t.root->Settings(), serialOpen, QStringLiteral("1.04 "), t.root->Texts());
    }
    void SetHost(const char *host) { t.root->Settings().SetIniValue(QStringLiteral("[HOST Interface]"), QLatin1String(host), false); }

    // Must stay declared before t, whose initialiser uses its path. Members are built in this
    // order and destroyed in reverse.
    TempDataFolder data;
    TestRoot t{data.Path()};
    CSession session;
};
}

TEST_F(SystemInformationTest, BeforeTheTransceiverIsKnownOnlyTheProgramVersionIsKnown)
{
    const SystemInformation info = Read();
    EXPECT_EQ(info.programVersion, QStringLiteral("1.04 "));
    // Code 0 of the class and model tables, and nothing read for the rest.
    for (const QString &value : {info.mobileClass, info.model, info.solasType, info.firmware, info.serialNumber, info.mobileNumber})
        EXPECT_EQ(value, QStringLiteral("<unknown>"));
}

TEST_F(SystemInformationTest, TheTransceiversIdentityIsNamed)
{
    session.SetMobileType(5);
    session.SetProductModel(9);
    // Setting the version can be refused, and the firmware check below would mean nothing then.
    ASSERT_TRUE(session.SetSwVersion(QStringLiteral("2.05")));
    session.SetSerialNumber(QStringLiteral("62315"));
    session.SetMobileNumber(492512345);
    const SystemInformation info = Read();
    EXPECT_EQ(info.mobileClass, QStringLiteral("Maritime for Ship Security Alert System"));
    EXPECT_EQ(info.model, QStringLiteral("6450M SSAS"));
    EXPECT_EQ(info.firmware, QStringLiteral("2.05"));
    EXPECT_EQ(info.serialNumber, QStringLiteral("62315"));
    EXPECT_EQ(info.mobileNumber, QStringLiteral("492512345"));

    const struct
    {
        int solasType;
        const char *name;
    } solas[] = {{0, "<unknown>"}, {1, "Non-SOLAS without Distress"}, {2, "Non-SOLAS with Distress"}, {3, "SOLAS"}};
    for (const auto &s : solas) {
        session.SetSolasType(s.solasType);
        // Read again for each code, as the info above was filled before the change.
        EXPECT_EQ(Read().solasType, QLatin1String(s.name)) << s.solasType;
    }
}

TEST_F(SystemInformationTest, TheConnectionIsTheSerialPortWhileOpenOrTheNetworkByTheExactEntry)
{
    // Port and line settings stay filled in for all rows, so an unknown connection never comes
    // from a missing entry.
    t.root->Settings().SetIniValue(QStringLiteral("[COM port]"), QStringLiteral("/dev/ttyUSB0"), false);
    t.root->Settings().SetIniValue(QStringLiteral("[COM Settings]"), QStringLiteral("9600,e,7,2"), false);
    // COM needs the port to be open, while LAN ignores it. The entry is compared with its case, so
    // "com" and "lan" are unknown, as is an empty entry even with the port open.
    const struct
    {
        const char *host;
        bool serialOpen;
        const char *connection;
    } cases[] = {
        {"COM", true, "COM port /dev/ttyUSB0 @ 9600,e,7,2"},
        {"COM", false, "<unknown>"},
        {"LAN", false, "Local Area Network"},
        {"LAN", true, "Local Area Network"},
        {"com", true, "<unknown>"},
        {"lan", false, "<unknown>"},
        {"", true, "<unknown>"},
    };
    for (const auto &c : cases) {
        SetHost(c.host);
        EXPECT_EQ(Read(c.serialOpen).connection, QLatin1String(c.connection)) << c.host << ' ' << c.serialOpen;
    }
}
