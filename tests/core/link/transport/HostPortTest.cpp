/*
 * Checks how text is split into a host and an optional port, and which text is refused altogether.
 * Parse yields nothing unless both parts are valid, so a bad port also discards a good host.
 */
#include "transport/HostPort.h"

#include <gtest/gtest.h>

TEST(HostPort, TakesTheHostAndAnOptionalPort)
{
    struct Case
    {
        const char *text;
        const char *host;
        int port;   // 0: none given
    };
    // Brackets are needed to give an IPv6 address a port, and they are removed from the host.
    // Without them the colons belong to the address: "fd00::5" has no port 5.
    const Case cases[] = {
        {"10.0.0.5", "10.0.0.5", 0},
        {"10.0.0.5:2323", "10.0.0.5", 2323},
        {"tcu-1.bridge.local", "tcu-1.bridge.local", 0},
        {"qx6490:23", "qx6490", 23},
        {"[fd00::5]", "fd00::5", 0},
        {"[fd00::5]:65535", "fd00::5", 65535},
        {"fd00::5", "fd00::5", 0},
        {"::1", "::1", 0},
    };
    for (const Case &c : cases) {
        const auto parsed = HostPort::Parse(QString::fromLatin1(c.text));
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->host, QString::fromLatin1(c.host)) << c.text;
        // 0 can stand for a missing port because Parse refuses 0 as a port.
        EXPECT_EQ(parsed->port.value_or(0), c.port) << c.text;
    }
}

TEST(HostPort, RefusesWhatIsNeitherAnAddressNorAHostName)
{
    const char *const texts[] = {
        "", ":23", "10.0.0.5:", "10.0.0.5:0", "10.0.0.5:65536", "10.0.0.5:telnet", "300.0.0.5",
        "[10.0.0.5]", "[fd00::5", "[fd00::5]x", "[fd00::5]:", "fd00::5::6", "tcu 1", "tcu_1", "-tcu",
        "tcu..local", "$(reboot)", "tcu&&reboot", "tcu;reboot", "10.0.0.5 -u x",
    };
    for (const char *text : texts)
        EXPECT_FALSE(HostPort::Parse(QString::fromLatin1(text))) << text;
    EXPECT_FALSE(HostPort::IsHostOrAddress(QString(254, u'a')));
    // The limit is on a single label: 63 characters pass and 64 do not, although the whole names
    // have only 68 and 69.
    EXPECT_TRUE(HostPort::IsHostOrAddress(QString(63, u'a') + ".ship"));
    EXPECT_FALSE(HostPort::IsHostOrAddress(QString(64, u'a') + ".ship"));
}
