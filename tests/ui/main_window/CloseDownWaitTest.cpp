#include "main_window/MainForm.h"
#include "main_window/PleaseWait.h"
#include "TestWindowOptions.h"

#include "CommandEngine.h"

#include "support/TestRoot.h"

#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{
// A started main window whose close the operator confirms while a message fetch runs.
struct ClosingDuringAFetch
{
    ClosingDuringAFetch()
    {
        started = window.Start({}, [] { return true; });
        t.root->Engine().Session().SetProcessingMsgs(true);
        t.prompt.answers = {PromptAnswer::Yes};
        window.show();
        closedAtOnce = window.close();
    }

    void CloseDownTick() { ASSERT_TRUE(QMetaObject::invokeMethod(closeDownTimer, "timeout")); }

    TempDataFolder data;
    TestRoot t{data.Path()};
    MainWindowAssembly program{*t.root, TestWindowOptions(*t.root)};
    MainForm &window = program.Window();
    PleaseWait *pleaseWait = window.findChild<PleaseWait *>(QStringLiteral("PleaseWait"));
    QTimer *closeDownTimer = window.findChild<QTimer *>(QStringLiteral("CloseDownTimer"));
    bool started = false;
    bool closedAtOnce = true;
};
}

// The close-down shows "Please wait" with what it waits for, and the window closes at the
// first tick after the fetch is done.
TEST(CloseDown, ShowsWhatItWaitsForUntilTheFetchIsDone)
{
    ClosingDuringAFetch c;
    ASSERT_TRUE(c.started && c.pleaseWait && c.closeDownTimer);
    EXPECT_FALSE(c.closedAtOnce);
    EXPECT_TRUE(c.closeDownTimer->isActive());
    EXPECT_FALSE(c.pleaseWait->isVisible());

    c.CloseDownTick();
    EXPECT_TRUE(c.pleaseWait->isVisible());
    EXPECT_EQ(c.pleaseWait->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
              QStringLiteral("Closing Brevanto...(Downloading Messages)"));
    EXPECT_TRUE(c.window.isVisible());

    c.t.root->Engine().Session().SetProcessingMsgs(false);
    c.CloseDownTick();
    EXPECT_FALSE(c.window.isVisible());
    EXPECT_FALSE(c.closeDownTimer->isActive());
}

// Alt+F4 on "Please wait" during the close-down calls it off: the window closes, the
// program stays open and takes commands again, and the close-down timer stops itself.
TEST(CloseDown, ClosingThePleaseWaitWindowCancelsTheCloseDown)
{
    ClosingDuringAFetch c;
    ASSERT_TRUE(c.started && c.pleaseWait && c.closeDownTimer);
    c.CloseDownTick();
    ASSERT_TRUE(c.pleaseWait->isVisible());
    EXPECT_FALSE(c.t.root->Engine().Queue().CanSendCommand(QStringLiteral("ver"))) << "closing: only the fetch's commands";

    EXPECT_TRUE(c.pleaseWait->close());
    EXPECT_FALSE(c.pleaseWait->isVisible());
    EXPECT_FALSE(c.t.root->State().Closing);
    EXPECT_TRUE(c.t.root->Engine().Queue().CanSendCommand(QStringLiteral("ver")));

    c.CloseDownTick();
    EXPECT_FALSE(c.closeDownTimer->isActive());
    EXPECT_FALSE(c.pleaseWait->isVisible());
    c.t.root->Engine().Session().SetProcessingMsgs(false);
    c.CloseDownTick();
    EXPECT_TRUE(c.window.isVisible()) << "the program does not end when the fetch is done";
    EXPECT_FALSE(c.t.root->Engine().LinkClosed());
}
