#include "EngineWithScriptedLink.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <stdexcept>

using State = PollLoop::State;

TEST(PollLoop, WritesOneCommandAtATimeAndDispatchesItsReplyByTheEcho)
{
    EngineWithScriptedLink e;
    e.Engine().Queue().SendCommand("st -l", false, false);
    e.Engine().Queue().SendCommand("ver", false, false);

    e.Poll().tick();
    EXPECT_EQ(e.link.written, QByteArrayList{"st -l\r\n"});
    EXPECT_EQ(e.State(), State::Receiving);
    e.Poll().tick();   // quiet, nothing yet
    EXPECT_EQ(e.State(), State::Receiving);

    e.link.Say("st -l\r\r\nINFO 80: Transmission failed.\r\r\n");
    e.Poll().tick();
    e.link.Say("can0:/$ ");
    e.Poll().tick();
    EXPECT_EQ(e.State(), State::Receiving);   // the tick that found bytes does not judge them
    EXPECT_EQ(e.link.written.size(), 1);
    // The quiet tick hands the reply on, and the next command goes out at once.
    e.Poll().tick();
    EXPECT_TRUE(e.Engine().Session().MesConnected());
    EXPECT_EQ(e.Engine().Format().LineEndKind(), ReplyFormat::CrCrLf);
    EXPECT_EQ(e.handlers.Handlers(), (QStringList{"CheckInfos", "CheckErrors"}));
    EXPECT_EQ(e.handlers.calls[0].text, QStringLiteral("st -l\r\r\nINFO 80: Transmission failed.\r\r\ncan0:/$ "));
    EXPECT_EQ(e.link.written.last(), "ver\r\n");
    EXPECT_EQ(e.State(), State::Receiving);
    e.Answer("ver\r\r\nControl unit CPU software 1.05\r\r\ncan0:/$ ");
    EXPECT_EQ(e.handlers.Handlers().last(), QStringLiteral("HandleControlUnitVersion"));
}

// The network link's commands wait while its terminal program is being started, instead of
// going nowhere and waiting out the time-out.
TEST(PollLoop, WithoutALineTheCommandsWaitForOne)
{
    EngineWithScriptedLink e;
    QSignalSpy ticking(&e.Poll(), &PollLoop::TicksWanted);
    e.Poll().SetLink(nullptr);
    e.Engine().Queue().SendCommand("st -l", false, false);
    e.Poll().tick();
    EXPECT_EQ(e.State(), State::Idle);
    EXPECT_EQ(e.Engine().Queue().Text(), QStringLiteral("st -l\r\n"));
    EXPECT_FALSE(e.Poll().TickingWanted()) << "nothing to time while no line is up";

    e.Poll().SetLink(&e.link, PollLoop::LineStart::Clear);
    EXPECT_TRUE(e.Poll().TickingWanted());
    e.Poll().tick();
    EXPECT_EQ(e.link.written, QByteArrayList{"st -l\r\n"});
    EXPECT_EQ(e.State(), State::Receiving);
    EXPECT_FALSE(ticking.isEmpty());
}

TEST(PollLoop, AReplyIsCompleteOnlyWhenItEndsWithAPrompt)
{
    const struct
    {
        const char *reply;
        bool complete;
        const char *lastPrompt;   // after the reply; "-" unchanged
    } cases[] = {
        {"ver\r\ncan1:/$ ", true, "can1:/$ "},
        {"ver\r\ncan2:/$ ", true, "can2:/$ "},
        {"ro\r\nRouting menu\r\n: ", true, "\r\n: "},
        {"pg -d\r\nProgram? > ", true, "-"},
        {"pg -d\r\n >", true, "-"},
        {"Enter password: ", true, "-"},   // no line ending learnt yet: the prompt alone
        {"ver\r\nControl unit", false, "-"},
        {"x", false, "-"},
        {"qx6490:/$ ", false, "qx6490:/$ "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reply);
        EngineWithScriptedLink e;
        e.Engine().Queue().SendCommand("ver", false, false);
        e.Poll().tick();
        e.link.Say(c.reply);
        e.Poll().tick();
        e.Poll().tick();
        EXPECT_EQ(e.State() == State::Idle, c.complete);   // a complete reply was handed on
        EXPECT_EQ(e.Engine().Session().MesConnected(), c.complete);
        EXPECT_EQ(e.Engine().Format().LastPrompt(), QString::fromLatin1(c.lastPrompt == std::string("-") ? "" : c.lastPrompt));
    }
}

