#pragma once

#include <QDateTime>
#include <QHash>
#include <QStringView>
#include <optional>

// Reads the local times "yyyy-MM-dd HH:mm:ss" of a long log. Turning a local time into an
// instant makes the C library look at the zone file on every call, which takes seconds over
// a hundred thousand lines; the times of one hour share their offset from UTC unless a clock
// change falls inside that hour, so each hour is converted once. A time comes back with its
// offset from UTC: the same instant and the same wall-clock text as the local time.
class LocalTimeReader
{
public:
    // The time, blanks around it ignored; invalid when it is not a real date and time.
    QDateTime Read(QStringView text);

private:
    // The offset of every time in the hour, none when the clocks change within it.
    std::optional<int> OffsetOfHour(QDate date, int hour);

    QHash<qint64, std::optional<int>> m_offsetOfHour;
};
