#include "core/link/engine/EngineWithScriptedLink.h"
#include "core/link/status/CInfoRig.h"

#include "distresstest/DistressTestMode.h"
#include "inbox/ReceivedMessages.h"
#include "sent/ConfirmationRequest.h"
#include "sent/cOutBox.h"
#include "status/ReportIndicators.h"

#include "l10n/Localisation.h"
#include "logs/cErrorLog.h"
#include "settings/AppName.h"

#include "support/RecordingPrinter.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
using Item = CInfoRig::SentItem;

QString Stx(const QString &inner)
{
    return QChar(2) + inner + QChar(3);
}
}

TEST(ReportRoutes, ASentMessageMovesFromTakenToDeliveredAndFailed)
{
    CInfoRig rig;
    ASSERT_TRUE(rig.SetSentItems({Item{"A.txt", "21"}, Item{"B.txt", "21"}, Item{"C.txt", "21", "<None>", "Initiated", "1"}}, false));

    // The unit reports each take in the answer to the status poll after it.
    ASSERT_TRUE(rig.AnsweredInThisRun({"A.txt"}));
    rig.Check(rig.Reply({"INFO 82: Message queued as OUT.021"}));
    EXPECT_EQ(rig.SentItems()[0], (Item{"A.txt", "21", "OUT.021", "Sending"}));
    ASSERT_TRUE(rig.AnsweredInThisRun({"B.txt"}));
    rig.Check(rig.Reply({"INFO 82: Message queued as OUT.022"}));
    EXPECT_EQ(rig.SentItems()[1], (Item{"B.txt", "21", "OUT.022", "Sending"}));

    rig.Check(rig.Reply({"INFO 81: Transmission done, File OUT.021", "Reference number 4711"}));
    EXPECT_EQ(rig.SentItems()[0], (Item{"A.txt", "21", "4711", "Delivered"}));

    rig.Check(rig.Reply({"INFO   80: Transmission failed.", "LES 21 Destination ", Stx("29       File OUT.022")}));
    EXPECT_EQ(rig.SentItems()[1], (Item{"B.txt", "21", "OUT.022", "Failed"}));

    // A unit that leaves out the report of a take still numbers it: the next number after
    // OUT.022 is the message taken next.
    ASSERT_TRUE(rig.AnsweredInThisRun({"C.txt"}));
    rig.Check(rig.Reply({"INFO 81: Sent File OUT.023", "Reference number 99"}));
    EXPECT_EQ(rig.SentItems()[2], (Item{"C.txt", "21", "99", "ConfReq", "1"}));
    EXPECT_FALSE(FileBytes(rig.data.File(cErrorLog::FileName)).contains("could be about"));
}

// A waiting line whose "tx" the transceiver never took is no message of the transceiver's:
// no report that names no line of its own moves it.
TEST(ReportRoutes, AReportNeverMovesALineWhoseTxDidNotGoOut)
{
    const QString records[] = {QStringLiteral("INFO 82: Message queued as OUT.021"),
                               QStringLiteral("INFO 81: Sent File OUT.023\r\nReference number 99"),
                               QStringLiteral("INFO 80: Transmission failed.\r\nLES 21 Destination \r\n") + Stx("29       File OUT.022"),
                               QStringLiteral("INFO 141: LES 21 File OUT.021\r\nReference number 4711")};
    for (const QString &record : records) {
        SCOPED_TRACE(record.toStdString());
        CInfoRig rig;
        ASSERT_TRUE(rig.SetSentItems({Item{"A.txt", "21"}}, false));
        rig.Check(rig.Reply({record}));
        EXPECT_EQ(rig.SentItems(), QList<Item>{(Item{"A.txt", "21"})});
    }
}

// A unit that names the message it took in its INFO 82 has it found by that name, so a report
// lost with a killed program does not move another line. The start let both lines of the
// killed run go ("PC Cleared"), but each still takes its own reports: the one named moves on,
// the other is left as it is.
TEST(ReportRoutes, ATakenReportThatNamesItsMessageFindsItsOwnLine)
{
    CInfoRig rig;
    ASSERT_TRUE(rig.SetSentItems({Item{"26121401.out", "21"}, Item{"26121402.out", "21"}}));
    rig.Start();
    ASSERT_EQ(rig.SentItems(), (QList<Item>{Item{"26121401.out", "21", "<None>", "PC Cleared"}, Item{"26121402.out", "21", "<None>", "PC Cleared"}}));
    rig.Check(rig.Reply({"INFO 82: Message 26121402.out queued for transmission as OUT.022"}));
    EXPECT_EQ(rig.SentItems(), (QList<Item>{Item{"26121401.out", "21", "<None>", "PC Cleared"}, Item{"26121402.out", "21", "OUT.022", "Sending"}}));
    rig.Check(rig.Reply({"INFO 81: Transmission done, File OUT.022", "Reference number 4711"}));
    EXPECT_EQ(rig.SentItems(), (QList<Item>{Item{"26121401.out", "21", "<None>", "PC Cleared"}, Item{"26121402.out", "21", "4711", "Delivered"}}));
    EXPECT_FALSE(FileBytes(rig.data.File(cErrorLog::FileName)).contains("INFO 8"));
}

