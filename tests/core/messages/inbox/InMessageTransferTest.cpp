/*
 * Runs the fetching of received messages from the transceiver to the inbox folder and checks each
 * outcome. A cycle lists the files, reads the reception log, asks for each text, stores it with an
 * index line and only then queues the delete, whose reply ends the cycle. The rig stands in for
 * transceiver, windows and printer and records commands, alarms, icons and posted messages. Short
 * texts are asked for again, failed stores keep the transceiver's copy, and remote configuration
 * packets are acted on or dropped instead of being stored.
 */
#include "FetchRig.h"

#include "status/RxErrorCounters.h"

#include "settings/AppName.h"

#include "support/RemotePacket.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

namespace
{
// Its length is 51: 36 for the first line with its line end and 15 for the second. The listed size
// is compared with this length, so both line ends count.
const QString Text = QStringLiteral("Arriving Rotterdam 14 Dec 0600 UTC\r\nPilot ordered\r\n");
const QString NewMessage = QStringLiteral("New message received");

// Each test gets its own rig in f. Tests that loop over cases build a further rig per case,
// because inbox files, index and recorded events would otherwise carry over.
struct Transfer : ::testing::Test
{
    FetchRig f;

    void Store(int priority, const QString &number = QStringLiteral("007"), const QString &content = Text)
    {
        // Receive plays the listing, the log and the text in turn, so one call leads up to the
        // queued delete but does not answer it.
        f.Receive(number, content, priority);
    }
    QStringList ErrorLog() { return f.rig.ErrorLogLines(); }
};
}

TEST_F(Transfer, StoresTheTextWithItsIndexLineBeforeDeletingIt)
{
    Store(0);
    // The disk name is built from 14 December 2026 and a running number, 01 for the first message.
    // It is not taken from the file date, which is 13 December in the index line below.
    ASSERT_EQ(f.InboxFiles(), QStringList{QStringLiteral("26121401.in")});
    EXPECT_EQ(FileBytes(f.inbox + QStringLiteral("/26121401.in")), Text.toLatin1());
    // The empty field before "No" is the routing, and "No" is the read mark of a new message. The
    // time keeps its own colon although the colon also separates the fields.
    EXPECT_EQ(f.Index(), "IN.007:044:0:0:26-12-13 09:41:" + QByteArray::number(Text.size()) + ":51::No:26121401.in\r\n");
    // The order matters: the delete may follow only once text and index line are on disk, since it
    // removes the transceiver's copy.
    EXPECT_EQ(f.Queued(), (QStringList{"st -r", "ty IN.007 -b -k", "delete IN.007"}));
    EXPECT_TRUE(f.Running()) << "the cycle ends with the reply to the delete";
    f.ClearQueue();
    f.Deleted(QStringLiteral("IN.007"));
    EXPECT_FALSE(f.Running());

    EXPECT_EQ(f.windows.icons, 1);
    EXPECT_TRUE(f.windows.alarms.isEmpty());
    EXPECT_EQ(f.Posted(), QStringList{NewMessage});
}

TEST_F(Transfer, AnnouncesByPriorityAndSetting)
{
    struct Case
    {
        int priority;
        const char *notify;
        QStringList alarms;
        int icons;
        QStringList posted;
    };
    // Priorities 0 and 1 give an icon, and a posted message only when the setting is "1"; "no"
    // counts as off just as "0" does. Priorities 2 and 3 raise an alarm instead of both.
    const Case cases[] = {
        {0, "1", {}, 1, {NewMessage}},
        {1, "1", {}, 1, {NewMessage}},
        {0, "0", {}, 1, {}},
        {0, "no", {}, 1, {}},
        {2, "1", {QStringLiteral("URGENCY PRIORITY MESSAGE")}, 0, {}},
        {3, "1", {QStringLiteral("DISTRESS PRIORITY MESSAGE")}, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.priority << " " << c.notify);
        FetchRig rig;
        rig.Root().User().WriteSetting(AppName, QStringLiteral("Settings"), QStringLiteral("NewMessageNotify"),
                                       QLatin1String(c.notify));
        rig.Receive(QStringLiteral("001"), Text, c.priority);
        EXPECT_EQ(rig.InboxFiles().size(), 1);
        EXPECT_EQ(rig.windows.alarms, c.alarms);
        EXPECT_EQ(rig.windows.icons, c.icons);
        EXPECT_EQ(rig.Posted(), c.posted);
    }
}

