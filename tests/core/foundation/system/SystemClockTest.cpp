/*
 * Runs the real clock under several time zones by changing the process's TZ variable, then puts
 * the variable back.
 */
#include "system/Clock.h"

#include <QTimeZone>
#include <ctime>
#include <gtest/gtest.h>

// Whatever the zone, the time is now and shows the wall clock of the zone, with its offset.
TEST(SystemClock, GivesTheLocalTimeWithTheZonesOffset)
{
    // An unset and an empty TZ both read as empty here, so the flag is needed to restore the right
    // one.
    const QByteArray before = qgetenv("TZ");
    const bool had = qEnvironmentVariableIsSet("TZ");
    for (const char *zone : {"UTC", "Asia/Kolkata", "America/St_Johns", "Europe/Paris", "Australia/Lord_Howe"}) {
        SCOPED_TRACE(zone);
        qputenv("TZ", zone);
        // The C library takes up a changed TZ through this call.
        tzset();
        const SystemClock clock;
        // The two system readings enclose both clock readings, so no tolerance is needed.
        const qint64 from = QDateTime::currentMSecsSinceEpoch();
        const QDateTime first = clock.Now();
        const QDateTime second = clock.Now();
        const qint64 to = QDateTime::currentMSecsSinceEpoch();
        EXPECT_LE(from, first.toMSecsSinceEpoch());
        EXPECT_LE(first, second);
        EXPECT_LE(second.toMSecsSinceEpoch(), to);
        for (const QDateTime &now : {first, second}) {
            EXPECT_EQ(now.offsetFromUtc(), QTimeZone(zone).offsetFromUtc(now));
            const QDateTime local = QDateTime::fromMSecsSinceEpoch(now.toMSecsSinceEpoch(), Qt::LocalTime);
            EXPECT_EQ(now.date(), local.date());
            EXPECT_EQ(now.time(), local.time());
        }
    }
    if (had)
        qputenv("TZ", before);
    else
        qunsetenv("TZ");
    tzset();
}
