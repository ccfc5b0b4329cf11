/*
 * Hands replies of a transceiver, as text, to the dispatcher of an engine on a scripted link, and
 * checks which handlers they reach, in which order and with which text. The fixture teaches the
 * engine its line ending through one polled command; after that the tests call the dispatcher
 * directly, past the link and the poll loop. What a reply changes beyond the handlers is read from
 * the session, the request flags, the error queue and the prompt, and tests set these or queue
 * commands beforehand to steer the outcome.
 */
#include "EngineWithScriptedLink.h"

#include <gtest/gtest.h>

namespace
{
// A dispatch on an engine that has learnt the CR LF line ending.
struct Dispatch : testing::Test
{
    void SetUp() override
    {
        // The order counts: the command is queued, the tick takes it up, and only then does the
        // answer with its CR LF arrive.
        e.Engine().Queue().SendCommand("st -l", false, false);
        e.Poll().tick();
        e.Answer("st -l\r\ncan0:/$ ");
        e.handlers.calls.clear();
    }

    // Empties the record first, so the result holds just the handlers of this reply. Session,
    // queue and request flags carry over from one Run to the next, which the tests with several
    // steps build on.
    QStringList Run(const QString &reply)
    {
        e.handlers.calls.clear();
        e.Engine().Dispatch().Dispatch(reply);
        return e.handlers.Handlers();
    }

    CSession &Session() { return e.Engine().Session(); }

    EngineWithScriptedLink e;
};

// Begins with the line end, so "ver" + Prompt gives the echo a line of its own. A reply that
// already ends in CR LF takes Prompt.mid(2) instead, or an empty line would come between.
const QString Prompt = QStringLiteral("\r\ncan0:/$ ");
}

