// The whole road of EGC broadcasts: the simulated transceiver holds them, the status burst
// lists them, and the program fetches, stores, announces and deletes them.
#include "RecordingEgcWindows.h"

#include "files/FileLookup.h"
#include "logs/cErrorLog.h"
#include "settings/SettingsTable.h"
#include "status/RxErrorCounters.h"

#include "core/link/engine/EngineOnSim.h"
#include "core/link/engine/EngineOnTcpSim.h"
#include "core/link/engine/ListingLines.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace
{
// Gives the "2026-12-13 09:41" of the expected index lines. The expected disk names start with
// 261214, a day later, so they do not follow from this time.
const QDateTime Received(QDate(2026, 12, 13), QTime(9, 41), Qt::UTC);

// Fills in the fields that the tests vary. The presentation is left as the simulator has it and
// appears as the 0 after the priority in the index lines.
EgcBroadcast Broadcast(int les, int service, int priority, qint32 sequence, const QByteArray &content)
{
    EgcBroadcast egc;
    egc.les = les;
    egc.service = service;
    egc.priority = priority;
    egc.sequence = sequence;
    egc.content = content;
    egc.received = Received;
    return egc;
}

// What the program stored: index lines and the files they name, read back from the EGC folder.
struct StoredEgcs
{
    // The index is read once, here, so a test builds a new StoredEgcs after each step whose result
    // it wants to see. Files() by contrast lists the folder at the moment of the call.
    explicit StoredEgcs(const QString &folder) : folder(folder)
    {
        const QByteArray index = FileBytes(FileLookup::ResolveIgnoringCase(folder, QStringLiteral("egc.idx")));
        lines = QString::fromLatin1(index).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    QByteArray ContentOf(const QString &fileName) const
    {
        // The disk name is part 11, counted from 0, because the colon within the time splits it in
        // two: "2026-12-13 09" is part 5, "41" part 6, the size part 7, and the sequence number,
        // flags and "No" parts 8 to 10. The colon after fileName keeps a longer name with the same
        // beginning from matching.
        for (const QString &line : lines)
            if (line.startsWith(fileName + u':'))
                return FileBytes(folder + u'/' + line.section(u':', 11));
        // A text of its own rather than an empty one, so that a missing index line is not mistaken
        // for an empty file.
        return "<not stored>";
    }
    QStringList Files() const { return QDir(folder).entryList({QStringLiteral("*.egc")}, QDir::Files, QDir::Name); }

    QString folder;
    QStringList lines;
};

// The program deletes a broadcast from the unit once it is stored, so a count of 0 serves the
// tests as the sign that the fetch is complete.
qsizetype EgcsOnTransceiver(TransceiverSim &sim)
{
    return sim.Unit().Files().Matching("EGC.*").size();
}

// Whether the program sent a command beginning so.
bool Asked(const TransceiverSim &sim, const QByteArray &command)
{
    const QList<ReceivedLine> &log = sim.CommandLog();
    return std::any_of(log.cbegin(), log.cend(), [&](const ReceivedLine &line) { return line.text.startsWith(command); });
}

QString Setting(AppRoot &root, const char *name)
{
    return root.Settings().GetIniValue(QLatin1String(name));
}

QStringList ErrorLogLines(const QString &dataFolder)
{
    return QString::fromLatin1(FileBytes(dataFolder + u'/' + cErrorLog::FileName)).split(u'\n', Qt::SkipEmptyParts);
}
}

TEST(EgcFetchOnSim, ThreeWaitingBroadcastsEndInTheStoreAndLeaveTheTransceiver)
{
    EngineOnTcpSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    rig.UseUnitThatChecksSizes();
    RecordingEgcWindows windows;
    // Installed before the bring-up and the broadcasts, so that alarms raised during the fetch are
    // counted.
    rig.t.root->Egc().Storing().SetWindows(&windows);
    ASSERT_TRUE(rig.BringUpUntilSizesChecked());

    // The priorities 0, 2 and 3 cover one broadcast without an alarm and two with one. The \xe9 in
    // the third is a single byte outside ASCII, which must come back unchanged.
    const QList<EgcBroadcast> broadcasts{
        Broadcast(44, 31, 0, 2001, "NAVAREA I 123/26\r\nBuoy off station 51-22N 002-10E\r\n"),
        Broadcast(102, 24, 2, 2002, "STORM WARNING\r\nSW 10 backing S later\r\n"),
        Broadcast(321, 14, 3, 2003, QByteArray("DISTRESS RELAY \xe9\r\nMV EXAMPLE 55-40N 012-30E\r\n") + QByteArray(300, 'x'))};
    for (const EgcBroadcast &egc : broadcasts)
        rig.sim.Unit().AddEgc(egc);
    // The first two typings of EGC.001 come short, so the program has to notice the missing bytes
    // and ask again. The third is whole, which gives the count of 3 checked below.
    rig.sim.Unit().ShortenTypings("EGC.001", 2);

    rig.Engine().Status().tick();
    const QString folder = rig.t.root->State().Folders.EgcDir;
    // A short text ends where the unit echoes the next line: its prompt may be part of the text.
    ASSERT_TRUE(rig.TickUntil([&] {
        // All three conditions are needed: the unit may be empty while the program is still
        // finishing its round or has commands left to send.
        return EgcsOnTransceiver(rig.sim) == 0 && !rig.Engine().Session().ProcessingEgcs() && rig.Engine().Queue().Text().isEmpty();
    }));

    const StoredEgcs stored(folder);
    // The size is taken from the content given to the unit, so a short copy of EGC.001 in the
    // store would show up here as well as in the content check.
    const auto size = [&](int i) { return QString::number(broadcasts[i].content.size()); };
    EXPECT_EQ(stored.lines, (QStringList{"EGC.001:044:31:0:0:2026-12-13 09:41:" + size(0) + ":2001:+M:No:26121401.egc",
                                         "EGC.002:102:24:2:0:2026-12-13 09:41:" + size(1) + ":2002:+M:No:26121402.egc",
                                         "EGC.003:321:14:3:0:2026-12-13 09:41:" + size(2) + ":2003:+M:No:26121403.egc"}))
        << stored.lines.join(u'|').toStdString();
    for (int i = 0; i < broadcasts.size(); ++i)
        EXPECT_EQ(stored.ContentOf(QStringLiteral("EGC.00%1").arg(i + 1)), broadcasts[i].content) << i;
    EXPECT_EQ(stored.Files().size(), 3);

    // The number and the date are kept as settings for the last broadcast fetched: EGC.003 leaves
    // "003", with its leading zeros.
    EXPECT_EQ(Setting(*rig.t.root, "[LastEgcNumber]"), QStringLiteral("003"));
    EXPECT_EQ(Setting(*rig.t.root, "[LastEgcDate]"), QStringLiteral("2026-12-13 09:41"));
    EXPECT_EQ(windows.alarms, 2) << "urgent and distress";
    EXPECT_EQ(rig.sim.Unit().TypeCount("EGC.001"), 3) << "twice short, then whole";
    EXPECT_EQ(rig.sim.Unit().TypeCount("EGC.002"), 1);
    EXPECT_EQ(rig.sim.Unit().TypeCount("EGC.003"), 1);
    EXPECT_EQ(RxErrorCounters(rig.t.root->User()).ReadRxErrorList(RxErrorCounters::EgcFiles), QString())
        << "the count of the short file is cleared once it came whole";

    // The next burst finds nothing and asks for nothing more.
    rig.sim.ClearCommandLog();
    rig.Engine().Status().tick();
    ASSERT_TRUE(rig.Settle());
    const QList<QByteArray> sent = rig.ReceivedTexts();
    // Absence alone would also hold if the burst had sent nothing, so the next check makes sure
    // that the listing was asked for.
    EXPECT_TRUE(std::none_of(sent.cbegin(), sent.cend(), [](const QByteArray &line) { return line.startsWith("ty EGC."); }));
    EXPECT_TRUE(sent.contains("ls EGC.*")) << "the burst did list the files";
    EXPECT_EQ(StoredEgcs(folder).lines.size(), 3);
}

TEST(EgcFetchOnSim, TheOtherListingStyleOverTheSerialLinkWithLineFeeds)
{
    EngineOnSim rig(LineEnding::Lf);
    ASSERT_TRUE(rig.simStarted && rig.started);
    rig.handlers.StopWatching();
    rig.sim.Unit().SetListingStyle(ListingStyle::Bytes);
    ASSERT_TRUE(rig.Settle());
    // Bare line feeds count as one byte each: 12 for the first line and 15 for the second make the
    // 27 in the expected index line. The content must come back without added carriage returns.
    const QByteArray content = "MET WARNING\nGale 8 area 12\n";
    rig.sim.Unit().AddEgc(Broadcast(44, 24, 1, 7, content));

    rig.Engine().Status().tick();
    ASSERT_TRUE(rig.TickUntil([&] { return EgcsOnTransceiver(rig.sim) == 0 && rig.Engine().Queue().Text().isEmpty(); }));
    const StoredEgcs stored(rig.t.root->State().Folders.EgcDir);
    EXPECT_EQ(stored.lines, QStringList{QStringLiteral("EGC.001:044:24:1:0:2026-12-13 09:41:27:7:+M:No:26121401.egc")})
        << stored.lines.join(u'|').toStdString();
    EXPECT_EQ(stored.ContentOf(QStringLiteral("EGC.001")), content);
}

TEST(EgcFetchOnSim, ADamagedListingLineIsSkippedOnceAndTheOthersAreFetched)
{
    EngineOnSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    rig.handlers.StopWatching();
    ASSERT_TRUE(rig.Settle());
    const QByteArray content = "DISTRESS RELAY\r\nLiferaft sighted\r\n";
    rig.sim.Unit().AddEgc(Broadcast(44, 14, 3, 9, content));
    // The month 19 makes this line unreadable. It stands before the good line, so the reader has
    // to go on after skipping it. No EGC.002 is put on the unit, so the wait below depends on
    // EGC.001 alone.
    const QString damaged = ListingLines::BytesFree(QStringLiteral("EGC"), QStringLiteral("002"), QStringLiteral("31"),
                                                    QStringLiteral("26-19-13"), QStringLiteral("09:41"));
    const QString good = ListingLines::BytesFree(QStringLiteral("EGC"), QStringLiteral("001"), QString::number(content.size()),
                                                 QStringLiteral("26-12-13"), QStringLiteral("09:41"));
    rig.sim.SetCannedReply("ls EGC.*", {damaged.toLatin1(), good.toLatin1(), "       2 file(s)     1999969 bytes free"});

    rig.Engine().Status().tick();
    ASSERT_TRUE(rig.TickUntil([&] { return EgcsOnTransceiver(rig.sim) == 0 && rig.Engine().Queue().Text().isEmpty(); }));
    EXPECT_EQ(StoredEgcs(rig.t.root->State().Folders.EgcDir).ContentOf(QStringLiteral("EGC.001")), content);

    // The same damaged line in the next listing is not logged again.
    rig.Engine().Status().tick();
    ASSERT_TRUE(rig.Settle());
    // Exactly one line proves two things after two bursts: the skip was logged, and the repeat was
    // not.
    EXPECT_EQ(ErrorLogLines(rig.data.Path()).filter(QStringLiteral("EGC listing line skipped")).size(), 1);
}

TEST(EgcFetchOnSim, AnErrorInsteadOfTheFileStoresNothingAndKeepsItOnTheTransceiver)
{
    EngineOnSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    rig.handlers.StopWatching();
    ASSERT_TRUE(rig.Settle());
    rig.sim.Unit().AddEgc(Broadcast(44, 31, 0, 9, "Routine NAV warning\r\n"));
    const QString folder = rig.t.root->State().Folders.EgcDir;
    // The index as it was before the fetch; the comparison below, byte for byte, shows that a
    // failed fetch adds no line to it.
    const QByteArray index = FileBytes(FileLookup::ResolveIgnoringCase(folder, QStringLiteral("egc.idx")));
    rig.sim.SetCannedReply("ty EGC.001", {"ERROR: file system busy"});

    rig.Engine().Status().tick();
    ASSERT_TRUE(rig.TickUntil([&] {
            // The file stays on the unit here, so its removal cannot mark the end. Asked is needed
            // because the other two conditions may already hold before the fetch has begun.
            return Asked(rig.sim, "ty EGC.001") && !rig.Engine().Session().ProcessingEgcs() && rig.Engine().Queue().Text().isEmpty();
        }));
    EXPECT_EQ(EgcsOnTransceiver(rig.sim), 1);
    EXPECT_TRUE(StoredEgcs(folder).Files().isEmpty());
    EXPECT_EQ(FileBytes(FileLookup::ResolveIgnoringCase(folder, QStringLiteral("egc.idx"))), index);
    EXPECT_EQ(Setting(*rig.t.root, "[LastEgcNumber]"), QString());
    // The failure is counted against the number of the broadcast, 1 for EGC.001, while the last
    // fetched number above stays unset.
    EXPECT_EQ(RxErrorCounters(rig.t.root->User()).GetRxErrorCount(RxErrorCounters::EgcFiles, 1), 1);

    // Once the unit types the file, the next cycle stores it.
    rig.sim.ClearScriptedReplies();
    rig.Engine().Status().tick();
    ASSERT_TRUE(rig.TickUntil([&] { return EgcsOnTransceiver(rig.sim) == 0 && rig.Engine().Queue().Text().isEmpty(); }));
    EXPECT_EQ(StoredEgcs(folder).ContentOf(QStringLiteral("EGC.001")), "Routine NAV warning\r\n");
}

TEST(EgcFetchOnSim, AFullDiskKeepsTheBroadcastOnTheTransceiverUntilThereIsRoom)
{
    EngineOnSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    rig.handlers.StopWatching();
    ASSERT_TRUE(rig.Settle());
    // Twice the limit set below, so the text cannot be written whole while that limit holds.
    rig.sim.Unit().AddEgc(Broadcast(44, 14, 3, 9, QByteArray(2000, 'd')));
    const QString folder = rig.t.root->State().Folders.EgcDir;
    const QByteArray index = FileBytes(FileLookup::ResolveIgnoringCase(folder, QStringLiteral("egc.idx")));
    {
        // Stands in for a full disk by capping the size of files at 1000 bytes. The block ends the
        // limit after the first fetch, so the second burst has room.
        FileSizeLimit full(1000);
        rig.Engine().Status().tick();
        ASSERT_TRUE(rig.TickUntil([&] {
            return Asked(rig.sim, "ty EGC.001") && !rig.Engine().Session().ProcessingEgcs() && rig.Engine().Queue().Text().isEmpty();
        }));
    }
    EXPECT_EQ(EgcsOnTransceiver(rig.sim), 1);
    EXPECT_TRUE(StoredEgcs(folder).Files().isEmpty()) << "no file without its index line";
    EXPECT_EQ(FileBytes(FileLookup::ResolveIgnoringCase(folder, QStringLiteral("egc.idx"))), index);
    // Seekelement gives a position, so 0 or more means that the message is in the queue, wherever
    // it stands among others.
    EXPECT_GE(rig.t.root->ErrorQueue().Seekelement(
                  QStringLiteral("(EGC.Transfer) Error: Not enough disk space.\r\n"
                                 "Due to this error, Brevanto might not have saved the EGC.\r\n"
                                 "An EGC that could not be stored stays on the transceiver and is fetched again until it can be "
                                 "stored; an urgent or distress one has raised its alarm.")),
              0);

    // The broadcast was kept on the unit, so another burst is enough to fetch it. All 2000 bytes
    // must be there, with nothing left over from the failed attempt.
    rig.Engine().Status().tick();
    ASSERT_TRUE(rig.TickUntil([&] { return EgcsOnTransceiver(rig.sim) == 0 && rig.Engine().Queue().Text().isEmpty(); }));
    EXPECT_EQ(StoredEgcs(folder).ContentOf(QStringLiteral("EGC.001")), QByteArray(2000, 'd'));
}
