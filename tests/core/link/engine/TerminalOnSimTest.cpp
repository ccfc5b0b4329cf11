/*
 * Drives the terminal of a whole engine against a simulated transceiver and checks both ends: the
 * text the operator sees and the lines the transceiver received. Each test builds its own
 * TerminalOnSim, checks ok, enters terminal mode and waits for the first prompt before it types.
 * Nothing moves between keys and replies until the rig ticks, so every expectation on a reply
 * follows a Shows or TickUntil. The tests also check what terminal mode holds back elsewhere: the
 * status poll, the reply handlers and the report of a lost connection.
 */
#include "EngineOnSim.h"

#include "transceiver_sim/SimFileSystem.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace
{
// The program started on the simulated transceiver with its timers running, taken into
// terminal mode once the first commands are answered.
struct TerminalOnSim
{
    explicit TerminalOnSim(const QByteArray &prompt = "can0:/$ ")
    {
        // Must come before Settle: the replies to the first commands then already end in this
        // prompt, and the engine learns it as its last prompt.
        rig.sim.SetPrompt(prompt);
        ok = rig.simStarted && rig.started && rig.Settle();
        rig.t.root->Timers().Start();
        // Null if the timer has no such name, so a test asserts the pointer before it relies on
        // it.
        statusPoll = rig.t.root->Timers().findChild<QTimer *>("Timer2");
    }

    TerminalSession &Terminal() { return rig.Engine().Terminal(); }
    // Ticks until the terminal shows text that ends so.
    bool Shows(const QString &end) { return rig.TickUntil([&] { return Terminal().Text().endsWith(end); }); }
    void Type(const QString &keys)
    {
        for (const QChar key : keys)
            Terminal().KeyPress(key);
    }
    void PressEnter() { Terminal().KeyPress(TerminalSession::EnterKey); }
    // An empty log gives a default line, so a failed exchange shows up as a mismatch and not as a
    // read past an empty list.
    ReceivedLine LastReceived() const { return rig.Received().isEmpty() ? ReceivedLine{} : rig.Received().last(); }

    EngineOnSim rig;
    QTimer *statusPoll = nullptr;
    bool ok = false;
};
}

TEST(TerminalOnSim, TheStatusPollRestsWhileTheOperatorTalksToTheTransceiver)
{
    TerminalOnSim t;
    ASSERT_TRUE(t.ok);
    ASSERT_TRUE(t.statusPoll && t.statusPoll->isActive());

    // Enter stops the status poll at once, before any tick has opened the terminal.
    t.Terminal().Enter();
    EXPECT_FALSE(t.statusPoll->isActive());
    // The terminal opens and asks the transceiver for its prompt.
    ASSERT_TRUE(t.Shows(QStringLiteral("can0:/$ ")));
    EXPECT_TRUE(t.Terminal().IsOpen());
    EXPECT_EQ(t.Terminal().Text(), QStringLiteral("\r\ncan0:/$ "));
    EXPECT_EQ(t.LastReceived(), (ReceivedLine{"", "\r\n"}));

    // Enter at the bare prompt sends CR LF and the transceiver answers with a fresh prompt.
    t.rig.sim.ClearCommandLog();
    t.PressEnter();
    ASSERT_TRUE(t.Shows(QStringLiteral("can0:/$ \r\ncan0:/$ ")));
    EXPECT_EQ(t.rig.Received(), (QList<ReceivedLine>{{"", "\r\n"}}));

    // The minute's position poll leaves the open terminal alone.
    t.rig.Engine().Status().MinuteTick();
    EXPECT_FALSE(t.rig.Engine().Queue().IsCommandQueued(QStringLiteral("se -p")));

    // Escape ends terminal mode; the status poll runs again.
    t.Terminal().KeyPress(TerminalSession::EscapeKey);
    EXPECT_FALSE(t.Terminal().Mode());
    EXPECT_TRUE(t.statusPoll->isActive());
    t.rig.Engine().Status().tick();
    ASSERT_TRUE(t.rig.Settle());
    // The log was cleared before the Enter above, so entry 0 is that empty line and entry 1 is the
    // first command of the status poll. A position poll let through by the minute tick would have
    // taken its place.
    EXPECT_EQ(t.rig.Received().at(1).text, "st -l");
    EXPECT_TRUE(t.rig.handlers.Handlers().contains(QStringLiteral("ParseTransceiverStatus"))) << "replies reach their handlers again";
}

