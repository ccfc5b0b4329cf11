/*
 * Pulls the host out of a service URL and accepts it only if it is an IP address or a well-formed
 * host name. Host cuts off the service prefix and the tail, HostOf removes port and brackets, and
 * IsHostOrAddress decides last. A refusal at any step gives an empty string.
 */
#include "ServiceUrl.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace ServiceUrl
{
namespace
{
bool IsPort(QStringView text)
{
    // An empty port passes, so "host:" is read as "host". The value alone is not enough: "abc"
    // converts to 0, and only ok rejects it.
    bool ok = false;
    return text.isEmpty() || (text.toUInt(&ok) <= 65535 && ok);
}

// "host", "host:port", "[v6]", "[v6]:port" or a bare IPv6 address.
QString HostOf(const QString &hostPort)
{
    if (hostPort.startsWith(u'[')) {
        const qsizetype close = hostPort.indexOf(u']');
        if (close < 0)
            return {};
        const QStringView rest = QStringView(hostPort).mid(close + 1);
        if (!rest.isEmpty() && !(rest.startsWith(u':') && IsPort(rest.mid(1))))
            return {};
        const QString host = hostPort.mid(1, close - 1);
        return QHostAddress(host).protocol() == QAbstractSocket::IPv6Protocol ? host : QString();
    }
    // Without brackets a port cannot be told from the last group of an IPv6 address, so the whole
    // text must be the address.
    if (hostPort.count(u':') > 1)
        return QHostAddress(hostPort).protocol() == QAbstractSocket::IPv6Protocol ? hostPort : QString();
    const qsizetype colon = hostPort.indexOf(u':');
    if (colon >= 0 && !IsPort(QStringView(hostPort).mid(colon + 1)))
        return {};
    // With no colon the index is -1, and left(-1) gives the whole text.
    return hostPort.left(colon);
}
}

QString Host(const QString &url, const QString &serviceType)
{
    const QString prefix = serviceType + QStringLiteral("://");
    if (!url.startsWith(prefix, Qt::CaseInsensitive))
        return {};
    const QString rest = url.mid(prefix.size());
    static const QRegularExpression endOfHost(QStringLiteral("[/;]"));
    const QString host = HostOf(rest.left(rest.indexOf(endOfHost)));
    return IsHostOrAddress(host) ? host : QString();
}

bool IsHostOrAddress(const QString &text)
{
    if (!QHostAddress(text).isNull())
        return true;
    static const QRegularExpression name(QStringLiteral(
        "^(?=.{1,253}$)([A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?\\.)*"
        "(?![0-9]+$)[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"));
    return name.match(text).hasMatch();
}
}
