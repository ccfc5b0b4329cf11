#pragma once

#include <QByteArray>
#include <QDateTime>

// A message the transceiver has received from a land earth station, kept as an "IN." file
// and recorded in its In Log.
struct ReceivedMessage
{
    int les = 102;           // the station that delivered it
    int priority = 0;        // 0 routine, 1 safety, 2 urgent, 3 distress
    int presentation = 0;    // 0 IA5, 6 ITA2, 7 data
    qint32 reference = 1;    // the station's reference number
    QByteArray routing;      // up to 8 characters
    QByteArray content;
    QDateTime received;      // UTC; empty means the unit's clock at the time it is added
    // What the listing and the In Log give as its size, when the unit counts fewer bytes than
    // the file holds and types out; -1 for its true size.
    qsizetype listedSize = -1;
};
