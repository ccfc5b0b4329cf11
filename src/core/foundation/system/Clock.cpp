/*
 * Builds local time from the system's UTC milliseconds and a cached offset, so the time zone is
 * consulted only when the instant leaves the cached span.
 */
#include "Clock.h"

#include <QTimeZone>

#include <algorithm>

QDateTime SystemClock::Now() const
{
    const qint64 utcMs = QDateTime::currentMSecsSinceEpoch();
    // A clock set back by hand goes before the span too.
    if (utcMs < m_offsetFromMs || utcMs >= m_offsetUntilMs) {
        m_offsetSeconds = QDateTime::fromMSecsSinceEpoch(utcMs, Qt::LocalTime).offsetFromUtc();
        m_offsetFromMs = utcMs;
        m_offsetUntilMs = utcMs + OffsetKeptMs;
        const QTimeZone::OffsetData change =
            QTimeZone::systemTimeZone().nextTransition(QDateTime::fromMSecsSinceEpoch(utcMs, Qt::UTC));
        // A zone with no further clock change gives an invalid date here, and the minute alone
        // ends the span.
        if (change.atUtc.isValid())
            m_offsetUntilMs = std::min(m_offsetUntilMs, change.atUtc.toMSecsSinceEpoch());
    }
    return QDateTime::fromMSecsSinceEpoch(utcMs, Qt::OffsetFromUTC, m_offsetSeconds);
}
