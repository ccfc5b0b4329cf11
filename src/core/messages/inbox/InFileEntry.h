#pragma once

#include <QDateTime>
#include <QString>

// One file of the transceiver's listing "ls IN.*".
struct InFileEntry
{
    QString Prefix;       // the name before the point, blanks trimmed ("IN")
    QString Number;       // the three characters after the point; empty when the line did not show them
    QDateTime FileDate;   // the transceiver's date and time of the file, as listed (no time zone)
    qint32 Size = 0;      // bytes
};
