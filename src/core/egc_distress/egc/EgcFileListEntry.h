#pragma once

#include <QDateTime>
#include <QString>

// One EGC file of the transceiver's listing "ls EGC.*".
struct EgcFileListEntry
{
    QString Name;         // "EGC." and the number
    qint16 Seq = 0;       // the number after the point; 0 when the line shows none
    qint32 Size = 0;      // bytes
    QDateTime FileDate;   // the listed date and time (no time zone)

    // The listed date and time as the index and the settings write them: "yyyy-mm-dd", "hh:mm".
    QString Date() const { return FileDate.toString(QStringLiteral("yyyy-MM-dd")); }
    QString Time() const { return FileDate.toString(QStringLiteral("hh:mm")); }
};
