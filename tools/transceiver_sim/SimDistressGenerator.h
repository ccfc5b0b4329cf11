#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>

struct TransceiverStatus;

// The unit's prepared distress alert and the outcomes of its latest alert and test: what
// "se -g" and "st -a" report, "se -g <values>" and "se -m <les,les,les,les>" set.
struct SimDistressGenerator
{
    QByteArray les = "102";           // "0" or "401": the unit chooses the station itself
    QByteArray nature = "U";
    QByteArray position = "55 40 12 N 12 30 45 E";
    QByteArray timeOfPosition = "08:00";
    QByteArray course = "123";
    QByteArray speed = "12";
    QList<QByteArray> oceanLes{"0", "0", "0", "0"};
    QByteArray latestAlert = "none";   // "none", "accepted" or "rejected"
    QByteArray latestTest = "none";

    // "se -g": the block of the report.
    QList<QByteArray> Report(const TransceiverStatus &status) const;
    // "se -g a,b,...": fourteen values; a position no ship can have takes the GPS's. False
    // for any other number of values.
    bool Set(const QByteArray &values, const TransceiverStatus &status, const QDateTime &now);
    // "se -m a,b,c,d"; false unless four values.
    bool SetOceanLes(const QByteArray &values);
    // "st -a": each outcome 23 characters after its label, ended by ETX.
    QList<QByteArray> LatestDistress() const;
};