TEST(PollLoop, TheControlUnitShellGetsTheTerminalProgramStartedFirst)
{
    EngineWithScriptedLink e;
    e.Engine().Queue().SendCommand("st -l", false, false);
    e.Poll().tick();
    e.link.Say("qx6490:/$ ");
    e.Poll().tick();
    e.Poll().tick();
    EXPECT_EQ(e.Engine().Queue().Text(), QStringLiteral("\r\nminic -f\r\n"));
    EXPECT_TRUE(e.Engine().Session().PromptSeen);
    e.Poll().tick();
    EXPECT_EQ(e.Engine().Queue().Text(), QStringLiteral("\r\nminic -f\r\n"));   // refused while waiting
}

TEST(PollLoop, SilenceForTheCommandTimeOutIsALostConnectionAndTheLoopGoesOn)
{
    EngineWithScriptedLink e;
    e.Engine().Session().SetMesConnected(true);
    e.Engine().Session().SetProductModel(7);
    e.Engine().Queue().SendCommand("st -w", false, false);
    e.Engine().Queue().SendCommand("ver", false, false);
    e.Poll().tick();
    e.link.Say("s");   // a single character never completes a reply
    e.Poll().tick();
    e.t.clock->AdvanceSecs(4);
    e.Poll().tick();
    EXPECT_EQ(e.State(), State::Receiving);
    EXPECT_TRUE(e.Engine().Session().MesConnected());
    e.t.clock->AdvanceMs(600);
    e.Poll().tick();
    EXPECT_EQ(e.State(), State::Idle);   // what came is handed on; the next command waits for the tick
    EXPECT_EQ(e.link.written.last(), "st -w\r\n");
    EXPECT_FALSE(e.Engine().Session().MesConnected());
    EXPECT_EQ(e.Engine().Session().ProductModel(), 0);
    // The answer may still come: the line is brought in step before the next command.
    e.Poll().tick();
    ASSERT_TRUE(e.AnswerSync());
    EXPECT_EQ(e.link.written.last(), "ver\r\n");
}

// The time-out counts the time since the last byte as it is, not from whole seconds.
TEST(PollLoop, TheTimeOutCountsExactlyFromTheLastByte)
{
    EngineWithScriptedLink e;
    e.Engine().Session().SetMesConnected(true);
    e.Engine().Queue().SendCommand("st -w", false, false);
    e.Poll().tick();
    e.t.clock->AdvanceMs(400);
    e.link.Say("st -w\r\nMES");
    e.t.clock->AdvanceMs(3900);
    e.Poll().tick();
    EXPECT_EQ(e.State(), State::Receiving);
    EXPECT_TRUE(e.Engine().Session().MesConnected());
    e.t.clock->AdvanceMs(101);
    e.Poll().tick();
    EXPECT_FALSE(e.Engine().Session().MesConnected());
}

TEST(PollLoop, AListingEchoHandedOnByTheTimeOutDoesNotKeepTheLoopWaiting)
{
    for (const char *command : {"st -d", "pg -d"}) {
        SCOPED_TRACE(command);
        EngineWithScriptedLink e;
        const QByteArray echo = QByteArray(command) + "\r\n";
        e.Engine().Queue().SendCommand("st -l", false, false);
        e.Poll().tick();
        e.Answer("st -l\r\ncan0:/$ ");
        e.Engine().Queue().SendCommand(QLatin1String(command), false, false);
        e.Engine().Queue().SendCommand("ver", false, false);
        e.Poll().tick();
        e.link.Say(echo);
        e.Poll().tick();
        e.t.clock->AdvanceSecs(5);
        e.Poll().tick();
        EXPECT_EQ(e.State(), State::Idle);
        e.Poll().tick();
        ASSERT_TRUE(e.AnswerSync());
        EXPECT_EQ(e.link.written.last(), "ver\r\n");
        EXPECT_FALSE(e.handlers.Handlers().contains(QStringLiteral("HandleDnidList")));
        EXPECT_FALSE(e.handlers.Handlers().contains(QStringLiteral("HandlePuPrograms")));
    }
}

