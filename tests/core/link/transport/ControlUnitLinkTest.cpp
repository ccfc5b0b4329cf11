/*
 * Runs the network link's states against a simulated control unit and transceiver over TCP. A tick
 * makes the link connect; after that the unit's answers carry it through WaitForTcp,
 * WaitForTerminal and WaitForTransceiver to Linked. When the transceiver falls silent the link
 * probes the shell on the same connection, and without a prompt it starts over from Connect.
 * LanLinkActive in the session tells whether the poll loop may use the connection. The tests
 * follow this through the recorded states and the simulator's command log, which they clear before
 * the part they compare.
 */
#include "core/link/engine/EngineOnSim.h"
#include "core/link/engine/EngineOnTcpSim.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
using State = ControlUnitLink::State;

// What the status poll asks of a transceiver whose model and class are not known yet.
const QList<QByteArray> BurstOfAnUnknownModel{"st -l", "se -q", "ti -u", "st -v", "st -i", "st -s",
                                              "st -w", "ru -g", "ver", "ls IN.*", "ls EGC.*"};

// A log that cannot be opened counts as empty, so contents can be compared before and after even
// while no log exists.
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
    rig.slp.attributes = QStringLiteral("(device-model=6490),(device-sw-version=1.3)");
    QList<State> steps;
    // The state is read at the moment of the signal, which records steps that have already passed
    // by the time BringUp() returns.
    QObject::connect(&rig.Engine(), &CommandEngine::LanTicksWanted, [&] { steps.append(rig.LanState()); });
    // One tick connects; from there the link follows the control unit's answers.
    ASSERT_TRUE(rig.BringUp());

    // The first commands of the start-up waited for the link; the link's own follow them.
    EXPECT_EQ(rig.sim.CommandLog(), (QList<ReceivedLine>{{"", "\r\n"}, {"minic -f", "\r\n"}, {"st -l", "\r"}, {"", "\r\n"},
                                                         {"st -l", "\r\n"}, {"se -p", "\r\n"}, {"st -v", "\r\n"}, {"st -i", "\r\n"}}));
    // Connect is not in the list because the link is already in that state before the first tick.
    EXPECT_EQ(steps, (QList<State>{State::WaitForTcp, State::WaitForTerminal, State::WaitForTransceiver, State::Linked}));
    const CSession &session = rig.Engine().Session();
    EXPECT_TRUE(session.TcpConnected);
    EXPECT_TRUE(session.LanLinkActive);
    EXPECT_TRUE(session.MesConnected());
    EXPECT_EQ(rig.ErrorLogCount(QStringLiteral("Check2")), 1);
    // Waited for, because the version comes from the attributes of the SLP responder and may
    // arrive after the link is up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.t.root->Configuration().GetTcuSwMajor() == 1; }, EngineOnTcpSim::TimeoutMs))
        << "the control unit's version is asked for";
    EXPECT_FALSE(rig.Engine().LanTickingWanted()) << "nothing to time while the link is up";

    // Cleared so that the comparison below sees only what the status tick sends.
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
    // Meanwhile the terminal program gave up: the control unit's shell answers the empty line
    // the link sends once the transceiver counts as lost.
    QObject::connect(&rig.sim, &TransceiverSim::CommandReceived, &rig.sim, [&](const QByteArray &line) {
        // An empty line also belongs to the normal start of the terminal program; asking for
        // silence as well limits this to the probe. Being silent is ended here too, so the
        // condition holds only once for each silence.
        if (line.isEmpty() && rig.sim.IsSilent()) {
            rig.sim.SetSilent(false);
            rig.sim.EndTerminalProgram();
        }
    });
    QList<State> steps;
    QObject::connect(&rig.Engine(), &CommandEngine::LanTicksWanted, [&] { steps.append(rig.LanState()); });
    rig.sim.ClearCommandLog();

    ASSERT_TRUE(rig.SilenceUntilLost());
    EXPECT_FALSE(session.LanLinkActive);
    ASSERT_TRUE(rig.StartTerminal()) << "no tick: the shell's prompt restarts the terminal program";

    // Neither Connect nor WaitForTcp appears, which shows that the existing connection was kept.
    EXPECT_EQ(steps, (QList<State>{State::ProbeShell, State::WaitForTerminal, State::WaitForTransceiver, State::Linked}));
    // "st -l" is the command left unanswered. The first empty line is the probe, and the second
    // one comes before "minic -f" as in every start of the terminal program.
    EXPECT_EQ(rig.ReceivedTexts(), (QList<QByteArray>{"st -l", "", "", "minic -f", "st -v", "st -i"}));
    EXPECT_TRUE(session.TcpConnected);
    EXPECT_TRUE(session.MesConnected());
}

