#include "RequestOriginCheck.h"

#include <QNetworkInterface>
#include <QUrl>

namespace
{
constexpr quint16 DefaultHttpPort = 80;

bool NamesListener(const QString &host, int port, const ListenerAddress &listener)
{
    if (port != listener.port)
        return false;
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return listener.address.isLoopback() || ListenerAddress::IsAny(listener.address);
    const QHostAddress named(host);
    if (named.isNull())
        return false;
    if (ListenerAddress::IsAny(listener.address))
        return named.isLoopback() || QNetworkInterface::allAddresses().contains(named);
    return named.isEqual(listener.address, QHostAddress::TolerantConversion);
}

// A page's address or origin on this server: plain http, no user, the listener's host and port.
bool IsOwnAddress(const QUrl &url, const ListenerAddress &listener)
{
    return url.isValid() && url.scheme() == QLatin1String("http") && url.userInfo().isEmpty() &&
           NamesListener(url.host(), url.port(DefaultHttpPort), listener);
}
}

namespace RequestOriginCheck
{
bool HostAllowed(const HttpRequest &request, const ListenerAddress &listener)
{
    if (!request.HasHeader("Host"))
        return true;
    // The host and port as a URL's authority, so "[::1]:8080" and "127.0.0.1" read alike.
    const QUrl url(QStringLiteral("http://") + QString::fromLatin1(request.Header("Host")) + u'/');
    if (!url.isValid() || !url.userInfo().isEmpty() || url.path() != QLatin1String("/"))
        return false;
    return NamesListener(url.host(), url.port(DefaultHttpPort), listener);
}

bool FromOwnPages(const HttpRequest &request, const ListenerAddress &listener)
{
    bool shown = false;
    if (request.HasHeader("Sec-Fetch-Site")) {
        // "none" is a request the user made outside any page: an address typed in, a bookmark,
        // a link opened from a mail client.
        if (request.Header("Sec-Fetch-Site").toLower() != "same-origin")
            return false;
        shown = true;
    }
    if (request.HasHeader("Origin")) {
        const QUrl origin(QString::fromLatin1(request.Header("Origin")));
        if (!IsOwnAddress(origin, listener) || !(origin.path().isEmpty() || origin.path() == QLatin1String("/")))
            return false;
        shown = true;
    }
    if (request.HasHeader("Referer")) {
        if (!IsOwnAddress(QUrl(QString::fromLatin1(request.Header("Referer"))), listener))
            return false;
        shown = true;
    }
    return shown;
}

bool HasRepeatedOriginHeader(const HttpRequest &request)
{
    for (const char *name : {"Host", "Origin", "Referer", "Sec-Fetch-Site"})
        if (request.HeaderCount(name) > 1)
            return true;
    return false;
}
}