TEST(PollLoop, AnUploadFollowsTheEchoOfItsCommandInPiecesOfAHundred)
{
    const struct
    {
        int size;
        QList<int> pieces;
        int maximum;   // of the progress, which steps by 100 from there
        QList<int> progress;
    } cases[] = {{250, {100, 100, 50}, 300, {100, 200, 300}},
                 {350, {100, 100, 100, 50}, 500, {100, 200, 300, 400, 500}},
                 {0, {}, 100, {100}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.size);
        EngineWithScriptedLink e;
        QList<int> maximum;
        QList<int> progress;
        int ended = 0;
        QObject::connect(&e.Poll(), &PollLoop::UploadStarted, [&](int m) { maximum.append(m); });
        QObject::connect(&e.Poll(), &PollLoop::UploadProgress, [&](int value) { progress.append(value); });
        QObject::connect(&e.Poll(), &PollLoop::UploadEnded, [&] { ++ended; });
        e.t.root->State().Folders.OutboxDir = e.data.Path();
        e.Engine().Session().SetMesConnected(true);
        QFile file(QDir(e.data.Path()).filePath(QStringLiteral("14122601.out")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(c.size, '\xe9'));
        file.close();

        e.Engine().Queue().SendCommand(QStringLiteral("tr 14122601.out -b %1").arg(c.size), false, false);
        e.Poll().tick();
        EXPECT_EQ(e.link.written, QByteArrayList{"tr 14122601.out -b " + QByteArray::number(c.size) + "\r"});
        e.link.Say("tr 14122601.out -b " + QByteArray::number(c.size) + "\r\n");
        e.Poll().tick();   // pauses half a second before reading the echo
        EXPECT_EQ(e.State(), State::Receiving);
        e.t.clock->AdvanceMs(500);
        e.Poll().tick();
        e.Poll().tick();   // the echo is all that comes before the file
        EXPECT_EQ(e.State(), State::Transfer);
        e.Poll().tick();   // and a tenth before the file
        EXPECT_EQ(e.link.written.size(), 1);
        e.t.clock->AdvanceMs(100);
        e.Poll().tick();
        EXPECT_EQ(e.State(), State::Receiving);
        QList<int> pieces;
        for (qsizetype i = 1; i < e.link.written.size(); ++i)
            pieces.append(int(e.link.written[i].size()));
        EXPECT_EQ(pieces, c.pieces);
        EXPECT_EQ(e.link.AllWritten().mid(e.link.written[0].size()), QByteArray(c.size, '\xe9'));
        EXPECT_EQ(maximum, QList<int>{c.maximum});
        EXPECT_EQ(progress, c.progress);
        EXPECT_EQ(ended, 1);
    }
}

TEST(PollLoop, AFailingHandlerEndsOnlyItsOwnFetchAndTheLoopGoesOn)
{
    EngineWithScriptedLink e;
    e.handlers.StopWatching();
    std::vector<ReplyRoute> routes = e.Engine().Router().Routes();
    for (ReplyRoute &route : routes)
        if (route.step.handler == QStringLiteral("HandleInList"))
            route.step.handle = [](const QString &) { throw std::runtime_error("listing"); };
    e.Engine().Router().SetRoutes(routes);
    e.Engine().Session().SetProcessingEgcs(true);
    e.Engine().Session().SetProcessingMsgs(true);
    e.Engine().Queue().SendCommand("ls IN.*", false, false);
    e.Engine().Queue().SendCommand("ver", false, false);
    e.Poll().tick();
    e.Answer("ls IN.*\r\nIN.001 120\r\ncan0:/$ ");

    EXPECT_FALSE(e.Engine().Session().ProcessingMsgs());
    EXPECT_TRUE(e.Engine().Session().ProcessingEgcs());
    ASSERT_EQ(e.t.root->ErrorQueue().Count(), 1);
    EXPECT_TRUE(e.t.root->ErrorQueue().Dequeue().startsWith(QStringLiteral("(Timer1.Timer) Error '5': ")));
    e.Poll().tick();
    EXPECT_EQ(e.link.written.last(), "ver\r\n");
}

// Output the transceiver sends on its own is collected like a reply, but answers no command:
// of the handlers only the restart's reads it.
TEST(PollLoop, OutputWhileIdleIsCollectedAsAReplyOfItsOwn)
{
    EngineWithScriptedLink e;
    e.Poll().tick();
    e.link.Say("Starting application program.\r\ncan0:/$ ");
    EXPECT_EQ(e.State(), State::Receiving);
    e.TickUntilIdle();
    EXPECT_EQ(e.State(), State::Idle);
    EXPECT_EQ(e.handlers.Handlers(), QStringList{QStringLiteral("ClearStaleOutboxMes")});
    EXPECT_TRUE(e.link.written.isEmpty());
}

TEST(PollLoop, AReplyThatNeverEndsIsHandedOnOnceItIsTooLong)
{
    EngineWithScriptedLink e;
    e.Engine().Queue().SendCommand("st -m", false, false);
    e.Engine().Queue().SendCommand("ver", false, false);
    e.Poll().tick();
    const QByteArray stream(64 * 1024, 'x');
    for (int i = 0; i < 16 && e.State() == State::Receiving; ++i) {
        e.link.Say(stream);
        e.Poll().tick();
    }
    EXPECT_EQ(e.State(), State::Receiving);   // exactly the limit is still a reply
    e.link.Say("x");
    EXPECT_EQ(e.State(), State::Idle);   // handed on as soon as it is too long
    EXPECT_TRUE(QFile(e.data.File("ErrorLog.txt")).exists());
    e.Poll().tick();
    ASSERT_TRUE(e.AnswerSync());
    EXPECT_EQ(e.link.written.last(), "ver\r\n");
}

// The tick rests while the loop is idle with nothing queued, and is wanted again as soon as
// a command waits or a reply is awaited.
TEST(PollLoop, TheTickRestsOnlyWhileThereIsNothingToTime)
{
    EngineWithScriptedLink e;
    QList<bool> wanted;
    QObject::connect(&e.Poll(), &PollLoop::TicksWanted, [&](bool w) { wanted.append(w); });
    e.Poll().tick();
    EXPECT_FALSE(e.Poll().TickingWanted());

    e.Engine().Queue().SendCommand("ver", false, false);
    EXPECT_TRUE(e.Poll().TickingWanted()) << "a queued command";
    e.Poll().tick();
    EXPECT_EQ(e.State(), State::Receiving);
    EXPECT_TRUE(e.Poll().TickingWanted()) << "its reply is awaited, with its time-out";
    e.Answer("ver\r\ncan0:/$ ");
    EXPECT_FALSE(e.Poll().TickingWanted());
    EXPECT_EQ(wanted, (QList<bool>{true, false}));
}

TEST(PollLoop, TerminalModeWantsTheIdleTicks)
{
    EngineWithScriptedLink e;
    e.Poll().tick();
    ASSERT_FALSE(e.Poll().TickingWanted());
    e.Engine().Terminal().Enter();
    EXPECT_TRUE(e.Poll().TickingWanted());
    e.Poll().tick();
    EXPECT_TRUE(e.Engine().Terminal().IsOpen()) << "opened by the idle tick";
    EXPECT_TRUE(e.Poll().TickingWanted());
    e.Engine().Terminal().Close();
    EXPECT_FALSE(e.Poll().TickingWanted());
}

TEST(PollLoop, TheDebugDisplayShowsTheQueueWithPasswordsMaskedAndCountsTheTicks)
{
    EngineWithScriptedLink e;
    QStringList queues;
    QStringList counters;
    QObject::connect(&e.Poll(), &PollLoop::DebugShown, [&](const QString &queue, const QString &counter) {
        queues.append(queue);
        counters.append(counter);
    });
    e.Poll().tick();
    ASSERT_FALSE(e.Poll().TickingWanted());
    EXPECT_TRUE(queues.isEmpty()) << "nothing is shown while the display is off";

    e.Poll().SetDebugMode(true);
    EXPECT_TRUE(e.Poll().TickingWanted()) << "the display is refreshed on every tick";
    e.Engine().Queue().SendCommand("st -l", false, false);
    e.Poll().tick();
    ASSERT_EQ(e.Poll().CommandInFlight(), QStringLiteral("st -l"));
    e.Engine().Queue().AppendLine(QStringLiteral("secret\r\n"), true);
    e.Engine().Queue().SendCommand("ver", false, false);
    for (int tick = 0; tick < 6; ++tick)
        e.Poll().tick();
    EXPECT_EQ(queues.at(1), QStringLiteral("******\r\nver\r\n"));
    EXPECT_EQ(counters, (QStringList{"T1: *", "T1: **", "T1: ***", "T1: ****", "T1: *****", "T1: ", "T1: *"}));

    e.Poll().SetDebugMode(false);
    e.Poll().tick();
    EXPECT_EQ(counters.size(), 7);
}

// The terminal's upload: each key goes out as it is typed, and the answer counts once it
// ends with the prompt, even when the prompt comes in two reads.
namespace
{
// The terminal open and an upload typed in it, its echo in: the keys now go to the
// transceiver one by one. Returns how many replies had reached a handler by then.
qsizetype StartTerminalUpload(EngineWithScriptedLink &e)
{
    TerminalSession &terminal = e.Engine().Terminal();
    e.Engine().Session().SetMesConnected(true);
    e.Engine().Queue().SendCommand(QStringLiteral("st -l"), false, false);
    e.Poll().tick();
    e.Answer("st -l\r\ncan0:/$ ");
    const qsizetype handled = e.handlers.calls.size();
    terminal.Enter();
    e.Poll().tick();
    e.Poll().tick();
    e.Answer("\r\ncan0:/$ ");
    EXPECT_EQ(terminal.Text(), QStringLiteral("\r\ncan0:/$ "));

    for (const QChar key : QStringLiteral("tr A.TXT -b 2"))
        terminal.KeyPress(key);
    terminal.KeyPress(TerminalSession::EnterKey);
    e.Poll().tick();
    EXPECT_EQ(e.link.written.last(), "tr A.TXT -b 2\r");
    e.link.Say("tr A.TXT -b 2\r\n");
    e.Poll().tick();
    e.t.clock->AdvanceMs(500);
    e.Poll().tick();
    e.Poll().tick();
    return handled;
}
}

TEST(PollLoop, TheTerminalsUploadRelaysKeysUntilThePromptIsBack)
{
    EngineWithScriptedLink e;
    TerminalSession &terminal = e.Engine().Terminal();
    const qsizetype handled = StartTerminalUpload(e);
    ASSERT_EQ(e.State(), State::Transfer);
    const qsizetype writes = e.link.written.size();

    terminal.KeyPress(u'o');
    terminal.KeyPress(u'k');
    EXPECT_EQ(e.link.written.mid(writes), (QByteArrayList{"o", "k"}));
    e.link.Say("\r\ncan");
    e.Poll().tick();
    EXPECT_EQ(e.State(), State::Transfer);
    e.link.Say("0:/$ ");
    EXPECT_EQ(e.State(), State::Idle);
    EXPECT_TRUE(terminal.Text().endsWith(QStringLiteral("tr A.TXT -b 2\r\nokcan0:/$ ")));
    EXPECT_EQ(e.handlers.calls.size(), handled) << "no reply reached a handler";
}

TEST(PollLoop, WhatTheTerminalRelaysIsHeldNoLongerThanAnyOtherReply)
{
    EngineWithScriptedLink e;
    StartTerminalUpload(e);
    ASSERT_EQ(e.State(), State::Transfer);
    const QByteArray stream(64 * 1024, 'x');
    for (int i = 0; i < 16 && e.State() == State::Transfer; ++i) {
        e.link.Say(stream);
        e.Poll().tick();
    }
    EXPECT_EQ(e.State(), State::Transfer);   // exactly the limit is still a reply
    e.link.Say("x");
    e.Poll().tick();
    EXPECT_NE(e.State(), State::Transfer) << "handed on as soon as it is too long";
    EXPECT_TRUE(QFile(e.data.File("ErrorLog.txt")).exists());
    EXPECT_LE(e.Engine().Terminal().Text().size(), TerminalSession::KeptText + (1 << 20) + 1);
}

// A file typed out whose length is known is over once that much text and a prompt after it are
// in: the next command goes out with the bytes that brought the prompt, without a quiet period.
// Short of its length, or of unknown length, it may hold a prompt and a pause of the
// transceiver behind it: once the transceiver is quiet after a prompt the loop writes its own
// command, and the file is what came before that command's echo, which the transceiver gives
// once it has typed all it had.
TEST(PollLoop, ATypedFileEndsAtItsLengthOrWhereTheTransceiverEchoesTheNextLine)
{
    const struct
    {
        const char *name;
        qint64 length;
        bool pause;
    } cases[] = {{"known length", 18, false}, {"known length, a pause", 18, true}, {"unknown length, a pause", ReplyRoute::UnknownLength, true}};
    const QByteArray text = "ty F\r\nF, 18 bytes\r\n\r\n01234can0:/$ ";
    const QByteArray rest = "56789can0:/$ ";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EngineWithScriptedLink e;
        e.Engine().Queue().SendCommand("st -l", false, false);
        e.Poll().tick();
        e.Answer("st -l\r\ncan0:/$ ");   // the line ending learnt
        QStringList handed;
        const qint64 length = c.length;
        e.Engine().Router().SetRoutes({{ReplyRoute::Rule::Prefix, QStringLiteral("ty "),
                                        {QStringLiteral("Typed"), [&](const QString &text) { handed.append(text); }},
                                        {},
                                        [length](const QString &) { return length; }}});
        e.Engine().Queue().SendCommand("ty F", false, false);
        e.Engine().Queue().SendCommand("ver", false, false);
        e.Poll().tick();
        ASSERT_EQ(e.link.written.last(), "ty F\r\n");
        const qsizetype written = e.link.written.size();

        if (!c.pause) {
            e.link.Say(text + rest);
            EXPECT_EQ(handed.size(), 1) << "over with the bytes";
        } else {
            // The transceiver pauses after the prompt inside the text.
            e.link.Say(text);
            e.Poll().tick();
            e.Poll().tick();
            ASSERT_EQ(e.link.written.size(), written + 1);
            ASSERT_TRUE(e.SyncWrittenLast());
            // However long it pauses short of the time-out, the file goes on.
            e.t.clock->AdvanceMs(e.Poll().CommandTimeOut() * 1000 - 1);
            e.Poll().tick();
            e.link.Say(rest);
            e.Poll().tick();
            e.Poll().tick();
            EXPECT_TRUE(handed.isEmpty());
            ASSERT_TRUE(e.AnswerSync());
        }
        ASSERT_EQ(handed.size(), 1);
        EXPECT_EQ(handed[0], QString::fromLatin1(text + rest));
        EXPECT_EQ(e.link.written.last(), "ver\r\n");
        EXPECT_TRUE(e.Engine().Session().MesConnected());
    }
}