TEST_F(Transfer, AnOpenInboxListGetsTheRowDrawnAsTheIndexWouldDrawIt)
{
    for (const int priority : {0, 1, 2, 3}) {
        SCOPED_TRACE(priority);
        FetchRig rig;
        rig.Receive(QStringLiteral("002"), Text, priority);
        EXPECT_TRUE(rig.windows.rows.isEmpty()) << "the inbox list is not on screen";

        rig.windows.inboxShown = true;
        // The first cycle is still waiting for its delete, so it is closed here before a second
        // message can be fetched.
        rig.Session().SetProcessingMsgs(false);
        rig.Dispatch(FetchRig::Reply(QStringLiteral("delete IN.002"), {}));
        rig.Receive(QStringLiteral("003"), QStringLiteral("short"), priority);
        // Only the second message gives a row, because the first came while the list was not
        // shown. Its disk name ends in 02 since the first message took 01.
        ASSERT_EQ(rig.windows.rows.size(), 1);
        const InboxEntry &row = rig.windows.rows[0];
        EXPECT_EQ((QStringList{row.DiskFile, row.TransceiverFile, row.Les, row.Date, row.Size, row.Reference, row.Routing}),
                  (QStringList{"26121402.in", "IN.003", "044", "26-12-13 09:41", "5", "51", ""}));
        EXPECT_EQ(row.Priority, priority);
        EXPECT_EQ(row.Presentation, 0);
        EXPECT_TRUE(row.Unread);
        EXPECT_EQ(row.Red, priority >= 2);
    }
}

TEST_F(Transfer, AFileTheInLogDoesNotKnowIsStoredWithWhatIsKnownAndDeleted)
{
    f.List({{QStringLiteral("004"), int(Text.size())}});
    // An empty log means that nothing is known of the LES, reference or routing of the file just
    // listed.
    f.Log({});
    f.Type(QStringLiteral("IN.004"), Text);
    // Date and size come from the file listing. "Unk" replaces the LES, priority and presentation
    // fall to 0, and reference and routing stay empty.
    EXPECT_EQ(f.Index(), "IN.004:Unk:0:0:26-12-13 09:41:" + QByteArray::number(Text.size()) + ":::No:26121401.in\r\n");
    EXPECT_EQ(FileBytes(f.inbox + QStringLiteral("/26121401.in")), Text.toLatin1());
    EXPECT_TRUE(f.Queued().contains(QStringLiteral("delete IN.004")));
    EXPECT_EQ(ErrorLog(), QStringList{QStringLiteral("A message was received that was not found in the In Log\r")});
}

TEST_F(Transfer, AFileThisCycleDidNotListIsLeftAlone)
{
    f.List({{QStringLiteral("001"), 5}});
    f.Log({});
    // This also drops the request for IN.001, so once the unlisted file has been turned away there
    // is nothing left to wait for and the cycle ends.
    f.ClearQueue();
    f.Type(QStringLiteral("IN.009"), Text);
    EXPECT_TRUE(f.InboxFiles().isEmpty());
    EXPECT_TRUE(f.Queued().isEmpty());
    EXPECT_FALSE(f.Running()) << "nothing of the cycle waits any more";
}

