// The alarms at the end of the two fetch roads: urgent and distress traffic waiting on the
// simulated transceiver is fetched by the program and stands on the screen, sounding, until
// the operator presses OK.
#include "alarms/AlarmPopup.h"
#include "alarms/AlarmWindows.h"
#include "main_window/MainForm.h"

#include "core/link/engine/EngineOnTcpSim.h"
#include "support/FileBytes.h"
#include "support/RecordingSoundOutput.h"
#include "ui/main_window/TestWindowOptions.h"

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

void AddEgc(TransceiverSim &sim, int priority, qint32 sequence, const QByteArray &content)
{
    EgcBroadcast egc;
    egc.les = 321;
    egc.service = 14;
    egc.priority = priority;
    egc.sequence = sequence;
    egc.content = content;
    egc.received = Received;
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
