/*
 * Splits an address text into host and optional port and lets a value out only once the host has
 * passed a check. Parse picks one of three forms by the brackets and colons; a bracketed or
 * many-colon host must be IPv6, any other goes through IsHostOrAddress.
 */
#include "HostPort.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace
{
std::optional<quint16> PortOf(QStringView text)
{
    bool ok = false;
    const uint port = text.toUInt(&ok);
    // The range is checked before the cast, which would turn 65536 into 0.
    if (!ok || port == 0 || port > 65535)
        return std::nullopt;
    return static_cast<quint16>(port);
}

bool IsIpv6(const QString &text)
{
    return QHostAddress(text).protocol() == QAbstractSocket::IPv6Protocol;
}
}

std::optional<HostPort> HostPort::Parse(const QString &text)
{
    HostPort result;
    if (text.startsWith(u'[')) {
        const qsizetype close = text.indexOf(u']');
        if (close < 0)
            return std::nullopt;
        result.host = text.mid(1, close - 1);
        const QStringView rest = QStringView(text).mid(close + 1);
        if (!IsIpv6(result.host))
            return std::nullopt;
        if (rest.isEmpty())
            return result;
        if (!rest.startsWith(u':') || !(result.port = PortOf(rest.mid(1))))
            return std::nullopt;
        return result;
    }
    // No port can be told apart here: "::1:80" is read wholly as an address.
    if (text.count(u':') > 1) {
        if (!IsIpv6(text))
            return std::nullopt;
        result.host = text;
        return result;
    }
    const qsizetype colon = text.indexOf(u':');
    // Without a colon, left(-1) keeps the whole text.
    result.host = text.left(colon);
    if (colon >= 0 && !(result.port = PortOf(QStringView(text).mid(colon + 1))))
        return std::nullopt;
    if (!IsHostOrAddress(result.host))
        return std::nullopt;
    return result;
}

bool HostPort::IsHostOrAddress(const QString &text)
{
    if (!QHostAddress(text).isNull())
        return true;
    static const QRegularExpression name(QStringLiteral(
        "^(?=.{1,253}$)([A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?\\.)*"
        "(?![0-9]+$)[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"));
    return name.match(text).hasMatch();
}
