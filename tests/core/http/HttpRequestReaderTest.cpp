// A request is read whole, however the network cuts it, and only up to its limits.
#include "HttpRequestReader.h"

#include <gtest/gtest.h>

using State = HttpRequestReader::State;

TEST(HttpRequestReader, ARequestIsCompleteWithItsHeadAndItsBodyAndNotBefore)
{
    // The length of 11 is that of "MSGTEXT=abc"; a wrong number here would leave the request
    // incomplete or cut its body.
    const QByteArray request = "POST /TXMESSAGE HTTP/1.1\r\nHost: 127.0.0.1:8080\r\nContent-Length: 11\r\n\r\nMSGTEXT=abc";
    // Runs from 1 to one less than the size, so neither part is empty. The cuts also fall inside a
    // CR LF, inside the blank line and between head and body.
    for (qsizetype cut = 1; cut < request.size(); ++cut) {
        SCOPED_TRACE(cut);
        HttpRequestReader reader;
        EXPECT_EQ(reader.Feed(request.left(cut)), State::Incomplete);
        EXPECT_EQ(reader.Feed(request.mid(cut)), State::Complete);
        EXPECT_EQ(reader.Request().bytes, request);
        EXPECT_EQ(reader.Request().method, "POST");
        EXPECT_EQ(reader.Request().target, "/TXMESSAGE");
        // Asked for in small letters though sent as "Host": header names match in any case.
        EXPECT_EQ(reader.Request().Header("host"), "127.0.0.1:8080");
    }
}

TEST(HttpRequestReader, BytesAfterTheBodyAreNotPartOfTheRequest)
{
    HttpRequestReader reader;
    // Without a Content-Length the body is empty, so the request ends at the first blank line.
    EXPECT_EQ(reader.Feed("GET / HTTP/1.1\r\n\r\nGET /other HTTP/1.1\r\n\r\n"), State::Complete);
    EXPECT_EQ(reader.Request().bytes, "GET / HTTP/1.1\r\n\r\n");
    // Once complete, the reader stays so when more bytes come.
    EXPECT_EQ(reader.Feed("more"), State::Complete);
}

TEST(HttpRequestReader, WhatCannotBeReadOneWayIsMalformed)
{
    // The first three spoil the request line, the next three a line's form, the rest the way the
    // body's length is told. A chunked body is refused even when well formed.
    const char *requests[] = {
        "GET /\r\n\r\n",
        "GET / HTTP/1.1 extra\r\n\r\n",
        "GET / FTP/1.0\r\n\r\n",
        "GET / HTTP/1.1\r\nNo colon here\r\n\r\n",
        "GET / HTTP/1.1\r\nBad Name: x\r\n\r\n",
        "GET / HTTP/1.1\nHost: x\r\n\r\n",
        "POST / HTTP/1.1\r\nContent-Length: 1x\r\n\r\n",
        "POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n",
        "POST / HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\nabcd",
        "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n",
    };
    for (const char *request : requests) {
        SCOPED_TRACE(request);
        HttpRequestReader reader;
        EXPECT_EQ(reader.Feed(request), State::Malformed);
    }
}

TEST(HttpRequestReader, ARequestAboveTheLimitIsRefusedBeforeItIsAllRead)
{
    const qsizetype limit = HttpRequestReader::MaxRequestBytes;
    {
        HttpRequestReader reader;
        // The announced body alone takes up the limit, so the head puts it above; no body byte is
        // needed to tell.
        EXPECT_EQ(reader.Feed("POST / HTTP/1.1\r\nContent-Length: " + QByteArray::number(limit) + "\r\n\r\n"), State::TooLarge);
    }
    {
        HttpRequestReader reader;
        // No blank line ever ends this head, so its bytes must count while it is still unfinished.
        EXPECT_EQ(reader.Feed("GET / HTTP/1.1\r\nX: " + QByteArray(limit, 'a')), State::TooLarge);
    }
    {
        // Exactly at the limit, head and body together (the length has five digits).
        const QByteArray head = "POST / HTTP/1.1\r\nContent-Length: ";
        const qsizetype body = limit - head.size() - 5 - 4;
        const QByteArray request = head + QByteArray::number(body) + "\r\n\r\n" + QByteArray(body, 'x');
        // Fails if the body's length does not have the five digits reckoned with above.
        ASSERT_EQ(request.size(), limit);
        HttpRequestReader reader;
        EXPECT_EQ(reader.Feed(request), State::Complete);
    }
}