TEST_F(Transfer, AFailedStoreKeepsTheTransceiversCopyAndSaysWhy)
{
    // The inbox starts with one earlier message in its index, so the test can show that a failed
    // store leaves existing lines byte for byte as they were.
    const QByteArray index("IN.001:102:0:0:26-12-01 10:00:5:1::Yes:26120101.in\r\n");
    ASSERT_TRUE(WriteFileBytes(f.inbox + QStringLiteral("/in.idx"), index));
    f.List({{QStringLiteral("007"), int(Text.size())}});
    f.Log({});
    f.ClearQueue();
    {
        // The index is 52 bytes long and the limit is set to that. The 51 bytes of text would fit,
        // but the index has no room for another line, so the store must fail as a whole. The inner
        // block keeps the limit to this one arrival.
        FileSizeLimit full(index.size());
        f.Type(QStringLiteral("IN.007"), Text);
    }
    EXPECT_EQ(f.Index(), index);
    // InboxFiles leaves the index itself out, so an empty list means that no text file was left
    // behind without an index line.
    EXPECT_TRUE(f.InboxFiles().isEmpty());
    EXPECT_TRUE(f.Queued().isEmpty()) << "no delete";
    EXPECT_FALSE(f.Running()) << "the next cycle tries again";
    EXPECT_EQ(f.windows.icons, 0);
    EXPECT_EQ(f.Posted(), QStringList{QStringLiteral("(TransferInToPC) Error: Not enough disk space.\r\n"
                                                     "Due to this error, the message can not be saved.")});

    // The inbox folder gone, a file in its place.
    ASSERT_TRUE(QDir(f.inbox).removeRecursively());
    ASSERT_TRUE(WriteFileBytes(f.inbox, "not a folder"));
    f.Session().SetProcessingMsgs(false);
    Store(0);
    EXPECT_FALSE(f.Queued().contains(QStringLiteral("delete IN.007")));
    // Only the second error is expected here, as the first was already taken by the earlier call
    // to Posted.
    EXPECT_EQ(f.Posted(), QStringList{QStringLiteral("(Transfer_IN_To_PC) Error '76': Path not found.\r\n"
                                                     "Due to this error, Brevanto might not have saved the Message")});
}

TEST_F(Transfer, AShortTextIsAskedForAgainTenTimesThenStored)
{
    f.Root().Configuration().SetMinicSwVersion(1, 3);
    f.Root().Configuration().SetTcuSwVersion(1, 12);
    const QString whole = QStringLiteral("0123456789");
    f.List({{QStringLiteral("005"), int(whole.size())}});
    f.Log({ListingLines::InLog(QStringLiteral("044"), 0, 0, QStringLiteral("10"), QStringLiteral("51"), QString(), QStringLiteral("IN.005"))});
    // This object is separate from the one the transfer uses and still sees its counts, because
    // both work on the same user settings.
    RxErrorCounters counters(f.Root().User());
    // Ten characters are listed and nine arrive. Each of the first ten arrivals raises the count
    // by one and queues the same request again, without storing anything and without ending the
    // cycle.
    for (int arrival = 1; arrival <= 10; ++arrival) {
        SCOPED_TRACE(arrival);
        // Emptying the queue first makes the comparison below exact: the repeated request must be
        // its only content.
        f.ClearQueue();
        f.Type(QStringLiteral("IN.005"), whole.chopped(1));
        EXPECT_EQ(f.Engine().Queue().Text(), QStringLiteral("\r\nty IN.005 -b -k\r\n")) << "asked for again before anything else";
        EXPECT_EQ(counters.GetRxErrorCount(RxErrorCounters::MessageFiles, 5), arrival);
        EXPECT_TRUE(f.InboxFiles().isEmpty());
        EXPECT_TRUE(f.Running());
    }
    f.ClearQueue();
    // The count now stands at 10, so this arrival is no longer refused. The nine characters are
    // stored, the file is deleted and the count goes back to 0, so a later file with the same
    // number starts afresh.
    f.Type(QStringLiteral("IN.005"), whole.chopped(1));
    EXPECT_EQ(f.InboxFiles().size(), 1) << "the eleventh short text is stored";
    EXPECT_EQ(f.Queued(), QStringList{QStringLiteral("delete IN.005")});
    EXPECT_EQ(counters.GetRxErrorCount(RxErrorCounters::MessageFiles, 5), 0);
    EXPECT_EQ(f.Posted(), (QStringList{QStringLiteral("The message 'IN.005' was attempted received 10 times, but was received with errors."),
                                       NewMessage}));
}

