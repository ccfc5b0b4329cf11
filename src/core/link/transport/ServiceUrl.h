#pragma once

#include <QString>

// The host part of a service URL learnt from the network ("service:device.vindel://10.0.0.5"
// gives "10.0.0.5"). A port, a path or URL attributes after the host are dropped: the link
// reaches the control unit on its own port. Anything that is not a valid IPv4 or IPv6
// address or host name gives an empty text, so it is never used to connect.
namespace ServiceUrl
{
QString Host(const QString &url, const QString &serviceType);
}
