#include "SimDistressGenerator.h"

#include "TransceiverStatus.h"

namespace {
constexpr char Etx = '\x03';

// Keys are padded to 18 characters, then ": " and the value from column 21.
QByteArray Line(const char *key, const QByteArray &value)
{
    return QByteArray(key).leftJustified(18) + ": " + value;
}
}

QList<QByteArray> SimDistressGenerator::Report(const TransceiverStatus &status) const
{
    const bool chosenByUnit = les == "0" || les == "401";
    const QByteArray station = chosenByUnit ? QByteArray::number(status.tdmOrigin).rightJustified(3, '0') : les;
    return {"Parameters for Distress Alert Generator:",
            Line("Current LES/NCS Id", station),
            Line("Nature of Distress", nature),
            Line("Position", position),
            Line("Time of Position", timeOfPosition),
            Line("Course", course + " deg/true"),
            Line("Speed", speed + " knots")};
}

bool SimDistressGenerator::Set(const QByteArray &values, const TransceiverStatus &status, const QDateTime &now)
{
    const QList<QByteArray> v = values.split(',');
    if (v.size() != 14)
        return false;
    les = v[0];
    nature = v[1];
    if (v[3].toInt() > 90 || v[7].toInt() > 180) {
        position = status.position;
        timeOfPosition = now.toString(QStringLiteral("hh:mm")).toLatin1();
        course = QByteArray::number(status.course);
        speed = QByteArray::number(status.speed);
        return true;
    }
    position = v[3] + ' ' + v[4] + ' ' + v[5] + ' ' + v[2] + ' ' + v[7] + ' ' + v[8] + ' ' + v[9] + ' ' + v[6];
    timeOfPosition = v[10] + ':' + v[11];
    course = v[12];
    speed = v[13];
    return true;
}

bool SimDistressGenerator::SetOceanLes(const QByteArray &values)
{
    const QList<QByteArray> v = values.split(',');
    if (v.size() != 4)
        return false;
    oceanLes = v;
    return true;
}

QList<QByteArray> SimDistressGenerator::LatestDistress() const
{
    return {"Latest Distress      : " + latestAlert + Etx, "Latest Distress test : " + latestTest + Etx};
}
