/*
 * Checks the calls ScreenSaver makes to the desktop's screen-saver service over D-Bus. The fixture
 * provides the client connection, and a fake service notes the calls it receives, so a test can
 * compare the outcome and the exact order of calls. A test that wants the service must call
 * StartService before using the saver; the last test leaves it out to see the calls fail.
 */
#include "ui_support/ScreenSaver.h"

#include "support/BusFixture.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <mutex>

namespace
{
// The desktop's screen-saver service, on a bus of the test's own, answering from a thread
// of its own as the desktop would from its process.
class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    // Returns a copy made under the lock, because the service's thread may be adding to the list.
    QStringList Calls() const
    {
        std::lock_guard lock(m_mutex);
        return m_calls;
    }
    void SetRunning(bool running)
    {
        std::lock_guard lock(m_mutex);
        m_running = running;
    }
    bool Running() const
    {
        std::lock_guard lock(m_mutex);
        return m_running;
    }

public slots:
    bool GetActive()
    {
        Log(QStringLiteral("GetActive"));
        // Log and Running each take the lock for themselves. Holding it here as well would hang,
        // since one thread cannot lock a std::mutex twice.
        return Running();
    }
    bool SetActive(bool on)
    {
        Log(QStringLiteral("SetActive %1").arg(on));
        SetRunning(on);
        return true;
    }
    void SimulateUserActivity() { Log(QStringLiteral("SimulateUserActivity")); }
    uint Inhibit(const QString &application, const QString &)
    {
        Log(QStringLiteral("Inhibit ") + application);
        // A fixed cookie, so that a test can see the same number come back in UnInhibit.
        return 42;
    }
    void UnInhibit(uint cookie) { Log(QStringLiteral("UnInhibit %1").arg(cookie)); }

private:
    void Log(const QString &call)
    {
        std::lock_guard lock(m_mutex);
        m_calls.append(call);
    }

    mutable std::mutex m_mutex;
    QStringList m_calls;
    bool m_running = false;
};

struct ScreenSaverOnBus : BusFixture
{
    void StartService()
    {
        BusFixture::StartService(fake, QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("org.freedesktop.ScreenSaver"));
    }

    FakeScreenSaver fake;
};
}

TEST_F(ScreenSaverOnBus, ARunningScreenSaverIsClosedAndMayStartAgainAfterAFullIdleTime)
{
    StartService();
    ScreenSaver saver(*client);
    fake.SetRunning(true);
    EXPECT_TRUE(saver.CloseScreenSaver());
    EXPECT_FALSE(fake.Running());
    // The whole exchange: ask, switch off, restart the idle time, ask again. These four entries
    // are what mid(4) skips below.
    EXPECT_EQ(fake.Calls(), (QStringList{QStringLiteral("GetActive"), QStringLiteral("SetActive 0"),
                                         QStringLiteral("SimulateUserActivity"), QStringLiteral("GetActive")}));

    // None running: nothing to close, the idle time starts afresh all the same.
    EXPECT_TRUE(saver.CloseScreenSaver());
    EXPECT_EQ(fake.Calls().mid(4), (QStringList{QStringLiteral("GetActive"), QStringLiteral("SimulateUserActivity"),
                                                QStringLiteral("GetActive")}));

    saver.ActivateScreenSaver();
    EXPECT_TRUE(fake.Running());
}

TEST_F(ScreenSaverOnBus, KeptFromStartingUntilItIsLetGoAgain)
{
    StartService();
    ScreenSaver saver(*client);
    EXPECT_TRUE(saver.SetScreenSaverActive(false));
    // A repeated request sends nothing, so there is one Inhibit and one cookie to give back.
    EXPECT_TRUE(saver.SetScreenSaverActive(false));
    EXPECT_TRUE(saver.SetScreenSaverActive(true));
    EXPECT_EQ(fake.Calls(), (QStringList{QStringLiteral("Inhibit Brevanto"), QStringLiteral("UnInhibit 42")}));
}

TEST_F(ScreenSaverOnBus, WithoutTheDesktopsServiceEveryCallFailsAtOnce)
{
    ScreenSaver saver(*client);
    QElapsedTimer took;
    took.start();
    EXPECT_FALSE(saver.CloseScreenSaver());
    EXPECT_FALSE(saver.SetScreenSaverActive(false));
    saver.ActivateScreenSaver();
    // The bound is the time three calls would take if each waited out its limit.
    EXPECT_LT(took.elapsed(), 3 * ScreenSaver::CallTimeoutMs);

    ScreenSaver noBus(QDBusConnection(QStringLiteral("never connected")));
    EXPECT_FALSE(noBus.CloseScreenSaver());
    EXPECT_FALSE(noBus.SetScreenSaverActive(true));
}

#include "ScreenSaverTest.moc"
