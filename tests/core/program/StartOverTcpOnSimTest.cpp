// The program started over the network link: the control unit's answers, not the network
// link's tick, carry the start-up through to the first status command.
#include "AppRoot.h"

#include "core/link/engine/EngineOnSim.h"
#include "support/RecordingPrompt.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{
constexpr int WaitLimitMs = PollTicks::StandStillMs;
// Longer than any test runs: a step left to this tick is never taken.
constexpr int TickNeverDue = 3600000;
}

TEST(StartOverTcp, TheFirstStatusCommandFollowsTheControlUnitsAnswersWithoutTheLinksTick)
{
    TempDataFolder data;
    RecordingPrompt prompt;
    TransceiverSim sim;
    ASSERT_TRUE(sim.StartTcp());
    AppRootOptions options;
    options.dataPath = data.Path();
    options.userSettingsFile = data.File(QStringLiteral("user-settings.ini"));
    options.prompt = &prompt;
    AppRoot root(std::move(options));
    root.Engine().Slp().SetTarget(QHostAddress::LocalHost, SlpClient::Port);
    SettingsTable &settings = root.Settings();
    settings.SetIniValue(QStringLiteral("[AS IS Accepted?]"), QStringLiteral("YES"), true);
    settings.SetIniValue(QStringLiteral("[HOST Interface]"), QStringLiteral("LAN"), true);
    settings.SetIniValue(QStringLiteral("[IP Settings]"), QStringLiteral("127.0.0.1:%1").arg(sim.TcpPort()), true);
    settings.SetIniValue(QStringLiteral("[SETPCTIME]"), QStringLiteral("No"), true);
    auto *lanTimer = root.Timers().findChild<QTimer *>(QStringLiteral("Winsock_timer"));
    ASSERT_NE(lanTimer, nullptr);
    lanTimer->setInterval(TickNeverDue);
    QSignalSpy lanTicks(lanTimer, &QTimer::timeout);

    ASSERT_EQ(root.Starter().Run({}, nullptr), StartUpOutcome::Started);
    const auto received = [&] {
        QList<QByteArray> texts;
        for (const ReceivedLine &line : sim.CommandLog())
            texts.append(line.text);
        return texts;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return received().contains("st -l"); }, WaitLimitMs)) << "the unit received no status command";

    // The start's own step connects; the shell's prompt starts the terminal program, whose
    // answer hands the connection to the commands that waited for it.
    EXPECT_EQ(lanTicks.count(), 0);
    const QList<QByteArray> first = received().mid(0, 3);
    EXPECT_EQ(first, (QList<QByteArray>{"", "minic -f", "st -l"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return root.Engine().Session().MesConnected(); }, WaitLimitMs));
    EXPECT_EQ(root.Engine().Lan().LanState(), ControlUnitLink::State::Linked);
    // Once the link is up the tick waits only for the control unit's version, if still asked.
    EXPECT_EQ(lanTimer->isActive(), root.Engine().Discovery().IsAsking());
    root.Starter().Stop();
}