TEST_F(Dispatch, EachReplyReachesTheHandlerOfItsEcho)
{
    const struct
    {
        const char *reply;
        // In the order of the calls; an empty list means that the reply must reach no handler.
        QStringList handlers;
    } cases[] = {
        {"ver", {"HandleControlUnitVersion"}},
        {"fx 1", {"HandleFixedPositions"}},
        {"print brevprnt.txt -d", {"CloseWaitWindow"}},
        {"st -w", {"ParseTransceiverStatus"}},
        {"st -m", {"HandleLinkTestResult"}},
        {"st -s", {"HandleSignalStrength"}},
        {"st -i", {"HandleIdentity"}},
        {"st -g", {"HandleEnidList"}},
        {"status -n", {"HandleLesServices"}},
        {"st -v", {"ParseSoftwareVersion"}},
        {"ru -g", {"ShowGpsStatusUpdating", "HandleGpsStatus"}},
        {"ti -u", {"HandleTransceiverTime"}},
        {"ti u", {"InsertUtcTime"}},
        {"se -g", {"ParseDistressGenerator"}},
        {"se -p", {"HandlePosition"}},
        {"se -q", {"HandleDistressQuery"}},
        {"se -e", {"ParseEgcSettingReply"}},
        {"se", {"HandleEgcOptions"}},
        {"se -x", {"HandleEgcExtended"}},
        {"se -sn", {"HandleSpareNavareas"}},
        {"set -z", {"HandlePrinterSetting"}},
        {"ro", {"HandleRoutingReply"}},
        {"st -e", {"HandleEGCLog"}},
        {"ty EGC.3 -b -k", {"TransferEgc"}},
        {"st -r", {"HandleInLog"}},
        {"ty IN.3 -b -k", {"Transfer_IN_To_PC"}},
        {"type IN.3", {"Print_Fetched_File"}},
        {"pg -d 2", {"HandlePuProgramStatus"}},
        {"rs", {"HandleMessageReporting"}},
        {"st -n", {"UpdateLESList"}},
        {"se -m 3", {}},
        {"se -m ", {"ExtractNatureOfDistress"}},
        {"se -m ALL_OCEANS", {"ExtractOption112Les"}},
        {"tx 1.out", {}},
        {"st -l", {}},
        {"st -x", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Run(QLatin1String(c.reply) + Prompt), c.handlers) << c.reply;
}

TEST_F(Dispatch, TheStatusParserGetsTheReplyWithoutItsPrompt)
{
    Run("st -w\r\nMES status: Idle" + Prompt);
    // Just the 8 characters of "can0:/$ " are cut; the CR LF before them stays.
    EXPECT_EQ(e.handlers.LastTextOf("ParseTransceiverStatus"), QStringLiteral("st -w\r\nMES status: Idle\r\n"));
    // With 7 characters against the prompt's 8, nothing is left of this reply.
    Run("st -w\r\n");   // shorter than the prompt, at a time-out
    EXPECT_EQ(e.handlers.LastTextOf("ParseTransceiverStatus"), QString());
}

TEST_F(Dispatch, RequestedRepliesReachTheirViewsOnlyWhenAskedFor)
{
    ReplyRequests &requests = e.Engine().Requests();
    EXPECT_EQ(Run("st -a" + Prompt), QStringList{});
    // This request holds for one reply: the dispatch that serves it also clears it.
    requests.LatestDistressRequested = true;
    EXPECT_EQ(Run("st -a" + Prompt), QStringList{"HandleLatestDistress"});
    EXPECT_FALSE(requests.LatestDistressRequested);

    requests.GpsStatusRequested = true;
    EXPECT_EQ(Run("ru -g" + Prompt), (QStringList{"ShowGpsStatusUpdating", "HandleGpsStatus", "CloseWaitWindow", "ShowGpsStatusWindow"}));
    EXPECT_FALSE(requests.GpsStatusRequested);

    requests.PositionInfoRequested = true;
    EXPECT_EQ(Run("se -p" + Prompt), (QStringList{"HandlePosition", "ShowPositionInformation"}));
    EXPECT_TRUE(requests.PositionInfoRequested);   // the view clears it when it closes
    // An echo with values answers a setting, so it shows no position although
    // PositionInfoRequested is still set.
    EXPECT_EQ(Run("se -p 55 40" + Prompt), QStringList{"HidePleaseWait"});

    EXPECT_EQ(Run("pg -d" + Prompt), QStringList{});
    requests.PuProgramRequest = 2;
    EXPECT_EQ(Run("pg -d" + Prompt), QStringList{"HandlePuPrograms"});

    e.t.root->State().SetPcTime = true;
    EXPECT_EQ(Run("ti -u" + Prompt), (QStringList{"HandleTransceiverTime", "SetPcTimeFromTransceiver"}));

    Session().SetAddDistressAlertToOutbox(true);
    Session().SetDistressAlertStatus(3);
    // The status goes to AddDistressAlert as text, and the session's flag is cleared with it, so a
    // second report does not add the alert again.
    EXPECT_EQ(Run("se -g" + Prompt), (QStringList{"ParseDistressGenerator", "AddDistressAlert"}));
    EXPECT_EQ(e.handlers.LastTextOf("AddDistressAlert"), QStringLiteral("3"));
    EXPECT_FALSE(Session().AddDistressAlertToOutbox());
}

TEST_F(Dispatch, AListingWithOnlyItsEchoIsCollectedFurther)
{
    // Calls the dispatcher itself, because Run drops its result: true asks for more of the reply,
    // false means it was handled.
    EXPECT_TRUE(e.Engine().Dispatch().Dispatch("st -d\r\n"));
    EXPECT_FALSE(e.Engine().Dispatch().Dispatch("st -d\r\n1234" + Prompt));
    EXPECT_EQ(e.handlers.Handlers().last(), QStringLiteral("HandleDnidList"));
    EXPECT_TRUE(e.Engine().Dispatch().Dispatch("pg -d\r\n"));
}

TEST_F(Dispatch, TheMessageFetchRunsFromItsListingToItsLastDelete)
{
    EXPECT_EQ(Run("ls IN.*\r\nIN.001" + Prompt), QStringList{"HandleInList"});
    EXPECT_TRUE(Session().ProcessingMsgs());
    // The first listing set ProcessingMsgs, and while that is set another listing reaches no
    // handler.
    EXPECT_EQ(Run("ls IN.*\r\nIN.001" + Prompt), QStringList{});   // a fetch runs

    // A delete still in the queue keeps the fetch open when the answer to an earlier one arrives.
    e.Engine().Queue().SendCommand("delete IN.002", true, false);
    Run("delete IN.001" + Prompt);
    EXPECT_TRUE(Session().ProcessingMsgs());
    // Takes the waiting delete out, as sending it would. The next answer then finds none left and
    // ends the fetch, even with its echo in capitals.
    e.Engine().Queue().TakeLine();
    Run("DELETE IN.002" + Prompt);
    EXPECT_FALSE(Session().ProcessingMsgs());

    // The watchdog ends a fetch that stalls.
    Run("ls IN.*\r\nIN.003" + Prompt);
    // The limit is 60 seconds: after 59 the fetch still runs, and one more second ends it.
    e.t.clock->AdvanceSecs(59);
    e.Engine().EventTick();
    EXPECT_TRUE(Session().ProcessingMsgs());
    e.t.clock->AdvanceSecs(1);
    e.Engine().EventTick();
    EXPECT_FALSE(Session().ProcessingMsgs());
}

TEST_F(Dispatch, AnEgcListingWithNothingToFetchEndsTheFetchAtOnce)
{
    // The handler here only records and queues no command, so the fetch is over as soon as it
    // returns.
    EXPECT_EQ(Run("ls EGC.*\r\nEGC.001" + Prompt), QStringList{"DecodeEGCs"});
    EXPECT_FALSE(Session().ProcessingEgcs());

    // Set by hand, since the listing above left no fetch running.
    Session().SetProcessingEgcs(true);
    EXPECT_EQ(Run("ls EGC.*\r\nEGC.001" + Prompt), QStringList{});
    EXPECT_TRUE(Session().ProcessingEgcs());
    e.Engine().Queue().SendCommand("delete EGC.001", true, false);
    EXPECT_EQ(Run("st -e" + Prompt), QStringList{});   // deletions wait: the log is not read again
    Run("delete EGC.001" + Prompt);
    // Nothing took the queued delete out, so one still waits and the fetch goes on.
    EXPECT_TRUE(Session().ProcessingEgcs());
}

TEST_F(Dispatch, TransmitErrorsAndRestartsReachTheirHandlers)
{
    // Error 250 has a handler of its own, while 121 goes to the general one.
    EXPECT_EQ(Run("tx 1.out\r\nERROR 250: EGC only" + Prompt), QStringList{"HandleTxEgcOnly"});
    EXPECT_EQ(Run("tx 1.out\r\nERROR 121: Too long" + Prompt), QStringList{"HandleTxError"});
    EXPECT_EQ(Run("ver\r\nStarting application program." + Prompt),
              (QStringList{"HandleControlUnitVersion", "ClearStaleOutboxMes"}));
}

TEST_F(Dispatch, AnUploadedFileOfTheWrongSizeIsReportedAndDeleted)
{
    ReplyRequests &requests = e.Engine().Requests();
    // Sets all three fields afresh for each dispatch, because handling the listing clears the
    // pending upload.
    const auto stage = [&] {
        requests.MessageUploadPending = true;
        requests.UploadCheckFile = QStringLiteral("14122601.out");
        requests.UploadCheckSize = 250;
    };
    stage();
    EXPECT_EQ(Run("ls 14122601.out\r\n14122601 out 250" + Prompt), QStringList{"CheckUploadedFileSize"});
    EXPECT_FALSE(requests.MessageUploadPending);
    EXPECT_TRUE(requests.UploadCheckFile.isEmpty());
    EXPECT_EQ(e.t.root->ErrorQueue().Count(), 0);

    struct WrongSize final : StandInReplyHandlers
    {
        // This result decides the outcome, not the 12 in the reply below.
        bool CheckUploadedFileSize(const QString &, const QString &, qint64) override { return false; }
        void DeleteTransceiverFile(const QString &name) override { deleted = name; }
        QString deleted;
    } wrongSize;
    e.Engine().Dispatch().SetHandlers(wrongSize);
    stage();
    // Not through Run, which reads the recorder that wrongSize has just replaced.
    e.Engine().Dispatch().Dispatch("ls 14122601.out\r\n14122601 out 12" + Prompt);
    EXPECT_EQ(wrongSize.deleted, QStringLiteral("14122601.out"));
    ASSERT_EQ(e.t.root->ErrorQueue().Count(), 1);
    EXPECT_EQ(e.t.root->ErrorQueue().Dequeue(), QStringLiteral("Error: The message '14122601.out' was possibly sent with errors."));
}

TEST_F(Dispatch, ARefusedDistressGeneratorSettingShowsTheTransceiversError)
{
    EXPECT_EQ(Run("se -g 1 2\r\nERROR 33: Invalid LES\r\n" + Prompt.mid(2)), QStringList{"CloseWaitWindow"});
    ASSERT_EQ(e.t.prompt.shown.size(), 1);
    EXPECT_EQ(e.t.prompt.shown[0].title, QStringLiteral("Distress Generator Error"));
    // The echo and the prompt are left out; the error line keeps its CR LF, and an empty line
    // parts it from the closing sentence.
    EXPECT_EQ(e.t.prompt.shown[0].text, QStringLiteral("ERROR 33: Invalid LES\r\n\r\nDistress generator not updated."));
}
