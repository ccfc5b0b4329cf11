#include "logs/LocalTimeReader.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <time.h>

namespace
{
// The process's time zone set to a POSIX rule for one test, and put back after it.
class TimeZoneForTest
{
public:
    explicit TimeZoneForTest(const char *rule) : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ"))
    {
        qputenv("TZ", rule);
        tzset();
    }
    ~TimeZoneForTest()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool m_had;
    QByteArray m_old;
};

// Summer time from the last Sunday of March at 01:30 to the last Sunday of October at 02:30:
// the clocks change in the middle of an hour, so no hour of those days can be taken whole.
constexpr const char *HalfHourChanges = "AAA-1BBB,M3.5.0/1:30,M10.5.0/2:30";
}

TEST(LocalTimeReader, ReadsTheWallClockTextAsTheLocalTimeItNames)
{
    const TimeZoneForTest zone(HalfHourChanges);
    LocalTimeReader reader;
    const QDateTime read = reader.Read(u" 2026-12-14 09:05:07 ");
    ASSERT_TRUE(read.isValid());
    EXPECT_EQ(read.date(), QDate(2026, 12, 14));
    EXPECT_EQ(read.time(), QTime(9, 5, 7));
    EXPECT_EQ(read, QDateTime(QDate(2026, 12, 14), QTime(9, 5, 7)));
    EXPECT_EQ(read.offsetFromUtc(), 3600);
}

// Every minute of both days the clocks change, read through one reader as a long log does,
// names the instant the local time names; the minutes the clocks skip are left out, as no
// clock ever shows them.
TEST(LocalTimeReader, GivesTheRightOffsetOnTheDaysTheClocksChangeWithinAnHour)
{
    const TimeZoneForTest zone(HalfHourChanges);
    LocalTimeReader reader;
    const QTime skippedFrom(1, 30);
    const QTime skippedTo(2, 30);
    for (const QDate day : {QDate(2026, 3, 29), QDate(2026, 10, 25)}) {
        for (int minute = 0; minute < 24 * 60; ++minute) {
            const QTime time(minute / 60, minute % 60, 15);
            if (day.month() == 3 && time >= skippedFrom && time < skippedTo)
                continue;
            const QString text = day.toString(Qt::ISODate) + u' ' + time.toString(QStringLiteral("HH:mm:ss"));
            const QDateTime read = reader.Read(text);
            ASSERT_EQ(read.toMSecsSinceEpoch(), QDateTime(day, time).toMSecsSinceEpoch()) << text.toStdString();
            ASSERT_EQ(read.time(), time) << text.toStdString();
        }
    }
    EXPECT_EQ(reader.Read(u"2026-03-29 01:15:00").offsetFromUtc(), 3600);
    EXPECT_EQ(reader.Read(u"2026-03-29 02:45:00").offsetFromUtc(), 7200);
    EXPECT_EQ(reader.Read(u"2026-10-25 02:45:00").offsetFromUtc(), 3600);
}

TEST(LocalTimeReader, RefusesWhatIsNoDateAndTime)
{
    LocalTimeReader reader;
    for (const char16_t *text : {u"", u"not a date", u"2026-12-14", u"2026-12-14 9:05:07", u"2026-12-14T09:05:07",
                                 u"2026/12/14 09:05:07", u"2026-13-14 09:05:07", u"2026-02-30 09:05:07", u"2026-12-14 24:00:00",
                                 u"2026-12-14 09:60:00", u"2026-12-14 09:05:61", u"2026-1a-14 09:05:07", u"+026-12-14 09:05:07",
                                 u"2026-12-14 09:05:07x"})
        EXPECT_FALSE(reader.Read(text).isValid()) << QString::fromUtf16(text).toStdString();
}
