/*
 * Exercises the queue of command lines that wait to go to the transceiver. Lines enter through
 * SendCommand, which may refuse them, or through AppendLine, which takes them as they are, and
 * they leave from the front through TakeLine or by a condition through RemoveLines. Text shows the
 * lines as they will be sent and DisplayText masks the secret ones. While the queue is closing,
 * the session's fetch flags decide what SendCommand still accepts.
 */
#include "engine/CommandQueue.h"
#include "session/CSession.h"

#include <gtest/gtest.h>

namespace
{
// The queue is built on the session, so the session must be declared first: members are
// constructed in the order of their declaration.
struct Queue : testing::Test
{
    CSession session;
    CommandQueue queue{session};
};
}

TEST_F(Queue, DuplicatesAreFoundAsSubstringsWithExactCase)
{
    // The second argument lets a duplicate through and the third marks the command as urgent.
    // SendCommand adds CR LF to the line itself.
    ASSERT_TRUE(queue.SendCommand("se -p 1", false, false));
    EXPECT_FALSE(queue.SendCommand("se -p", false, false));   // inside the waiting line
    EXPECT_TRUE(queue.SendCommand("se -p", true, false));
    EXPECT_EQ(queue.Text(), QStringLiteral("se -p 1\r\nse -p\r\n"));

    ASSERT_TRUE(queue.SendCommand("ST -L", false, false));
    EXPECT_TRUE(queue.IsCommandQueued("st -l"));              // case ignored here
    EXPECT_TRUE(queue.SendCommand("st -l", false, false));    // but not by the duplicate test
    EXPECT_FALSE(queue.IsCommandQueued("ls IN.*"));
}

TEST_F(Queue, AnEmptyCommandIsRefusedUnlessUrgent)
{
    EXPECT_FALSE(queue.SendCommand("", false, false));
    // Permission for duplicates does not let an empty command in.
    EXPECT_FALSE(queue.SendCommand("", true, false));
    EXPECT_TRUE(queue.Text().isEmpty());
    // Qt finds an empty string inside every string, yet here the answer must be no.
    EXPECT_FALSE(queue.IsCommandQueued(""));
}

TEST_F(Queue, AnUrgentCommandGoesFirstAfterAnEmptyLine)
{
    queue.SendCommand("st -l", false, false);
    ASSERT_TRUE(queue.SendCommand("minic -f", false, true));
    EXPECT_EQ(queue.Text(), QStringLiteral("\r\nminic -f\r\nst -l\r\n"));
    // Being urgent does not switch off the duplicate test; only the second argument does.
    EXPECT_FALSE(queue.SendCommand("minic -f", false, true));   // still waiting

    EXPECT_EQ(queue.TakeLine(), QStringLiteral("\r\n"));
    EXPECT_EQ(queue.TakeLine(), QStringLiteral("minic -f\r\n"));
    EXPECT_EQ(queue.TakeLine(), QStringLiteral("st -l\r\n"));
    // An empty queue gives an empty string, which cannot be mistaken for the waiting empty line,
    // since that one still has its CR LF.
    EXPECT_EQ(queue.TakeLine(), QString());
}

TEST_F(Queue, ASecretLineIsMaskedWhereverItStandsWhileItWaits)
{
    queue.SendCommand("st -l", false, false);
    queue.AppendLine(QStringLiteral("abc\r\n"), true);
    // The same text is added once as secret and once as plain: the mask belongs to the line and
    // not to its wording.
    queue.AppendLine(QStringLiteral("abc\r\n"));
    EXPECT_EQ(queue.Text(), QStringLiteral("st -l\r\nabc\r\nabc\r\n")) << "sent as typed";
    EXPECT_EQ(queue.DisplayText(), QStringLiteral("st -l\r\n***\r\nabc\r\n"));

    // Lines put in front and taken from it move the secret line, not its mask.
    queue.SendCommand("ver", false, true);
    EXPECT_EQ(queue.DisplayText(), QStringLiteral("\r\nver\r\nst -l\r\n***\r\nabc\r\n"));
    // The three lines taken are the empty one, "ver" and "st -l", which brings the secret line to
    // the front with its mask still on.
    for (int taken = 0; taken < 3; ++taken)
        queue.TakeLine();
    EXPECT_EQ(queue.DisplayText(), QStringLiteral("***\r\nabc\r\n"));
    EXPECT_EQ(queue.TakeLine(), QStringLiteral("abc\r\n"));
    EXPECT_EQ(queue.DisplayText(), QStringLiteral("abc\r\n")) << "the plain line after it is shown";
    // Once the secret line is gone, its mask must not pass to a line added later.
    queue.AppendLine(QStringLiteral("x\r\n"));
    EXPECT_EQ(queue.DisplayText(), QStringLiteral("abc\r\nx\r\n"));
}

