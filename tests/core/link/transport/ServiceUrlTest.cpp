/*
 * Checks which host is taken from a service URL and that unusable URLs give an empty string. The
 * expected service type is passed in, and a URL of another type counts as unusable.
 */
#include "transport/ServiceUrl.h"

#include <gtest/gtest.h>

TEST(ServiceUrl, TakesTheHostOfAUrlOfTheServiceType)
{
    struct Case
    {
        const char *url;
        const char *host;
    };
    // The service type is compared without regard to case. A port, attributes after ";", a path
    // after "/" and the brackets of an IPv6 address are all left out of the host.
    const Case cases[] = {
        {"service:device.vindel://10.0.0.5", "10.0.0.5"},
        {"SERVICE:Device.Vindel://10.0.0.5", "10.0.0.5"},
        {"service:device.vindel://10.0.0.5:427", "10.0.0.5"},
        {"service:device.vindel://10.0.0.5;model=6490", "10.0.0.5"},
        {"service:device.vindel://tcu-1.bridge.local/shell", "tcu-1.bridge.local"},
        {"service:device.vindel://qx6490", "qx6490"},
        {"service:device.vindel://[fd00::5]:427", "fd00::5"},
        {"service:device.vindel://fd00::5", "fd00::5"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ServiceUrl::Host(c.url, "service:device.vindel"), QString::fromLatin1(c.host)) << c.url;
}

TEST(ServiceUrl, AnythingButAnAddressOrHostNameGivesNothing)
{
    // A bad port spoils the whole URL, even though only the host is returned.
    const char *const urls[] = {
        "service:printer://10.0.0.5",
        "10.0.0.5",
        "service:device.vindel:/10.0.0.5",
        "service:device.vindel://",
        "service:device.vindel://:427",
        "service:device.vindel://300.0.0.5",
        "service:device.vindel://10.0.0.5:99999",
        "service:device.vindel://10.0.0.5:telnet",
        "service:device.vindel://[10.0.0.5]",
        "service:device.vindel://[fd00::5",
        "service:device.vindel://[fd00::5]x",
        "service:device.vindel://fd00::5::6",
        "service:device.vindel://tcu 1",
        "service:device.vindel://tcu_1",
        "service:device.vindel://-tcu",
        "service:device.vindel://tcu..local",
        "service:device.vindel://$(reboot)",
        "service:device.vindel://tcu&&reboot",
    };
    for (const char *url : urls)
        EXPECT_EQ(ServiceUrl::Host(url, "service:device.vindel"), QString()) << url;
}
