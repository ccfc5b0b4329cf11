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

bool SameSite(const HttpRequest &request, const ListenerAddress &listener)
{
    if (request.HasHeader("Sec-Fetch-Site")) {
        const QByteArray site = request.Header("Sec-Fetch-Site").toLower();
        if (site != "same-origin" && site != "none")
            return false;
    }
    if (!request.HasHeader("Origin"))
        return true;
    const QUrl origin(QString::fromLatin1(request.Header("Origin")));
    return origin.isValid() && origin.scheme() == QLatin1String("http") && origin.userInfo().isEmpty() &&
           (origin.path().isEmpty() || origin.path() == QLatin1String("/")) &&
           NamesListener(origin.host(), origin.port(DefaultHttpPort), listener);
}
}
