#include "core/link/engine/EngineOnSim.h"
#include "core/link/engine/EngineOnTcpSim.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
using State = ControlUnitLink::State;

const QByteArray ShellAnswer = "\r\n" + QByteArray(TransceiverSim::ControlUnitPrompt);

// What the status poll asks of a transceiver whose model and class are not known yet.
const QList<QByteArray> BurstOfAnUnknownModel{"st -l", "se -q", "ti -u", "st -v", "st -i", "st -s",
                                              "st -w", "ru -g", "ver", "ls IN.*", "ls EGC.*"};

QByteArray ErrorLogBytes(const EngineOnTcpSim &rig)
{
    QFile log(rig.data.File(QStringLiteral("ErrorLog.txt")));
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}
}

TEST(ControlUnitLink, StartsTheTerminalProgramAndTheCommandsThenGoOverTcp)
{
    EngineOnTcpSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    ASSERT_TRUE(rig.BringUp());

    // The first commands of the start-up waited for the link; the link's own follow them.
    EXPECT_EQ(rig.sim.CommandLog(), (QList<ReceivedLine>{{"", "\r\n"}, {"minic -f", "\r\n"}, {"st -l", "\r"}, {"", "\r\n"},
                                                         {"st -l", "\r\n"}, {"se -p", "\r\n"}, {"st -v", "\r\n"}, {"st -i", "\r\n"}}));
    const CSession &session = rig.Engine().Session();
    EXPECT_TRUE(session.TcpConnected);
    EXPECT_TRUE(session.LanLinkActive);
    EXPECT_TRUE(session.MesConnected());
    EXPECT_EQ(rig.ErrorLogCount(QStringLiteral("Check2")), 1);

    rig.sim.ClearCommandLog();
    rig.Engine().Status().tick();
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(rig.ReceivedTexts(), BurstOfAnUnknownModel);
}

TEST(ControlUnitLink, ASilentTransceiverIsReachedAgainThroughTheShellOnTheSameConnection)
{
    EngineOnTcpSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    ASSERT_TRUE(rig.BringUp());
    CSession &session = rig.Engine().Session();

    ASSERT_TRUE(rig.SilenceUntilLost());
    // Meanwhile the terminal program gave up; the control unit's shell is back.
    rig.sim.SetSilent(false);
    rig.sim.EndTerminalProgram();
    rig.sim.ClearCommandLog();

    QList<State> states;
    rig.Engine().LanLinkTick();
    states.append(rig.LanState());
    EXPECT_FALSE(session.LanLinkActive);
    rig.Engine().LanLinkTick();
    states.append(rig.LanState());
    ASSERT_TRUE(rig.LanTickOnAnswer(ShellAnswer));
    states.append(rig.LanState());
    rig.Engine().LanLinkTick();
    states.append(rig.LanState());
    ASSERT_TRUE(rig.LanTickOnAnswer(rig.TerminalStarted()));
    states.append(rig.LanState());
    ASSERT_TRUE(rig.Settle());
    rig.Engine().LanLinkTick();
    states.append(rig.LanState());

    EXPECT_EQ(states, (QList<State>{State::LinkLost, State::ProbeShell, State::StartTerminal, State::WaitForTerminal,
                                    State::WaitForTransceiver, State::Linked}));
    EXPECT_EQ(rig.ReceivedTexts(), (QList<QByteArray>{"", "", "minic -f", "st -v", "st -i"}));
    EXPECT_TRUE(session.TcpConnected);
    EXPECT_TRUE(session.MesConnected());
}

TEST(ControlUnitLink, AConnectionClosedByTheControlUnitIsMadeAgain)
{
    EngineOnTcpSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    ASSERT_TRUE(rig.BringUp());
    CSession &session = rig.Engine().Session();
    const QByteArray loggedBefore = ErrorLogBytes(rig);

    // The link status tells the loss; the error log gets nothing, as the link reconnects itself.
    rig.sim.CutLine();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.Engine().Tcp().IsOpen(); }, EngineOnTcpSim::TimeoutMs));
    EXPECT_FALSE(session.MesConnected());
    EXPECT_EQ(rig.Engine().MobileStatus().Text(), QStringLiteral("Mobile not connected"));
    EXPECT_EQ(ErrorLogBytes(rig), loggedBefore);
    ASSERT_TRUE(rig.sim.RestoreLine());
    rig.sim.ClearCommandLog();

    rig.Engine().LanLinkTick();
    EXPECT_EQ(rig.LanState(), State::LinkLost);
    rig.Engine().LanLinkTick();
    EXPECT_EQ(rig.LanState(), State::Connect);
    ASSERT_TRUE(rig.BringUp());
    EXPECT_EQ(rig.ReceivedTexts(), (QList<QByteArray>{"", "minic -f", "st -v", "st -i"}));
    EXPECT_TRUE(session.LanLinkActive);
}

TEST(ControlUnitLink, WithoutAnAnswerTheControlUnitIsProbedThenReconnected)
{
    EngineOnTcpSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    ASSERT_TRUE(rig.BringUp());
    CSession &session = rig.Engine().Session();

    ASSERT_TRUE(rig.SilenceUntilLost());
    rig.Engine().LanLinkTick();
    rig.Engine().LanLinkTick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.sim.CommandLog().constLast().text.isEmpty(); }, EngineOnTcpSim::TimeoutMs));
    rig.Engine().LanLinkTick();
    EXPECT_EQ(rig.LanState(), State::Connect);
    EXPECT_FALSE(session.TcpConnected);

    rig.sim.SetSilent(false);
    rig.sim.ClearCommandLog();
    ASSERT_TRUE(rig.BringUp());
    EXPECT_EQ(rig.ReceivedTexts(), (QList<QByteArray>{"", "minic -f", "st -v", "st -i"}));
}