TEST_F(Transfer, AWholeTextClearsTheCountAndEverySoftwareHasItsSizesChecked)
{
    RxErrorCounters counters(f.Root().User());
    // Both files start with a count of 1, which lets the test tell a count that is raised from one
    // that is cleared.
    counters.IncRxErrorCount(RxErrorCounters::MessageFiles, 7);
    counters.IncRxErrorCount(RxErrorCounters::MessageFiles, 8);

    // Without the terminal software's version (no discovery) a short text is asked for again too.
    f.Root().Configuration().SetMinicSwVersion(1, 5);
    f.List({{QStringLiteral("008"), 50}});
    f.Log({});
    f.ClearQueue();
    f.Type(QStringLiteral("IN.008"), QStringLiteral("short"));
    EXPECT_TRUE(f.InboxFiles().isEmpty());
    EXPECT_EQ(f.Engine().Queue().Text(), QStringLiteral("\r\nty IN.008 -b -k\r\n")) << "asked for again before anything else";
    // One from the start plus one for the five characters that came instead of the listed 50.
    EXPECT_EQ(counters.GetRxErrorCount(RxErrorCounters::MessageFiles, 8), 2);

    // The cycle for IN.008 still waits for the repeated text, so it is ended by hand before IN.007
    // is received.
    f.Session().SetProcessingMsgs(false);
    Store(0, QStringLiteral("007"));
    EXPECT_EQ(f.InboxFiles().size(), 1);
    EXPECT_EQ(counters.GetRxErrorCount(RxErrorCounters::MessageFiles, 7), 0);
}

// What the transceiver wrote after the listed number of bytes (a line end, output of its own)
// is not part of the message.
TEST_F(Transfer, TheStoredTextIsTheListedNumberOfBytes)
{
    const QString text = QStringLiteral("Pilot at 0600\r\n");
    for (const QString &after : {QStringLiteral("\r\n"), QStringLiteral("can0:/$ \r\nStarting application program.\r\n")}) {
        SCOPED_TRACE(after.toStdString());
        FetchRig rig;
        // The listed size is 15, while 17 or more characters arrive. Too many is not an error: the
        // first 15 are stored and the rest is cut off, without another request.
        rig.List({{QStringLiteral("004"), int(text.size())}});
        rig.Log({ListingLines::InLog(QStringLiteral("044"), 0, 0, QString::number(text.size()), QStringLiteral("51"), QString(),
                                     QStringLiteral("IN.004"))});
        rig.Type(QStringLiteral("IN.004"), text + after);
        ASSERT_EQ(rig.InboxFiles(), QStringList{QStringLiteral("26121401.in")});
        EXPECT_EQ(FileBytes(rig.inbox + QStringLiteral("/26121401.in")), text.toLatin1());
        EXPECT_TRUE(rig.Queued().contains(QStringLiteral("delete IN.004")));
    }
}

TEST_F(Transfer, TheTestMenusReceiveErrorMakesEveryTextShort)
{
    f.Root().Configuration().SetMinicSwVersion(1, 3);
    f.Root().Configuration().SetTcuSwVersion(1, 3);
    f.Root().Messages().Transfer().SetSimulateRxError(true);
    // The text comes in at its full listed length, so the repeated request can only be due to the
    // simulated error.
    Store(0);
    EXPECT_TRUE(f.InboxFiles().isEmpty());
    EXPECT_TRUE(f.Queued().contains(QStringLiteral("ty IN.007 -b -k")));
}

TEST_F(Transfer, PrintsOnlyOnUnitsWithAPrinterPortWhenAskedTo)
{
    struct Case
    {
        int productType;
        const char *setting;
        bool printed;
    };
    // Product types 4 and 5 print and type 3 does not, even with the setting on. Only "1" switches
    // printing on; "2" counts as off.
    for (const Case c : {Case{5, "1", true}, Case{4, "1", true}, Case{5, "2", false}, Case{5, "0", false}, Case{3, "1", false}}) {
        SCOPED_TRACE(testing::Message() << c.productType << " " << c.setting);
        FetchRig rig;
        rig.Session().SetProductType(c.productType);
        rig.Root().User().WriteSetting(AppName, QStringLiteral("Settings"), QStringLiteral("PrintIncomingMsg"),
                                       QLatin1String(c.setting));
        rig.Receive(QStringLiteral("001"), Text);
        EXPECT_EQ(rig.printer.printed, c.printed ? QStringList{Text} : QStringList{}) << "the text is printed whole";
    }
}

