/*
 * Checks ten comma-separated values and writes them into the unit's status as position text,
 * course and speed. The checks all come before the first assignment, so a refused list leaves the
 * earlier position standing.
 */
#include "PositionInput.h"

#include "SimText.h"
#include "TransceiverStatus.h"

#include <QList>

namespace {
// The flag decides, since toInt also gives 0 for text that is no number; value is overwritten even
// when the check fails.
bool Number(const QByteArray &text, int highest, int &value)
{
    bool numeric = false;
    value = text.toInt(&numeric);
    return numeric && value >= 0 && value <= highest;
}

QByteArray Two(int value)
{
    return SimText::Digits(value, 2, '0');
}
}

bool SetPosition(TransceiverStatus &status, const QByteArray &values)
{
    const QList<QByteArray> v = values.split(',');
    if (v.size() != 10)
        return false;
    int latDeg, latMin, latHund, lonDeg, lonMin, lonHund, course, speed;
    if (!Number(v[0], 90, latDeg) || !Number(v[1], 60, latMin) || !Number(v[2], 99, latHund) ||
        !Number(v[4], 180, lonDeg) || !Number(v[5], 60, lonMin) || !Number(v[6], 99, lonHund) ||
        !Number(v[8], 360, course) || !Number(v[9], 200, speed))
        return false;
    if ((v[3] != "N" && v[3] != "S") || (v[7] != "E" && v[7] != "W"))
        return false;
    // "55,40,12,N,12,30,45,E,123,12" gives "55 40 12 N 12 30 45 E", course 123 and speed 12.
    status.position = QByteArray::number(latDeg) + ' ' + Two(latMin) + ' ' + Two(latHund) + ' ' + v[3] + ' ' +
                      QByteArray::number(lonDeg) + ' ' + Two(lonMin) + ' ' + Two(lonHund) + ' ' + v[7];
    status.course = course;
    status.speed = speed;
    status.positionValid = true;
    return true;
}