// A report of a take that names no line goes to a line only when every way the unit can have
// come to print it gives that line: the unit may leave out the report of a take or take one
// message at a time, and a "tx" whose answer was not seen, or one a killed run wrote, may or may
// not have been taken. Until a later report tells them apart the report moves none of the lines
// it could be about: they keep what they show, the crew is told which they are and the error log
// names them.
TEST(ReportRoutes, AReportNamingNoLineIsHeldWhileSeveralLinesCouldHaveIt)
{
    const QString a = QStringLiteral("26121401.out"), b = QStringLiteral("26121402.out"), c = QStringLiteral("26121403.out");
    const QString taken = QStringLiteral("INFO 82: Message queued as OUT.021");
    const Item aWaiting{a, "21"}, bWaiting{b, "21"};
    const QString held = QStringLiteral("cannot yet tell which of the sent messages");
    const struct
    {
        const char *what;
        QByteArray earlierRun;       // OUT.TXOK as a program before this one left it
        QStringList writtenNow;      // unanswered, in this run, before those answered
        QStringList answeredNow;     // in this run, in this order
        Item aShown;
    } cases[] = {
        {"both answered in this run", {}, {}, {a, b}, aWaiting},
        {"the older unanswered in this run", {}, {a}, {b}, aWaiting},
        // The start let the older go.
        {"the older unanswered in an earlier run", "unanswered 26121401.out\r\n", {}, {b}, Item{a, "21", "<None>", "PC Cleared"}},
        {"the older answered in an earlier run", "26121401.out\r\n", {}, {b}, Item{a, "21", "<None>", "PC Cleared"}},
    };
    for (const auto &t : cases) {
        SCOPED_TRACE(t.what);
        CInfoRig rig;
        if (t.earlierRun.isEmpty()) {
            ASSERT_TRUE(rig.SetSentItems({Item{a, "21"}, Item{b, "21"}}, false));
        } else {
            ASSERT_TRUE(rig.SetSentItems({Item{a, "21"}}, false));
            ASSERT_TRUE(WriteFileBytes(rig.sentFolder + "/OUT.TXOK", t.earlierRun));
            rig.Start();
            ASSERT_TRUE(rig.Append(Item{b, "21"}));
        }
        ASSERT_TRUE(rig.WrittenInThisRun(t.writtenNow));
        ASSERT_TRUE(rig.AnsweredInThisRun(t.answeredNow));
        rig.Messages();   // only what this answer tells
        rig.Check(rig.Reply({taken}));
        EXPECT_EQ(rig.SentItems(), (QList<Item>{t.aShown, bWaiting}));
        const QByteArray errorLog = FileBytes(rig.data.File(cErrorLog::FileName));
        EXPECT_EQ(errorLog.count("INFO 82 could be about 26121401.out or 26121402.out; it waits until later reports tell them apart: " + taken.toLatin1()), 1)
            << errorLog.constData();
        const QStringList notices = rig.Messages().filter(held);
        ASSERT_EQ(notices.size(), 1);
        EXPECT_TRUE(notices.first().contains(QStringLiteral("26121401.out, 26121402.out"))) << notices.first().toStdString();
    }

    // The outcome of OUT.022 can only be about the message taken after OUT.021: the one
    // answered second. So the report of OUT.021 was the first one's.
    CInfoRig rig;
    ASSERT_TRUE(rig.SetSentItems({Item{a, "21"}, Item{b, "21"}}, false));
    ASSERT_TRUE(rig.AnsweredInThisRun({a, b}));
    rig.Check(rig.Reply({taken}));
    rig.Check(rig.Reply({"INFO 81: Transmission done, File OUT.022", "Reference number 4711"}));
    EXPECT_EQ(rig.SentItems(), (QList<Item>{Item{a, "21", "OUT.021", "Sending"}, Item{b, "21", "4711", "Delivered"}}));

    // A line whose "tx" never went out is none that a report could be about.
    CInfoRig four;
    ASSERT_TRUE(four.SetSentItems({Item{a, "21"}, Item{b, "21"}, Item{c, "21"}, Item{"26121404.out", "21"}}, false));
    ASSERT_TRUE(four.WrittenInThisRun({a}));
    ASSERT_TRUE(four.AnsweredInThisRun({b, c}));
    four.Check(four.Reply({taken}));
    EXPECT_EQ(four.SentItems(), (QList<Item>{aWaiting, bWaiting, Item{c, "21"}, Item{"26121404.out", "21"}}));
    const QByteArray errorLog = FileBytes(four.data.File(cErrorLog::FileName));
    EXPECT_EQ(errorLog.count("INFO 82 could be about"), 1);
    EXPECT_TRUE(errorLog.contains("INFO 82 could be about 26121401.out, 26121402.out or 26121403.out;")) << errorLog.constData();
}