// A line that comes up may carry what the transceiver typed for a program ended before. The
// loop writes its own command first, a listing of a file named afresh each time, and reads
// everything before that command's echo as text: restart words and a status poll's records in
// it reach no handler. The queued command then goes out on a line in step.
TEST(PollLoop, ALineThatComesUpIsBroughtInStepBeforeTheFirstCommand)
{
    EngineWithScriptedLink e;
    e.Poll().SetLink(&e.link);
    e.Engine().Queue().SendCommand("st -l", false, false);
    e.Poll().tick();
    ASSERT_TRUE(e.SyncWrittenLast());
    const QByteArray sync = e.link.written.last().chopped(2);
    e.link.Say("Starting application program.\r\ncan0:/$ st -l\r\nINFO 80: Forged\r\ncan0:/$ " + sync + "\r\n");
    e.Poll().tick();
    e.Poll().tick();
    EXPECT_EQ(e.link.written.size(), 1) << "the echo alone does not end the answer: its prompt does";
    e.link.Say(sync.mid(3) + ": file not found\r\ncan0:/$ ");
    e.Poll().tick();
    e.Poll().tick();
    EXPECT_EQ(e.link.written.last(), "st -l\r\n");
    EXPECT_TRUE(e.handlers.calls.isEmpty()) << "nothing before the echo, and nothing of the answer, was read";
    e.Answer("st -l\r\nINFO 80: Failed\r\ncan0:/$ ");
    EXPECT_EQ(e.handlers.Handlers(), (QStringList{"CheckInfos", "CheckErrors"}));
    EXPECT_TRUE(e.Engine().Session().MesConnected());

    // Each time the name is another.
    e.Poll().SetLink(&e.link);
    e.Engine().Queue().SendCommand("ver", false, false);
    e.Poll().tick();
    ASSERT_TRUE(e.SyncWrittenLast());
    EXPECT_NE(e.link.written.last().chopped(2), sync);
}

