#include "EngineWithScriptedLink.h"

#include "engine/ReplyFormat.h"
#include "engine/ReplyRouter.h"
#include "desktop/ITextPrinter.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <gtest/gtest.h>
#include <stdexcept>

namespace
{
const QString Prompt = QStringLiteral("\r\ncan0:/$ ");

// The first line of a reply: the echo of the command it answers.
QString EchoOf(const QString &reply)
{
    return reply.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0);
}

// The program's routes on an engine that has learnt the CR LF line ending, watched.
struct Routes : testing::Test
{
    void SetUp() override
    {
        e.Engine().Queue().SendCommand("st -l", false, false);
        e.Poll().tick();
        e.Answer("st -l\r\ncan0:/$ ");
        e.handlers.calls.clear();
    }

    // The reply routed as the answer to the command it echoes.
    QStringList Run(const QString &reply)
    {
        e.handlers.calls.clear();
        e.Engine().Router().Route(reply, EchoOf(reply));
        return e.handlers.Handlers();
    }

    EngineWithScriptedLink e;
};
}

TEST_F(Routes, EachReplyReachesTheHandlerOfItsEcho)
{
    const struct
    {
        const char *reply;
        QStringList handlers;
    } cases[] = {
        {"ver", {"HandleControlUnitVersion"}},
        {"st -w", {"ParseTransceiverStatus"}},
        {"st -m", {"HandleLinkTestResult"}},
        {"st -s", {"HandleSignalStrength"}},
        {"st -i", {"HandleIdentity"}},
        {"st -v", {"ParseSoftwareVersion"}},
        {"ru -g", {"HandleGpsStatus"}},
        {"ti -u", {"HandleTransceiverTime"}},
        {"ti u", {"InsertUtcTime"}},
        {"se -p", {"HandlePosition"}},
        {"se -p 55 40", {"HidePleaseWait"}},
        {"set -z", {"HandlePrinterSetting"}},
        {"ro", {"HandleRoutingConfiguration"}},
        // The routing lines answer nothing that is read.
        {"ro 10  7", {}},
        {"ls IN.*", {"HandleInList", "CheckUploadedFileSize"}},
        {"ls 26121401.out", {"CheckUploadedFileSize"}},
        {"st -r", {"HandleInLog"}},
        {"ty IN.3 -b -k", {"Transfer_IN_To_PC"}},
        {"DELETE IN.003", {"HandleInFileDeleted"}},
        {"type IN.3", {"Print_Fetched_File"}},
        {"st -n", {"UpdateLESList"}},
        {"se -g", {"ParseDistressGenerator"}},
        // The answer to the setting line is no report: only a refusal in it is shown.
        {"se -g 044,E,N,55,40,12,E,012,35,50,14,05,270,12", {"HandleDistressSetUpReply"}},
        {"st -a", {"HandleLatestDistress"}},
        {"status -n", {"HandleLesServices"}},
        {"se -m ", {"ExtractNatureOfDistress"}},
        {"se -m ALL_OCEANS", {"ExtractOption112Les"}},
        // The setting lines and the generator's questions answer nothing that is read.
        {"se -m 044,000,000,000", {}},
        {"se -m ?", {}},
        {"se -q", {"HandleDistressQuery"}},
        {"se -q 1", {"HandleDistressQuery"}},
        {"se -q 0", {"HandleDistressQuery"}},
        {"st -l", {"CheckInfos", "CheckErrors"}},
        {"st -l\r\nStarting application program.", {"CheckInfos", "CheckErrors", "ClearStaleOutboxMes"}},
        {"se -p\r\nSTARTING APPLICATION PROGRAM.", {"HandlePosition", "ClearStaleOutboxMes"}},
        // A message, an EGC or a report typed out holds the sender's words, not the transceiver's.
        {"ty IN.3 -b -k\r\nStarting application program.", {"Transfer_IN_To_PC"}},
        {"ty EGC.3 -b -k\r\nNAVAREA I\r\nstarting application program.\r\nEND", {"Transfer"}},
        {"type REPORT.001\r\nStarting application program.", {"Print_Fetched_File"}},
        {"st -x", {}},
        {"tx 1.out", {"HandleTransmitReply"}},
        {"tx 1.out\r\nERROR 121: Message too long", {"HandleTransmitReply"}},
        // A restart runs after the row of the reply's own command.
        {"tx 1.out\r\nStarting application program.", {"HandleTransmitReply", "ClearStaleOutboxMes"}},
        {"se -g\r\nStarting application program.", {"ParseDistressGenerator", "ClearStaleOutboxMes"}},
        {"se -m \r\nStarting application program.", {"ExtractNatureOfDistress", "ClearStaleOutboxMes"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Run(QLatin1String(c.reply) + Prompt), c.handlers) << c.reply;
}

TEST_F(Routes, TheStatusParserGetsTheReplyWithoutItsPrompt)
{
    e.handlers.StopWatching();
    e.Engine().Session().SetMesConnected(true);
    QStringList parsed;
    QObject::connect(&e.Engine().Replies(), &StatusReplies::TransceiverStatusChanged,
                     [&](const QString &text, const QString &) { parsed.append(text); });
    Run("st -w\r\nMES status: Idle" + Prompt);
    ASSERT_EQ(parsed.size(), 1);
    EXPECT_TRUE(parsed[0].contains(QStringLiteral("MES status: Idle")));
    EXPECT_FALSE(parsed[0].contains(QStringLiteral("can0:/$")));
    Run("st -w\r\n");   // shorter than the prompt, at a time-out
    EXPECT_EQ(parsed.size(), 2);
}

TEST_F(Routes, TheAnswerToAPositionSetHidesPleaseWait)
{
    e.handlers.StopWatching();
    WaitWindows &waits = e.Engine().Waits();
    waits.ShowPleaseWait(QStringLiteral("Saving"));
    Run("se -p 55 40 12 N" + Prompt);
    EXPECT_FALSE(waits.PleaseWaitVisible());
}

TEST_F(Routes, TheMessageFetchRunsFromItsListingToItsLastDelete)
{
    e.handlers.StopWatching();
    CSession &session = e.Engine().Session();
    Run("ls IN.*\r\n" + Prompt.mid(2));
    EXPECT_TRUE(session.ProcessingMsgs());

    while (!e.Engine().Queue().Text().isEmpty())
        e.Engine().Queue().TakeLine();
    e.Engine().Queue().SendCommand("delete IN.002", true, false);
    Run("delete IN.001" + Prompt);
    EXPECT_TRUE(session.ProcessingMsgs());
    e.Engine().Queue().TakeLine();
    Run("DELETE IN.002" + Prompt);
    EXPECT_FALSE(session.ProcessingMsgs());

    // The watchdog ends a fetch that stalls.
    Run("ls IN.*\r\n" + Prompt.mid(2));
    ASSERT_TRUE(session.ProcessingMsgs());
    e.t.clock->AdvanceSecs(59);
    e.t.root->Messages().EventTick();
    EXPECT_TRUE(session.ProcessingMsgs());
    e.t.clock->AdvanceSecs(1);
    e.t.root->Messages().EventTick();
    EXPECT_FALSE(session.ProcessingMsgs());
}

// What arrives while nothing was asked, or does not start with the echo of what was asked,
// could come from anything on the line: nothing of it is acted on but the transceiver's restart,
// which the poll loop lets through only from a line in step.
TEST_F(Routes, AReplyIsRoutedOnlyWhenItAnswersTheCommandInFlight)
{
    const struct
    {
        const char *reply;
        const char *command;
        QStringList handlers;
    } cases[] = {
        {"ty IN.001 -b -k\r\nIN.001, 5 bytes\r\n\r\nhello", "", {}},
        {"ty IN.001 -b -k\r\nIN.001, 5 bytes\r\n\r\nhello", "st -v", {}},
        {"ty IN.001 -b -k\r\nIN.001, 5 bytes\r\n\r\nhello", "ty IN.001 -b -k", {"Transfer_IN_To_PC"}},
        {"ty IN.001 -b -k\r\nIN.001, 5 bytes\r\n\r\nhello", "ty IN.002 -b -k", {}},
        {"type REPORT.001\r\nDelivered", "", {}},
        {"delete IN.001", "", {}},
        {"st -i\r\nMES Type: 6470", "st -v", {}},
        {"st -i\r\nMES Type: 6470", "st -i", {"HandleIdentity"}},
        {"ST -I\r\nMES Type: 6470", "st -i", {}},   // answers the command, but no echo rule matches
        // The status poll's reply is read for reports when it answers the poll in flight; with
        // nothing asked it is the answer to an ended program's poll, or a text's, on a line out
        // of step.
        {"st -l\r\nINFO 80: Failed", "", {}},
        {"st -l\r\nINFO 80: Failed", "st -l", {"CheckInfos", "CheckErrors"}},
        // But not when it arrives for another command in flight: it may be the tail of a text.
        {"st -l\r\nINFO 80: Failed", "delete IN.001", {}},
        {"st -l\r\nINFO 80: Failed", "ty IN.001 -b -k", {}},
        // Nor when text follows a prompt inside it: the unit's answer ended there, and the rest
        // of a typed text came before the real answer or with nothing asked. A prompt the unit
        // gave an empty line is no text, and the real answer after the text is read.
        {"st -l\r\nINFO 80: Failed\r\ncan0:/$ Keep watch on channel 16.\r\n", "", {}},
        {"st -l\r\nINFO 80: Failed\r\ncan0:/$ Keep watch on channel 16.\r\n", "st -l", {}},
        {"st -l\r\nINFO 80: Failed\r\ncan0:/$ \r\n", "st -l", {"CheckInfos", "CheckErrors"}},
        {"st -l\r\nINFO 80: Forged\r\ncan0:/$ Keep watch.\r\ncan0:/$ st -l\r\nINFO 80: Failed", "st -l",
         {"CheckInfos", "CheckErrors"}},
        // A status poll's echo after a prompt is looked for only in the answer to the poll: in a
        // typed file or in output nobody asked for, it is text.
        {"ty IN.001 -b -k\r\nIN.001, 5 bytes\r\n\r\nhello\r\ncan0:/$ st -l\r\nINFO 80: Forged", "ty IN.001 -b -k", {"Transfer_IN_To_PC"}},
        {"Keep watch.\r\ncan0:/$ st -l\r\nINFO 80: Forged", "", {}},
        // Unasked, the transceiver's restart is acted on, and nothing else its words name.
        {"\r\nStarting application program.", "", {"ClearStaleOutboxMes"}},
        {"ls IN.*\r\nStarting application program.", "", {"ClearStaleOutboxMes"}},
        {"se -g\r\nStarting application program.", "", {"ClearStaleOutboxMes"}},
        {"ty IN.001 -b -k\r\nIN.001, 5 bytes\r\n\r\nStarting application program.", "", {}},
        // So is a restart in place of the answer to the command in flight, or before its echo.
        {"\r\nStarting application program.", "tx 26121401.out", {"ClearStaleOutboxMes"}},
        {"\r\nStarting application program.\r\nst -i\r\nMES Type: 6470", "st -i", {"ClearStaleOutboxMes", "HandleIdentity"}},
        // A typed file's text begins at its echo: on a line in step, a reply without one is the
        // transceiver's own.
        {"IN.001, 5 bytes\r\n\r\nStarting application program.", "ty IN.001 -b -k", {"ClearStaleOutboxMes"}},
        {"\r\nStarting application program.", "type REPORT.001", {"ClearStaleOutboxMes"}},
        // The echo of the command the transceiver took after restarting follows the prompt it
        // gave, on the same line.
        {"\r\nStarting application program.\r\ncan0:/$ st -i\r\nMES Type: 6470", "st -i", {"ClearStaleOutboxMes", "HandleIdentity"}},
        {"\r\nStarting application program.\r\n> st -i\r\nMES Type: 6470", "st -i", {"ClearStaleOutboxMes", "HandleIdentity"}},
    };
    for (const auto &c : cases) {
        e.handlers.calls.clear();
        e.Engine().Router().Route(QLatin1String(c.reply) + Prompt, QLatin1String(c.command));
        EXPECT_EQ(e.handlers.Handlers(), c.handlers) << c.reply << " / " << c.command;
        EXPECT_FALSE(e.handlers.LastTextOf(QStringLiteral("CheckInfos")).contains(QStringLiteral("Forged"))) << c.reply;
    }
}

namespace
{
struct CountingPrinter final : ITextPrinter
{
    std::optional<RuntimeError> PrintText(const QString &) override
    {
        ++printed;
        return {};
    }
    int printed = 0;
};
}

// Noise on the line before the echo does not lose the reply: it is read from the echo on.
TEST_F(Routes, NoiseBeforeTheEchoIsLeftOut)
{
    const struct
    {
        const char *reply;
        const char *command;
        const char *handed;   // to HandleInLog; null when it is not called
    } cases[] = {
        {"\x15~#\r\nst -r\r\nLES", "st -r", "st -r\r\nLES"},
        {"\x7f\x7f\nst -r\r\nLES", "st -r", "st -r\r\nLES"},
        {"xx st -r\r\nLES", "st -r", nullptr},   // the echo must start a line
        {"junk\r\nst -v\r\nst -r\r\nLES", "st -r", "st -r\r\nLES"},
    };
    for (const auto &c : cases) {
        e.handlers.calls.clear();
        e.Engine().Router().Route(QLatin1String(c.reply), QLatin1String(c.command));
        if (c.handed)
            EXPECT_EQ(e.handlers.LastTextOf("HandleInLog"), QLatin1String(c.handed)) << c.reply;
        else
            EXPECT_TRUE(e.handlers.calls.isEmpty()) << c.reply;
    }
}

// A command of the fetch whose reply does not answer it ends the fetch at once: the next
// listing starts again, instead of the watchdog's minute.
TEST(UnansweredFetchCommand, EndsTheFetchAtOnce)
{
    EngineWithScriptedLink e;
    e.handlers.StopWatching();
    e.Engine().Queue().SendCommand("st -l", false, false);
    e.Poll().tick();
    e.Answer("st -l\r\ncan0:/$ ");
    e.Engine().Session().SetProcessingMsgs(true);
    e.Engine().Queue().SendCommand("st -r", false, false);
    e.Poll().tick();
    e.Answer("\x15\x15garbage\r\ncan0:/$ ");
    EXPECT_TRUE(e.Engine().Session().MesConnected());
    EXPECT_EQ(e.State(), PollLoop::State::Idle);
    EXPECT_FALSE(e.Engine().Session().ProcessingMsgs());
}

// The whole loop: output of a peer while the program waits for nothing reads, writes,
// stores, prints and deletes nothing.
TEST(UnaskedOutput, IsNotActedOn)
{
    EngineWithScriptedLink e;
    e.handlers.StopWatching();
    CountingPrinter printer;
    e.t.root->Messages().Printer().SetPrinter(&printer);
    const QString inbox = e.data.File(QStringLiteral("Inbox"));
    QDir().mkpath(inbox);
    e.t.root->State().Folders.InboxDir = inbox;
    e.t.root->State().Folders.OutboxDir = e.data.Path();
    QFile secret(e.data.File(QStringLiteral("secret.txt")));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("do not send");
    secret.close();
    e.Engine().Session().SetMesConnected(true);
    e.Engine().Queue().SendCommand("st -l", false, false);
    e.Poll().tick();
    e.Answer("st -l\r\ncan0:/$ ");
    e.link.written.clear();

    for (const QByteArray &output : {QByteArray("tr ../secret.txt 11\r\n"), QByteArray("tr secret.txt 11\r\n"),
                                     QByteArray("ls IN.*\r\nIN.001   5 bytes  26-12-13 09:41\r\ncan0:/$ "),
                                     QByteArray("ty IN.001 -b -k\r\nIN.001, 5 bytes\r\n\r\nhellocan0:/$ "),
                                     QByteArray("type X\r\nprint mecan0:/$ ")}) {
        SCOPED_TRACE(output.constData());
        e.link.Say(output);
        e.TickUntilIdle();
        e.t.clock->AdvanceSecs(10);   // a half reply ends by the time-out
        e.TickUntilIdle();
    }
    EXPECT_TRUE(e.link.written.isEmpty());
    EXPECT_TRUE(e.Engine().Queue().Text().isEmpty());
    EXPECT_FALSE(e.Engine().Session().ProcessingMsgs());
    EXPECT_TRUE(QDir(inbox).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(printer.printed, 0);
    e.t.root->Messages().Printer().SetPrinter(nullptr);
}

// The upload streams the file its own command named, from the sent-items folder only.
TEST(Upload, StreamsOnlyABareFileOfTheSentItemsFolder)
{
    const struct
    {
        const char *name;
        QByteArray streamed;
    } cases[] = {{"14122601.out", "message"}, {"../secret.txt", ""}, {"sub/14122601.out", ""}, {"..", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EngineWithScriptedLink e;
        const QString outbox = e.data.File(QStringLiteral("sent"));
        QDir().mkpath(outbox + QStringLiteral("/sub"));
        e.t.root->State().Folders.OutboxDir = outbox;
        for (const auto &[path, bytes] : {std::pair{outbox + "/14122601.out", QByteArray("message")},
                                          std::pair{outbox + "/sub/14122601.out", QByteArray("message")},
                                          std::pair{e.data.File("secret.txt"), QByteArray("secret")}}) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        e.Engine().Session().SetMesConnected(true);
        const QByteArray command = "tr " + QByteArray(c.name) + " 7";
        e.Engine().Queue().SendCommand(QLatin1String(command), false, false);
        e.Poll().tick();
        e.link.Say(command + "\r\n");
        for (int i = 0; i < 20; ++i) {
            e.t.clock->AdvanceMs(100);
            e.Poll().tick();
        }
        EXPECT_EQ(e.link.AllWritten().mid(command.size() + 1), c.streamed);
    }
}

namespace
{
// A router with a table of the test's own, on the CR LF line ending.
struct OwnTable : testing::Test
{
    void SetUp() override { format.LearnFrom(QStringLiteral("st -l\r\n")); }

    ReplyStep Note(const char *name)
    {
        return {QLatin1String(name), [this, name](const QString &) { calls.append(QLatin1String(name)); }};
    }

    ReplyFormat format;
    QList<int> failures;
    ReplyRouter router{format, [this](int number) { failures.append(number); }};
    QStringList calls;
};
}

TEST_F(OwnTable, EveryMatchingRouteRunsInTableOrder)
{
    using R = ReplyRoute::Rule;
    router.SetRoutes({{R::Echo, "se", Note("echo se")},
                      {R::Echo, "se -x", Note("echo se -x")},
                      {R::Prefix, "se -p ", Note("prefix se -p")},
                      {R::PrefixAnyCase, "delete IN.", Note("any case delete")},
                      {R::Contains, "Starting application program.", Note("restart")}});
    const struct
    {
        const char *reply;
        QStringList calls;
    } cases[] = {
        {"se\r\n", {"echo se"}},
        {"se -x\r\n", {"echo se -x"}},
        {"se -p 55 40\r\n", {"prefix se -p"}},
        {"se -p\r\n", {}},
        {"DELETE in.001\r\n", {"any case delete"}},
        {"se\r\nstarting APPLICATION program.\r\n", {"echo se", "restart"}},
    };
    for (const auto &c : cases) {
        calls.clear();
        const QString reply = QLatin1String(c.reply);
        router.Route(reply, reply.section(QLatin1Char('\r'), 0, 0));
        EXPECT_EQ(calls, c.calls) << c.reply;
    }
}

TEST_F(OwnTable, AnUnansweredCommandEndsTheWorkOfItsOwnRoutesOnly)
{
    using R = ReplyRoute::Rule;
    QStringList ended;
    router.SetRoutes({{R::Echo, "st -r", Note("log"), [&] { ended.append("log"); }},
                      {R::Prefix, "ty IN.", Note("type"), [&] { ended.append("type"); }},
                      {R::Echo, "ls EGC.*", Note("egc"), [&] { ended.append("egc"); }},
                      {R::Contains, "Starting", Note("restart"), [&] { ended.append("restart"); }}});
    router.Route("Starting\r\n", "st -r");
    router.Route("noise\r\n", "ty IN.004 -b -k");
    router.Route("noise\r\n", "st -v");
    router.Route("noise\r\n", "");
    EXPECT_EQ(ended, (QStringList{"log", "type"}));
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(failures.isEmpty()) << "nothing failed: the reply just did not come";
}

TEST_F(OwnTable, AFailingStepEndsTheWorkOfItsOwnRoutesOnlyAndIsReported)
{
    using R = ReplyRoute::Rule;
    QStringList ended;
    router.SetRoutes({{R::Echo, "ls IN.*", {"list", [](const QString &) { throw std::runtime_error("listing"); }},
                       [&] { ended.append("messages"); }},
                      {R::Echo, "ls IN.*", Note("after the failure")},
                      {R::Echo, "ls EGC.*", Note("egc"), [&] { ended.append("egcs"); }}});
    router.Route("ls IN.*\r\nIN.001\r\n", "ls IN.*");
    EXPECT_EQ(ended, QStringList{"messages"});
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(failures, QList<int>{5});
}