// A report on a file a line holds is about that line while the unit may still report on its
// message: a line whose "tx" went out after it is given a later name, never that one. A line let
// go ("PC Cleared") still takes what can only be its own. A line whose message the unit lost in
// a restart, or one that has its outcome, takes nothing more: the report is told as about none
// of the sent messages. A delivery report goes by its reference and its LES, never by the file
// it names.
TEST(ReportRoutes, AReportOnAFileALineHoldsMovesItWhileTheUnitMayStillReportOnIt)
{
    const QString failed = QStringLiteral("INFO 80: Transmission failed.\r\nLES 21 Destination \r\n") + Stx("29       File OUT.021");
    const QString sent = QStringLiteral("INFO 81: Transmission done, File OUT.021\r\nReference number 4711");
    const QString delivered = QStringLiteral("INFO 141: LES 21 File OUT.021\r\nReference number 4711");
    const Item waiting{"B.txt", "21"};
    // How A's line came to show what it shows, after its "tx" was answered and its take reported
    // as OUT.021.
    enum class Then
    {
        Nothing,       // "Sending"
        Failed,        // its INFO 80 read
        Restart,       // the unit's restart read: "MES Cleared"
        OutputLost     // output not read, then a whole answer: "PC Cleared"
    };
    const struct
    {
        QString record;
        const char *les;
        Then then;
        bool bWaits;   // B's "tx" went out after that
        Item aAfter;
        bool toldAboutNone;
    } cases[] = {
        {sent, "21", Then::Nothing, false, {"A.txt", "21", "4711", "Delivered"}, false},
        {failed, "21", Then::Nothing, false, {"A.txt", "21", "OUT.021", "Failed"}, false},
        {sent, "21", Then::Nothing, true, {"A.txt", "21", "4711", "Delivered"}, false},
        {failed, "21", Then::Nothing, true, {"A.txt", "21", "OUT.021", "Failed"}, false},
        {sent, "21", Then::Restart, false, {"A.txt", "21", "OUT.021", "MES Cleared"}, true},
        {failed, "21", Then::Restart, false, {"A.txt", "21", "OUT.021", "MES Cleared"}, true},
        // The unit may have sent it just before the restart, its INFO 81 lost with the rest: the
        // delivery report is its own.
        {delivered, "21", Then::Restart, false, {"A.txt", "21", "4711", "Conf.Ok"}, false},
        {sent, "21", Then::Failed, false, {"A.txt", "21", "OUT.021", "Failed"}, true},
        {failed, "21", Then::OutputLost, false, {"A.txt", "21", "OUT.021", "Failed"}, false},
        {sent, "21", Then::Restart, true, {"A.txt", "21", "OUT.021", "MES Cleared"}, true},
        {delivered, "21", Then::Restart, true, {"A.txt", "21", "4711", "Conf.Ok"}, false},
        {delivered, "21", Then::Failed, true, {"A.txt", "21", "OUT.021", "Failed"}, true},
        {sent, "21", Then::Failed, true, {"A.txt", "21", "OUT.021", "Failed"}, true},
        // No INFO 81 gave the reference: the line on another LES holding the file the report
        // names is not the one meant, and neither is the one waiting.
        {delivered, "44", Then::Nothing, true, {"A.txt", "44", "OUT.021", "Sending"}, true},
    };
    for (const auto &c : cases) {
        const char *const shown[] = {"Sending", "Failed", "MES Cleared", "PC Cleared"};
        SCOPED_TRACE(testing::Message() << c.record.toStdString() << ", A " << shown[int(c.then)] << (c.bWaits ? ", B waiting" : ""));
        CInfoRig rig;
        cOutBox &sentItems = rig.t.root->SentItems();
        ASSERT_TRUE(rig.SetSentItems({Item{"A.txt", c.les}, waiting}, false));
        ASSERT_TRUE(rig.AnsweredInThisRun({"A.txt"}));
        rig.Check(rig.Reply({"INFO 82: Message queued as OUT.021"}));
        if (c.then == Then::Failed)
            rig.Check(rig.Reply({failed}));
        else if (c.then == Then::Restart)
            ClearStaleOutboxMes(sentItems);
        if (c.then == Then::OutputLost) {
            sentItems.ReportsMayBeLost();
            rig.Check(rig.Reply({}));
            ASSERT_EQ(rig.SentItems().first(), (Item{"A.txt", c.les, "OUT.021", "PC Cleared"}));
        }
        if (c.bWaits)
            ASSERT_TRUE(rig.AnsweredInThisRun({"B.txt"}));
        const qsizetype logged = FileBytes(rig.data.File(cErrorLog::FileName)).count("\r\n");
        rig.Check(rig.Reply({c.record}));
        EXPECT_EQ(rig.SentItems(), (QList<Item>{c.aAfter, waiting}));
        const QByteArray errorLog = FileBytes(rig.data.File(cErrorLog::FileName));
        EXPECT_FALSE(errorLog.contains("could be about")) << errorLog.constData();
        const bool toldAboutNone = errorLog.contains("is about none of the sent messages") || errorLog.contains("which no sent message holds");
        EXPECT_EQ(toldAboutNone, c.toldAboutNone) << errorLog.constData();
        EXPECT_EQ(errorLog.count("\r\n") - logged, c.toldAboutNone ? 1 : 0) << errorLog.constData();
    }
}

