/*
 * Checks the terminal's rules without a link: the test plays the transceiver by handing replies to
 * ShowReply, and reads what would be sent from the command queue. Keys change the shown text, and
 * Enter takes the command from its last line, so most tests first show a prompt and then type
 * after it. Two cases leave that path: after a password prompt the real characters are kept apart
 * from the stars shown, and during an upload each key waits for TakeKey instead of being typed.
 * The session's connected flag decides whether anything is queued.
 */
#include "engine/CommandQueue.h"
#include "engine/ReplyFormat.h"
#include "engine/TerminalPrompts.h"
#include "engine/TerminalSession.h"
#include "engine/WaitWindows.h"
#include "session/CSession.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
// A terminal on a connected transceiver whose line ending is CR LF and whose last prompt
// the test chooses; the queue shows what the terminal sent.
struct Terminal
{
    explicit Terminal(const QString &lastPrompt = QStringLiteral("can0:/$ "))
    {
        session.SetMesConnected(true);
        format.LearnFrom(QStringLiteral("st -l\r\ncan0:/$ "));
        // Set after LearnFrom, so the prompt the test chose stands whatever the learnt reply ended
        // in.
        format.SetLastPrompt(lastPrompt);
        // Enter only switches the mode on; the idle tick opens the terminal and, as it is empty,
        // queues a line break to get a prompt. That line is taken out so that Sent shows only what
        // the test itself caused.
        terminal.Enter();
        terminal.IdleTick();
        queue.TakeLine();   // the empty terminal's request for a prompt
    }

    // The transceiver's answer to the line sent last: its echo, then what it shows.
    void Answer(const QString &shown) { terminal.ShowReply(QStringLiteral("echo\r\n") + shown); }
    void Type(const QString &keys)
    {
        for (const QChar key : keys)
            terminal.KeyPress(key);
    }
    // Empties the queue, so each call returns only what was sent since the one before. A blank
    // line comes out as CR LF and not as an empty string, so it does not end the loop early.
    QString Sent()
    {
        QString sent;
        for (QString line = queue.TakeLine(); !line.isEmpty(); line = queue.TakeLine())
            sent += line;
        return sent;
    }

    // The order matters: members are built from top to bottom, and the queue, the waits and the
    // terminal take references to those above them.
    CSession session;
    CommandQueue queue{session};
    ReplyFormat format;
    WaitWindows waits{session};
    TerminalSession terminal{queue, session, format, waits};
};

const QChar Enter = TerminalSession::EnterKey;
const QChar Backspace = TerminalSession::BackspaceKey;
}

