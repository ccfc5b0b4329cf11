#pragma once

#include <QString>

#include <optional>

// The transceiver's scheduled message reporting as its "rs" reply tells it: when to report
// (months, days of the month and week, hours and minutes in UTC, each as the transceiver's
// list text), the print and confirmation options, the remote-poll PIN, the destination and
// whether the function is on.
struct MessageReportingSettings
{
    QString MonthText;
    QString DayOfMonthText;
    QString DayOfWeekText;
    QString HourOfDayText;
    QString MinuteOfDayText;
    bool NoPrintCopy = false;
    bool Confirmation = false;
    QString PINCodeText;
    QString DestinationAddress;   // as the transceiver reports it
    bool Function = false;

    // The settings of a reply; nothing when a part the reply must hold is missing.
    static std::optional<MessageReportingSettings> Read(const QString &reply);
};
