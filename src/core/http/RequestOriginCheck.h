#pragma once

#include "HttpRequest.h"

#include <QHostAddress>

// Where the listener takes requests: the address it is bound to and the port it got.
struct ListenerAddress
{
    QHostAddress address;
    quint16 port = 0;

    // Bound to every address of the PC rather than one.
    static bool IsAny(const QHostAddress &address)
    {
        return address == QHostAddress::Any || address == QHostAddress::AnyIPv4 || address == QHostAddress::AnyIPv6;
    }
};

// Whether a request comes from the forms this server gives out. A page on another site
// that the operator happens to have open can make the browser send a request here; the
// browser says so in "Sec-Fetch-Site", "Origin" and "Referer", and a name that was made to
// point here (DNS rebinding) shows in "Host". A request that sends or changes something must
// show that it comes from this server's own pages; an older browser loading an image for
// another site's page sends none of these headers or only that page's "Referer".
namespace RequestOriginCheck
{
// No "Host", or one naming the listener's address (or "localhost" for a loopback or any
// address) and its port (80 when none is given).
bool HostAllowed(const HttpRequest &request, const ListenerAddress &listener);
// At least one of "Sec-Fetch-Site" ("same-origin"), "Origin" or "Referer" (this server's
// address and port), and none of them saying otherwise: "Sec-Fetch-Site" "none" (an address
// typed in, a bookmark, a link opened from a mail client) is no page of this server.
bool FromOwnPages(const HttpRequest &request, const ListenerAddress &listener);
// One of "Host", "Origin", "Referer" or "Sec-Fetch-Site" given twice: the request could be
// read two ways.
bool HasRepeatedOriginHeader(const HttpRequest &request);
}
