// The connection set-up's work on the link: the network way against a fake control unit and
// the simulated networked transceiver, the serial way against the simulator's pseudo-terminal,
// and the operator's entries that are refused before anything is touched.
#include "core/link/engine/EngineOnSim.h"
#include "core/link/engine/PollTicks.h"

#include "support/FakeControlUnit.h"
#include "support/ReceivedInOrder.h"
#include "support/SavedEntry.h"
#include "support/TestRoot.h"
#include "transceiver_sim/TransceiverSim.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
using Outcome = ControlUnitHandshake::Outcome;

// The program's core, not started: the connection window is the first to touch the link.
struct SetupRig
{
    SetupRig() { Settings().SetIniValue(QStringLiteral("[AS IS Accepted?]"), QStringLiteral("YES"), true); }

    CommandEngine &Engine() { return t.root->Engine(); }
    ConnectionSetup &Setup() { return Engine().Setup(); }
    SettingsTable &Settings() { return t.root->Settings(); }
    // An entry as the settings file on disk holds it.
    QString Saved(const QString &name) { return SavedEntry(*t.root, name); }
    // Takes the oldest outcome off the spy, so the count drops again and a later call waits for a
    // new one. After the time-out it gives nullopt, which equals no Outcome, so the caller's check
    // fails instead of reading an empty list.
    std::optional<Outcome> WaitForOutcome()
    {
        if (!QTest::qWaitFor([&] { return finished.count() > 0; }, FakeControlUnit::TimeoutMs))
            return std::nullopt;
        return finished.takeFirst().first().value<Outcome>();
    }
    // The connection to the fake unit is up and "minic -f" has reached it.
    bool ConnectTo(FakeControlUnit &unit)
    {
        // The second half runs only when the set-up agreed to connect, so a refused address fails
        // at once instead of using up the time-out.
        return Setup().UseControlUnit(unit.Address()) == ConnectionSetup::LanResult::Connecting && unit.WaitForEnd("minic -f\r\n");
    }
    // Sends a piece and waits until the program has read it.
    bool Answer(FakeControlUnit &unit, const QByteArray &piece)
    {
        // Counted before sending, so that only bytes arriving after this point end the wait, not
        // those of an earlier piece.
        const qsizetype before = arrivals.count();
        return unit.Send(piece) && QTest::qWaitFor([&] { return arrivals.count() > before; }, FakeControlUnit::TimeoutMs);
    }
    bool TickUntilReceived(const TransceiverSim &sim, const QList<QByteArray> &lines)
    {
        return PollTicks{Engine(), *t.clock}.TickUntil([&] { return ReceivedInOrder(sim, lines); });
    }

    // The order of these members matters: the folder comes before the root that is given its path,
    // and the root before the spies that attach to its engine. Destruction runs the other way
    // round, so the spies go first.
    TempDataFolder data;
    TestRoot t{data.Path()};
    QSignalSpy finished{&Setup(), &ConnectionSetup::Finished};
    QSignalSpy arrivals{&Engine().Tcp(), &Link::BytesArrived};
};
}

TEST(ConnectionSetupOnSim, OkOnTheNetworkStartsTheTerminalProgramAndTheTransceiverIsAskedWhoItIs)
{
    SetupRig rig;
    TransceiverSim sim;
    ASSERT_TRUE(sim.StartTcp());
    const QString address = QStringLiteral("127.0.0.1:%1").arg(sim.TcpPort());
    rig.Setup().HoldLanLink(true);

    ASSERT_EQ(rig.Setup().UseControlUnit(address), ConnectionSetup::LanResult::Connecting);
    // Both entries are looked up on disk before the outcome is waited for: the choice is stored
    // whether or not the connection succeeds later.
    EXPECT_EQ(rig.Saved(QStringLiteral("[HOST Interface]")), QStringLiteral("LAN"));
    EXPECT_EQ(rig.Saved(QStringLiteral("[IP Settings]")), address);
    ASSERT_EQ(rig.WaitForOutcome(), Outcome::TerminalStarted);
    const CSession &session = rig.Engine().Session();
    EXPECT_TRUE(session.TcpConnected);
    EXPECT_TRUE(session.LanLinkActive);
    EXPECT_EQ(rig.Engine().MobileStatus().Text(), QStringLiteral("Connected to TCU"));
    EXPECT_EQ(rig.Engine().Lan().LanState(), ControlUnitLink::State::WaitForTransceiver);

    // Once the terminal program has started, the two queries stand in the command queue; it takes
    // ticks of the poll loop to bring them to the transceiver.
    ASSERT_TRUE(rig.TickUntilReceived(sim, {"st -v", "st -i"}));
    const QList<ReceivedLine> log = sim.CommandLog();
    // An ASSERT, because the indexing below needs the entries. Four is the least: the empty line,
    // "minic -f" and the two queries.
    ASSERT_GE(log.size(), 4);
    EXPECT_EQ(log[0], (ReceivedLine{"", "\r\n"}));
    EXPECT_EQ(log[1], (ReceivedLine{"minic -f", "\r\n"}));

    // The same unit again while the link is up: nothing is sent.
    sim.ClearCommandLog();
    EXPECT_EQ(rig.Setup().UseControlUnit(address), ConnectionSetup::LanResult::AlreadyUp);
    EXPECT_TRUE(rig.Engine().Tcp().IsOpen());

    // While the window holds the link, the network link makes no step of its own.
    rig.Engine().LanLinkTick();
    EXPECT_EQ(rig.Engine().Lan().LanState(), ControlUnitLink::State::WaitForTransceiver);
}