// A line named before the unit may have restarted (the link lost, output not read, a stretch no
// program watched) keeps its name from the lines whose "tx" went out after: after a restart the
// unit counts on or from OUT.001, never up to a name it gave before the restart. The report on
// the name is the holder's whatever was lost, and a line whose report of a take may have been
// lost is not let go for it: the unit may still hold its message.
TEST(ReportRoutes, ALineNamedBeforeAPossibleRestartKeepsItsNameFromLinesTakenAfter)
{
    const QString a = QStringLiteral("26121401.out"), b = QStringLiteral("26121402.out");
    const QString sent = QStringLiteral("INFO 81: Transmission done, File OUT.021\r\nReference number 4711");
    // Where a's report of a take was read.
    enum class Named
    {
        InThisRun,
        InAnEarlierRun,
        // by a program that noted the "tx" lines beside the index and nothing of the unit
        ByAProgramKeepingNoNotesOfTheUnit
    };
    const struct
    {
        const char *what;
        Named named;
        bool restartBeforeB;   // the link lost, or output not read, before b's "tx"
        bool bTakeLost;        // output not read after b's "tx"
    } cases[] = {
        {"b followed", Named::InThisRun, false, false},
        {"b's take lost, no restart since a was named", Named::InThisRun, false, true},
        {"b's take lost after a possible restart", Named::InThisRun, true, true},
        {"a named in an earlier run, b followed", Named::InAnEarlierRun, false, false},
        {"a named in an earlier run, b's take lost", Named::InAnEarlierRun, false, true},
        {"a named by a program keeping no notes of the unit, b followed", Named::ByAProgramKeepingNoNotesOfTheUnit, false, false},
        {"a named by a program keeping no notes of the unit, b's take lost", Named::ByAProgramKeepingNoNotesOfTheUnit, false, true},
    };
    for (const auto &t : cases) {
        SCOPED_TRACE(t.what);
        CInfoRig rig;
        cOutBox &sentItems = rig.t.root->SentItems();
        const QString reportOfTake = QStringLiteral("INFO 82: Message queued as OUT.021");
        switch (t.named) {
        case Named::InThisRun:
            ASSERT_TRUE(rig.SetSentItems({Item{a, "21"}, Item{b, "21"}}, false));
            ASSERT_TRUE(rig.AnsweredInThisRun({a}));
            rig.Check(rig.Reply({reportOfTake}));
            break;
        case Named::InAnEarlierRun: {
            ASSERT_TRUE(rig.SetSentItems({Item{a, "21"}}, false));
            // That program was killed.
            TestRoot earlier(rig.data.Path());
            earlier.root->State().Folders.OutboxDir = rig.sentFolder;
            ASSERT_FALSE(earlier.root->SentItems().MarkTransmitWritten(a).has_value());
            ASSERT_FALSE(earlier.root->SentItems().MarkTransmitAccepted(a).has_value());
            earlier.root->Deliveries().HandleInfo82(reportOfTake);
            rig.Start();
            ASSERT_TRUE(rig.Append(Item{b, "21"}));
            break;
        }
        case Named::ByAProgramKeepingNoNotesOfTheUnit:
            ASSERT_TRUE(rig.SetSentItems({Item{a, "21", "OUT.021", "Sending"}}, false));
            ASSERT_TRUE(WriteFileBytes(rig.sentFolder + "/OUT.TXOK", "26121401.out\r\n"));
            rig.Start();
            ASSERT_TRUE(rig.Append(Item{b, "21"}));
            break;
        }
        ASSERT_EQ(rig.SentItems().first(), (Item{a, "21", "OUT.021", "Sending"}));
        if (t.restartBeforeB)
            sentItems.ReportsMayBeLost();
        ASSERT_TRUE(rig.AnsweredInThisRun({b}));
        if (t.bTakeLost)
            sentItems.ReportsMayBeLost();
        rig.Messages();   // only what this answer tells
        rig.Check(rig.Reply({sent}));
        EXPECT_EQ(rig.SentItems(), (QList<Item>{Item{a, "21", "4711", "Delivered"}, Item{b, "21"}}));
        EXPECT_FALSE(FileBytes(rig.data.File(cErrorLog::FileName)).contains("INFO 81")) << FileBytes(rig.data.File(cErrorLog::FileName)).constData();
        EXPECT_TRUE(rig.Messages().filter(QStringLiteral("26121401.out")).isEmpty());
    }
}

