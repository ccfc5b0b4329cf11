#include "core/link/engine/EngineOnSim.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
// The program's own handlers in place of the recording ones.
struct StatusOnSim
{
    explicit StatusOnSim(LineEnding ending) : rig(ending)
    {
        rig.handlers.StopWatching();
    }

    // One status poll and the burst that follows it, every reply handled.
    bool Burst()
    {
        rig.Engine().Status().tick();
        return rig.Settle();
    }

    EngineOnSim rig;
};

const LineEnding Endings[] = {LineEnding::Lf, LineEnding::CrLf, LineEnding::CrCrLf};
}

TEST(StatusOnSim, TheStatusBurstIdentifiesA6470AndReadsItsState)
{
    for (const LineEnding ending : Endings) {
        SCOPED_TRACE(static_cast<int>(ending));
        StatusOnSim s(ending);
        ASSERT_TRUE(s.rig.simStarted && s.rig.started);
        s.rig.sim.Unit().SetClock(QDateTime(QDate(2026, 12, 14), QTime(8, 5, 30), Qt::UTC));
        QSignalSpy identity(&s.rig.Engine().Replies(), &StatusReplies::IdentityChanged);
        QSignalSpy statuses(&s.rig.Engine().Replies(), &StatusReplies::MobileStatusChanged);
        QSignalSpy ocean(&s.rig.Engine().Replies(), &StatusReplies::PreferredOceanChanged);
        ASSERT_TRUE(s.rig.Settle());
        ASSERT_TRUE(s.Burst());

        const CSession &session = s.rig.Engine().Session();
        EXPECT_FALSE(session.MobileType6410AB());
        EXPECT_EQ(session.ProductType(), 5);
        EXPECT_EQ(session.ProductModel(), 18);
        EXPECT_EQ(session.MobileType(), 2);
        EXPECT_EQ(session.SolasType(), 3);
        ASSERT_NE(s.rig.t.root->Names(), nullptr);
        EXPECT_EQ(s.rig.t.root->Names()->ModelName(session.ProductModel()), QStringLiteral("6470C "));
        EXPECT_EQ(identity.count(), 1);

        // "st -w": version, network state and identity numbers.
        EXPECT_EQ(session.SwVerStr(), QStringLiteral("2.05"));
        EXPECT_EQ(session.SwVerInt(), 205);
        EXPECT_TRUE(session.Syncronization());
        EXPECT_EQ(session.TDMOrigin(), 144);
        EXPECT_EQ(session.CurrentOcean(), 1);
        EXPECT_EQ(s.rig.t.root->Configuration().LastOcean(), 1);
        EXPECT_EQ(session.CurrentChannel(), QStringLiteral("NCS"));
        EXPECT_EQ(session.SerialNumber(), QStringLiteral("62315"));
        EXPECT_EQ(session.MobileNumber(), 492512345);
        ASSERT_FALSE(statuses.isEmpty());
        EXPECT_EQ(statuses.last().at(0).toInt(), 22);   // logged in, East Atlantic
        ASSERT_EQ(ocean.count(), 1);
        EXPECT_EQ(ocean[0].at(0).value<QChar>(), u'E');

        // The other replies of the burst.
        EXPECT_EQ(session.SignalStrength(), 47);
        EXPECT_TRUE(session.SystemTimeSet());
        EXPECT_EQ(session.SystemTime(), QDateTime(QDate(2026, 12, 14), QTime(8, 5), Qt::UTC));
        EXPECT_TRUE(session.GpsStatus());
        EXPECT_EQ(s.rig.t.root->Configuration().GetMinicSwMajor(), 1);
        EXPECT_EQ(s.rig.t.root->Configuration().GetMinicSwMinor(), 5);
        // The position came with the start-up's "se -p".
        EXPECT_EQ(session.PositionText(), QStringLiteral("55,40.12N , 12,30.45E"));
        EXPECT_EQ(session.CourseText(), QStringLiteral("123"));

        // A 6470 with distress functions: the power advice once, no "not supported" box.
        EXPECT_EQ(s.rig.t.root->ErrorQueue().Count(), 1);
        EXPECT_FALSE(s.rig.Engine().Replies().ShowPowerAdvice());
        EXPECT_TRUE(s.rig.t.prompt.shown.isEmpty());
        ASSERT_TRUE(s.Burst());
        EXPECT_EQ(s.rig.t.root->ErrorQueue().Count(), 1);
    }
}

TEST(StatusOnSim, A6450IsToldOnceToBeUnsupportedAndAnExchangedUnitIsIdentifiedAgain)
{
    StatusOnSim s(LineEnding::CrLf);
    ASSERT_TRUE(s.rig.simStarted && s.rig.started);
    s.rig.sim.Unit().Identity().model = "6450M";
    s.rig.sim.Unit().Identity().terminalClass = "Non-SOLAS Maritime SSAS";
    ASSERT_TRUE(s.rig.Settle());
    ASSERT_TRUE(s.Burst());
    const CSession &session = s.rig.Engine().Session();
    EXPECT_EQ(session.ProductType(), 4);
    EXPECT_EQ(session.ProductModel(), 9);
    EXPECT_EQ(session.MobileType(), 5);
    // The notice waits in the message queue (a box inside a poll tick would run the loop
    // again); it comes once a run, so drain the queue and look for it again.
    const QString notSupported = QStringLiteral("The transceiver is not supported by this version of Brevanto");
    const auto drain = [&] {
        QStringList texts;
        while (s.rig.t.root->ErrorQueue().Count() > 0)
            texts << s.rig.t.root->ErrorQueue().Dequeue();
        return texts;
    };
    EXPECT_EQ(drain().count(notSupported), 1);

    ASSERT_TRUE(s.Burst());
    EXPECT_EQ(drain().count(notSupported), 0);

    s.rig.sim.Unit().Identity().model = "6470C";
    s.rig.sim.Unit().Identity().terminalClass = "SOLAS Maritime";
    ASSERT_TRUE(s.Burst());
    EXPECT_EQ(session.ProductType(), 5);
    EXPECT_EQ(session.ProductModel(), 18);
    EXPECT_EQ(drain().count(notSupported), 0);
    EXPECT_TRUE(s.rig.t.prompt.shown.isEmpty());
}
