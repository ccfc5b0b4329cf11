#pragma once

#include <QString>
#include <optional>

// An address as a user types it or a service URL carries it: "host", "host:port", "[v6]",
// "[v6]:port" or a bare IPv6 address. The host must be a literal IPv4 or IPv6 address or a
// host name, so nothing else ever reaches a connect call or the settings file.
struct HostPort
{
    QString host;
    std::optional<quint16> port;

    static std::optional<HostPort> Parse(const QString &text);

    // A literal IPv4 or IPv6 address, or a host name of letters, digits and hyphens in dotted
    // labels whose last label is not all digits.
    static bool IsHostOrAddress(const QString &text);
};
