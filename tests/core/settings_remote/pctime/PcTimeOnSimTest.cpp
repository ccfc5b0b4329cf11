// The PC's clock set from the simulated transceiver's: the start asks for the time, the reply
// sets the clock once (through the test's clock, never the machine's), and a transceiver that
// refuses the command is logged once.
#include "core/link/engine/EngineOnSim.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

namespace
{
struct PcTimeOnSim
{
    PcTimeOnSim()
    {
        rig.handlers.StopWatching();
        rig.sim.Unit().SetClock(QDateTime(QDate(2013, 1, 31), QTime(23, 30, 5), Qt::UTC));
        rig.t.root->Settings().SetIniValue(QStringLiteral("[SETPCTIME]"), QStringLiteral("Yes"), true);
        // As the start does with "Yes" stored.
        rig.t.root->PcTime().StartUp();
    }

    bool Burst()
    {
        rig.Engine().Status().tick();
        return rig.Settle();
    }

    EngineOnSim rig;
};
}

TEST(PcTimeOnSim, TheFirstTimeReplySetsThePcClockToTheLocalTimeOnce)
{
    PcTimeOnSim p;
    ASSERT_TRUE(p.rig.simStarted && p.rig.started);
    ASSERT_TRUE(p.rig.Settle());
    EXPECT_TRUE(p.rig.ReceivedTexts().contains("ti -u"));
    const RecordingPcClock &pcClock = p.rig.t.pcClock;
    ASSERT_EQ(pcClock.asked.size(), 1);
    // The local date and time of the transceiver's minute in the PC's own zone.
    const QDateTime set(pcClock.asked[0].first, pcClock.asked[0].second, QTimeZone::systemTimeZone());
    EXPECT_EQ(set.toUTC(), QDateTime(QDate(2013, 1, 31), QTime(23, 30), Qt::UTC));
    EXPECT_EQ(pcClock.asked[0].second.second(), 0);

    ASSERT_TRUE(p.Burst());
    ASSERT_TRUE(p.Burst());
    EXPECT_EQ(pcClock.asked.size(), 1) << "once a run";
}

TEST(PcTimeOnSim, ATransceiverThatRefusesTheTimeIsLoggedOnceAndTheClockIsLeftAlone)
{
    PcTimeOnSim p;
    ASSERT_TRUE(p.rig.simStarted && p.rig.started);
    p.rig.sim.FailCommand("ti -u", 120, "Unknown command");
    ASSERT_TRUE(p.rig.Settle());
    ASSERT_TRUE(p.Burst());
    ASSERT_TRUE(p.Burst());
    EXPECT_GE(p.rig.ReceivedTexts().count("ti -u"), 3);
    EXPECT_TRUE(p.rig.t.pcClock.asked.isEmpty());
    const QString log = QString::fromLatin1(FileBytes(p.rig.data.File(QStringLiteral("ErrorLog.txt"))));
    EXPECT_EQ(log.count(QStringLiteral("Error: PC time could not be set. Command does not exist")), 1) << log.toStdString();
}
