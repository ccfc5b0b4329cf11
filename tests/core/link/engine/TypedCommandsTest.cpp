/*
 * Checks what text typed by the user becomes in the command queue: a request for a simulated
 * report, or a command line sent as typed. Three tests put a bare CommandQueue over a fresh
 * CSession and compare its whole text, so position, line ends and repeats all count. The last one
 * drives the same two calls through a running engine and a simulated transceiver, and follows a
 * report from the typed number to the info log.
 */
#include "EngineOnSim.h"

#include "engine/CommandQueue.h"
#include "engine/TypedCommands.h"
#include "session/CSession.h"

#include <gtest/gtest.h>

using TypedCommands::SimulateInfoResult;

// The number is rounded half to even: "2.5" asks for report 2 and "3.5" for report 4. "32768" is
// one more than a signed 16-bit number can hold and is refused like text.
TEST(TypedCommands, SimulateInfoAsksForTheReportByItsWholeNumber)
{
    const struct
    {
        const char *typed;
        SimulateInfoResult result;
        const char *queued;
    } cases[] = {{"25", SimulateInfoResult::Queued, "\r\ndb usrrep 25 1\r\nst -l\r\n"},
                 {" 552 ", SimulateInfoResult::Queued, "\r\ndb usrrep 552 1\r\nst -l\r\n"},
                 {"2.5", SimulateInfoResult::Queued, "\r\ndb usrrep 2 1\r\nst -l\r\n"},
                 {"3.5", SimulateInfoResult::Queued, "\r\ndb usrrep 4 1\r\nst -l\r\n"},
                 {"-1", SimulateInfoResult::Queued, "\r\ndb usrrep -1 1\r\nst -l\r\n"},
                 {"  ", SimulateInfoResult::Blank, ""},
                 {"", SimulateInfoResult::Blank, ""},
                 {"x", SimulateInfoResult::NotANumber, ""},
                 {"25x", SimulateInfoResult::NotANumber, ""},
                 {"32768", SimulateInfoResult::NotANumber, ""}};
    for (const auto &c : cases) {
        CSession session;
        CommandQueue queue(session);
        // A command already waiting shows where the request lands. An accepted one stands in front
        // of it, and a refused one leaves "st -w" alone in the queue.
        queue.SendCommand(QStringLiteral("st -w"), false, false);
        EXPECT_EQ(TypedCommands::SimulateInfo(queue, QLatin1String(c.typed)), c.result) << c.typed;
        EXPECT_EQ(queue.Text(), QLatin1String(c.queued) + QStringLiteral("st -w\r\n")) << c.typed;
    }
}

// The second call still answers Queued although it adds nothing: the result says that the text was
// accepted, not that the queue grew.
TEST(TypedCommands, SimulateInfoTwiceQueuesTheRequestOnce)
{
    CSession session;
    CommandQueue queue(session);
    TypedCommands::SimulateInfo(queue, QStringLiteral("25"));
    EXPECT_EQ(TypedCommands::SimulateInfo(queue, QStringLiteral("25")), SimulateInfoResult::Queued);
    EXPECT_EQ(queue.Text(), QStringLiteral("\r\ndb usrrep 25 1\r\nst -l\r\n"));
}

TEST(TypedCommands, TheCommandLineGoesFirstWithoutItsBlanks)
{
    CSession session;
    CommandQueue queue(session);
    queue.SendCommand(QStringLiteral("st -w"), false, false);
    TypedCommands::SendCommandLine(queue, QStringLiteral(" ver "));
    // A null line adds nothing, not even the empty line that goes ahead of "ver".
    TypedCommands::SendCommandLine(queue, QString());
    EXPECT_EQ(queue.Text(), QStringLiteral("\r\nver\r\nst -w\r\n"));
    TypedCommands::SendCommandLine(queue, QStringLiteral("ver"));
    EXPECT_EQ(queue.Text(), QStringLiteral("\r\nver\r\n\r\nver\r\nst -w\r\n")) << "duplicates allowed";
}

// The transceiver raises the report asked for, and the status poll that follows carries it
// to the report handler.
TEST(TypedCommands, OnTheTransceiverTheSimulatedReportArrivesThroughTheStatusPoll)
{
    EngineOnSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    rig.handlers.StopWatching();
    // The start-up traffic has to finish before the log is cleared, or it would be mixed into the
    // exact list compared below.
    ASSERT_TRUE(rig.Settle());
    rig.sim.ClearCommandLog();

    ASSERT_EQ(TypedCommands::SimulateInfo(rig.Engine().Queue(), QStringLiteral("25")), SimulateInfoResult::Queued);
    ASSERT_TRUE(rig.Settle());
    // The empty line put in front of an urgent command reaches the transceiver as a line of its
    // own.
    EXPECT_EQ(rig.Received(), (QList<ReceivedLine>{{"", "\r\n"}, {"db usrrep 25 1", "\r\n"}, {"st -l", "\r\n"}}));
    const auto log = rig.t.root->InfoLog().ReadLog();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.first().Code, 25);
    EXPECT_EQ(log.first().Severity, 1);
    EXPECT_EQ(log.first().Text, QStringLiteral("Test report 25"));

    rig.sim.ClearCommandLog();
    TypedCommands::SendCommandLine(rig.Engine().Queue(), QStringLiteral(" ver "));
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(rig.Received(), (QList<ReceivedLine>{{"", "\r\n"}, {"ver", "\r\n"}}));
}
