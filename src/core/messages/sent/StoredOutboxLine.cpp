#include "StoredOutboxLine.h"

namespace
{
using Line = OutboxIndexLine;

// Whether text reads expected once every colon is left out.
bool ReadsWithoutColons(QStringView text, QStringView expected)
{
    qsizetype matched = 0;
    for (const QChar c : text) {
        if (c == u':')
            continue;
        if (matched == expected.size() || c != expected[matched])
            return false;
        ++matched;
    }
    return matched == expected.size();
}
}

StoredOutboxLine::StoredOutboxLine(QStringView text) : m_text(text)
{
    // One pass over the line, with no list made: a long sent-items list has a hundred
    // thousand of them.
    m_fieldCount = 1;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] != Line::Separator)
            continue;
        if (m_fieldCount < qsizetype(m_starts.size()))
            m_starts[m_fieldCount] = static_cast<qint32>(at + 1);
        ++m_fieldCount;
    }
}

QStringView StoredOutboxLine::Field(int field) const
{
    if (field < 0 || field >= m_fieldCount)
        return {};
    // Past the subject only a line written by hand goes on; it is split where it is asked.
    if (field >= Line::FieldCount)
        return m_text.split(Line::Separator).at(field);
    const qsizetype start = m_starts[field];
    const qsizetype end = field + 1 < m_fieldCount ? m_starts[field + 1] - 1 : m_text.size();
    return m_text.sliced(start, end - start);
}

bool StoredOutboxLine::IsDistressAlert() const
{
    return ReadsWithoutColons(ToNames(), u"SEARCH & RESCUE");
}

QString StoredOutboxLine::WithRefNoAndStatus(const QString &newRefNo, const QString &newStatus) const
{
    const QStringView refNo = RefNo();
    const QString refNoText = newRefNo.isEmpty() ? refNo.toString() : Line::FieldText(newRefNo);
    const qsizetype statusEnd = m_starts[Line::StatusField + 1] - 1;
    QString text;
    text.reserve(m_text.size() + newRefNo.size() + newStatus.size());
    text.append(m_text.first(m_starts[Line::RefNoField])).append(refNoText).append(Line::Separator);
    return text.append(Line::FieldText(newStatus)).append(m_text.sliced(statusEnd));
}
