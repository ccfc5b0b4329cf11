// The alarms at the end of the two fetch roads: urgent and distress traffic waiting on the
// simulated transceiver is fetched by the program and stands on the screen, sounding, until
// the operator presses OK.
#include "alarms/AlarmPopup.h"
#include "alarms/AlarmWindows.h"
#include "main_window/MainForm.h"

#include "core/link/engine/EngineOnTcpSim.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/FullDisk.h"
#include "support/RecordingSoundOutput.h"
#include "ui/main_window/TestWindowOptions.h"

#include <QColor>
#include <QDir>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
const QDateTime Received(QDate(2026, 12, 13), QTime(9, 41), Qt::UTC);

// The program started on the simulated transceiver with its main window; the alarm sound,
// "alarm.wav" of the program folder, is recorded.
struct AlarmOnSim
{
    AlarmOnSim()
    {
        rig.UseUnitThatChecksSizes();
        WriteFileBytes(rig.t.root->Configuration().DataPath() + u'/' + AlarmPopup::SoundFile, "RIFF");
        program = std::make_unique<MainWindowAssembly>(*rig.t.root, TestWindowOptions(*rig.t.root, &sound));
    }

    MainForm &Window() { return program->Window(); }

    bool BringUp() { return rig.BringUpUntilSizesChecked(); }

    bool FetchAll()
    {
        rig.Engine().Status().tick();
        return rig.TickUntil([&] {
            return rig.sim.Unit().Files().Matching("EGC.*").isEmpty() && rig.sim.Unit().Files().Matching("IN.*").isEmpty()
                && !rig.Engine().Session().ProcessingEgcs() && !rig.Engine().Session().ProcessingMsgs()
                && rig.Engine().Queue().Text().isEmpty();
        });
    }

    // One status poll whose fetch cycle asks for the file and ends, whether the file could be
    // stored or not.
    bool FetchCycleFor(const QByteArray &file)
    {
        const qsizetype asked = rig.sim.CommandLog().size();
        rig.Engine().Status().tick();
        return rig.TickUntil([&] {
            const QList<ReceivedLine> log = rig.sim.CommandLog().mid(asked);
            return std::any_of(log.cbegin(), log.cend(), [&](const ReceivedLine &line) { return line.text.startsWith("ty " + file); })
                && !rig.Engine().Session().ProcessingEgcs() && rig.Engine().Queue().Text().isEmpty();
        });
    }

    // The notices queued since the last call.
    QStringList Posted()
    {
        QStringList texts;
        for (QString text = rig.t.root->ErrorQueue().Dequeue(); !text.isEmpty(); text = rig.t.root->ErrorQueue().Dequeue())
            texts.append(text);
        return texts;
    }

    EngineOnTcpSim rig;
    RecordingSoundOutput sound;
    std::unique_ptr<MainWindowAssembly> program;
};

void AddEgc(TransceiverSim &sim, int priority, qint32 sequence, const QByteArray &content, const QDateTime &received = Received)
{
    EgcBroadcast egc;
    egc.les = 321;
    egc.service = 14;
    egc.priority = priority;
    egc.sequence = sequence;
    egc.content = content;
    egc.received = received;
    sim.Unit().AddEgc(egc);
}

void AddMessage(TransceiverSim &sim, int priority, qint32 reference, const QByteArray &content)
{
    ReceivedMessage m;
    m.les = 102;
    m.priority = priority;
    m.reference = reference;
    m.content = content;
    m.received = Received;
    sim.Unit().AddReceivedMessage(m);
}

void ClickOk(AlarmPopup *popup)
{
    QTest::mouseClick(popup->findChild<QPushButton *>(QStringLiteral("OKButton")), Qt::LeftButton);
}
}

TEST(AlarmOnSim, ADistressEgcRaisesTheEgcAlarmThatSoundsUntilOkAndThenShowsTheEgcList)
{
    AlarmOnSim a;
    ASSERT_TRUE(a.rig.simStarted && a.rig.started);
    ASSERT_TRUE(a.BringUp());
    AddEgc(a.rig.sim, 0, 2001, "NAVAREA I 123/26\r\nBuoy off station\r\n");
    AddEgc(a.rig.sim, 3, 2002, "DISTRESS RELAY\r\nMV EXAMPLE 55-40N 012-30E\r\n");
    AddEgc(a.rig.sim, 2, 2003, "STORM WARNING\r\n");
    ASSERT_TRUE(a.FetchAll());
    AlarmPopup *popup = a.Window().Alarms().EgcAlarm();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Headline(), QStringLiteral("DISTRESS / URGENT EGC MESSAGE"));
    for (QString text = a.rig.t.root->ErrorQueue().Dequeue(); !text.isEmpty(); text = a.rig.t.root->ErrorQueue().Dequeue())
        EXPECT_FALSE(text.contains(QStringLiteral("EGC"), Qt::CaseInsensitive)) << "the alarm is not queued: " << text.toStdString();
    popup->FlashTick();
    EXPECT_TRUE(popup->isVisible());

    for (int sound = 1; sound <= 2; ++sound) {
        popup->BeepTick();
        ASSERT_EQ(a.sound.played.size(), sound);
        EXPECT_FALSE(popup->findChild<QTimer *>(QStringLiteral("BeepTimer"))->isActive());
        a.sound.EndSound();
        EXPECT_TRUE(popup->findChild<QTimer *>(QStringLiteral("BeepTimer"))->isActive());
    }
    ClickOk(popup);
    EXPECT_EQ(a.Window().ShownView(), MainForm::View::EgcList);
}