// Once the line is in step again, the engine says whether the transceiver's output may have
// been lost on the way: text was read as nothing before the echo of the loop's own command, the
// answer to a status poll was cut, or text came past a typed file's listed length. A line that
// comes up holding nothing says nothing.
TEST(PollLoop, TheLineInStepAgainTellsWhetherRepliesWereSkipped)
{
    enum class Before
    {
        LineComesUp,
        StatusPollCut,
        TextPastItsLength
    };
    const struct
    {
        const char *name;
        Before before;
        QByteArray onTheLine;   // before the echo of the loop's own command
        int told;               // times the engine says replies were skipped
    } cases[] = {{"nothing on the line", Before::LineComesUp, "", 0},
                 {"text left on the line", Before::LineComesUp, "st -l\r\nINFO 82: Message queued\r\ncan0:/$ MV EXAMP", 1},
                 {"a status poll's answer cut", Before::StatusPollCut, "", 1},
                 {"text past a typed file's length", Before::TextPastItsLength, "", 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EngineWithScriptedLink e;
        QSignalSpy skipped(&e.Engine(), &CommandEngine::RepliesSkipped);
        e.Engine().Session().SetMesConnected(true);
        switch (c.before) {
        case Before::LineComesUp:
            e.Poll().SetLink(&e.link);
            break;
        case Before::StatusPollCut:
            e.Engine().Queue().SendCommand("st -l", false, false);
            e.Poll().tick();
            e.link.Say("st -l\r\nINFO 82: Mess");
            e.t.clock->AdvanceSecs(e.Poll().CommandTimeOut() + 1);
            e.Poll().tick();
            break;
        case Before::TextPastItsLength:
            e.Engine().Queue().SendCommand("st -l", false, false);
            e.Poll().tick();
            e.Answer("st -l\r\ncan0:/$ ");   // the line ending learnt
            e.Engine().Router().SetRoutes({{ReplyRoute::Rule::Prefix, QStringLiteral("ty "),
                                            {QStringLiteral("Typed"), [](const QString &) {}},
                                            {},
                                            [](const QString &) { return qint64(5); }}});
            e.Engine().Queue().SendCommand("ty F", false, false);
            e.Poll().tick();
            e.link.Say("ty F\r\nF, 5 bytes\r\n\r\n01234can0:/$ 56789\r\n");
            e.Poll().tick();
            break;
        }
        EXPECT_EQ(skipped.count(), 0) << "not before the line is in step";
        e.Engine().Queue().SendCommand("ver", false, false);
        e.Poll().tick();
        ASSERT_TRUE(e.SyncWrittenLast());
        e.link.Say(c.onTheLine);
        ASSERT_TRUE(e.AnswerSync());
        EXPECT_EQ(e.link.written.last(), "ver\r\n");
        EXPECT_EQ(skipped.count(), c.told);
    }
}
