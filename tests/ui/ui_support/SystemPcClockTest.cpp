#include "ui_support/SystemPcClock.h"

#include "support/BusFixture.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDateTime>
#include <gtest/gtest.h>
#include <mutex>

namespace
{
// systemd's time-date service, on a bus of the test's own, answering from a thread of its
// own as the service would from its process. It notes each setting and may refuse them.
class FakeTimeDate : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.timedate1")

public:
    QStringList Calls() const
    {
        std::lock_guard lock(m_mutex);
        return m_calls;
    }
    void Refuse(const QString &errorName, const QString &message)
    {
        std::lock_guard lock(m_mutex);
        m_errorName = errorName;
        m_errorMessage = message;
    }

public slots:
    void SetTime(qlonglong usecUtc, bool relative, bool interactive)
    {
        std::lock_guard lock(m_mutex);
        m_calls.append(QStringLiteral("SetTime %1 %2 %3").arg(usecUtc).arg(relative).arg(interactive));
        // The setting is noted before this, so a refused one shows in Calls too. With no error
        // name set the slot returns normally, which the caller sees as success.
        if (!m_errorName.isEmpty())
            sendErrorReply(m_errorName, m_errorMessage);
    }

private:
    // SetTime runs in the service's thread while the test calls Calls and Refuse from its own, so
    // the fields below are touched under this lock alone. It is mutable so that the const Calls
    // can take it.
    mutable std::mutex m_mutex;
    QStringList m_calls;
    QString m_errorName;
    QString m_errorMessage;
};

struct SystemPcClockOnBus : BusFixture
{
    void StartService()
    {
        BusFixture::StartService(fake, QStringLiteral("/org/freedesktop/timedate1"), QStringLiteral("org.freedesktop.timedate1"));
    }

    // The system call as the clock would make it: noted, never made.
    SystemPcClock::SystemCall RecordingCall()
    {
        // The answer is read when the call is made, so a test may set systemCallAnswer before or
        // after it builds the clock.
        return [this](qint64 msecs) {
            systemCalls.append(msecs);
            return systemCallAnswer;
        };
    }

    FakeTimeDate fake;
    QList<qint64> systemCalls;
    std::optional<QString> systemCallAnswer;
};

const QDate Day(2013, 2, 1);
const QTime Minute(0, 30);

qint64 LocalMoment()
{
    // The result depends on the machine's time zone, so the tests compare with this and not with a
    // fixed number. One hour east of UTC, for example, the moment is 23:30 UTC on 31 January.
    return QDateTime(Day, Minute, Qt::LocalTime).toMSecsSinceEpoch();
}
}

TEST_F(SystemPcClockOnBus, TheTimeDateServiceSetsTheClockToTheLocalMomentWithoutAskingOnTheScreen)
{
    StartService();
    SystemPcClock clock(*client, RecordingCall());
    EXPECT_EQ(clock.SetLocalDateTime(Day, Minute), std::nullopt);
    // The service takes microseconds, hence the factor of 1000: on a machine set to UTC,
    // 1359678600000 ms becomes 1359678600000000. The two zeros are relative and interactive, both
    // false.
    EXPECT_EQ(fake.Calls(), QStringList{QStringLiteral("SetTime %1 0 0").arg(LocalMoment() * 1000)});
    EXPECT_TRUE(systemCalls.isEmpty());
}

TEST_F(SystemPcClockOnBus, TheServicesRefusalIsGivenInItsWordsAndNothingElseIsTried)
{
    StartService();
    fake.Refuse(QStringLiteral("org.freedesktop.timedate1.AutomaticTimeSyncEnabled"),
                QStringLiteral("Automatic time synchronization is enabled"));
    SystemPcClock clock(*client, RecordingCall());
    EXPECT_EQ(clock.SetLocalDateTime(Day, Minute), QStringLiteral("Automatic time synchronization is enabled"));
    EXPECT_TRUE(systemCalls.isEmpty());
}

TEST_F(SystemPcClockOnBus, WithoutTheServiceOrABusTheSystemCallSetsTheClock)
{
    // StartService is not called in this test, so the first clock has a bus without the service
    // and the second a connection that was never opened. Both must hand back the system call's own
    // answer.
    systemCallAnswer = QStringLiteral("Operation not permitted.");
    SystemPcClock withoutService(*client, RecordingCall());
    EXPECT_EQ(withoutService.SetLocalDateTime(Day, Minute), systemCallAnswer);
    SystemPcClock withoutBus(QDBusConnection(QStringLiteral("never connected")), RecordingCall());
    EXPECT_EQ(withoutBus.SetLocalDateTime(Day, Minute), systemCallAnswer);
    EXPECT_EQ(systemCalls, (QList<qint64>{LocalMoment(), LocalMoment()}));
}

#include "SystemPcClockTest.moc"