TEST(AlarmOnSim, AnUrgentMessageAfterADistressMessageLeavesTheDistressHeadlineAndOkShowsTheInbox)
{
    AlarmOnSim a;
    ASSERT_TRUE(a.rig.simStarted && a.rig.started);
    ASSERT_TRUE(a.BringUp());
    AddMessage(a.rig.sim, 3, 7777, "MAYDAY RELAY position 55-40N 012-30E\r\n");
    ASSERT_TRUE(a.FetchAll());
    AlarmPopup *popup = a.Window().Alarms().MessageAlarm();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Headline(), QStringLiteral("DISTRESS PRIORITY MESSAGE"));

    AddMessage(a.rig.sim, 2, 7778, "Urgent: pilot delayed\r\n");
    ASSERT_TRUE(a.FetchAll());
    EXPECT_EQ(a.Window().Alarms().MessageAlarm(), popup);
    EXPECT_EQ(popup->Headline(), QStringLiteral("DISTRESS PRIORITY MESSAGE"));

    ClickOk(popup);
    EXPECT_EQ(a.Window().ShownView(), MainForm::View::Inbox);
}

// A distress EGC that arrives while the disk is full: the low-disk cleaning makes room as it
// always does, the oldest broadcast of the lowest priority first whether it was read or not;
// the text still cannot be stored, yet the alarm stands. The crew is told once why the EGC was
// not stored, and the transceiver keeps it until it can be.
TEST(AlarmOnSim, ADistressEgcOnAFullDiskRaisesTheAlarmAndStaysOnTheTransceiver)
{
    AlarmOnSim a;
    ASSERT_TRUE(a.rig.simStarted && a.rig.started);
    ASSERT_TRUE(a.BringUp());
    AddEgc(a.rig.sim, 0, 2001, "NAVAREA I 123/26\r\n", Received.addSecs(-7200));
    AddEgc(a.rig.sim, 0, 2002, "NAVAREA I 124/26\r\n", Received.addSecs(-3600));
    ASSERT_TRUE(a.FetchAll());
    AppRoot &root = *a.rig.t.root;
    const QString folder = root.State().Folders.EgcDir;
    const auto stored = [&folder] { return QDir(folder).entryList({QStringLiteral("*.egc")}, QDir::Files, QDir::Name); };
    const QStringList routine = stored();
    ASSERT_EQ(routine.size(), 2);
    // The disk has 300 kB free while both routine broadcasts lie on it; one of them makes room.
    root.Egc().Storing().SetFreeSpace([&](const QString &) { return std::optional<qint32>(stored().size() >= 2 ? 300 : 600); });
    a.Posted();

    AddEgc(a.rig.sim, 3, 2003, "DISTRESS RELAY\r\n" + QByteArray(20000, 'D'));
    const QByteArray distress = a.rig.sim.Unit().Files().Matching("EGC.*").constFirst().name;
    const auto fetchOnFullDisk = [&] {
        FileSizeLimit full(10000);
        return a.FetchCycleFor(distress);
    };
    ASSERT_TRUE(fetchOnFullDisk());
    AlarmPopup *popup = a.Window().Alarms().EgcAlarm();
    ASSERT_NE(popup, nullptr) << "the alarm stands although the text could not be stored";
    popup->FlashTick();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->Headline(), QStringLiteral("DISTRESS / URGENT EGC MESSAGE"));
    EXPECT_EQ(a.rig.sim.Unit().Files().Matching("EGC.*").size(), 1) << "the transceiver keeps what was not stored";
    EXPECT_EQ(stored(), QStringList{routine[1]}) << "the older routine broadcast made room, unread as it was";
    const QStringList told = a.Posted();
    EXPECT_EQ(told.filter(QStringLiteral("To make room, 1 stored EGC(s) were deleted")).size(), 1) << told.join(u'|').toStdString();
    EXPECT_EQ(told.filter(QStringLiteral("(EGC.Transfer) Error: Not enough disk space.")).size(), 1) << told.join(u'|').toStdString();
    ClickOk(popup);

    // The next cycle meets the same full disk: nothing more is deleted, and neither the alarm
    // nor the notice comes again for the same broadcast.
    ASSERT_TRUE(fetchOnFullDisk());
    EXPECT_EQ(a.Window().Alarms().EgcAlarm(), nullptr);
    EXPECT_TRUE(a.Posted().filter(QStringLiteral("EGC")).isEmpty());
    EXPECT_EQ(stored(), QStringList{routine[1]});
    EXPECT_EQ(a.rig.sim.Unit().Files().Matching("EGC.*").size(), 1);

    // Once there is room the broadcast is stored and leaves the transceiver.
    ASSERT_TRUE(a.FetchAll());
    QStringList added = stored();
    added.removeOne(routine[1]);
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(FileBytes(folder + u'/' + added[0]), "DISTRESS RELAY\r\n" + QByteArray(20000, 'D'));
}