TEST_F(Queue, WhileClosingOnlyARunningFetchGetsItsCommands)
{
    queue.SetClosing(true);
    // A message fetch may still send ty and delete for IN files and "st -r"; an EGC fetch has the
    // same for EGC files and "st -e". Neither may list or poll, and "DELETE in.3" shows that case
    // does not count.
    const struct
    {
        bool messages;
        bool egcs;
        const char *command;
        bool taken;
    } cases[] = {
        {false, false, "st -l", false},      {false, false, "ty IN.3 -b -k", false},
        {true, false, "ty IN.3 -b -k", true}, {true, false, "DELETE in.3", true},
        {true, false, "st -r", true},         {true, false, "st -l", false},
        {true, false, "ty EGC.1", false},     {false, true, "ty EGC.1 -b", true},
        {false, true, "st -e", true},         {false, true, "delete EGC.1", true},
        {false, true, "ls IN.*", false},
    };
    for (const auto &c : cases) {
        session.SetProcessingMsgs(c.messages);
        session.SetProcessingEgcs(c.egcs);
        // Duplicates are allowed here, so a refusal can come only from the closing state.
        EXPECT_EQ(queue.SendCommand(QString::fromLatin1(c.command), true, false), c.taken) << c.command;
    }
    queue.SetClosing(false);
    session.SetProcessingMsgs(false);
    EXPECT_TRUE(queue.SendCommand("st -l", true, false));
}

TEST_F(Queue, TheTransmitLineIsAppendedWithLfAloneEvenWhenItIsThereAlready)
{
    int told = 0;
    queue.SetQueuedListener([&](const QString &) { ++told; });
    queue.SendCommand("tr 26121401.out -b 5", true, false);
    // AppendLine adds no ending of its own and does not look for duplicates, but it tells the
    // listener just as SendCommand does. One command and two appended lines make three calls.
    queue.AppendLine("tx 26121401.out -c 021\n");
    queue.AppendLine("tx 26121401.out -c 021\n");
    EXPECT_EQ(queue.Text(), QStringLiteral("tr 26121401.out -b 5\r\ntx 26121401.out -c 021\ntx 26121401.out -c 021\n"));
    EXPECT_EQ(told, 3);
}

TEST_F(Queue, RemovingLinesTakesOutOnlyTheMatchingLines)
{
    queue.SendCommand("tr 26121401.out -b 5", true, false);
    queue.SendCommand("ls 26121401.out", true, false);
    queue.AppendLine("tx 26121401.out -c 021\n");
    queue.SendCommand("st -l", true, false);
    queue.AppendLine("tx 26121402.out -c 021\n");
    // The blank at the end makes the condition match the whole file name. The tr and ls lines name
    // the same file and must stay.
    const auto isFirstTransmit = [](const QString &line) { return line.startsWith(QStringLiteral("tx 26121401.out ")); };

    EXPECT_EQ(queue.RemoveLines(isFirstTransmit), 1);
    EXPECT_EQ(queue.Text(),
              QStringLiteral("tr 26121401.out -b 5\r\nls 26121401.out\r\nst -l\r\ntx 26121402.out -c 021\n"));
    // With nothing left to match, the count is 0.
    EXPECT_EQ(queue.RemoveLines(isFirstTransmit), 0);
}

TEST_F(Queue, APasswordStaysMaskedWhenALineBeforeItIsTakenOut)
{
    queue.AppendLine(QStringLiteral("tx 26121401.out -c 021\n"));
    queue.AppendLine(QStringLiteral("abc\r\n"), true);
    queue.SendCommand("st -l", true, false);

    // The secret line moves from second to first place here, and its mask must move with it.
    // Otherwise the password would be shown and "st -l" hidden.
    EXPECT_EQ(queue.RemoveLines([](const QString &line) { return line.startsWith(QStringLiteral("tx ")); }), 1);
    EXPECT_EQ(queue.DisplayText(), QStringLiteral("***\r\nst -l\r\n"));
    EXPECT_EQ(queue.Text(), QStringLiteral("abc\r\nst -l\r\n"));
}
