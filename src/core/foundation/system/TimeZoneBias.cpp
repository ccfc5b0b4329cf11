/*
 * Turns the zone's offset, seconds east of UTC, into minutes west: 3600 gives -60.
 */
#include "TimeZoneBias.h"

#include "Clock.h"

qint16 GetTimeZoneBias(const IClock &clock, const QTimeZone &zone)
{
    if (!zone.isValid())
        return 0;
    return static_cast<qint16>(-zone.offsetFromUtc(clock.NowUtc()) / 60);
}
