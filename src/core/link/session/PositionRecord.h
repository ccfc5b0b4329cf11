#pragma once

#include <QString>

// The transceiver's last position as "se -p" gives it. 255 in the six numbers means no position.
struct PositionRecord
{
    static constexpr quint8 NoPosition = 255;

    quint8 LatDeg = NoPosition;
    quint8 LatMin = NoPosition;
    quint8 LatMinFrac = NoPosition;
    bool South = false;
    quint8 LonDeg = NoPosition;
    quint8 LonMin = NoPosition;
    quint8 LonMinFrac = NoPosition;
    bool West = false;
    qint16 Course = 0;
    qint16 Speed = 0;
    QString FixTime;
    bool Valid = false;
};