TEST(ControlUnitLink, TheTerminalProgramCountsAsStartedByItsOwnWords)
{
    const struct
    {
        const char *answer;
        bool started;
    } cases[] = {{"Connected to transceiver", true},
                 {"CONNECTED", true},
                 {"minic: command not found", true},
                 {"Minic: Command Not Found", false},
                 {"Connection refused", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer);
        EngineOnTcpSim rig;
        ASSERT_TRUE(rig.simStarted && rig.started);
        rig.sim.SetControlUnitShell(false);
        rig.sim.SetCannedReply("", {});
        rig.sim.SetCannedReply("minic -f", {c.answer});
        rig.Engine().LanLinkTick();
        ASSERT_TRUE(rig.LanTickWhen([&] { return rig.Engine().Tcp().IsOpen(); }));
        rig.Engine().LanLinkTick();
        const QByteArray answer = "\r\n" + rig.sim.Prompt() + "minic -f\r\n" + c.answer + "\r\n" + rig.sim.Prompt();
        ASSERT_TRUE(rig.LanTickOnAnswer(answer));

        EXPECT_EQ(rig.Engine().Session().LanLinkActive, c.started);
        EXPECT_EQ(rig.LanState(), c.started ? State::WaitForTransceiver : State::WaitForTerminal);
        EXPECT_EQ(rig.Engine().Queue().Text().endsWith(QStringLiteral("st -v\r\nst -i\r\n")), c.started);
    }
}

TEST(ControlUnitLink, AnAddressThatIsNeitherAnIpAddressNorAHostNameIsNeverUsed)
{
    EngineOnTcpSim rig(QStringLiteral("127.0.0.1;reboot"));
    ASSERT_TRUE(rig.started);
    for (int i = 0; i < 12; ++i)
        rig.Engine().LanLinkTick();
    EXPECT_EQ(rig.LanState(), State::Connect);
    EXPECT_EQ(rig.Engine().Tcp().RemoteHost(), QString());
    EXPECT_EQ(rig.ErrorLogCount(QStringLiteral("Not an address or host name in [IP Settings]: 127.0.0.1;reboot")), 1);
    EXPECT_TRUE(rig.slp.Requests().isEmpty()) << "a typed address, even a wrong one, is not a reason to search";
}

TEST(ControlUnitLink, ClosingTheProgramClosesTheConnectionForGood)
{
    EngineOnTcpSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    ASSERT_TRUE(rig.BringUp());

    rig.Engine().CloseLink();
    EXPECT_FALSE(rig.Engine().Tcp().IsOpen());
    EXPECT_FALSE(rig.Engine().Session().MesConnected());
    for (int i = 0; i < 4; ++i)
        rig.Engine().LanLinkTick();
    EXPECT_EQ(rig.LanState(), State::Linked) << "no step after the close";
    EXPECT_FALSE(rig.Engine().Tcp().IsOpen());
}

TEST(ControlUnitLink, OnTheSerialLinkOnlyTheIndicatorRuns)
{
    EngineOnSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    QSignalSpy lit(&rig.Engine().Indicator(), &ControlUnitIndicator::IndicatorChanged);
    rig.Engine().LanLinkTick();
    EXPECT_FALSE(rig.Engine().Indicator().IsLit());

    ASSERT_TRUE(rig.Settle());
    rig.Engine().LanLinkTick();
    EXPECT_TRUE(rig.Engine().Indicator().IsLit()) << "the transceiver's prompt was seen";
    EXPECT_EQ(lit.count(), 2);
    EXPECT_EQ(rig.Engine().Lan().LanState(), State::Connect);
    EXPECT_EQ(rig.Engine().Tcp().RemoteHost(), QString());
    EXPECT_EQ(rig.Engine().Poll().ActiveLink(), &rig.Engine().Serial());
}

TEST(ControlUnitLink, ATransceiverThatNeverAnswersBehindALiveControlUnitIsTriedAfresh)
{
    EngineOnTcpSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    rig.Engine().LanLinkTick();
    ASSERT_TRUE(rig.LanTickWhen([&] { return rig.Engine().Tcp().IsOpen(); }));
    rig.Engine().LanLinkTick();
    ASSERT_TRUE(rig.LanTickOnAnswer(rig.TerminalStarted()));
    ASSERT_EQ(rig.LanState(), State::WaitForTransceiver);

    rig.sim.SetSilent(true);
    for (int tick = 0; tick < 11 && rig.LanState() == State::WaitForTransceiver; ++tick)
        rig.Engine().LanLinkTick();
    EXPECT_EQ(rig.LanState(), State::Connect);
    rig.Engine().LanLinkTick();
    EXPECT_FALSE(rig.Engine().Session().LanLinkActive) << "the new connection's first words belong to the link";
    EXPECT_EQ(rig.Engine().Poll().ActiveLink(), &rig.Engine().Serial());

    rig.sim.SetSilent(false);
    ASSERT_EQ(rig.LanState(), State::WaitForTcp);
    ASSERT_TRUE(rig.StartTerminal());
    EXPECT_TRUE(rig.Engine().Session().MesConnected());
}