TEST(ControlUnitLink, AConnectionClosedByTheControlUnitIsMadeAgain)
{
    EngineOnTcpSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    ASSERT_TRUE(rig.BringUp());
    CSession &session = rig.Engine().Session();
    // Read before the line is cut, as the loss itself must add nothing to the log.
    const QByteArray loggedBefore = ErrorLogBytes(rig);

    // The link status tells the loss; the error log gets nothing, as the link reconnects itself.
    rig.sim.CutLine();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.Engine().Tcp().IsOpen(); }, EngineOnTcpSim::TimeoutMs));
    EXPECT_FALSE(session.MesConnected());
    EXPECT_EQ(rig.Engine().MobileStatus().Text(), QStringLiteral("Mobile not connected"));
    EXPECT_EQ(ErrorLogBytes(rig), loggedBefore);
    EXPECT_EQ(rig.LanState(), State::Connect) << "without a connection the link starts over at once";
    EXPECT_TRUE(rig.Engine().LanTickingWanted()) << "the next tick connects";
    // The simulator has to accept connections again before BringUp() makes the tick that connects.
    ASSERT_TRUE(rig.sim.RestoreLine());
    rig.sim.ClearCommandLog();

    ASSERT_TRUE(rig.BringUp());
    // Only the link's own lines are sent on the new connection; the commands of the program's
    // start-up, seen after the first connection, do not come again.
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
    EXPECT_EQ(rig.LanState(), State::ProbeShell);
    // Waits until the probe's empty line is the last one received, so that the following tick
    // meets a probe that was sent and left unanswered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.sim.CommandLog().constLast().text.isEmpty(); }, EngineOnTcpSim::TimeoutMs));
    rig.Engine().LanLinkTick();
    EXPECT_EQ(rig.LanState(), State::Connect) << "a tick without the shell's prompt";
    // Here the link gives the connection up, whereas a prompt from the shell would have kept it.
    EXPECT_FALSE(session.TcpConnected);

    rig.sim.SetSilent(false);
    rig.sim.ClearCommandLog();
    ASSERT_TRUE(rig.BringUp());
    EXPECT_EQ(rig.ReceivedTexts(), (QList<QByteArray>{"", "minic -f", "st -v", "st -i"}));
}

TEST(ControlUnitLink, TheTerminalProgramCountsAsStartedByItsOwnWords)
{
    // The words decide whether the terminal program counts as started, the prompt whether its
    // answer is over. "Connected to transceiver" without a prompt therefore stays in
    // WaitForTerminal until the next tick and then goes on, while "Connection refused" stays there
    // even after the tick.
    const struct
    {
        const char *answer;
        bool withPrompt;   // the answer ends with the transceiver's prompt
        bool started;
    } cases[] = {{"Connected to transceiver", true, true},
                 {"CONNECTED", true, true},
                 {"minic: command not found", true, true},
                 {"Connected to transceiver", false, true},
                 {"Minic: Command Not Found", true, false},
                 {"Connection refused", true, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.answer) + (c.withPrompt ? " and the prompt" : ""));
        EngineOnTcpSim rig;
        ASSERT_TRUE(rig.simStarted && rig.started);
        // With the shell off and nothing to say to the empty line, the canned answer to "minic -f"
        // is the only text that decides the case.
        rig.sim.SetControlUnitShell(false);
        rig.sim.SetCannedReply("", {});
        rig.sim.SetCannedReply("minic -f", {c.answer});
        if (!c.withPrompt)
            rig.sim.SetPrompt({});
        rig.Engine().LanLinkTick();
        // Built from the simulator's present prompt, which is empty in the row without one.
        // Waiting for the full ending matters, because the state is checked right after and part
        // of an answer could not settle it.
        const QString answer = QLatin1String(c.answer) + QStringLiteral("\r\n") + QLatin1String(rig.sim.Prompt());
        ASSERT_TRUE(QTest::qWaitFor([&] { return rig.Engine().Lan().TextFromControlUnit().endsWith(answer); }, EngineOnTcpSim::TimeoutMs));
        // Answered and over, the link goes on at once; an answer not over yet waits for the tick.
        EXPECT_EQ(rig.LanState(), c.started && c.withPrompt ? State::WaitForTransceiver : State::WaitForTerminal);
        rig.Engine().LanLinkTick();

        EXPECT_EQ(rig.Engine().Session().LanLinkActive, c.started);
        EXPECT_EQ(rig.LanState(), c.started ? State::WaitForTransceiver : State::WaitForTerminal);
        EXPECT_EQ(rig.Engine().Queue().Text().endsWith(QStringLiteral("st -v\r\nst -i\r\n")), c.started);
    }
}

