#pragma once

#include "EgcLogEntry.h"

#include <QList>
#include <QString>
#include <QStringList>

// The transceiver's EGC log, the reply to "st -e": every line of twelve blank-separated
// columns whose last begins "EGC." is one reception (LES, service, priority, presentation,
// date, time, size, message sequence number, two numbers, flags, file name). Runs of blanks
// count as one. A reception line whose numbers, date or time cannot be read is passed over.
namespace EgcLogListing
{
struct Decoded
{
    bool echoFound = false;          // the reply holds the echo of "st -e"
    QList<EgcLogEntry> entries;      // in the log's order
    QStringList damagedLines;
};

Decoded DecodeEgcLog(const QString &reply);

// A date column: eight characters are "yy-mm-dd", completed with the century (below 70 20yy,
// else 19yy); any other is "yyyy-mm-dd". Written back as "yyyy-mm-dd"; empty when no date.
QString LoggedDate(const QString &column);
// A time column "h:mm" or "hh:mm", written back as "hh:mm"; empty when no time.
QString LoggedTime(const QString &column);
}
