/*
 * Strips the service type, cuts at the first slash or semicolon and lets HostPort::Parse judge the
 * rest.
 */
#include "ServiceUrl.h"

#include "HostPort.h"

#include <QRegularExpression>

namespace ServiceUrl
{
QString Host(const QString &url, const QString &serviceType)
{
    const QString prefix = serviceType + QStringLiteral("://");
    if (!url.startsWith(prefix, Qt::CaseInsensitive))
        return {};
    const QString rest = url.mid(prefix.size());
    static const QRegularExpression endOfHost(QStringLiteral("[/;]"));
    // With neither delimiter, left(-1) keeps everything.
    const auto address = HostPort::Parse(rest.left(rest.indexOf(endOfHost)));
    return address ? address->host : QString();
}
}