// A distress EGC that arrives when the disk has not one byte free. The low-disk cleaning deletes
// the oldest broadcast of the lowest priority, whose text gives its room back before the index
// is written again, and no more once over 512 kB are free; the distress EGC is then stored,
// listed on top in red, its alarm raised once, and its copy on the transceiver deleted.
TEST(AlarmOnSim, ADistressEgcAtNoBytesFreeIsStoredOnceTheCleaningMadeRoom)
{
    AlarmOnSim a;
    ASSERT_TRUE(a.rig.simStarted && a.rig.started);
    ASSERT_TRUE(a.BringUp());
    AppRoot &root = *a.rig.t.root;
    const QString folder = root.State().Folders.EgcDir;
    // What earlier runs stored: an urgent broadcast older than the others, a large routine one
    // and a newer small routine one.
    const QByteArray urgent = "EGC.101:321:14:2:0:2026-11-01 08:00:15:1001:+M:No:26110101.egc\r\n";
    const QByteArray oldRoutine = "EGC.102:321:31:0:0:2026-12-01 08:00:614400:1002:+M:Yes:26120101.egc\r\n";
    const QByteArray newRoutine = "EGC.103:321:31:0:0:2026-12-10 08:00:18:1003:+M:No:26121001.egc\r\n";
    ASSERT_TRUE(WriteFileBytes(folder + QStringLiteral("/26110101.egc"), "STORM WARNING\r\n"));
    ASSERT_TRUE(WriteFileBytes(folder + QStringLiteral("/26120101.egc"), QByteArray(614400, 'N')));
    ASSERT_TRUE(WriteFileBytes(folder + QStringLiteral("/26121001.egc"), "NAVAREA I 124/26\r\n"));
    ASSERT_TRUE(WriteFileBytes(folder + QStringLiteral("/egc.idx"), urgent + oldRoutine + newRoutine));
    a.Posted();

    FullDisk full(folder);
    root.Egc().Storing().SetFreeSpace([&](const QString &) { return full.FreeKB(); });
    const QByteArray text = "DISTRESS RELAY\r\nMV EXAMPLE 55-40N 012-30E\r\n";
    AddEgc(a.rig.sim, 3, 2003, text);
    const QByteArray distress = a.rig.sim.Unit().Files().Matching("EGC.*").constFirst().name;
    ASSERT_TRUE(a.FetchCycleFor(distress));

    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              (QStringList{"26110101.egc", "26121001.egc", "26121401.egc", "egc.idx"}))
        << "the old routine broadcast alone made room; nothing half done is left";
    EXPECT_EQ(FileBytes(folder + QStringLiteral("/26121401.egc")), text);
    EXPECT_EQ(FileBytes(folder + QStringLiteral("/egc.idx")),
              urgent + newRoutine + distress + ":321:14:3:0:2026-12-13 09:41:" + QByteArray::number(text.size()) + ":2003:+M:No:26121401.egc\r\n");
    EXPECT_TRUE(a.rig.sim.Unit().Files().Matching("EGC.*").isEmpty()) << "stored, so deleted on the transceiver";
    const QStringList told = a.Posted();
    EXPECT_EQ(told.filter(QStringLiteral("To make room, 1 stored EGC(s) were deleted")).size(), 1) << told.join(u'|').toStdString();
    EXPECT_TRUE(told.filter(QStringLiteral("disk space")).isEmpty()) << told.join(u'|').toStdString();

    AlarmPopup *popup = a.Window().Alarms().EgcAlarm();
    ASSERT_NE(popup, nullptr);
    popup->FlashTick();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->Headline(), QStringLiteral("DISTRESS / URGENT EGC MESSAGE"));
    popup->BeepTick();
    EXPECT_EQ(a.sound.played.size(), 1);
    a.sound.EndSound();
    ClickOk(popup);
    ASSERT_EQ(a.Window().ShownView(), MainForm::View::EgcList);
    const QAbstractItemModel &list = *a.Window().ListView(MainForm::View::EgcList)->model();
    ASSERT_EQ(list.rowCount(), 3);
    EXPECT_EQ(list.index(0, 0).data().toString(), QStringLiteral("26121401.egc"));
    EXPECT_EQ(list.index(0, 1).data().toString(), QString::fromLatin1(distress));
    EXPECT_EQ(list.index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));

    // The alarm came once: the next status poll finds nothing new to sound for.
    ASSERT_TRUE(a.FetchAll());
    EXPECT_EQ(a.Window().Alarms().EgcAlarm(), nullptr);
}
