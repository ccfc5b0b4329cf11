#pragma once

#include "TransceiverIdentity.h"
#include "TransceiverStatus.h"

#include <QDateTime>
#include <QList>

// The reply lines of the status and query commands, in the layouts the program's parsers
// read: labels followed by ": " and a value, some values framed by STX and ETX.
class SimStatusReplies
{
public:
    SimStatusReplies(const TransceiverIdentity &identity, const TransceiverStatus &status, const QDateTime &now);

    QList<QByteArray> SoftwareVersion() const;   // "st -v"
    QList<QByteArray> Identity() const;          // "st -i"
    QList<QByteArray> Status() const;            // "st -w"
    QList<QByteArray> SignalStrength() const;    // "st -s"
    QList<QByteArray> LesList() const;           // "st -n"
    QList<QByteArray> LesServices() const;       // "status -n"
    QList<QByteArray> UtcTime() const;           // "ti -u", "ti u"
    QList<QByteArray> Position() const;          // "se -p"
    QList<QByteArray> GpsTest() const;           // "ru -g"
    QList<QByteArray> ControlUnitVersion() const;   // "ver"
    QList<QByteArray> DistressQuery() const;     // "se -q"
    QList<QByteArray> LinkTestResults() const;   // "st -m"

private:
    const TransceiverIdentity &m_identity;
    const TransceiverStatus &m_status;
    QDateTime m_now;
};