TEST(ControlUnitLink, AnAddressThatIsNeitherAnIpAddressNorAHostNameIsNeverUsed)
{
    EngineOnTcpSim rig(QStringLiteral("127.0.0.1;reboot"));
    ASSERT_TRUE(rig.started);
    // The entry is looked at on tick after tick, yet the complaint below must stand in the log
    // just once.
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
    // CloseLink() stops the link where it stands. A connection lost in any other way sends it back
    // to Connect, from where the next tick would reconnect.
    EXPECT_EQ(rig.LanState(), State::Linked) << "no step after the close";
    EXPECT_FALSE(rig.Engine().Tcp().IsOpen());
}

TEST(ControlUnitLink, OnTheSerialLinkOnlyTheIndicatorRuns)
{
    EngineOnSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    rig.Engine().LanLinkTick();
    EXPECT_FALSE(rig.Engine().Indicator().IsLit());
    EXPECT_FALSE(rig.Engine().LanTickingWanted()) << "nothing to time on the serial link";

    // The replies light it without a tick; ten seconds after the last prompt it goes dark.
    ASSERT_TRUE(rig.Settle());
    EXPECT_TRUE(rig.Engine().Indicator().IsLit()) << "the transceiver's prompt was seen";
    EXPECT_EQ(rig.Engine().Indicator().HoldLeftMs(), ControlUnitIndicator::PromptHoldMs);
    // Exactly the hold time is enough: the indicator is dark when ten seconds are reached, not
    // only after them.
    rig.t.clock->AdvanceMs(ControlUnitIndicator::PromptHoldMs);
    rig.Engine().LanLinkTick();
    EXPECT_FALSE(rig.Engine().Indicator().IsLit());
    EXPECT_EQ(rig.Engine().Lan().LanState(), State::Connect);
    EXPECT_EQ(rig.Engine().Tcp().RemoteHost(), QString());
    // The network link has stayed in Connect without a host, so the commands still go over the
    // serial port.
    EXPECT_EQ(rig.Engine().Poll().ActiveLink(), &rig.Engine().Serial());
}

TEST(ControlUnitLink, ATransceiverThatNeverAnswersBehindALiveControlUnitIsTriedAfresh)
{
    EngineOnTcpSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    // The control unit starts the terminal program, but the transceiver behind it says nothing.
    bool silenced = false;
    QObject::connect(&rig.sim, &TransceiverSim::CommandReceived, &rig.sim, [&](const QByteArray &line) {
        // std::exchange lets this act once: the first "st -l" silences the simulator and later
        // ones do not, so the SetSilent(false) further down stays in force. The exchange runs only
        // for a matching line, as && stops before it otherwise.
        if (line == "st -l" && !std::exchange(silenced, true))
            rig.sim.SetSilent(true);
    });
    rig.Engine().LanLinkTick();
    // The state alone is not enough, since it could be reached before the simulator has received
    // "st -l" and gone silent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.LanState() == State::WaitForTransceiver && silenced; }, EngineOnTcpSim::TimeoutMs));

    int ticks = 0;
    // The limit of 12 ends the loop even if the link never gives up. Ten ticks leave the state as
    // it is and the eleventh changes it, so the count stops at 11.
    for (; ticks < 12 && rig.LanState() == State::WaitForTransceiver; ++ticks)
        rig.Engine().LanLinkTick();
    EXPECT_EQ(ticks, 11) << "ten ticks of waiting, then the link starts over";
    EXPECT_EQ(rig.LanState(), State::Connect);
    rig.Engine().LanLinkTick();
    EXPECT_FALSE(rig.Engine().Session().LanLinkActive) << "the new connection's first words belong to the link";
    EXPECT_EQ(rig.Engine().Poll().ActiveLink(), nullptr) << "no line carries the commands meanwhile";
    // The command that went unanswered times out meanwhile.
    rig.t.clock->AdvanceSecs(rig.Engine().Poll().CommandTimeOut() + 1);
    rig.Engine().Poll().tick();
    // The poll loop must have let go of the old command before the transceiver speaks again, or it
    // could not send anything on the new connection.
    ASSERT_EQ(rig.Engine().Poll().CurrentState(), PollLoop::State::Idle);

    rig.sim.SetSilent(false);
    // The test has not waited on the event loop since the tick that began to connect, so the
    // connection is still being made.
    ASSERT_EQ(rig.LanState(), State::WaitForTcp);
    ASSERT_TRUE(rig.StartTerminal());
    EXPECT_TRUE(rig.Engine().Session().MesConnected());
}
