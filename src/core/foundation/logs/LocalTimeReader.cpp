/*
 * Reads local times of one fixed layout and gives each its offset from UTC. Read checks the
 * separators, digits and ranges, then asks OffsetOfHour, which remembers its answer for each hour.
 */
#include "LocalTimeReader.h"

namespace
{
// The digits at [from, from + count) as a number, -1 unless they all are digits.
int DigitsAt(QStringView text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}
}

QDateTime LocalTimeReader::Read(QStringView text)
{
    text = text.trimmed();
    // "yyyy-MM-dd HH:mm:ss"
    if (text.size() != 19 || text[4] != u'-' || text[7] != u'-' || text[10] != u' ' || text[13] != u':' || text[16] != u':')
        return {};
    const int year = DigitsAt(text, 0, 4);
    const int hour = DigitsAt(text, 11, 2);
    // A year of -1 would be a valid year before Christ.
    if (year < 0)
        return {};
    // A part that is not all digits arrives as -1, which makes the date or time invalid and is
    // caught below.
    const QDate date(year, DigitsAt(text, 5, 2), DigitsAt(text, 8, 2));
    const QTime time(hour, DigitsAt(text, 14, 2), DigitsAt(text, 17, 2));
    if (!date.isValid() || !time.isValid())
        return {};
    const std::optional<int> offset = OffsetOfHour(date, hour);
    // In an hour with a clock change, this exact time is converted by itself.
    const int seconds = offset ? *offset : QDateTime(date, time).offsetFromUtc();
    return QDateTime(date, time, Qt::OffsetFromUTC, seconds);
}

std::optional<int> LocalTimeReader::OffsetOfHour(QDate date, int hour)
{
    // Hours run from 0 to 23 here, so no two hours share a key.
    const qint64 key = date.toJulianDay() * 24 + hour;
    const auto found = m_offsetOfHour.constFind(key);
    if (found != m_offsetOfHour.constEnd())
        return *found;
    const int first = QDateTime(date, QTime(hour, 0)).offsetFromUtc();
    const int last = QDateTime(date, QTime(hour, 59, 59)).offsetFromUtc();
    // "None" is stored as well, so such an hour is not tested again.
    const std::optional<int> offset = first == last ? std::optional<int>(first) : std::nullopt;
    m_offsetOfHour.insert(key, offset);
    return offset;
}
