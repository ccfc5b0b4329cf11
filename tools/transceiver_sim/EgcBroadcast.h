#pragma once

#include <QByteArray>
#include <QDateTime>

// An EGC broadcast the transceiver has received, kept as an "EGC." file and recorded in
// its EGC log.
struct EgcBroadcast
{
    int les = 102;
    int service = 31;          // EGC service code
    int priority = 1;          // 0 routine, 1 safety, 2 urgent, 3 distress
    int presentation = 0;
    qint32 sequence = 1;       // message sequence number
    QByteArray flags = "+M";   // one word; "+M" or "Mem" marks it for saving
    QByteArray content;
    QDateTime received;        // UTC; empty means the unit's clock at the time it is added
};
