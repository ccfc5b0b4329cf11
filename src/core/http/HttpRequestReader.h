#pragma once

#include "HttpRequest.h"

#include <QByteArray>

// Collects the bytes of one request as they arrive, in as many pieces as the network cuts
// them into, up to the end of its header lines and then "Content-Length" bytes of body. A
// request larger than MaxRequestBytes is refused before it is all read, so no client can
// make the program hold more than that per connection.
class HttpRequestReader
{
public:
    static constexpr qsizetype MaxRequestBytes = 64 * 1024;

    enum class State
    {
        Incomplete,   // more bytes are needed
        Complete,     // Request() holds the whole request
        Malformed,    // not a request line and header lines this server reads
        TooLarge      // head and body together above MaxRequestBytes
    };

    // Adds bytes; once the state is no longer Incomplete, further bytes change nothing.
    State Feed(const QByteArray &bytes);
    State CurrentState() const { return m_state; }
    const HttpRequest &Request() const { return m_request; }

private:
    State ParseHead(qsizetype headEnd);

    QByteArray m_buffer;
    HttpRequest m_request;
    qsizetype m_totalLength = -1;   // head and body, once the head is read
    State m_state = State::Incomplete;
};
