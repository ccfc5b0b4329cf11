/*
 * Tests the simulated transceiver over loopback TCP, from the control unit's shell, through the
 * terminal program started in it, to dropped and restored connections. The fixture starts a
 * simulator and connects one socket, and a LinkClient on that socket sends text and returns the
 * answer for comparison with its echo and prompt. The prompt at the end of an answer tells who
 * gave it, the shell or the transceiver. Tests that need another connection open a second socket
 * through the fixture's helper.
 */
#include "LinkClient.h"
#include "ReplyLineEndings.h"

#include "transceiver_sim/TransceiverSim.h"

#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {
const QByteArray Prompt = "can0:/$ ";
const QByteArray Shell = TransceiverSim::ControlUnitPrompt;

struct SimOnTcp : testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(sim.StartTcp()) << sim.ErrorString().toStdString();
        ASSERT_NE(sim.TcpPort(), 0);
        Connect(socket);
    }

    void Connect(QTcpSocket &s)
    {
        s.connectToHost(QHostAddress::LocalHost, sim.TcpPort());
        // The connect is asynchronous; qWaitFor processes events while it waits, so the connection
        // can complete.
        ASSERT_TRUE(QTest::qWaitFor([&] { return s.state() == QAbstractSocket::ConnectedState; }, LinkClient::TimeoutMs));
    }

    TransceiverSim sim;
    QTcpSocket socket;
    // Built on socket, so it is declared after it; destruction runs in reverse and ends with the
    // simulator.
    LinkClient client{socket};
};
}

TEST_F(SimOnTcp, TheControlUnitShellStartsTheTerminalProgram)
{
    // What the program sends when its TCP link comes up.
    EXPECT_EQ(client.Converse("\r\n", Shell), "\r\n" + Shell);
    EXPECT_EQ(client.Converse("ls\r\n", Shell), "ls\r\nls: command not found\r\n" + Shell);
    EXPECT_EQ(client.Converse("minic -f\r\n", Prompt), "minic -f\r\nConnected to transceiver\r\n" + Prompt);
    // The same words now reach the running program, which does not know them; the transceiver
    // prompt at the end shows that the shell did not answer.
    EXPECT_EQ(client.Converse("minic -f\r\n", Prompt), "minic -f\r\nminic: command not found\r\n" + Prompt);
}

TEST_F(SimOnTcp, WhenTheTerminalProgramEndsTheShellAnswersOnTheSameConnection)
{
    client.Converse("minic -f\r\n", Prompt);
    sim.EndTerminalProgram();
    EXPECT_EQ(client.Converse("\r\n", Shell), "\r\n" + Shell);
    EXPECT_EQ(client.Converse("minic -f\r\n", Prompt), "minic -f\r\nConnected to transceiver\r\n" + Prompt);
}

TEST_F(SimOnTcp, EchoesTheStatusPollWithEachReplyLineEnding)
{
    client.Converse("minic -f\r\n", Prompt);
    for (const auto &e : ReplyLineEndings) {
        sim.SetLineEnding(e.ending);
        // Queued anew in each round, because the poll takes the report with it: each answer holds
        // it exactly once.
        sim.Unit().QueueReport({ReportRecord::Kind::Error, 325, {"Hardware problems.", "Distress button may no longer work."}});
        // The echo also ends in the chosen line ending, although the client sent CR LF.
        EXPECT_EQ(client.Converse("st -l\r\n", Prompt), "st -l" + e.bytes + "ERROR 325: Hardware problems." + e.bytes
                                                            + "Distress button may no longer work." + e.bytes + Prompt);
    }
}

TEST_F(SimOnTcp, WithoutTheShellTheTransceiverAnswersAtOnce)
{
    sim.SetControlUnitShell(false);
    QTcpSocket second;
    socket.disconnectFromHost();
    ASSERT_TRUE(QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, LinkClient::TimeoutMs));
    Connect(second);
    LinkClient direct(second);
    EXPECT_EQ(direct.Converse("st -l\r\n", Prompt), "st -l\r\n" + Prompt);
}

TEST_F(SimOnTcp, ServesOneClientAtATimeTheNewestWinning)
{
    QTcpSocket newcomer;
    Connect(newcomer);
    // Nothing in the test closes the first socket; the simulator drops it when the newcomer
    // connects.
    EXPECT_TRUE(QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, LinkClient::TimeoutMs));
    LinkClient current(newcomer);
    EXPECT_EQ(current.Converse("\r\n", Shell), "\r\n" + Shell);
}

TEST_F(SimOnTcp, CuttingTheLineDropsTheClientUntilTheUnitComesBackOnTheSamePort)
{
    client.Converse("minic -f\r\n", Prompt);
    // Read before the cut, to compare with the port after the line is restored.
    const quint16 port = sim.TcpPort();
    sim.CutLine();
    EXPECT_TRUE(QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, LinkClient::TimeoutMs));

    QTcpSocket refused;
    refused.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_TRUE(QTest::qWaitFor([&] { return refused.error() == QAbstractSocket::ConnectionRefusedError; }, LinkClient::TimeoutMs));

    ASSERT_TRUE(sim.RestoreLine());
    EXPECT_EQ(sim.TcpPort(), port);
    QTcpSocket back;
    Connect(back);
    LinkClient again(back);
    EXPECT_EQ(again.Converse("\r\n", Shell), "\r\n" + Shell) << "a new connection starts in the shell";
}

TEST_F(SimOnTcp, AHalfLineOfADroppedConnectionIsForgotten)
{
    sim.SetControlUnitShell(false);
    client.Send("st -");
    ASSERT_TRUE(socket.waitForBytesWritten(LinkClient::TimeoutMs));
    socket.disconnectFromHost();
    ASSERT_TRUE(QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, LinkClient::TimeoutMs));
    QTcpSocket next;
    Connect(next);
    LinkClient fresh(next);
    // Were the dropped "st -" kept, the simulator would read "st -ver" here and not answer with
    // the version.
    EXPECT_EQ(fresh.Converse("ver\r\n", Prompt), "ver\r\nControl unit CPU software 1.05\r\n" + Prompt);
}
