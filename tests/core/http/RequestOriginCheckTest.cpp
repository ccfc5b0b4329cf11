// A submit is taken only from this server's own pages; a request that names another host,
// or gives a header of its origin twice, is not answered.
#include "RequestOriginCheck.h"

#include <gtest/gtest.h>

namespace
{
// The list keeps order and repeats, which the test for headers given twice depends on.
HttpRequest WithHeaders(const QList<QPair<QByteArray, QByteArray>> &headers)
{
    HttpRequest request;
    request.headers = headers;
    return request;
}
}

TEST(RequestOriginCheck, TheHostMustNameThisListener)
{
    const ListenerAddress loopback{QHostAddress(QStringLiteral("127.0.0.1")), 8080};
    const ListenerAddress standard{QHostAddress(QStringLiteral("127.0.0.1")), 80};
    // A missing Host is let through, but an empty one is not. The name matches in any case, the
    // port has to be the listener's, and a value with a path or a user name is refused, not cut
    // down to its host.
    const struct
    {
        const char *host;   // null: no Host header
        // Refers to the two listeners above, which outlive the table.
        const ListenerAddress &listener;
        bool allowed;
    } cases[] = {
        {nullptr, loopback, true},
        {"127.0.0.1:8080", loopback, true},
        {"localhost:8080", loopback, true},
        {"LOCALHOST:8080", loopback, true},
        {"127.0.0.1", standard, true},
        {"127.0.0.1:80", standard, true},
        {"127.0.0.1", loopback, false},
        {"127.0.0.1:8081", loopback, false},
        {"evil.example:8080", loopback, false},
        {"10.0.0.5:8080", loopback, false},
        {"127.0.0.1:8080/x", loopback, false},
        {"user@127.0.0.1:8080", loopback, false},
        {"", loopback, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.host ? c.host : "(none)");
        const HttpRequest request = c.host ? WithHeaders({{"Host", c.host}}) : HttpRequest{};
        EXPECT_EQ(RequestOriginCheck::HostAllowed(request, c.listener), c.allowed);
    }
}

TEST(RequestOriginCheck, ASubmitMustShowThatItComesFromThisServersPages)
{
    const ListenerAddress listener{QHostAddress(QStringLiteral("127.0.0.1")), 8080};
    // A submit needs a header that speaks for it: with none of them, or with Host alone, it is
    // refused. Origin or Referer is enough by itself if scheme, host and port are this server's,
    // with localhost taken as well. One header pointing elsewhere outweighs another that fits:
    // "same-origin" does not save a foreign Origin, nor a good Origin a foreign Referer, and
    // "none" is refused even with a Referer of this server.
    const struct
    {
        QList<QPair<QByteArray, QByteArray>> headers;
        bool ownPages;
    } cases[] = {
        {{}, false},
        {{{"Host", "127.0.0.1:8080"}}, false},
        {{{"Sec-Fetch-Site", "same-origin"}, {"Origin", "http://127.0.0.1:8080"}}, true},
        // A typed address, a bookmark or a link opened from a mail client: no page of this server.
        {{{"Sec-Fetch-Site", "none"}}, false},
        {{{"Sec-Fetch-Site", "none"}, {"Referer", "http://127.0.0.1:8080/noon.htm"}}, false},
        {{{"Origin", "http://localhost:8080"}}, true},
        {{{"Referer", "http://127.0.0.1:8080/noon.htm"}}, true},
        {{{"Referer", "http://evil.example/page.htm"}}, false},
        {{{"Referer", "http://127.0.0.1:9999/noon.htm"}}, false},
        {{{"Referer", "not an address"}}, false},
        {{{"Sec-Fetch-Site", "cross-site"}}, false},
        {{{"Sec-Fetch-Site", "same-site"}}, false},
        {{{"Origin", "http://evil.example"}}, false},
        {{{"Origin", "null"}}, false},
        {{{"Origin", "https://127.0.0.1:8080"}}, false},
        {{{"Origin", "http://127.0.0.1:9999"}}, false},
        {{{"Sec-Fetch-Site", "same-origin"}, {"Origin", "http://evil.example"}}, false},
        {{{"Origin", "http://127.0.0.1:8080"}, {"Referer", "http://evil.example/"}}, false},
    };
    for (const auto &c : cases) {
        // last() needs a list that is not empty, and the first case has no headers.
        SCOPED_TRACE(c.headers.isEmpty() ? "(none)" : c.headers.last().second.constData());
        EXPECT_EQ(RequestOriginCheck::FromOwnPages(WithHeaders(c.headers), listener), c.ownPages);
    }
}

TEST(RequestOriginCheck, AnOriginHeaderGivenTwiceIsTold)
{
    // Only Host, Origin, Referer and Sec-Fetch-Site are shown to count, while Accept may come
    // twice. Names are compared in any case, so "Host" and "host" are a repeat, and the same value
    // given twice counts as well, as the Referer case shows.
    const struct
    {
        QList<QPair<QByteArray, QByteArray>> headers;
        bool repeated;
    } cases[] = {
        {{{"Host", "127.0.0.1"}, {"Origin", "http://127.0.0.1"}, {"Referer", "http://127.0.0.1/"}, {"Accept", "a"}, {"Accept", "b"}}, false},
        {{{"Host", "127.0.0.1"}, {"host", "evil.example"}}, true},
        {{{"Origin", "http://127.0.0.1"}, {"Origin", "http://evil.example"}}, true},
        {{{"Referer", "http://127.0.0.1/"}, {"REFERER", "http://127.0.0.1/"}}, true},
        {{{"Sec-Fetch-Site", "none"}, {"Sec-Fetch-Site", "cross-site"}}, true},
    };
    for (const auto &c : cases) {
        // Each case has at least one header, so last() needs no check here.
        SCOPED_TRACE(c.headers.last().first.constData());
        EXPECT_EQ(RequestOriginCheck::HasRepeatedOriginHeader(WithHeaders(c.headers)), c.repeated);
    }
}
