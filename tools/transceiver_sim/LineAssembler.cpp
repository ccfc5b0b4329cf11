/*
 * Cuts a byte stream, arriving in pieces of any size, into lines and counted uploads. Append only
 * stores; Next hands out one item per call, and nothing when it needs more bytes. ExpectUpload has
 * to come before the Next that would otherwise read the upload's bytes as lines.
 */
#include "LineAssembler.h"

#include <algorithm>
#include <utility>

void LineAssembler::Append(const QByteArray &bytes)
{
    m_buffer.append(bytes);
}

void LineAssembler::ExpectUpload(qsizetype size)
{
    // Zero makes the next call return an empty upload at once; -1 means none is expected.
    m_uploadRemaining = size;
    m_upload.clear();
    m_lineEndedAtCr = false;
}

void LineAssembler::Reset()
{
    m_buffer.clear();
    m_upload.clear();
    m_uploadRemaining = -1;
    m_lineEndedAtCr = false;
}

std::optional<LineAssembler::Item> LineAssembler::Next()
{
    if (m_uploadRemaining >= 0) {
        const qsizetype take = qMin(m_uploadRemaining, m_buffer.size());
        m_upload.append(m_buffer.left(take));
        m_buffer.remove(0, take);
        m_uploadRemaining -= take;
        if (m_uploadRemaining > 0)
            return std::nullopt;
        m_uploadRemaining = -1;
        return Item{Item::Kind::Upload, std::exchange(m_upload, {}), {}};
    }
    if (m_buffer.isEmpty())
        return std::nullopt;
    // The LF of a pair split between two Append calls comes out as its own item, not as an empty
    // line.
    if (std::exchange(m_lineEndedAtCr, false) && m_buffer.front() == '\n') {
        m_buffer.remove(0, 1);
        return Item{Item::Kind::SwallowedLf, {}, QByteArrayLiteral("\n")};
    }

    const auto endAt = std::find_if(m_buffer.cbegin(), m_buffer.cend(), [](char c) { return c == '\r' || c == '\n'; });
    if (endAt == m_buffer.cend())
        return std::nullopt;
    const qsizetype end = endAt - m_buffer.cbegin();

    const QByteArray line = m_buffer.left(end);
    QByteArray lineEnd(1, m_buffer.at(end));
    // After a "tr " line only the CR is taken, so a following LF stays in the buffer and can be an
    // upload's first byte.
    if (lineEnd == "\r" && !line.startsWith("tr ")) {
        if (end + 1 < m_buffer.size()) {
            if (m_buffer.at(end + 1) == '\n')
                lineEnd = QByteArrayLiteral("\r\n");
        } else {
            m_lineEndedAtCr = true;
        }
    }
    m_buffer.remove(0, end + lineEnd.size());
    return Item{Item::Kind::Line, line, lineEnd};
}