TEST(ConnectionSetup, OnlyTheTerminalProgramsAnswerEndsTheWaitInAnyCaseAndSplitOverReads)
{
    // The pieces of a case are sent one by one, so "Conn" and "ected" match only if the set-up
    // joins what it reads. Case is ignored for "connected" alone: "CONNECTED" ends the wait,
    // whereas "Minic: Command Not Found" does not, although its lower-case form does.
    const struct
    {
        QList<QByteArray> pieces;
        Outcome outcome;
    } cases[] = {
        {{"Connected to transceiver\r\n"}, Outcome::TerminalStarted},
        {{"CONNECTED\r\n"}, Outcome::TerminalStarted},
        {{"minic -f\r\nConn", "ected"}, Outcome::TerminalStarted},
        {{"minic: command not found\r\n"}, Outcome::TerminalStarted},
        {{"Minic: Command Not Found\r\n"}, Outcome::TerminalSilent},
        {{"minic -f\r\nqx6490:/$ "}, Outcome::TerminalSilent},
    };
    for (const auto &c : cases) {
        SetupRig rig;
        FakeControlUnit unit;
        ASSERT_TRUE(unit.IsListening());
        ASSERT_TRUE(rig.ConnectTo(unit)) << c.pieces.first().constData();
        EXPECT_EQ(unit.Received(), QByteArrayLiteral("\r\nminic -f\r\n"));
        for (const QByteArray &piece : c.pieces) {
            // Checked before each piece, so an outcome that comes too early, on the bare
            // connection or after "Conn", fails the case.
            ASSERT_EQ(rig.finished.count(), 0) << c.pieces.first().constData();
            ASSERT_TRUE(rig.Answer(unit, piece)) << piece.constData();
        }
        // A silent case has no event to wait for. It is first checked that the answer ended
        // nothing, then TimeOut() ends the wait by hand, without real time passing.
        if (c.outcome == Outcome::TerminalSilent) {
            EXPECT_EQ(rig.finished.count(), 0) << c.pieces.first().constData();
            rig.Setup().TimeOut();
        }
        EXPECT_EQ(rig.WaitForOutcome(), c.outcome) << c.pieces.first().constData();
        // The poll loop takes the connection over only once the terminal program answers.
        EXPECT_EQ(rig.Engine().Session().LanLinkActive, c.outcome == Outcome::TerminalStarted) << c.pieces.first().constData();
        // The test ticks no poll loop, so the queries, if they were queued, still stand in the
        // queue text here.
        EXPECT_EQ(rig.Engine().Queue().Text().contains(QStringLiteral("st -v\r\nst -i\r\n")), c.outcome == Outcome::TerminalStarted);
    }
}

