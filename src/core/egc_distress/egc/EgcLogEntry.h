#pragma once

#include <QString>

// One reception of the transceiver's EGC log ("st -e"), or what is known of an EGC the log
// does not name: -1 for every number and "Unknown" for the texts.
struct EgcLogEntry
{
    qint16 LES = -1;
    qint16 Service = -1;
    qint16 Priority = -1;       // 0 routine, 1 safety, 2 urgent, 3 distress
    qint16 Presentation = -1;
    QString Date = QStringLiteral("Unknown");   // "yyyy-mm-dd"
    QString Time = QStringLiteral("Unknown");   // "hh:mm"
    qint32 Size = -1;
    qint32 MsgSeq = -1;
    qint16 Column9 = -1;        // two numbers of the log line that nothing reads
    qint16 Column10 = -1;
    QString Flags = QStringLiteral("Unknown");
    QString FileName;           // "EGC." and the number

    // Whether date and time are a reception's, not "Unknown".
    bool HasDateTime() const { return Date != QStringLiteral("Unknown") && Time != QStringLiteral("Unknown"); }
};
