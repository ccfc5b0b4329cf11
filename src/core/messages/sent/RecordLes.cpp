/*
 * Cuts the word after the first "LES " out of a record, and reads it as a number only when it is
 * all digits.
 */
#include "RecordLes.h"

#include "text/Conversions.h"

#include <algorithm>

namespace RecordLes
{
QString Word(const QString &record)
{
    const qsizetype at = record.indexOf(QStringLiteral("LES "));
    if (at < 0)
        return {};
    const qsizetype start = at + 4;
    const auto end = std::find_if(record.cbegin() + start, record.cend(), [](QChar c) { return c == u' ' || c == u'\r' || c == u'\n'; });
    return record.mid(start, end - record.cbegin() - start);
}

std::optional<qint64> Number(const QString &record)
{
    const QString word = Word(record);
    // Plain ranges, as QChar::isDigit would also let digits of other scripts through.
    if (word.isEmpty() || !std::all_of(word.cbegin(), word.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    return Conversions::LeadingNumber(word);
}
}