TEST(ConnectionSetup, ASilentUnitIsRestartedOnlyWhenAsked)
{
    SetupRig rig;
    FakeControlUnit unit;
    ASSERT_TRUE(rig.ConnectTo(unit));
    rig.Setup().TimeOut();
    ASSERT_EQ(rig.WaitForOutcome(), Outcome::TerminalSilent);
    // A time-out after the connection was made leaves it open, and the restart below travels over
    // it. A time-out before that closes the connection and gives NotConnected instead.
    EXPECT_TRUE(rig.Engine().Session().TcpConnected);
    EXPECT_FALSE(rig.Engine().Session().LanLinkActive);

    // The one restart that reaches the unit is the one asked for.
    EXPECT_TRUE(rig.Setup().Reboot());
    ASSERT_TRUE(unit.WaitForEnd("reboot\r\n"));
    // The whole traffic is compared, not just its end, so a restart sent by the time-out on its
    // own would show up as a second "reboot".
    EXPECT_EQ(unit.Received(), QByteArrayLiteral("\r\nminic -f\r\nreboot\r\n"));

    // Trying again with the same unit connects afresh: the silent connection carries nothing.
    EXPECT_EQ(rig.Setup().UseControlUnit(unit.Address()), ConnectionSetup::LanResult::Connecting);
}

TEST(ConnectionSetup, WithoutAListenerOrWithinTheWaitTheConnectionFailsButTheChoiceIsStored)
{
    quint16 closedPort = 0;
    {
        // Listens just long enough to obtain a port number. The unit is destroyed at the end of
        // the block, so the port is closed by the time a rig tries to connect to it.
        FakeControlUnit gone;
        closedPort = gone.Port();
    }
    const QString refusedAddress = QStringLiteral("127.0.0.1:%1").arg(closedPort);
    {
        SetupRig rig;
        // Even a closed port gives Connecting at first, as the refusal is reported later, through
        // the event loop that WaitForOutcome() runs.
        ASSERT_EQ(rig.Setup().UseControlUnit(refusedAddress), ConnectionSetup::LanResult::Connecting);
        EXPECT_EQ(rig.WaitForOutcome(), Outcome::NotConnected);
        EXPECT_FALSE(rig.Engine().Session().TcpConnected);
        EXPECT_FALSE(rig.Engine().Tcp().IsOpen());
        EXPECT_EQ(rig.Saved(QStringLiteral("[HOST Interface]")), QStringLiteral("LAN"));
        EXPECT_EQ(rig.Saved(QStringLiteral("[IP Settings]")), refusedAddress);
    }
    {
        // The wait for the connection ends before the unit could answer.
        SetupRig rig;
        FakeControlUnit unit;
        ASSERT_EQ(rig.Setup().UseControlUnit(unit.Address()), ConnectionSetup::LanResult::Connecting);
        // The test runs no event loop between the two calls, so the connection has not been
        // reported yet when the wait ends.
        rig.Setup().TimeOut();
        EXPECT_EQ(rig.WaitForOutcome(), Outcome::NotConnected);
        EXPECT_FALSE(rig.Engine().Tcp().IsOpen());
        EXPECT_FALSE(rig.Setup().Waiting());
    }
}