// A report that names no file of the unit is about the message the unit took: with one message
// whose "tx" was answered, and whose reports so far may have gone with a status answer that was
// not read, that line. An INFO 80 cut short names nothing: the crew is told it could not be read,
// and the line waits on, as the unit may still hold its message.
TEST(ReportRoutes, AReportWithoutAFileGoesToTheOneLineItCanBeAbout)
{
    const struct
    {
        QString record;
        Item after;
    } cases[] = {
        {QStringLiteral("INFO 80: Transmission failed.\r\n") + Stx("no file here"), Item{"A.txt", "21", "<None>", "Failed"}},
        {QStringLiteral("INFO 81: Transmission done\r\nReference number 12"), Item{"A.txt", "21", "12", "Delivered"}},
        {QStringLiteral("INFO 80: Transmission failed. File OUT.021"), Item{"A.txt", "21"}},   // no ETX
        {QStringLiteral("INFO 141: LES 21 Reference number 4711"), Item{"A.txt", "21", "4711", "Conf.Ok"}},
        {QStringLiteral("INFO 140: LES 21 File 4711\r\nReference number 4711\r\nfailure code: 12"),
         Item{"A.txt", "21", "4711", "Failed. Error code: '12'"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.record.toStdString());
        CInfoRig rig;
        ASSERT_TRUE(rig.SetSentItems({Item{"A.txt", "21"}}, false));
        ASSERT_TRUE(rig.AnsweredInThisRun({"A.txt"}));
        rig.t.root->SentItems().StatusAnswerLost();
        rig.Check(rig.Reply({c.record}));
        EXPECT_EQ(rig.SentItems(), QList<Item>{c.after});
        EXPECT_EQ(rig.LogLines().size(), 1);   // still logged
    }
}

// A record of a take the program cannot read is no report of any message: what the unit is
// known to have done goes on as if it had not printed it. The unit printed no take it could
// read after both "tx" lines, so it takes late; the next report of a take is then the first
// message's, and the second waits on.
TEST(ReportRoutes, AnUnreadableReportOfATakeIsNoTakeOfAnyMessage)
{
    const QString a = QStringLiteral("26121401.out"), b = QStringLiteral("26121402.out");
    CInfoRig rig;
    ASSERT_TRUE(rig.SetSentItems({Item{a, "21"}, Item{b, "21"}}, false));
    ASSERT_TRUE(rig.AnsweredInThisRun({a, b}));
    rig.Check(rig.Reply({"INFO 82: queued"}));
    EXPECT_EQ(rig.SentItems(), (QList<Item>{Item{a, "21"}, Item{b, "21"}}));
    rig.Check(rig.Reply({"INFO 82: Message queued as OUT.022"}));
    EXPECT_EQ(rig.SentItems(), (QList<Item>{Item{a, "21", "OUT.022", "Sending"}, Item{b, "21"}}));
    const QByteArray errorLog = FileBytes(rig.data.File(cErrorLog::FileName));
    EXPECT_EQ(errorLog.count("\r\n"), 1) << errorLog.constData();
    EXPECT_TRUE(errorLog.contains("INFO 82 not understood")) << errorLog.constData();
}

// A record without what its handler needs, or with a reference number that is not a number
// (it would go back to the transceiver in a confirmation request), changes nothing: the record
// goes to the error log and the user is told in plain words, never with a programmer's text.
TEST(ReportRoutes, ARecordLackingItsFieldChangesNothingAndTellsTheUser)
{
    const struct
    {
        const char *record;
        const char *told;
    } cases[] = {
        {"INFO 81: Done File OUT.021", "INFO 81 could not be read (no reference number in digits)"},
        {"INFO 81: Done File OUT.021\r\nReference number -d all", "INFO 81 could not be read (no reference number in digits)"},
        {"INFO 81: Done File OUT.021\r\nReference number 4711;x", "INFO 81 could not be read (no reference number in digits)"},
        {"INFO 81: Done File OUT.021\r\nReference number \x01" "4711", "INFO 81 could not be read (no reference number in digits)"},
        {"INFO 81: Done File OUT.021\r\nReference number ", "INFO 81 could not be read (no reference number in digits)"},
        {"INFO 82: queued", "INFO 82 could not be read (no file name)"},
        {"INFO 141: Delivered", "INFO 141 could not be read (no reference number in digits)"},
        {"INFO 140: LES 21 Reference number 47x11", "INFO 140 could not be read (no reference number in digits)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.record);
        CInfoRig rig;
        ASSERT_TRUE(rig.SetSentItems({Item{"A.txt", "21"}}, false));
        ASSERT_TRUE(rig.AnsweredInThisRun({"A.txt"}));
        rig.Check(rig.Reply({"INFO 82: Message queued as OUT.021"}));
        ASSERT_EQ(rig.SentItems(), QList<Item>{(Item{"A.txt", "21", "OUT.021", "Sending"})});
        const qsizetype logged = rig.LogLines().size();
        rig.Check(rig.Reply({QString::fromLatin1(c.record)}));
        EXPECT_EQ(rig.SentItems(), QList<Item>{(Item{"A.txt", "21", "OUT.021", "Sending"})});
        const QStringList messages = rig.Messages();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0], QStringLiteral("The transceiver's report %1. The sent items are left as they were; the report is "
                                              "in the error log.")
                                   .arg(QLatin1String(c.told)));
        EXPECT_EQ(rig.LogLines().size(), logged + 1);
        const QByteArray errorLog = FileBytes(rig.data.File(cErrorLog::FileName));
        // One line a report, whatever the record held: a record that cannot be read is about no
        // message at all.
        EXPECT_EQ(errorLog.count("\r\n"), 1) << errorLog.constData();
        const QByteArray told(c.told);
        EXPECT_TRUE(errorLog.contains(told.left(told.indexOf(" could")) + " not understood")) << errorLog.constData();
    }
}

