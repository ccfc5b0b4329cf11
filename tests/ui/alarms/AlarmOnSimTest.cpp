// The alarms at the end of the two fetch roads: urgent and distress traffic waiting on the
// simulated transceiver is fetched by the program and stands on the screen, sounding, until
// the operator presses OK.
#include "alarms/AlarmPopup.h"
#include "alarms/AlarmWindows.h"
#include "main_window/MainForm.h"

#include "core/link/engine/EngineOnTcpSim.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/RecordingSoundOutput.h"
#include "ui/main_window/TestWindowOptions.h"

#include <QDir>
#include <QPushButton>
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
    const auto posted = [&root] {
        QStringList texts;
        for (QString text = root.ErrorQueue().Dequeue(); !text.isEmpty(); text = root.ErrorQueue().Dequeue())
            texts.append(text);
        return texts;
    };
    posted();

    AddEgc(a.rig.sim, 3, 2003, "DISTRESS RELAY\r\n" + QByteArray(20000, 'D'));
    const QByteArray distress = a.rig.sim.Unit().Files().Matching("EGC.*").constFirst().name;
    const auto fetchOnFullDisk = [&] {
        FileSizeLimit full(10000);
        const qsizetype asked = a.rig.sim.CommandLog().size();
        a.rig.Engine().Status().tick();
        return a.rig.TickUntil([&] {
            const QList<ReceivedLine> log = a.rig.sim.CommandLog().mid(asked);
            return std::any_of(log.cbegin(), log.cend(), [&](const ReceivedLine &line) { return line.text.startsWith("ty " + distress); })
                && !a.rig.Engine().Session().ProcessingEgcs() && a.rig.Engine().Queue().Text().isEmpty();
        });
    };
    ASSERT_TRUE(fetchOnFullDisk());
    AlarmPopup *popup = a.Window().Alarms().EgcAlarm();
    ASSERT_NE(popup, nullptr) << "the alarm stands although the text could not be stored";
    popup->FlashTick();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->Headline(), QStringLiteral("DISTRESS / URGENT EGC MESSAGE"));
    EXPECT_EQ(a.rig.sim.Unit().Files().Matching("EGC.*").size(), 1) << "the transceiver keeps what was not stored";
    EXPECT_EQ(stored(), QStringList{routine[1]}) << "the older routine broadcast made room, unread as it was";
    const QStringList told = posted();
    EXPECT_EQ(told.filter(QStringLiteral("To make room, 1 stored EGC(s) were deleted")).size(), 1) << told.join(u'|').toStdString();
    EXPECT_EQ(told.filter(QStringLiteral("(EGC.Transfer) Error: Not enough disk space.")).size(), 1) << told.join(u'|').toStdString();
    ClickOk(popup);

    // The next cycle meets the same full disk: nothing more is deleted, and neither the alarm
    // nor the notice comes again for the same broadcast.
    ASSERT_TRUE(fetchOnFullDisk());
    EXPECT_EQ(a.Window().Alarms().EgcAlarm(), nullptr);
    EXPECT_TRUE(posted().filter(QStringLiteral("EGC")).isEmpty());
    EXPECT_EQ(stored(), QStringList{routine[1]});
    EXPECT_EQ(a.rig.sim.Unit().Files().Matching("EGC.*").size(), 1);

    // Once there is room the broadcast is stored and leaves the transceiver.
    ASSERT_TRUE(a.FetchAll());
    QStringList added = stored();
    added.removeOne(routine[1]);
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(FileBytes(folder + u'/' + added[0]), "DISTRESS RELAY\r\n" + QByteArray(20000, 'D'));
}
