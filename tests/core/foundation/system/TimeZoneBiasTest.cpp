/*
 * Checks the sign and size of the bias for fixed instants in several zones, with summer time and
 * an invalid zone.
 */
#include "system/Clock.h"
#include "system/TimeZoneBias.h"

#include <gtest/gtest.h>

TEST(TimeZoneBias, GivesTheMinutesToAddToLocalTimeForUtcIncludingDaylightSaving)
{
    // The bias is the zone's UTC offset with its sign turned: Paris in summer is two hours ahead,
    // so -120, and New York in winter is five hours behind, so 300.
    const struct
    {
        const char *zone;
        QDateTime utc;
        qint16 bias;
    } cases[] = {
        {"UTC", QDateTime(QDate(2024, 7, 1), QTime(12, 0), Qt::UTC), 0},
        {"Europe/Paris", QDateTime(QDate(2024, 1, 15), QTime(12, 0), Qt::UTC), -60},
        {"Europe/Paris", QDateTime(QDate(2024, 7, 15), QTime(12, 0), Qt::UTC), -120},
        // The switch to summer time in Paris: 01:00 UTC on the last Sunday of March.
        {"Europe/Paris", QDateTime(QDate(2024, 3, 31), QTime(0, 59), Qt::UTC), -60},
        {"Europe/Paris", QDateTime(QDate(2024, 3, 31), QTime(1, 0), Qt::UTC), -120},
        {"America/New_York", QDateTime(QDate(2024, 1, 15), QTime(12, 0), Qt::UTC), 300},
        {"Asia/Kolkata", QDateTime(QDate(2024, 1, 15), QTime(12, 0), Qt::UTC), -330},
    };
    for (const auto &c : cases) {
        const QTimeZone zone(c.zone);
        ASSERT_TRUE(zone.isValid()) << c.zone;
        // The instant is handed over in the machine's own zone, so the result must come from the
        // zone argument.
        const ManualClock clock(c.utc.toLocalTime());
        EXPECT_EQ(GetTimeZoneBias(clock, zone), c.bias) << c.zone << " " << c.utc.toString(Qt::ISODate).toStdString();
    }
}

TEST(TimeZoneBias, AnUnknownZoneCountsAsUtc)
{
    const ManualClock clock;
    EXPECT_EQ(GetTimeZoneBias(clock, QTimeZone("Nowhere/Atlantis")), 0);
}