TEST(TerminalPrompts, KnowsThePromptsInTheirOrder)
{
    // Kind 0 means no prompt. Text after a prompt does not change its kind, but the blank at its
    // end is needed: "can0:/$" gives 0. " > " counts as kind 6 at the start of a line; inside
    // "Enter filenumber > 12" it does not, and the line is kind 10.
    const struct
    {
        const char *line;
        int kind;
    } cases[] = {{"can0:/$ ", 1},
                 {"can1:/$ ls", 2},
                 {"can2:/$ ", 3},
                 {"qx6490:/$ ", 4},
                 {"> ", 5},
                 {" > x", 6},
                 {"Enter password: ***", 7},
                 {"Enter new password: ", 8},
                 {"Confirm new password: ", 9},
                 {"Enter filenumber > 12", 10},
                 {": ver", 11},
                 {"can0:/$", 0},
                 {"st -l", 0},
                 {"", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(TerminalPrompts::PromptKind(QLatin1String(c.line)), c.kind) << c.line;

    // The two numbers are the first and last kind accepted, both included. ": " is kind 11, so 1
    // to 11 takes it and 1 to 10 does not; "can0:/$ x" fails because something follows the prompt.
    EXPECT_TRUE(TerminalPrompts::IsBarePrompt(QStringLiteral(": "), 1, 11));
    EXPECT_FALSE(TerminalPrompts::IsBarePrompt(QStringLiteral(": "), 1, 10));
    EXPECT_FALSE(TerminalPrompts::IsBarePrompt(QStringLiteral("can0:/$ x"), 1, 11));
    EXPECT_TRUE(TerminalPrompts::IsPasswordLine(QStringLiteral("Confirm new password: **")));
    EXPECT_FALSE(TerminalPrompts::IsPasswordLine(QStringLiteral("password: ")));
}

TEST(TerminalSession, EnterSendsWhatFollowsThePromptOfTheLastLine)
{
    // The prompt on the line need not be the last one learnt: with "can0:/$ " learnt, "Enter
    // filenumber > 12" still sends "12". "Select >" has no blank at its end, and "Select >3" sends
    // "3".
    const struct
    {
        const char *lastPrompt;
        const char *shown;   // the last line the transceiver showed
        const char *typed;
        const char *sent;
    } cases[] = {
        {"can0:/$ ", "can0:/$ ", "", "\r\n"},
        {"can0:/$ ", "can0:/$ ", "st -l", "st -l\r\n"},
        {"can2:/$ ", "can2:/$ ", "ls IN.*", "ls IN.*\r\n"},
        {"\r\n: ", ": ", "ver", "ver\r\n"},
        {"\r\n: ", ": ", "", "\r\n"},
        {"can0:/$ ", "Enter filenumber > ", "12", "12\r\n"},
        {"can0:/$ ", "Select >", "3", "3\r\n"},
        {"can0:/$ ", "", "st -w", "st -w\r\n"},   // no prompt at all: the line as it stands
    };
    for (const auto &c : cases) {
        // A new terminal for each case, because an earlier Enter at a prompt changes how blank
        // lines are treated.
        Terminal t(QLatin1String(c.lastPrompt));
        t.Answer(QLatin1String(c.shown));
        t.Type(QLatin1String(c.typed));
        t.terminal.KeyPress(Enter);
        EXPECT_EQ(t.Sent(), QLatin1String(c.sent)) << c.shown << c.typed;
        EXPECT_TRUE(t.terminal.Text().endsWith(QLatin1String(c.typed) + QStringLiteral("\r\n")));
    }
}

TEST(TerminalSession, ABlankLineWithoutAPromptIsSentOnlyUntilTheFirstEnterAtAPrompt)
{
    Terminal t;
    // Still the first Enter: an empty line goes out even without a prompt on it.
    t.Type(QString(Enter));
    EXPECT_EQ(t.Sent(), QStringLiteral("\r\n"));
    t.Type(QString(Enter));
    EXPECT_EQ(t.Sent(), QStringLiteral("\r\n"));

    // The Enter at this prompt ends the allowance for blank lines.
    t.Answer(QStringLiteral("can0:/$ "));
    t.Type(QString(Enter));
    EXPECT_EQ(t.Sent(), QStringLiteral("\r\n"));
    // The text now ends in the line break of that Enter, so the two blanks typed next stand on a
    // line without a prompt.
    const QString before = t.terminal.Text();
    t.Type(QStringLiteral("  ") + Enter);
    EXPECT_EQ(t.Sent(), QString());
    EXPECT_EQ(t.terminal.Text(), before + QStringLiteral("  ")) << "the Enter is discarded";
}

TEST(TerminalSession, WhatIsTypedAfterAPasswordPromptIsShownAsStarsAndSentAsTyped)
{
    Terminal t;
    t.Answer(QStringLiteral("Enter password: "));
    t.Type(QStringLiteral("abc"));
    EXPECT_TRUE(t.terminal.Text().endsWith(QStringLiteral("Enter password: ***")));
    EXPECT_EQ(t.Sent(), QString()) << "nothing goes out before Enter";
    t.terminal.KeyPress(Enter);
    // Looked at while the line is still queued, since Sent takes it out.
    EXPECT_EQ(t.queue.DisplayText(), QStringLiteral("***\r\n")) << "the debug display masks it too";
    EXPECT_EQ(t.Sent(), QStringLiteral("abc\r\n"));

    // The buffer was emptied: the next password starts afresh, and a character taken back
    // is taken out of it too.
    t.Answer(QStringLiteral("Enter new password: "));
    // Traced: "xyz" shows three stars, Backspace leaves two and the buffer "xy", and "w" makes it
    // "xyw" with three stars again. The paste adds two more, and Enter sends "xyw12".
    t.Type(QStringLiteral("xyz") + Backspace + QStringLiteral("w"));
    EXPECT_TRUE(t.terminal.Text().endsWith(QStringLiteral("Enter new password: ***")));
    t.terminal.Paste(QStringLiteral("12"));
    EXPECT_TRUE(t.terminal.Text().endsWith(QStringLiteral("Enter new password: *****")));
    t.terminal.KeyPress(Enter);
    EXPECT_EQ(t.Sent(), QStringLiteral("xyw12\r\n"));
    // Two characters are enough to show a leak, as the buffer began with "xy" at every stage.
    EXPECT_FALSE(t.terminal.Text().contains(QStringLiteral("xy")));
}

TEST(TerminalSession, ThePromptCannotBeEditedAndThereIsNoWayUpOrForwardDeleting)
{
    using Key = TerminalSession::CaretKey;
    // KeyDown returns whether the caret key may act. With text after the prompt both Left and
    // Backspace work; at a bare prompt both are held, except that Left may pass at ": ".
    const struct
    {
        const char *lastLine;
        bool leftPasses;
        bool backspacePasses;
    } cases[] = {{": ", true, false},
                 {"qx6490:/$ ", false, false},
                 {"can1:/$ ", false, false},
                 {"Enter password: ", false, false},
                 {"Enter filenumber > ", false, false},
                 {"can1:/$ ls", true, true}};
    for (const auto &c : cases) {
        Terminal t;
        t.Answer(QLatin1String(c.lastLine));
        EXPECT_EQ(t.terminal.KeyDown(Key::Left), c.leftPasses) << c.lastLine;
        EXPECT_FALSE(t.terminal.KeyDown(Key::Up));
        EXPECT_FALSE(t.terminal.KeyDown(Key::Delete));
        EXPECT_TRUE(t.terminal.KeyDown(Key::Other));
        const QString before = t.terminal.Text();
        t.terminal.KeyPress(Backspace);
        // A held Backspace must leave the text unchanged; one that passes takes exactly one
        // character, here the "s" of "ls".
        EXPECT_EQ(t.terminal.Text(), c.backspacePasses ? before.chopped(1) : before) << c.lastLine;
    }
}

TEST(TerminalSession, AfterAnUploadCommandEachKeyGoesToTheTransceiverUntilThePromptIsBack)
{
    Terminal t;
    t.Answer(QStringLiteral("can0:/$ "));
    QSignalSpy waiting(&t.terminal, &TerminalSession::KeyWaiting);
    t.Type(QStringLiteral("tr OUT.001 -b 2") + Enter);
    EXPECT_EQ(t.Sent(), QStringLiteral("tr OUT.001 -b 2\r\n"));
    // The command itself still goes out as a normal line; only the keys after it are handed over
    // singly.
    EXPECT_TRUE(t.terminal.UploadActive());

    t.terminal.KeyPress(u'h');
    EXPECT_EQ(t.terminal.TakeKey(), u'h');
    // TakeKey gives a key once; null tells the caller that none is waiting.
    EXPECT_TRUE(t.terminal.TakeKey().isNull());
    t.terminal.KeyPress(Enter);
    EXPECT_EQ(t.terminal.TakeKey(), Enter);
    EXPECT_EQ(t.Sent(), QString()) << "during the upload Enter queues nothing";
    // One signal for each key handed over, the Enter included.
    EXPECT_EQ(waiting.count(), 2);

    // No call ends the upload: the prompt at the end of the text does, and the next keys are typed
    // and queued again.
    t.terminal.ShowReply(QStringLiteral("\r\ncan0:/$ "));
    t.Type(QStringLiteral("ver") + Enter);
    EXPECT_FALSE(t.terminal.UploadActive());
    EXPECT_TRUE(t.terminal.TakeKey().isNull());
    EXPECT_EQ(t.Sent(), QStringLiteral("ver\r\n"));
    EXPECT_EQ(waiting.count(), 2);

    // The long form of the command starts an upload too, here from a line with no prompt, as no
    // reply to "ver" was shown.
    t.Type(QStringLiteral("transfer a 1") + Enter);
    EXPECT_TRUE(t.terminal.UploadActive());
}

TEST(TerminalSession, WithTheLinkDownKeysAreOnlyTypedAndAPasteDoesNothing)
{
    Terminal t;
    t.Answer(QStringLiteral("can0:/$ "));
    // Enter still ends the line on the screen, but nothing is queued that could go out later.
    t.session.SetMesConnected(false);
    t.Type(QStringLiteral("st -l") + Enter);
    EXPECT_EQ(t.Sent(), QString());
    EXPECT_TRUE(t.terminal.Text().endsWith(QStringLiteral("can0:/$ st -l\r\n")));
    t.terminal.Paste(QStringLiteral("ver"));
    EXPECT_TRUE(t.terminal.Text().endsWith(QStringLiteral("st -l\r\n")));
    // One Backspace removes CR and LF together; taking only the LF would leave half a line break
    // in the text.
    t.terminal.KeyPress(Backspace);
    EXPECT_TRUE(t.terminal.Text().endsWith(QStringLiteral("can0:/$ st -l")));

    // A password stays hidden whether or not it can go out.
    t.terminal.KeyPress(Enter);
    t.Answer(QStringLiteral("Enter password: "));
    t.Type(QStringLiteral("pw"));
    EXPECT_TRUE(t.terminal.Text().endsWith(QStringLiteral("Enter password: **")));
    // The password was typed while the link was down, and the buffer kept it: Enter sends "pw"
    // once the link is back.
    t.session.SetMesConnected(true);
    t.terminal.KeyPress(Enter);
    EXPECT_EQ(t.Sent(), QStringLiteral("pw\r\n"));
}

TEST(TerminalSession, AReplyIsShownWithoutItsEchoLineAndWithCrLfLineBreaks)
{
    // The first line of a reply is dropped as the echo, so "no line end" is all echo and shows
    // nothing. The control characters around "Idle" are dropped, and a lone LF becomes CR LF.
    const struct
    {
        const char *lineEndLearnt;
        const char *lastPrompt;
        const char *reply;
        const char *shown;
    } cases[] = {
        {"st -l\r\n", "can0:/$ ", "st -w\r\nStatus: \x02Idle\x03\nok\r\ncan0:/$ ", "Status: Idle\r\nok\r\ncan0:/$ "},
        {"st -l\r\n", "can0:/$ ", "can0:/$ ", "can0:/$ "},       // the prompt alone is shown whole
        {"st -l\r\n", "can0:/$ ", "no line end", ""},
        {"", "", "st -w\nStatus\n> ", "st -w\r\nStatus\r\n> "},   // no line ending learnt yet
    };
    for (const auto &c : cases) {
        CSession session;
        CommandQueue queue(session);
        ReplyFormat format;
        // The "x" stands for the reply's text after the echo. In the last case it is all there is,
        // so no line ending can be learnt.
        format.LearnFrom(QLatin1String(c.lineEndLearnt) + QStringLiteral("x"));
        format.SetLastPrompt(QLatin1String(c.lastPrompt));
        WaitWindows waits(session);
        TerminalSession terminal(queue, session, format, waits);
        terminal.ShowReply(QLatin1String(c.reply));
        EXPECT_EQ(terminal.Text(), QLatin1String(c.shown)) << c.reply;
    }
}

TEST(TerminalSession, KeepsTheLastTenThousandCharactersAndKeepsOutTheProgramsOwnGpsTest)
{
    Terminal t;
    t.Answer(QString(12000, u'x') + QStringLiteral("\r\ncan0:/$ "));
    t.Answer(QStringLiteral("ok\r\ncan0:/$ "));
    // The text is cut before a reply is added, not after. The first answer leaves more than 12000
    // characters; the second cuts them to KeptText and then adds its own 12, so the text may
    // exceed the limit by the latest reply.
    EXPECT_EQ(t.terminal.Text().size(), TerminalSession::KeptText + 12);
    EXPECT_TRUE(t.terminal.Text().endsWith(QStringLiteral("can0:/$ ok\r\ncan0:/$ ")));

    const QString gpsTest = QStringLiteral("GPS receiver self test\r\nTest Summary: OK\r\ncan0:/$ ");
    t.terminal.KeepOutGpsTestSummary();
    const QString before = t.terminal.Text();
    t.Answer(gpsTest);
    // Even a reply that is kept out has the older text cut: the 12 characters over the limit are
    // gone.
    EXPECT_EQ(t.terminal.Text(), before.right(TerminalSession::KeptText));
    t.Answer(gpsTest);
    EXPECT_TRUE(t.terminal.Text().endsWith(gpsTest)) << "kept out once";
}

TEST(TerminalSession, OpensAtTheFirstIdleTickAsksForAPromptWhileEmptyAndEscapeEndsIt)
{
    // Built by hand because the Terminal helper has already entered and opened by the time a test
    // gets it.
    CSession session;
    session.SetMesConnected(true);
    CommandQueue queue(session);
    ReplyFormat format;
    format.SetLastPrompt(QStringLiteral("can0:/$ "));
    WaitWindows waits(session);
    TerminalSession terminal(queue, session, format, waits);
    QSignalSpy mode(&terminal, &TerminalSession::ModeChanged);
    QSignalSpy opened(&terminal, &TerminalSession::Opened);
    QSignalSpy closed(&terminal, &TerminalSession::Closed);

    // Shown beforehand so that the opening can be seen to close it.
    waits.ShowWaitForm();
    terminal.Enter();
    EXPECT_TRUE(terminal.Mode());
    EXPECT_FALSE(terminal.IsOpen());
    ASSERT_EQ(mode.count(), 1);
    EXPECT_TRUE(mode.at(0).at(0).toBool());

    terminal.IdleTick();
    EXPECT_TRUE(terminal.IsOpen());
    EXPECT_FALSE(waits.WaitFormShown());
    EXPECT_EQ(queue.Text(), QStringLiteral("\r\n"));
    queue.TakeLine();
    terminal.IdleTick();
    EXPECT_EQ(queue.Text(), QString()) << "the terminal holds the line break: no second request";
    EXPECT_EQ(opened.count(), 1);

    terminal.ShowReply(QStringLiteral("\r\ncan0:/$ "));
    terminal.KeyPress(TerminalSession::EscapeKey);
    EXPECT_FALSE(terminal.Mode());
    EXPECT_FALSE(terminal.IsOpen());
    // Closing empties the text, so the next opening starts empty and asks for a prompt again.
    EXPECT_EQ(terminal.Text(), QString());
    EXPECT_EQ(closed.count(), 1);
    ASSERT_EQ(mode.count(), 2);
    EXPECT_FALSE(mode.at(1).at(0).toBool());
}