TEST_F(Transfer, APrinterFailureIsToldAndTheMessageStaysStored)
{
    f.Session().SetProductType(5);
    f.Root().User().WriteSetting(AppName, QStringLiteral("Settings"), QStringLiteral("PrintIncomingMsg"), QStringLiteral("1"));
    f.printer.failure = RuntimeError::FromNumber(RuntimeError::PrinterError);
    Store(0);
    EXPECT_EQ(f.InboxFiles().size(), 1);
    // The new message is announced before the printer error, so a failed print can undo neither
    // the store nor its announcement.
    EXPECT_EQ(f.Posted(), (QStringList{NewMessage, QStringLiteral("(Print_Fetched_File) Error '482': Printer error.\r\n"
                                                                  "Due to this error, the EGC message might not be sent to the printer.")}));
}

namespace
{
// The transceiver's clock as its status gave it, and a packet made for that hour.
const QDateTime TransceiverUtc(QDate(2026, 12, 14), QTime(7, 50), Qt::UTC);

QString PacketText(const QString &password, const QString &commands)
{
    // An ordinary line stands before the packet, so it has to be found inside the text and not
    // just at its start. The digest joins the transceiver's time with the password, so both must
    // match on the receiving side.
    return QStringLiteral("From: fleet office\r\n") + RemotePacket::Make(RemotePacket::Digest(TransceiverUtc, password), commands);
}

// It returns void because ASSERT_TRUE needs that. A failed assertion leaves only this helper, and
// the calling test goes on.
void KnowTheTimeAndPassword(FetchRig &f, const QString &password)
{
    f.Session().SetSystemTime(TransceiverUtc);
    f.Session().SetSystemTimeSet(true);
    ASSERT_TRUE(f.Root().Passwords().Remote().Write(password));
}
}

TEST_F(Transfer, ARemoteConfigurationPacketIsCarriedOutInsteadOfStoredAndItsFileDeleted)
{
    KnowTheTimeAndPassword(f, QStringLiteral("sesame"));
    Store(0, QStringLiteral("001"), PacketText(QStringLiteral("sesame"), QStringLiteral("$SETDEFLES#12&&&")));
    EXPECT_TRUE(f.InboxFiles().isEmpty());
    // No index is created at all, since the packet never becomes an inbox message.
    EXPECT_EQ(f.Index(), "<missing>");
    EXPECT_EQ(f.Queued().last(), QStringLiteral("delete IN.001"));
    EXPECT_EQ(f.windows.formsMenuUpdates, 1);
    EXPECT_EQ(f.windows.icons, 0);
    EXPECT_EQ(f.Posted(), QStringList{QStringLiteral("Remote configuration completed successfully.")});
    // The first parameter of the command, 12, ends up in this setting.
    EXPECT_EQ(f.Root().Settings().GetIniValue(QStringLiteral("[Default LES West]")), QStringLiteral("12"));
    EXPECT_EQ(RemotePacket::LogLines(f.rig.e.data.File(QStringLiteral("RemoteLog.txt"))),
              (QStringList{"Remote configuration packet found", "Password check OK", "Remote Configuration packet successfully decoded",
                           "Packet accepted from IN.001, LES 044, reference 51", "Processing command SETDEFLES...",
                           "Command SETDEFLES completed sucessfully", "Remote configuration completed successfully"}));
    EXPECT_TRUE(f.Running()) << "the cycle ends with the reply to the delete";
}

