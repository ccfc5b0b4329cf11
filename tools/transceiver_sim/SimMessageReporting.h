#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

// The unit's scheduled message reporting as "rs" shows and sets it. "rs" without options
// prints "Illegal argument" and every option with its value; "rs" with options sets them:
// the schedule (-m months, -d days of the month, -w days of the week, -h hours, -u minutes),
// print (-n) and confirmation (-v), the remote-poll PIN (-p), the destination (-a address,
// -t type, -l presentation, -e extension), the format (-f with any value but 0 and 1) and the
// function itself (-f 1 with the LES of each ocean, or -f 0).
class SimMessageReporting
{
public:
    QByteArray months = "*";
    QByteArray monthDays = "*";
    QByteArray weekDays = "*";
    QByteArray hours = "0";
    QByteArray minutes = "0";
    bool print = false;
    bool confirmation = false;
    QByteArray pin;
    QByteArray address;
    QByteArray extension;
    int format = 6;
    int serviceType = 0;
    int presentation = 0;
    bool on = false;
    QList<QByteArray> oceanLes;   // as "-f 1" named them
    // A unit without the function answers "rs" with INFO 999.
    bool supported = true;

    // The reply lines to an "rs" command; nothing for any other command.
    std::optional<QList<QByteArray>> Answer(const QList<QByteArray> &words);

private:
    QList<QByteArray> Settings() const;
    QList<QByteArray> Set(const QList<QByteArray> &words);
};
