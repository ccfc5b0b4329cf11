/*
 * Checks how the network link finds a control unit when no address is configured. Two SLP
 * responders on loopback addresses report their attributes, and the test clock is moved on by the
 * collecting time to end a search without waiting. A single unit of model 6490 is stored and
 * connected to, two leave the choice to the user, and none makes the link search again. The
 * searches are counted by the "Check1" entries in the error log.
 */
#include "core/link/engine/EngineOnTcpSim.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
using State = ControlUnitLink::State;

const QString Model6490 = QStringLiteral("(device-model=6490),(device-sw-version=1.12)");
const QString Model6410 = QStringLiteral("(device-model=6410),(device-sw-version=3.01)");

QString UrlOf(const QString &host)
{
    return DeviceDiscovery::ServiceType + QStringLiteral("://") + host;
}

// "[IP Settings]" empty: the control unit is found by discovery. The responder on 127.0.0.1
// announces itself and a second unit on 127.0.0.2, which answers on the same port; the one
// found is reached on the simulator's port.
struct DiscoveryRig : EngineOnTcpSim
{
    DiscoveryRig() : EngineOnTcpSim(QString())
    {
        slp.announcedUrls = {UrlOf(QStringLiteral("127.0.0.1")), UrlOf(QStringLiteral("127.0.0.2"))};
        // The announced URLs carry no port, so this default is what leads the connection to the
        // simulator.
        Engine().Lan().SetDefaultPort(sim.TcpPort());
    }

    // Starts a search and ends it once both units told their attributes.
    bool Discover()
    {
        // Attached before the tick that starts the search, so that no reply is missed.
        QSignalSpy attributeReplies(&Engine().Slp(), &SlpClient::AttributeReplyReceived);
        Engine().LanLinkTick();
        // The clock may move only after both replies are in; advancing it earlier could end the
        // search with a unit missing.
        if (!QTest::qWaitFor([&] { return attributeReplies.count() >= 2; }, TimeoutMs))
            return false;
        t.clock->AdvanceMs(DeviceDiscovery::CollectMs);
        Engine().LanLinkTick();
        return true;
    }

    SlpResponder second{QHostAddress(QStringLiteral("127.0.0.2")), slp.Port()};
};
}

TEST(ControlUnitDiscovery, TheOneUnitOfModel6490IsFoundStoredAndUsed)
{
    DiscoveryRig rig;
    ASSERT_TRUE(rig.simStarted && rig.started && rig.second.IsBound());
    rig.slp.attributes = Model6490;
    rig.second.attributes = Model6410;

    ASSERT_TRUE(rig.Discover());
    EXPECT_EQ(rig.ErrorLogCount(QStringLiteral("Check1")), 1);
    // The 6410 unit answered too, but its model keeps it off the list.
    EXPECT_EQ(rig.t.root->Configuration().SlpTcuAddresses(), QStringList{QStringLiteral("127.0.0.1")});
    EXPECT_EQ(rig.t.root->Settings().GetIniValue(QStringLiteral("[IP Settings]")), QStringLiteral("127.0.0.1"));
    QFile saved(rig.data.File(QStringLiteral("Brevanto.ini")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("127.0.0.1")) << "kept for the next start";

    ASSERT_EQ(rig.LanState(), State::WaitForTcp);
    EXPECT_EQ(rig.Engine().Tcp().RemoteHost(), QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(rig.StartTerminal());
    EXPECT_EQ(rig.ErrorLogCount(QStringLiteral("Check2")), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.t.root->Configuration().GetTcuSwMajor() == 1; }, EngineOnTcpSim::TimeoutMs));
    // "1.12" is split at the point into 1 and 12, not read as a decimal number.
    EXPECT_EQ(rig.t.root->Configuration().GetTcuSwMinor(), 12);
}

TEST(ControlUnitDiscovery, OfTwoUnitsOfModel6490NoneIsChosen)
{
    DiscoveryRig rig;
    ASSERT_TRUE(rig.started && rig.second.IsBound());
    rig.slp.attributes = Model6490;
    rig.second.attributes = Model6490;

    ASSERT_TRUE(rig.Discover());
    EXPECT_EQ(rig.t.root->Configuration().SlpTcuAddressCount(), 2);
    // More than ten ticks, so that a repeated search would show as a second "Check1".
    for (int i = 0; i < 12; ++i)
        rig.Engine().LanLinkTick();
    EXPECT_EQ(rig.LanState(), State::Connect);
    EXPECT_EQ(rig.Engine().Tcp().RemoteHost(), QString());
    EXPECT_EQ(rig.t.root->Settings().GetIniValue(QStringLiteral("[IP Settings]")), QString());
    EXPECT_EQ(rig.ErrorLogCount(QStringLiteral("Check1")), 1) << "the user chooses; no new search";
}

TEST(ControlUnitDiscovery, WhileNothingIsFoundTheSearchIsRepeatedEveryTenthTick)
{
    DiscoveryRig rig;
    ASSERT_TRUE(rig.started);
    rig.slp.announcedUrls.clear();

    // Searches fall on ticks 1, 11 and 21, which makes three; 20 ticks would give only two.
    for (int i = 0; i < 21; ++i) {
        rig.Engine().LanLinkTick();
        rig.t.clock->AdvanceMs(500);
    }
    EXPECT_EQ(rig.ErrorLogCount(QStringLiteral("Check1")), 3);
    EXPECT_EQ(rig.LanState(), State::Connect);
    EXPECT_EQ(rig.Engine().Tcp().RemoteHost(), QString());
    EXPECT_TRUE(rig.sim.CommandLog().isEmpty());
}
