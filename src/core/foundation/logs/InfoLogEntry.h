#pragma once

#include <QDateTime>
#include <QString>

// One line of "InfoLog.txt" as read back for the info-log view. A line that cannot be read
// keeps these empty values.
struct InfoLogEntry
{
    quint8 Severity = 0;   // 1 INFO, 2 ERROR
    qint16 Code = 0;
    QString Text;
    QDateTime Time;

    friend bool operator==(const InfoLogEntry &, const InfoLogEntry &) = default;
};
