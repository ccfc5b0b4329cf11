#include "HttpRequestReader.h"

#include <algorithm>

namespace
{
const QByteArray HeadEnd = "\r\n\r\n";

// A token of the request line or a header name: visible characters without separators.
bool IsToken(const QByteArray &text)
{
    static const QByteArray separators = "()<>@,;:\\\"/[]?={} \t";
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](char c) {
        return static_cast<unsigned char>(c) > 32 && static_cast<unsigned char>(c) < 127 && !separators.contains(c);
    });
}

bool IsVisibleTarget(const QByteArray &target)
{
    return !target.isEmpty() && std::all_of(target.cbegin(), target.cend(), [](char c) {
        return static_cast<unsigned char>(c) > 32 && c != 127;
    });
}

bool IsDigits(const QByteArray &text)
{
    return !text.isEmpty() && text.size() <= 18 && std::all_of(text.cbegin(), text.cend(), [](char c) { return c >= '0' && c <= '9'; });
}
}

HttpRequestReader::State HttpRequestReader::Feed(const QByteArray &bytes)
{
    if (m_state != State::Incomplete)
        return m_state;
    m_buffer += bytes;
    if (m_totalLength < 0) {
        const qsizetype headEnd = m_buffer.indexOf(HeadEnd);
        if (headEnd < 0) {
            // Three bytes of a head end may already be here; anything longer is too long.
            if (m_buffer.size() > MaxRequestBytes + HeadEnd.size() - 1)
                m_state = State::TooLarge;
            return m_state;
        }
        if (headEnd + HeadEnd.size() > MaxRequestBytes)
            return m_state = State::TooLarge;
        if ((m_state = ParseHead(headEnd)) != State::Incomplete)
            return m_state;
    }
    if (m_buffer.size() >= m_totalLength) {
        m_request.bytes = m_buffer.left(m_totalLength);
        m_buffer.clear();
        m_state = State::Complete;
    }
    return m_state;
}

HttpRequestReader::State HttpRequestReader::ParseHead(qsizetype headEnd)
{
    const QList<QByteArray> lines = m_buffer.left(headEnd).split('\n');
    QList<QByteArray> requestLine;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray &raw = lines[i];
        // Every line but the last ends in CR LF; a lone LF or CR inside a line is not ours.
        if ((i + 1 < lines.size() && !raw.endsWith('\r')))
            return State::Malformed;
        const QByteArray line = i + 1 < lines.size() ? raw.chopped(1) : raw;
        if (line.contains('\r') || line.contains('\0'))
            return State::Malformed;
        if (i == 0) {
            requestLine = line.split(' ');
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0 || !IsToken(line.left(colon)))
            return State::Malformed;
        m_request.headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
    }
    if (requestLine.size() != 3 || !IsToken(requestLine[0]) || !IsVisibleTarget(requestLine[1]) ||
        !requestLine[2].startsWith("HTTP/1."))
        return State::Malformed;
    m_request.method = requestLine[0];
    m_request.target = requestLine[1];
    // Only a plain length says where the body ends; two lengths that differ, or a chunked
    // body, could be read two ways.
    if (m_request.HasHeader("Transfer-Encoding"))
        return State::Malformed;
    qint64 contentLength = 0;
    bool seen = false;
    for (const auto &[name, value] : m_request.headers) {
        if (name.compare("Content-Length", Qt::CaseInsensitive) != 0)
            continue;
        if (!IsDigits(value) || (seen && value.toLongLong() != contentLength))
            return State::Malformed;
        contentLength = value.toLongLong();
        seen = true;
    }
    const qint64 total = headEnd + HeadEnd.size() + contentLength;
    if (total > MaxRequestBytes)
        return State::TooLarge;
    m_totalLength = total;
    return State::Incomplete;
}
