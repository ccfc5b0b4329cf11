#include "main_window/EgcWindows.h"
#include "main_window/MainForm.h"
#include "MainFormServices.h"

#include "logs/cErrorQueue.h"
#include "system/ISoundOutput.h"

#include "support/TestRoot.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace
{
struct RecordingSoundOutput final : ISoundOutput
{
    void PlayWaveFile(const QString &path) override { played << path; }
    QStringList played;
};
}

TEST(EgcWindows, AnUrgentOrDistressBroadcastIsQueuedOnceAndSoundsTheAlarmFile)
{
    TempDataFolder data;
    cErrorQueue messages;
    RecordingSoundOutput sound;
    EgcWindows windows(messages, sound, data.Path());
    EXPECT_FALSE(windows.EgcListShown());

    windows.RaiseEgcAlarm();
    EXPECT_EQ(sound.played, QStringList{data.File(QStringLiteral("alarm.wav"))});
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.Dequeue(), StandInEgcWindows::AlarmText);
}

TEST(EgcWindows, TheMainWindowTakesTheBroadcastsWhileItLives)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    EgcTransfer &storing = t.root->Egc().Storing();
    IEgcWindows *standIn = &storing.Windows();
    {
        MainForm window(ServicesOf(*t.root));
        EXPECT_NE(dynamic_cast<EgcWindows *>(&storing.Windows()), nullptr);
    }
    EXPECT_EQ(&storing.Windows(), standIn) << "a closed window is never called";
}
