// The whole road of received messages: the simulated transceiver holds them, the status burst
// lists them, and the program fetches, stores, announces and deletes them.
#include "FetchRig.h"

#include "inbox/InboxStore.h"

#include "status/RxErrorCounters.h"

#include "core/link/engine/EngineOnSim.h"
#include "core/link/engine/EngineOnTcpSim.h"
#include "support/FileSizeLimit.h"
#include "ListingLines.h"

#include "logs/cErrorLog.h"

#include <QDir>
#include <gtest/gtest.h>

namespace
{
// A fixed minute in UTC keeps the expected index lines independent of the machine's time zone.
const QDateTime Received(QDate(2026, 12, 13), QTime(9, 41), Qt::UTC);

ReceivedMessage Message(int les, int priority, qint32 reference, const QByteArray &routing, const QByteArray &content)
{
    ReceivedMessage m;
    m.les = les;
    m.priority = priority;
    m.reference = reference;
    m.routing = routing;
    m.content = content;
    m.received = Received;
    return m;
}

// What the program stored: index lines and the files they name, read back from the inbox.
struct StoredInbox
{
    // The index is read once, here, so a new object is needed to see what a later burst stored;
    // the message files are read at the moment of the call.
    explicit StoredInbox(const QString &folder) : folder(folder)
    {
        const QByteArray index = FileBytes(InboxStore(folder).IndexPath());
        lines = QString::fromLatin1(index).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    QByteArray File(const QString &name) const { return FileBytes(folder + u'/' + name); }
    // The stored bytes of the message the transceiver kept as fileName.
    QByteArray ContentOf(const QString &fileName) const
    {
        // The colon after the name keeps IN.001 from matching a longer name. The first matching
        // line wins, so with a reused number this gives the older message; part 10 is the disk
        // file because the colon in 09:41 counts as a separator.
        for (const QString &line : lines)
            if (line.startsWith(fileName + u':'))
                return File(line.section(u':', 10));
        // A text and not an empty array, so that a missing message cannot pass for an empty one.
        return "<not stored>";
    }

    QString folder;
    QStringList lines;
};

qsizetype FilesOnTransceiver(TransceiverSim &sim)
{
    return sim.Unit().Files().Matching("IN.*").size();
}
}

TEST(MessageFetchOnSim, ThreeWaitingMessagesEndInTheInboxAndLeaveTheTransceiver)
{
    EngineOnTcpSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    rig.UseUnitThatChecksSizes();
    RecordingWindows windows;
    rig.t.root->Messages().Transfer().SetWindows(&windows);
    ASSERT_TRUE(rig.BringUpUntilSizesChecked());

    // The three cover an empty routing, a priority of 3 with a routing, and a byte above 0x7f in a
    // longer text.
    const QList<ReceivedMessage> messages{
        Message(44, 0, 51, "", "Arriving Rotterdam 14 Dec 0600 UTC\r\nPilot ordered\r\n"),
        Message(102, 3, 7777, "SAR", "MAYDAY RELAY position 55-40N 012-30E\r\nAll ships keep watch\r\n"),
        Message(321, 1, 12345678, "MAIL", QByteArray("Bunker price \xe9 450 per t\r\n") + QByteArray(300, 'x'))};
    for (const ReceivedMessage &m : messages)
        rig.sim.Unit().AddReceivedMessage(m);
    // Two short replies mean three typings of IN.003: the listed size tells that a reply is
    // incomplete.
    rig.sim.Unit().ShortenTypings("IN.003", 2);

    rig.Engine().Status().tick();
    const QString inbox = rig.t.root->State().Folders.InboxDir;
    // A short text ends where the unit echoes the next line: its prompt may be part of the text.
    ASSERT_TRUE(rig.TickUntil([&] {
        // An empty transceiver is not enough: the reply to the last delete must also be handled,
        // or the cycle could still be running when the inbox is read.
        return FilesOnTransceiver(rig.sim) == 0 && !rig.Engine().Session().ProcessingMsgs() && rig.Engine().Queue().Text().isEmpty();
    }));

    const StoredInbox stored(inbox);
    // The expected size is the byte count of the content, CR LF included: 51 for the first
    // message.
    const auto size = [&](int i) { return QString::number(messages[i].content.size()); };
    // The messages were received on 13 December but the files are named 261214 and a running
    // number, so the name does not come from the date in the listing.
    EXPECT_EQ(stored.lines, (QStringList{"IN.001:044:0:0:26-12-13 09:41:" + size(0) + ":51::No:26121401.in",
                                         "IN.002:102:3:0:26-12-13 09:41:" + size(1) + ":7777:SAR:No:26121402.in",
                                         "IN.003:321:1:0:26-12-13 09:41:" + size(2) + ":12345678:MAIL:No:26121403.in"}))
        << stored.lines.join(u'|').toStdString();
    for (int i = 0; i < messages.size(); ++i)
        EXPECT_EQ(stored.ContentOf(QStringLiteral("IN.00%1").arg(i + 1)), messages[i].content) << i;
    EXPECT_EQ(QDir(inbox).entryList({QStringLiteral("*.in")}, QDir::Files).size(), 3);

    EXPECT_EQ(rig.sim.Unit().TypeCount("IN.001"), 1);
    EXPECT_EQ(rig.sim.Unit().TypeCount("IN.002"), 1);
    EXPECT_EQ(rig.sim.Unit().TypeCount("IN.003"), 3) << "twice short, then whole";
    // Of the three messages only the one with priority 3 gives the alarm; the other two account
    // for the icons.
    EXPECT_EQ(windows.alarms, QStringList{QStringLiteral("DISTRESS PRIORITY MESSAGE")});
    EXPECT_EQ(windows.icons, 2);
    EXPECT_EQ(RxErrorCounters(rig.t.root->User()).ReadRxErrorList(RxErrorCounters::MessageFiles), QString())
        << "the count of the short file is cleared once it came whole";

    // The next burst finds nothing and asks for nothing more.
    rig.sim.ClearCommandLog();
    rig.Engine().Status().tick();
    ASSERT_TRUE(rig.Settle());
    EXPECT_FALSE(rig.ReceivedTexts().contains("ty IN.001 -b -k"));
    EXPECT_EQ(StoredInbox(inbox).lines.size(), 3);
}

TEST(MessageFetchOnSim, TheOtherListingStyleOverTheSerialLinkWithLineFeeds)
{
    EngineOnSim rig(LineEnding::Lf);
    ASSERT_TRUE(rig.simStarted && rig.started);
    rig.handlers.StopWatching();
    // The listing has another layout and lines end in a line feed alone; the stored bytes must
    // still be the unit's own, without a CR added.
    rig.sim.Unit().SetListingStyle(ListingStyle::Bytes);
    ASSERT_TRUE(rig.Settle());
    const QByteArray content = "Routine weather\nWind SW 5\n";
    rig.sim.Unit().AddReceivedMessage(Message(44, 0, 9, "", content));
    // Whatever the transceiver's software, a text shorter than listed is asked for again.
    rig.sim.Unit().AddReceivedMessage(Message(44, 0, 10, "", "cut by the channel"));
    // One shortened typing, then the whole text, gives the two typings counted at the end.
    rig.sim.Unit().ShortenTypings("IN.002", 1, 4);

    rig.Engine().Status().tick();
    ASSERT_TRUE(rig.TickUntil([&] { return FilesOnTransceiver(rig.sim) == 0 && rig.Engine().Queue().Text().isEmpty(); }));
    const StoredInbox stored(rig.t.root->State().Folders.InboxDir);
    // The 26 of the first line counts each line feed as one byte: 15 + 1 + 9 + 1.
    EXPECT_EQ(stored.lines, (QStringList{QStringLiteral("IN.001:044:0:0:26-12-13 09:41:26:9::No:26121401.in"),
                                         QStringLiteral("IN.002:044:0:0:26-12-13 09:41:18:10::No:26121402.in")}))
        << stored.lines.join(u'|').toStdString();
    EXPECT_EQ(stored.ContentOf(QStringLiteral("IN.001")), content);
    EXPECT_EQ(stored.ContentOf(QStringLiteral("IN.002")), "cut by the channel");
    EXPECT_EQ(rig.sim.Unit().TypeCount("IN.002"), 2);
}

TEST(MessageFetchOnSim, AFullDiskKeepsTheMessagesOnTheTransceiverUntilThereIsRoom)
{
    EngineOnSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    rig.handlers.StopWatching();
    ASSERT_TRUE(rig.Settle());
    rig.sim.Unit().AddReceivedMessage(Message(44, 0, 9, "", QByteArray(2000, 'm')));
    const QString inbox = rig.t.root->State().Folders.InboxDir;
    // Taken before the burst, so the comparison below shows that the failed store added no line.
    const QByteArray index = FileBytes(InboxStore(inbox).IndexPath());
    {
        // The 2000 bytes of the message do not fit into a file of 1000, so the store fails at the
        // message file.
        FileSizeLimit full(1000);
        rig.Engine().Status().tick();
        ASSERT_TRUE(rig.TickUntil([&] { return !rig.Engine().Session().ProcessingMsgs() && rig.Engine().Queue().Text().isEmpty(); }));
    }
    // The delete may follow only a finished store; otherwise the sole copy would be lost here.
    EXPECT_EQ(FilesOnTransceiver(rig.sim), 1);
    EXPECT_EQ(FileBytes(InboxStore(inbox).IndexPath()), index);
    EXPECT_TRUE(rig.t.root->ErrorQueue().Seekelement(QStringLiteral("(TransferInToPC) Error: Not enough disk space.\r\n"
                                                                     "Due to this error, the message can not be saved."))
                >= 0);

    // The limit ended with its block. The same file is listed again and fetched anew, so the
    // failed attempt must not have marked it as stored.
    rig.Engine().Status().tick();
    ASSERT_TRUE(rig.TickUntil([&] { return FilesOnTransceiver(rig.sim) == 0 && rig.Engine().Queue().Text().isEmpty(); }));
    EXPECT_EQ(StoredInbox(inbox).ContentOf(QStringLiteral("IN.001")), QByteArray(2000, 'm'));
}

// One line of the listing that cannot be read costs only its own file: the other two are
// fetched, and the line is logged once however often the transceiver lists it.
TEST(MessageFetchOnSim, AnUnreadableListingLineIsSkippedAndTheOtherFilesAreFetched)
{
    const QByteArray texts[] = {"Keep clear of the exercise area\r\n", "Bunkers at 0800\r\n", "Pilot boards at the fairway buoy\r\n"};
    const auto size = [&](int i) { return QString::number(texts[i].size()); };
    // The first line has a month of 19, the second a size that is no number; both name IN.002.
    const QString unreadable[] = {ListingLines::BytesFree(QStringLiteral("IN"), QStringLiteral("002"), size(1), QStringLiteral("26-19-13"),
                                                          QStringLiteral("09:41")),
                                  ListingLines::BytesFree(QStringLiteral("IN"), QStringLiteral("002"), QStringLiteral("1x"),
                                                          QStringLiteral("26-12-13"), QStringLiteral("09:41"))};
    for (const QString &bad : unreadable) {
        SCOPED_TRACE(bad.toStdString());
        EngineOnSim rig;
        ASSERT_TRUE(rig.simStarted && rig.started);
        rig.handlers.StopWatching();
        ASSERT_TRUE(rig.Settle());
        for (const QByteArray &text : texts)
            rig.sim.Unit().AddReceivedMessage(Message(44, 0, 9, "", text));
        const auto line = [&](const char *number, int i) {
            return ListingLines::BytesFree(QStringLiteral("IN"), QLatin1String(number), size(i), QStringLiteral("26-12-13"),
                                           QStringLiteral("09:41"))
                .toLatin1();
        };
        const QByteArray summary = "       3 file(s)     1999900 bytes free";
        // The unit holds three readable files, so the damaged line has to come from a canned
        // listing.
        rig.sim.SetCannedReply("ls IN.*", {line("001", 0), bad.toLatin1(), line("003", 2), summary});
        // True only when the cycle has ended and the queue is empty, so the next burst does not
        // fall into a running cycle, which would ignore its listing.
        const auto burst = [&] {
            rig.Engine().Status().tick();
            return rig.TickUntil([&] { return !rig.Engine().Session().ProcessingMsgs() && rig.Engine().Queue().Text().isEmpty(); })
                && rig.Settle();
        };
        ASSERT_TRUE(burst());
        // The transceiver lists the file it could not show again.
        rig.sim.SetCannedReply("ls IN.*", {bad.toLatin1(), summary});
        ASSERT_TRUE(burst());
        const StoredInbox stored(rig.t.root->State().Folders.InboxDir);
        EXPECT_EQ(stored.ContentOf(QStringLiteral("IN.001")), texts[0]);
        EXPECT_EQ(stored.ContentOf(QStringLiteral("IN.003")), texts[2]);
        EXPECT_EQ(stored.lines.size(), 2);
        EXPECT_EQ(rig.sim.Unit().TypeCount("IN.002"), 0);
        // IN.002 stays on the unit, since a message that was never fetched must not be deleted.
        EXPECT_EQ(FilesOnTransceiver(rig.sim), 1);
        // Seekelement gives -1 when the text is not queued: the damaged line must not stop the
        // whole cycle with an error.
        EXPECT_EQ(rig.t.root->ErrorQueue().Seekelement(QStringLiteral("(Timer1.Timer) Error '13': Type mismatch.\r\n")), -1);
        const QString errorLog = QString::fromLatin1(FileBytes(rig.data.File(cErrorLog::FileName)));
        EXPECT_EQ(errorLog.count(QStringLiteral("Message listing line skipped, it could not be read: ") + bad), 1) << errorLog.toStdString();
    }
}

TEST(MessageFetchOnSim, AMessageCutOffByASilentLineIsFetchedWholeLater)
{
    EngineOnSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    rig.handlers.StopWatching();
    ASSERT_TRUE(rig.Settle());
    const QByteArray content = "Storm warning area 12\r\nSeas 6 m\r\n";
    rig.sim.Unit().AddReceivedMessage(Message(44, 2, 9, "", content));
    // The unit stops talking half way through the typed message.
    bool cut = false;
    // The scripted reply announces 33 bytes, the true size, but ends after the 10 of "Storm warn",
    // and without a prompt the program cannot take it as finished. The exchange limits this to the
    // first request, so the later one gets the whole text.
    QObject::connect(&rig.sim, &TransceiverSim::CommandReceived, &rig.sim, [&](const QByteArray &command) {
        if (command.startsWith("ty IN.001") && !std::exchange(cut, true)) {
            rig.sim.SetCannedReply("ty IN.001", {"IN.001, 33 bytes", "", "Storm warn"});
            rig.sim.SetPrompt({});
        }
    });
    rig.Engine().Status().tick();
    ASSERT_TRUE(rig.TickUntil([&] { return !rig.Engine().Session().MesConnected(); }, 500)) << "the link times out";
    EXPECT_TRUE(QDir(rig.t.root->State().Folders.InboxDir).entryList({QStringLiteral("*.in")}, QDir::Files).isEmpty());
    EXPECT_EQ(FilesOnTransceiver(rig.sim), 1);
    // A flag left set would make the next listing count as a second one within the cycle and be
    // ignored.
    EXPECT_FALSE(rig.Engine().Session().ProcessingMsgs());

    // Both the scripted reply and the prompt must be put back, or the second attempt would fail
    // like the first.
    rig.sim.ClearScriptedReplies();
    rig.sim.SetPrompt("can0:/$ ");
    // The status poll finds the unit again; the burst after it lists the message once more.
    rig.Engine().Status().tick();
    ASSERT_TRUE(rig.TickUntil([&] { return rig.Engine().Session().MesConnected(); }));
    rig.Engine().Status().tick();
    ASSERT_TRUE(rig.TickUntil([&] { return FilesOnTransceiver(rig.sim) == 0 && rig.Engine().Queue().Text().isEmpty(); }));
    EXPECT_EQ(StoredInbox(rig.t.root->State().Folders.InboxDir).ContentOf(QStringLiteral("IN.001")), content);
}

TEST(MessageFetchOnSim, LineNoiseBeforeAnEchoCostsTheFetchNothing)
{
    EngineOnSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    rig.handlers.StopWatching();
    ASSERT_TRUE(rig.Settle());
    rig.sim.Unit().AddReceivedMessage(Message(44, 0, 9, "", "Keep clear of the exercise area\r\n"));
    QObject::connect(&rig.sim, &TransceiverSim::CommandReceived, &rig.sim, [&](const QByteArray &command) {
        // The noise comes ahead of the In Log and message replies, so the echo has to be found
        // behind bytes that belong to neither.
        if (command == "st -r" || command.startsWith("ty IN."))
            rig.sim.SendGarbage("\x15\x7f~#\r\n");
    });
    rig.Engine().Status().tick();
    // No clock moves: nothing waits for a watchdog or a time-out.
    ASSERT_TRUE(rig.TickUntil([&] { return FilesOnTransceiver(rig.sim) == 0 && rig.Engine().Queue().Text().isEmpty(); }));
    // The noise must not end up in the stored text.
    EXPECT_EQ(StoredInbox(rig.t.root->State().Folders.InboxDir).ContentOf(QStringLiteral("IN.001")), "Keep clear of the exercise area\r\n");
}
