#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

// The PC's own clock, set to a local date and time. The program runs with one that asks the
// system; tests hand in one that notes what it was asked, so no test touches the machine's
// clock.
class IPcClock
{
public:
    virtual ~IPcClock() = default;
    // Nothing when the clock was set; otherwise why the system refused, in plain words.
    virtual std::optional<QString> SetLocalDateTime(const QDate &date, const QTime &time) = 0;
};