TEST_F(Transfer, APacketThatIsNotCarriedOutIsToldAndItsFileDeletedAllTheSame)
{
    const QString seeLog = QStringLiteral("\r\nPlease refer to 'RemoteLog.txt' for details.");
    const QString passwordNotValid = QStringLiteral("Error: Remote configuration failed. Password not valid");
    const struct
    {
        const char *what;
        QString packet;
        bool timeKnown;
        QString posted;
        QString lastLine;
    } cases[] = {
        {"another password", PacketText(QStringLiteral("guess"), QStringLiteral("$SETDEFLES#12&&&")), true, passwordNotValid + u'.' + seeLog,
         passwordNotValid + u' '},
        {"the transceiver's time not known yet", PacketText(QStringLiteral("sesame"), QStringLiteral("$SETDEFLES#12&&&")), false,
         passwordNotValid + u'.' + seeLog, passwordNotValid + u' '},
        {"a seventh parameter", PacketText(QStringLiteral("sesame"), QStringLiteral("$SETDEFLES#12&&&&&&")), true,
         QStringLiteral("Error: Remote configuration failed.") + seeLog, QStringLiteral("Error: Remote configuration failed")},
        {"a command that fails", PacketText(QStringLiteral("sesame"), QStringLiteral("$SETDEFLES#64&&&")), true,
         QStringLiteral("Error: Remote configuration failed.") + seeLog, QStringLiteral("Error: Remote configuration failed")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        FetchRig rig;
        KnowTheTimeAndPassword(rig, QStringLiteral("sesame"));
        // This has to come after the helper, which always marks the time as known.
        rig.Session().SetSystemTimeSet(c.timeKnown);
        const QString westBefore = rig.Root().Settings().GetIniValue(QStringLiteral("[Default LES West]"));
        rig.Receive(QStringLiteral("002"), c.packet);
        EXPECT_TRUE(rig.InboxFiles().isEmpty());
        EXPECT_EQ(rig.Queued().last(), QStringLiteral("delete IN.002"));
        EXPECT_EQ(rig.Posted(), QStringList{c.posted});
        // The menu is updated once even when the packet is refused, the same as after a success.
        EXPECT_EQ(rig.windows.formsMenuUpdates, 1);
        EXPECT_EQ(RemotePacket::LogLines(rig.rig.e.data.File(QStringLiteral("RemoteLog.txt"))).last(), c.lastLine);
        EXPECT_EQ(rig.Root().Settings().GetIniValue(QStringLiteral("[Default LES West]")), westBefore) << "nothing was changed";
    }
}

TEST_F(Transfer, APacketWhileRemoteConfigurationIsNotAllowedIsOnlyDeleted)
{
    // Both "0" and "off" forbid remote configuration.
    for (const auto &[setting, number] : {std::pair{"0", "001"}, std::pair{"off", "002"}}) {
        SCOPED_TRACE(setting);
        FetchRig rig;
        KnowTheTimeAndPassword(rig, QStringLiteral("sesame"));
        rig.Root().User().WriteSetting(AppName, QStringLiteral("Settings"), QStringLiteral("AllowRemoteConfig"), QLatin1String(setting));
        const QString westBefore = rig.Root().Settings().GetIniValue(QStringLiteral("[Default LES West]"));
        rig.Receive(QLatin1String(number), PacketText(QStringLiteral("sesame"), QStringLiteral("$SETDEFLES#12&&&")));
        // The packet is still fetched, because it can be recognised only from its text. After that
        // only the delete follows: nothing is stored, posted, logged or changed, although password
        // and time are valid.
        EXPECT_EQ(rig.Queued(), (QStringList{"st -r", QStringLiteral("ty IN.%1 -b -k").arg(QLatin1String(number)),
                                             QStringLiteral("delete IN.%1").arg(QLatin1String(number))}));
        EXPECT_TRUE(rig.InboxFiles().isEmpty());
        EXPECT_TRUE(rig.Posted().isEmpty());
        EXPECT_EQ(rig.windows.formsMenuUpdates, 0);
        EXPECT_FALSE(QFile::exists(rig.rig.e.data.File(QStringLiteral("RemoteLog.txt"))));
        EXPECT_EQ(rig.Root().Settings().GetIniValue(QStringLiteral("[Default LES West]")), westBefore);
    }
}
