#include "main_window/EgcWindows.h"
#include "main_window/MainForm.h"
#include "TestWindowOptions.h"

#include "alarms/AlarmPopup.h"
#include "alarms/AlarmWindows.h"
#include "lists/EgcListHooks.h"

#include "logs/cErrorQueue.h"

#include "support/TestRoot.h"

#include <gtest/gtest.h>

TEST(EgcWindows, AnUrgentOrDistressBroadcastOpensTheAlarmAtOnceAndQueuesNothing)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
    MainForm &window = program.Window();
    IEgcWindows &windows = t.root->Egc().Storing().Windows();
    EXPECT_FALSE(windows.EgcListShown());

    windows.RaiseEgcAlarm();
    ASSERT_NE(window.Alarms().EgcAlarm(), nullptr);
    EXPECT_EQ(window.Alarms().MessageAlarm(), nullptr);
    EXPECT_EQ(t.root->ErrorQueue().Count(), 0) << "the alarm does not wait behind ordinary notices";
}

TEST(EgcWindows, TheMainWindowTakesTheBroadcastsWhileItLives)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    EgcTransfer &storing = t.root->Egc().Storing();
    // Remembered before any main window exists, so that the last check can recognise the same
    // object after the inner block has destroyed the window.
    IEgcWindows *standIn = &storing.Windows();
    {
        MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
        EXPECT_NE(dynamic_cast<EgcListHooks *>(&storing.Windows()), nullptr);
    }
    EXPECT_EQ(&storing.Windows(), standIn) << "a closed window is never called";
}
