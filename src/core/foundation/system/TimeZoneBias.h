#pragma once

#include <QTimeZone>
#include <QtGlobal>

class IClock;

// The minutes to add to local time to get UTC at the clock's present moment (positive west
// of Greenwich), daylight saving included while it is in force: -60 in Paris in winter,
// -120 in summer. 0 when the zone is unknown, so the PC clock is then taken as UTC.
qint16 GetTimeZoneBias(const IClock &clock, const QTimeZone &zone = QTimeZone::systemTimeZone());
