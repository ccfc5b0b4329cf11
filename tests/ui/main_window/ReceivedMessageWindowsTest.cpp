/*
 * Drives the windows for received messages against a recording tray icon and real alarm windows,
 * and checks that the two paths stay apart. A stored message only puts up the tray icon; a
 * priority alarm only opens the message alarm. Both tests also check that the error queue stays
 * empty.
 */
#include "main_window/ReceivedMessageWindows.h"

#include "alarms/AlarmPopup.h"
#include "alarms/AlarmWindows.h"

#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "desktop/ITrayIcon.h"
#include "desktop/SoundFilePlayer.h"

#include "support/RecordingSoundOutput.h"
#include "support/TempDataFolder.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace
{
// Keeps the calls as text in the order they came, an add together with its tip.
struct RecordingTrayIcon final : ITrayIcon
{
    void Add(const QString &tip) override { calls << QStringLiteral("add ") + tip; }
    void Remove() override { calls << QStringLiteral("remove"); }
    QStringList calls;
};

// Members are built in the order declared, so what a constructor takes must stand above it: data
// and sound before player, texts and player before alarms, and alarms before windows.
struct Windows
{
    TempDataFolder data;
    cErrorQueue messages;
    RecordingTrayIcon icon;
    RecordingSoundOutput sound;
    SoundFilePlayer player{data.Path(), sound};
    Localisation texts{Localisation::BuiltInTables()};
    AlarmWindows alarms{{texts, player, nullptr, [] {}, [] {}, [] {}}};
    ReceivedMessageWindows windows{messages, icon, alarms};
};
}

TEST(ReceivedMessageWindows, AStoredMessageShowsTheNewMessagesIconUntilItIsRemoved)
{
    Windows w;
    EXPECT_FALSE(w.windows.TrayIcon().IsShown());

    w.windows.ShowNewMessageIcon();
    EXPECT_FALSE(w.windows.InboxListShown());
    // Comparing the whole list also catches a second add or an early remove.
    EXPECT_EQ(w.icon.calls, QStringList{QStringLiteral("add ") + NewMessageTrayIcon::Tip});
    EXPECT_TRUE(w.windows.TrayIcon().IsShown());

    w.windows.TrayIcon().RemoveTrayIcon();
    EXPECT_EQ(w.icon.calls.last(), QStringLiteral("remove"));
    EXPECT_FALSE(w.windows.TrayIcon().IsShown());
    EXPECT_EQ(w.messages.Count(), 0);
    EXPECT_EQ(w.alarms.MessageAlarm(), nullptr);
}

TEST(ReceivedMessageWindows, APriorityAlarmOpensTheMessageAlarmWithItsHeadlineAndQueuesNothing)
{
    Windows w;
    w.windows.RaisePriorityAlarm(2, QStringLiteral("URGENCY PRIORITY MESSAGE"));
    // Stops the test on null, because the next line reads the headline through this pointer.
    ASSERT_NE(w.alarms.MessageAlarm(), nullptr);
    EXPECT_EQ(w.alarms.MessageAlarm()->Headline(), QStringLiteral("URGENCY PRIORITY MESSAGE"));
    EXPECT_EQ(w.alarms.EgcAlarm(), nullptr);
    EXPECT_TRUE(w.icon.calls.isEmpty());
    EXPECT_EQ(w.messages.Count(), 0);
}