TEST(TerminalOnSim, ATypedCommandGoesOutAsTypedAndItsReplyIsShownNotHandled)
{
    TerminalOnSim t;
    ASSERT_TRUE(t.ok);
    t.Terminal().Enter();
    ASSERT_TRUE(t.Shows(QStringLiteral("can0:/$ ")));
    t.rig.handlers.calls.clear();
    // The report travels in front of the reply to the next command, which puts the INFO line
    // between the typed command and the new prompt.
    t.rig.sim.Unit().QueueReport({ReportRecord::Kind::Info, 21, {"Distress Acknowledgement received"}});

    t.Type(QStringLiteral("st -l"));
    EXPECT_TRUE(t.Terminal().Text().endsWith(QStringLiteral("can0:/$ st -l")));
    t.PressEnter();
    ASSERT_TRUE(t.Shows(QStringLiteral("can0:/$ st -l\r\nINFO 21: Distress Acknowledgement received\r\ncan0:/$ ")));
    EXPECT_EQ(t.LastReceived(), (ReceivedLine{"st -l", "\r\n"}));
    // The status poll's reports are still read; no handler of a route gets the reply.
    EXPECT_EQ(t.rig.handlers.Handlers(), (QStringList{QStringLiteral("CheckInfos"), QStringLiteral("CheckErrors")}));

    t.Type(QStringLiteral("st -w"));
    t.PressEnter();
    // After Enter the text ends in a line break, so this waits for the new prompt and cannot be
    // met by the old one.
    ASSERT_TRUE(t.Shows(QStringLiteral("can0:/$ ")));
    EXPECT_EQ(t.LastReceived(), (ReceivedLine{"st -w", "\r\n"}));
    EXPECT_TRUE(t.Terminal().Text().contains(QStringLiteral("st -w\r\n")));
    EXPECT_FALSE(t.rig.handlers.Handlers().contains(QStringLiteral("ParseTransceiverStatus")));
}

TEST(TerminalOnSim, AtTheMenuPromptTheCommandIsWhatFollowsIt)
{
    TerminalOnSim t(": ");
    ASSERT_TRUE(t.ok);
    // The learnt prompt includes the line break before it, but the terminal's last line holds only
    // ": ". The command must still be cut out correctly: ": ver" sends "ver".
    ASSERT_EQ(t.rig.Engine().Format().LastPrompt(), QStringLiteral("\r\n: "));
    t.Terminal().Enter();
    ASSERT_TRUE(t.Shows(QStringLiteral("\r\n: ")));

    t.Type(QStringLiteral("ver"));
    t.PressEnter();
    ASSERT_TRUE(t.Shows(QStringLiteral(": ver\r\nControl unit CPU software 1.05\r\n: ")));
    EXPECT_EQ(t.LastReceived(), (ReceivedLine{"ver", "\r\n"}));
}

TEST(TerminalOnSim, APasswordIsShownAsStarsAndReachesTheTransceiver)
{
    TerminalOnSim t;
    ASSERT_TRUE(t.ok);
    t.rig.sim.AskPassword("login");
    t.Terminal().Enter();
    ASSERT_TRUE(t.Shows(QStringLiteral("can0:/$ ")));

    t.Type(QStringLiteral("login"));
    t.PressEnter();
    ASSERT_TRUE(t.Shows(QStringLiteral("can0:/$ login\r\nEnter password: ")));
    t.Type(QStringLiteral("abc"));
    EXPECT_TRUE(t.Terminal().Text().endsWith(QStringLiteral("\r\nEnter password: ***")));
    t.PressEnter();
    ASSERT_TRUE(t.Shows(QStringLiteral("Enter password: ***\r\ncan0:/$ ")));
    // The stars are for display only; the transceiver gets the characters as typed.
    EXPECT_EQ(t.LastReceived(), (ReceivedLine{"abc", "\r\n"}));
    EXPECT_FALSE(t.Terminal().Text().contains(QStringLiteral("abc")));
}