// A delivery report goes to the line that holds its reference from the LES it names. A message
// whose "tx" went out in this run and whose INFO 81 may have been in a status answer that was not
// read takes it by what the unit can have done, whatever file the report names.
TEST(ReportRoutes, DeliveryReportsFindTheLineByReferenceOrByWhatTheUnitDid)
{
    const struct
    {
        const char *record;
        Item before;
        bool sentInThisRun;   // and the last status answer was lost
        Item after;
    } cases[] = {
        {"INFO 141: LES 21 Reference number 4711", {"A", "21", "4711", "Delivered"}, false, {"A", "21", "4711", "Conf.Ok"}},
        {"INFO 140: LES 21; File OUT.021\r\nReference number 4711\r\nfailure code: 12 \r\nmore",
         {"A", "21", "OUT.021", "Sending"}, true, {"A", "21", "4711", "Failed. Error code: '12'"}},
        // The reference is the number alone, whatever follows it on its line.
        {"INFO 141: LES 21 Reference number 4711 failure code: 12", {"A", "21", "4711", "Delivered"}, false,
         {"A", "21", "4711", "Conf.Ok. Error code: '12'"}},
        {"INFO 141: LES 44 Reference number 4711", {"A", "21", "4711", "Delivered"}, false, {"A", "21", "4711", "Delivered"}},
        {"INFO 141: LES 21 File OUT.021\r\nReference number 4711", {"A", "21"}, true, {"A", "21", "4711", "Conf.Ok"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.record);
        CInfoRig rig;
        if (c.sentInThisRun) {
            ASSERT_TRUE(rig.SetSentItems({Item{"A", "21"}}, false));
            ASSERT_TRUE(rig.AnsweredInThisRun({"A"}));
            if (c.before.RefNo.startsWith(QStringLiteral("OUT.")))
                rig.Check(rig.Reply({QStringLiteral("INFO 82: Message queued as ") + c.before.RefNo}));
            ASSERT_EQ(rig.SentItems(), QList<Item>{c.before});
            rig.t.root->SentItems().StatusAnswerLost();
        } else {
            ASSERT_TRUE(rig.SetSentItems({c.before}));
        }
        rig.Check(rig.Reply({QString::fromLatin1(c.record)}));
        EXPECT_EQ(rig.SentItems(), QList<Item>{c.after});
    }
}

// A delivery report whose reference no line holds from the LES it names is told as what it is, with
// the reference and the LES: a line waiting for its confirmation with that reference from another
// LES is not the one, and the crew is not told that no line waits.
TEST(ReportRoutes, ADeliveryReportNoLineHoldsIsToldWithItsReferenceAndLes)
{
    const Item waiting{"A", "21", "4711", "ConfReq"};
    const struct
    {
        int language;
        const char *record;
        const char *notice;
        const char *logged;
    } cases[] = {
        {Localisation::English, "INFO 141: LES 44 Reference number 4711",
         "The transceiver reported the delivery of the message with reference number 4711 from LES 44, but no sent message holds that "
         "reference from that LES, so none was changed. The report is in the error log.",
         "INFO 141 names reference 4711 of LES 44, which no sent message holds: INFO 141: LES 44 Reference number 4711"},
        {Localisation::English, "INFO 140: Reference number 4712",
         "The transceiver reported the delivery of the message with reference number 4712, but no sent message holds that reference, "
         "so none was changed. The report is in the error log.",
         "INFO 140 names reference 4712, which no sent message holds: INFO 140: Reference number 4712"},
        // The station by the word the Russian windows give it.
        {Localisation::Russian, "INFO 141: LES 44 Reference number 4711",
         "Терминал сообщил о доставке сообщения с номером ссылки 4711 от БЗС 44, но ни одно отправленное сообщение не имеет этого "
         "номера от этой БЗС, поэтому ни одно не изменено. Отчёт записан в журнал ошибок.",
         "INFO 141 names reference 4711 of LES 44, which no sent message holds: INFO 141: LES 44 Reference number 4711"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.record);
        CInfoRig rig;
        rig.t.root->Texts().SetLanguage(c.language);
        ASSERT_TRUE(rig.SetSentItems({waiting}));
        rig.Check(rig.Reply({QString::fromLatin1(c.record)}));
        EXPECT_EQ(rig.SentItems(), QList<Item>{waiting});
        const QStringList told = rig.Messages();
        const QStringList notices = told.filter(QStringLiteral("4711")) + told.filter(QStringLiteral("4712"));
        ASSERT_EQ(notices.size(), 1);
        EXPECT_EQ(notices.first().toStdString(), c.notice);
        EXPECT_TRUE(FileBytes(rig.data.File(cErrorLog::FileName)).contains(c.logged)) << FileBytes(rig.data.File(cErrorLog::FileName)).constData();
    }
}

// Delivery reports no line holds, many in one answer, make one notice that names every
// reference, with the LES each came from, rather than a paragraph each.
TEST(ReportRoutes, DeliveryReportsNoLineHoldsInOneAnswerAreToldInOneNotice)
{
    const Item waiting{"A", "21", "4711", "ConfReq"};
    CInfoRig rig;
    ASSERT_TRUE(rig.SetSentItems({waiting}));
    QStringList records;
    QStringList fromLes44;
    for (int reference = 5000; reference < 5060; ++reference) {
        records.append(QStringLiteral("INFO 141: LES 44 Reference number %1").arg(reference));
        fromLes44.append(QString::number(reference));
    }
    records.append(QStringLiteral("INFO 140: Reference number 4712"));
    records.append(QStringLiteral("INFO 141: LES 112 Reference number 4713"));
    rig.Check(rig.Reply(records));
    EXPECT_EQ(rig.SentItems(), QList<Item>{waiting});
    EXPECT_EQ(rig.Messages(),
              QStringList{QStringLiteral("The transceiver reported the delivery of the messages with reference numbers ") + fromLes44.join(QStringLiteral(", "))
                          + QStringLiteral(" from LES 44; 4712; 4713 from LES 112, but no sent message holds those references, so none was "
                                           "changed. The reports are in the error log.")});
    EXPECT_EQ(FileBytes(rig.data.File(cErrorLog::FileName)).count("which no sent message holds"), 62);
}

// A model that prints delivery reports prints the record whole when the user asked for it.
TEST(ReportRoutes, ADeliveryReportIsPrintedWhereTheUserAskedForIt)
{
    const struct
    {
        qint16 productType;
        const char *printSetting;
        bool printed;
    } cases[] = {{4, "1", true}, {5, "1", true}, {4, "0", false}, {3, "1", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.productType);
        CInfoRig rig;
        RecordingPrinter printer;
        rig.t.root->Messages().Printer().SetPrinter(&printer);
        rig.session.SetProductType(c.productType);
        rig.t.root->User().WriteSetting(AppName, "Settings", "PrintMsgConf", QLatin1String(c.printSetting));
        rig.Check(rig.Reply({"INFO 141: LES 21; Reference number 4711", "Delivered to ops@example.com"}));
        EXPECT_EQ(printer.printed, c.printed ? QStringList{"INFO 141: LES 21 Reference number 4711\r\nDelivered to ops@example.com"}
                                             : QStringList());
    }
}

TEST(ReportRoutes, AConfirmationAnswerClosesTheOneRequest)
{
    CInfoRig rig;
    ASSERT_TRUE(rig.SetSentItems({Item{"A.txt", "21", "4711", "ConfReq"}}));
    rig.Check(rig.Reply({"INFO 130: Confirmation"}));   // no request open
    EXPECT_EQ(rig.SentItems()[0].Status, QStringLiteral("ConfReq"));

    rig.t.root->Settings().SetIniValue(ConfirmationRequest::SettingName, "A.txt", false);
    rig.Check(rig.Reply({"INFO 131: Confirmation"}));
    EXPECT_EQ(rig.SentItems()[0], (Item{"A.txt", "21", "4711", "Conf.Ok"}));
    EXPECT_EQ(rig.t.root->Settings().GetIniValue(ConfirmationRequest::SettingName), QString());
}

TEST(ReportRoutes, TheStatusLabelStaysRedUntilEveryAlarmIsAnswered)
{
    CInfoRig rig;
    ReportIndicators &indicators = rig.t.root->Engine().Indicators();
    QList<quint32> backgrounds;
    QObject::connect(&indicators, &ReportIndicators::StatusColoursChanged,
                     [&](quint32 background, quint32) { backgrounds.append(background); });
    rig.Check(rig.Reply({"INFO 552: Alarm", "INFO 552: Alarm"}));
    rig.Check(rig.Reply({"INFO 81: Done\r\nReference number 1"}));
    EXPECT_EQ(indicators.Background(), ReportIndicators::AlarmBackground);
    rig.Check(rig.Reply({"INFO 80: Failed"}));
    EXPECT_EQ(indicators.Background(), ReportIndicators::NormalBackground);
    EXPECT_EQ(indicators.Foreground(), ReportIndicators::NormalForeground);
    rig.Check(rig.Reply({"INFO 80: Failed"}));   // nothing left to count down
    EXPECT_EQ(backgrounds, (QList<quint32>{0x0000FF, 0x0000FF, 0xF0BDA8}));
}

TEST(ReportRoutes, TheTestModeNoticeComesAndGoes)
{
    CInfoRig rig;
    ReportIndicators &indicators = rig.t.root->Engine().Indicators();
    QSignalSpy setUps(&indicators, &ReportIndicators::MainFormSetUpRequested);
    rig.Check(rig.Reply({"INFO 502: Automatic test mode"}));
    EXPECT_TRUE(indicators.NoticeVisible());
    EXPECT_EQ(indicators.NoticeText(),
              QStringLiteral("Automatic test mode: Normal communication disabled. Do not press any distress button unless you are in distress."));
    rig.Check(rig.Reply({"INFO 353: Test mode off"}));
    EXPECT_FALSE(indicators.NoticeVisible());
    rig.Check(rig.Reply({"INFO 502: Automatic test mode", "INFO 363: Test mode off"}));
    EXPECT_FALSE(indicators.NoticeVisible());
    EXPECT_EQ(rig.queue.Text(), QStringLiteral("st -w\r\n"));
    EXPECT_EQ(setUps.size(), 4);
}

TEST(ReportRoutes, ADistressOutcomeUpdatesItsEntryOrEntersTheAlert)
{
    CInfoRig rig;
    rig.session.SetSolasType(3);
    rig.session.SetProductType(4);
    QSignalSpy refreshed(&rig.t.root->SentItems(), &cOutBox::SentItemsChanged);

    ASSERT_TRUE(rig.SetSentItems({Item{"-", "21", "-", "Sending"}, Item{"-", "21", "-", "Sending"}}));
    rig.Check(rig.Reply({"INFO 21: Distress Acknowledgement received"}));
    EXPECT_EQ(rig.SentItems(), (QList<Item>{Item{"-", "21", "-", "Conf.Ok"}, Item{"-", "21", "-", "Conf.Ok"}}));
    EXPECT_EQ(refreshed.size(), 1);

    // No entry to update while connected: the generator query brings the alert in.
    rig.session.SetMesConnected(true);
    rig.Check(rig.Reply({"INFO 20: Distress alert failed"}));
    EXPECT_TRUE(rig.session.AddDistressAlertToOutbox());
    EXPECT_EQ(rig.session.DistressAlertStatus(), 3);
    EXPECT_EQ(rig.queue.Text(), QStringLiteral("se -g\r\nse -m ALL_OCEANS\r\n"));
    EXPECT_EQ(rig.SentItems().size(), 2);

    // Not connected: entered at once.
    rig.session.SetMesConnected(false);
    rig.Check(rig.Reply({"INFO 22: Sending distress alert"}));
    EXPECT_FALSE(rig.session.AddDistressAlertToOutbox());
    ASSERT_EQ(rig.SentItems().size(), 3);
    EXPECT_EQ(rig.SentItems()[2], (Item{"-", "Auto", "-", "Sending"}));
    EXPECT_EQ(refreshed.size(), 2);
}

TEST(ReportRoutes, DistressTestModeReportsReachTheTest)
{
    CInfoRig rig;
    DistressTestMode &test = rig.t.root->DistressTest();
    rig.Check(rig.Reply({"INFO 733: Distress test mode on"}));
    EXPECT_EQ(test.GetState(), DistressTestMode::UnderTest);
    EXPECT_TRUE(test.WindowRequested());
    EXPECT_TRUE(test.DistressFunctionality());
    rig.Check(rig.Reply({"INFO 803: Distress test mode off"}));
    EXPECT_EQ(test.GetState(), DistressTestMode::NotRunning);

    rig.session.SetSolasType(1);   // no distress functions: nothing to ask
    rig.Check(rig.Reply({"INFO 119: Distress settings changed"}));
    EXPECT_TRUE(rig.queue.Text().isEmpty());
}

// The files a status reply's reports change are written once the next command has gone out,
// so the transceiver works on it meanwhile; with nothing queued they are written at once.
TEST(ReportRoutes, TheFilesAReplyChangesAreWrittenOnceTheNextCommandIsOut)
{
    for (const bool nextQueued : {true, false}) {
        SCOPED_TRACE(nextQueued);
        EngineWithScriptedLink e;
        e.handlers.StopWatching();
        AppRoot &root = *e.t.root;
        const QString sent = e.data.File(QStringLiteral("sent items"));
        ASSERT_TRUE(QDir().mkpath(sent));
        root.State().Folders.OutboxDir = sent;
        ASSERT_TRUE(WriteFileBytes(sent + "/OUT.IDX", IndexOf({SentLine("26121401.out")})));
        ASSERT_FALSE(root.SentItems().MarkTransmitAccepted(QStringLiteral("26121401.out")).has_value());
        QList<qsizetype> indexWrittenAfter;
        QObject::connect(&root.SentItems(), &cOutBox::SentItemsChanged, [&] { indexWrittenAfter.append(e.link.written.size()); });
        QList<qsizetype> logWrittenAfter;
        root.InfoLog().SetEntryAdded([&](const InfoLogEntry &) { logWrittenAfter.append(e.link.written.size()); });

        e.Engine().Queue().SendCommand("st -l", false, false);
        if (nextQueued)
            e.Engine().Queue().SendCommand("ver", false, false);
        e.Poll().tick();
        e.link.Say("st -l\r\nINFO 82: Message queued as OUT.001\r\nINFO 40: Scanning\r\ncan0:/$ ");
        e.Poll().tick();
        e.Poll().tick();

        const qsizetype commands = nextQueued ? 2 : 1;
        EXPECT_EQ(e.link.written.size(), commands);
        EXPECT_EQ(indexWrittenAfter, QList<qsizetype>{commands});
        EXPECT_EQ(logWrittenAfter, (QList<qsizetype>{commands, commands}));
        EXPECT_EQ(FileBytes(sent + "/OUT.IDX"), IndexOf({SentLine("26121401.out", "021", "OUT.001", "Sending")}));
        EXPECT_EQ(root.InfoLog().ReadLog().size(), 2);
    }
}