TEST(ConnectionSetupOnSim, ARefusedEntryLeavesTheLinkAndTheSettingsAsTheyWere)
{
    // Starts from a working serial link, so that any harm done by a refused entry can show: in the
    // open port, the connected session, the settings or the queue.
    EngineOnSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    ASSERT_TRUE(rig.Settle());
    ConnectionSetup &setup = rig.Engine().Setup();
    SettingsTable &settings = rig.t.root->Settings();
    const QString port = settings.GetIniValue(QStringLiteral("[COM port]"));
    // The raw bytes of the file are kept as well, since the checks by name cover two entries only
    // and a rewrite of any other would go unnoticed.
    const QByteArray fileBefore = [&] {
        QFile file(settings.FilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    // The entries fail for different reasons, among them a number above 255, a shell separator, a
    // blank inside the name and a port above 65535.
    for (const char *address : {"<Select From List>", "", "   ", "256.1.2.3", "unit;reboot", "two words", "10.0.0.1:99999"})
        EXPECT_EQ(setup.UseControlUnit(QLatin1String(address)), ConnectionSetup::LanResult::Refused) << address;
    EXPECT_EQ(setup.UseSerialPort(QStringLiteral(" "), QStringLiteral("9600")), ConnectionSetup::SerialResult::NoPort);
    // Only a complete IPv4 address will do here: three parts, an IPv6 address and a host name are
    // all refused.
    for (const char *fixed : {"192.168.0", "1.2.3.4; reboot", "::1", "unit.example", ""})
        EXPECT_EQ(setup.SetFixedAddress(QLatin1String(fixed)), ConnectionSetup::AddressResult::Refused) << fixed;
    // The form is checked before the connection: with no network link in either case, "192.168.0"
    // gives Refused and this well-formed address gives NotConnected.
    EXPECT_EQ(setup.SetFixedAddress(QStringLiteral("192.168.0.5")), ConnectionSetup::AddressResult::NotConnected);
    EXPECT_EQ(setup.ClearFixedAddress(), ConnectionSetup::AddressResult::NotConnected);

    EXPECT_TRUE(rig.Engine().Serial().IsOpen());
    EXPECT_TRUE(rig.Engine().Session().MesConnected());
    EXPECT_EQ(settings.GetIniValue(QStringLiteral("[HOST Interface]")), QStringLiteral("COM"));
    EXPECT_EQ(settings.GetIniValue(QStringLiteral("[COM port]")), port);
    QFile file(settings.FilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), fileBefore);
    EXPECT_TRUE(rig.Engine().Queue().Text().isEmpty());
}

TEST(ConnectionSetupOnSim, TheSerialWayStoresThePortAndItsSpeedOpensItAndAsksTheTransceiverWhoItIs)
{
    SetupRig rig;
    TransceiverSim sim;
    const QString link = rig.data.File(QStringLiteral("ttySIM"));
    // The pseudo-terminal has to exist before UseSerialPort() runs, because the port is opened
    // within that call and its result already says Opened.
    ASSERT_TRUE(sim.StartPty(link));
    // The path lies in the temporary folder, yet it has to be among the choices when it is handed
    // in as the current port.
    EXPECT_TRUE(ConnectionSetup::ComPortChoices(link).contains(link));

    ASSERT_EQ(rig.Setup().UseSerialPort(link, QStringLiteral("9600")), ConnectionSetup::SerialResult::Opened);
    EXPECT_TRUE(rig.Engine().Serial().IsOpen());
    EXPECT_EQ(rig.Saved(QStringLiteral("[HOST Interface]")), QStringLiteral("COM"));
    EXPECT_EQ(rig.Saved(QStringLiteral("[COM port]")), link);
    // Only the speed comes from the operator; "9600" is completed with no parity, 8 data bits and
    // 1 stop bit before it is stored.
    EXPECT_EQ(rig.Saved(QStringLiteral("[COM Settings]")), QStringLiteral("9600,n,8,1"));
    ASSERT_TRUE(rig.TickUntilReceived(sim, {"st -v", "st -i"}));
}

TEST(ConnectionSetup, TheFixedAddressCommandsRestartTheTerminalProgramWhichThenCarriesTheCommands)
{
    // Both ways leave the terminal program with "exit", because the sysconf commands are meant for
    // the shell beneath it, and start it again at the end. Setting sends "-h 0" and then the
    // address; clearing sends "-h 1" and no address.
    const struct
    {
        bool set;
        QByteArray lines;
    } cases[] = {{true, "\r\nexit\r\nsysconf -h 0\r\nsysconf -i 192.168.0.5\r\nminic -f\r\n"},
                 {false, "\r\nexit\r\nsysconf -h 1\r\nminic -f\r\n"}};
    for (const auto &c : cases) {
        SetupRig rig;
        FakeControlUnit unit;
        ASSERT_TRUE(rig.ConnectTo(unit));
        ASSERT_TRUE(rig.Answer(unit, "Connected\r\n"));
        // Also takes this first outcome off the spy, so that the wait further down can only be met
        // by the answer to the address commands.
        ASSERT_EQ(rig.WaitForOutcome(), Outcome::TerminalStarted);

        const auto result = c.set ? rig.Setup().SetFixedAddress(QStringLiteral(" 192.168.0.5 ")) : rig.Setup().ClearFixedAddress();
        ASSERT_EQ(result, ConnectionSetup::AddressResult::Sent);
        EXPECT_FALSE(rig.Engine().Session().LanLinkActive) << "the poll loop must not read the answer";
        ASSERT_TRUE(unit.WaitForEnd(c.lines)) << unit.Received().constData();
        // After a plain connect these same words give TerminalStarted; here they give
        // FixedAddressAnswered, so the outcome depends on what was asked for. With it the poll
        // loop gets the connection back.
        ASSERT_TRUE(rig.Answer(unit, "minic: command not found\r\n"));
        EXPECT_EQ(rig.WaitForOutcome(), Outcome::FixedAddressAnswered);
        EXPECT_TRUE(rig.Engine().Session().LanLinkActive);
    }
}