TEST(TerminalOnSim, ACommandWithoutAnswerReportsNoLostConnectionWhileTheTerminalIsOpen)
{
    TerminalOnSim t;
    ASSERT_TRUE(t.ok);
    t.Terminal().Enter();
    ASSERT_TRUE(t.Shows(QStringLiteral("can0:/$ ")));

    t.rig.sim.SetSilent(true);
    t.Type(QStringLiteral("st -w"));
    t.PressEnter();
    // CommandInFlight is also empty before the command goes out. Without this wait the next one
    // would end at once and the silence would never be tested.
    ASSERT_TRUE(t.rig.TickUntil([&] { return t.rig.Engine().Poll().CommandInFlight() == QStringLiteral("st -w"); }));
    ASSERT_TRUE(t.rig.TickUntil([&] { return t.rig.Engine().Poll().CommandInFlight().isEmpty(); }, 500));
    EXPECT_TRUE(t.rig.Engine().Session().MesConnected());
    EXPECT_NE(t.rig.Engine().MobileStatus().Text(), QStringLiteral("Mobile not connected"));

    // Once the terminal is closed the same silence is a lost link again.
    t.Terminal().Close();
    t.rig.Engine().Queue().SendCommand(QStringLiteral("st -w"), false, false);
    ASSERT_TRUE(t.rig.TickUntil([&] { return !t.rig.Engine().Session().MesConnected(); }, 500));
}

TEST(TerminalOnSim, AnUploadTypedInTheTerminalTakesTheKeysOneByOne)
{
    TerminalOnSim t;
    ASSERT_TRUE(t.ok);
    t.Terminal().Enter();
    ASSERT_TRUE(t.Shows(QStringLiteral("can0:/$ ")));

    // The command announces three bytes, which "hi!" fills exactly; the third key ends the
    // transfer.
    t.Type(QStringLiteral("tr NOTE.TXT -b 3"));
    t.PressEnter();
    ASSERT_TRUE(t.rig.TickUntil([&] { return t.rig.Engine().Poll().CurrentState() == PollLoop::State::Transfer; }, 100));
    for (const QChar key : QStringLiteral("hi!")) {
        t.Terminal().KeyPress(key);
        // Null means the transfer has already fetched the key. TakeKey removes what it returns, so
        // a key still waiting here would be lost to the file and the content check below would
        // fail.
        ASSERT_TRUE(t.rig.TickUntil([&] { return t.Terminal().TakeKey().isNull(); }));
    }
    // The prompt follows the last key directly because the three keys contain no line break.
    ASSERT_TRUE(t.Shows(QStringLiteral("hi!can0:/$ ")));
    EXPECT_EQ(t.rig.sim.Unit().Files().Find("NOTE.TXT")->content, "hi!");
    EXPECT_EQ(t.rig.Engine().Poll().CurrentState(), PollLoop::State::Idle);

    // The prompt is back: keys are typed again, and Enter at the prompt asks for a new one.
    t.PressEnter();
    // The last line was "hi!can0:/$ ", yet an empty line is sent: what stands before the prompt is
    // not part of the command.
    ASSERT_TRUE(t.Shows(QStringLiteral("hi!can0:/$ \r\ncan0:/$ ")));
    EXPECT_FALSE(t.Terminal().UploadActive());
    EXPECT_EQ(t.LastReceived(), (ReceivedLine{"", "\r\n"}));
    // The Enter went out as a command line and not as a fourth byte of the file.
    EXPECT_EQ(t.rig.sim.Unit().Files().Find("NOTE.TXT")->content, "hi!");
}
