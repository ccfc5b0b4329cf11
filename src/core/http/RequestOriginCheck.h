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
// browser says so in "Sec-Fetch-Site" and "Origin", and a name that was made to point here
// (DNS rebinding) shows in "Host". A program on the PC that sends none of these headers is
// taken at its word, as the forms' own scripts always were.
namespace RequestOriginCheck
{
// No "Host", or one naming the listener's address (or "localhost" for a loopback or any
// address) and its port (80 when none is given).
bool HostAllowed(const HttpRequest &request, const ListenerAddress &listener);
// No "Sec-Fetch-Site" other than "same-origin" or "none", and no "Origin" other than this
// server's.
bool SameSite(const HttpRequest &request, const ListenerAddress &listener);
}
