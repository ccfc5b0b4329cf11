/*
 * Shifts four spots around the standing alarm into the available area and compares how much of
 * that alarm each would hide.
 */
#include "AlarmPlacement.h"

#include <algorithm>
#include <limits>

namespace
{
constexpr int Gap = 8;

QPoint KeptInside(QPoint place, const QSize &size, const QRect &available)
{
    // QRect::right() is the last column inside, hence the + 1: in columns 0 to 1919 a window 560
    // wide starts at 1360 at most. The inner max keeps the upper bound from falling below the
    // lower, which std::clamp requires; an oversized window starts at the left edge.
    place.setX(std::clamp(place.x(), available.left(), std::max(available.left(), available.right() + 1 - size.width())));
    place.setY(std::clamp(place.y(), available.top(), std::max(available.top(), available.bottom() + 1 - size.height())));
    return place;
}

qint64 Covered(const QRect &window, const QRect &standing)
{
    const QRect common = window.intersected(standing);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}
}

QPoint PlaceBesideStandingAlarm(const QRect &standing, const QSize &size, const QRect &available)
{
    const QPoint candidates[] = {
        {standing.right() + 1 + Gap, standing.top()},
        {standing.left() - Gap - size.width(), standing.top()},
        {standing.left(), standing.bottom() + 1 + Gap},
        {standing.left(), standing.top() - Gap - size.height()},
    };
    QPoint best;
    qint64 leastCovered = std::numeric_limits<qint64>::max();
    for (const QPoint &candidate : candidates) {
        const QPoint place = KeptInside(candidate, size, available);
        const qint64 covered = Covered(QRect(place, size), standing);
        if (covered < leastCovered) {
            best = place;
            leastCovered = covered;
        }
    }
    return best;
}
