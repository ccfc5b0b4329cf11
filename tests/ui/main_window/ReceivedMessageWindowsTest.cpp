#include "main_window/ReceivedMessageWindows.h"

#include "logs/cErrorQueue.h"
#include "system/ISoundOutput.h"
#include "system/ITrayIcon.h"

#include "support/TempDataFolder.h"

#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>

namespace
{
struct RecordingTrayIcon final : ITrayIcon
{
    void Add(const QString &tip) override { calls << QStringLiteral("add ") + tip; }
    void Remove() override { calls << QStringLiteral("remove"); }
    QStringList calls;
};

struct RecordingSoundOutput final : ISoundOutput
{
    void PlayWaveFile(const QString &path) override { played << path; }
    QStringList played;
};

struct Windows
{
    TempDataFolder data;
    cErrorQueue messages;
    RecordingTrayIcon icon;
    RecordingSoundOutput sound;
    ReceivedMessageWindows windows{messages, icon, sound, data.Path()};
};
}

TEST(ReceivedMessageWindows, AStoredMessageShowsTheNewMessagesIconUntilItIsRemoved)
{
    Windows w;
    EXPECT_FALSE(w.windows.TrayIcon().IsShown());

    w.windows.ShowNewMessageIcon();
    EXPECT_FALSE(w.windows.InboxListShown());
    EXPECT_EQ(w.icon.calls, QStringList{QStringLiteral("add ") + NewMessageTrayIcon::Tip});
    EXPECT_TRUE(w.windows.TrayIcon().IsShown());

    w.windows.TrayIcon().RemoveTrayIcon();
    EXPECT_EQ(w.icon.calls.last(), QStringLiteral("remove"));
    EXPECT_FALSE(w.windows.TrayIcon().IsShown());
    EXPECT_EQ(w.messages.Count(), 0);
    EXPECT_TRUE(w.sound.played.isEmpty());
}

TEST(ReceivedMessageWindows, APriorityAlarmIsQueuedOnceAndSoundsTheAlarmFile)
{
    Windows w;
    const QString caption = QStringLiteral("DISTRESS message received from LES 112");
    w.windows.RaisePriorityAlarm(caption);

    EXPECT_EQ(w.sound.played, QStringList{QDir(w.data.Path()).filePath(QStringLiteral("alarm.wav"))});
    EXPECT_TRUE(w.icon.calls.isEmpty());
    ASSERT_EQ(w.messages.Count(), 1);
    EXPECT_EQ(w.messages.Dequeue(), caption);
    EXPECT_EQ(w.messages.Count(), 0);
}

TEST(ReceivedMessageWindows, TheAlarmFileIsFoundInAFolderGivenWithItsSeparator)
{
    TempDataFolder data;
    cErrorQueue messages;
    RecordingTrayIcon icon;
    RecordingSoundOutput sound;
    ReceivedMessageWindows windows(messages, icon, sound, data.Path() + QStringLiteral("/"));
    windows.RaisePriorityAlarm(QStringLiteral("URGENT message received"));
    EXPECT_EQ(sound.played, QStringList{data.File(QStringLiteral("alarm.wav"))});
}
