// The new-message icon: a message fetched from the simulated transceiver puts it up, and
// the operator's click on it opens the inbox and takes it down, once.
#include "main_window/MainForm.h"

#include "core/link/engine/EngineOnTcpSim.h"
#include "ui/main_window/TestWindowOptions.h"
#include "ui_support/SystemTrayIcon.h"

#include <QMouseEvent>
#include <gtest/gtest.h>

namespace
{
struct TrayOnSim
{
    TrayOnSim() { rig.handlers.StopWatching(); }

    bool FetchMessage()
    {
        ReceivedMessage message;
        message.les = 102;
        message.priority = 0;
        message.reference = 4711;
        message.content = "Bunkers at 0600\r\n";
        message.received = QDateTime(QDate(2026, 12, 14), QTime(7, 30), Qt::UTC);
        rig.sim.Unit().AddReceivedMessage(message);
        rig.Engine().Status().tick();
        return rig.TickUntil([&] {
            return rig.sim.Unit().Files().Matching("IN.*").isEmpty() && !rig.Engine().Session().ProcessingMsgs()
                && rig.Engine().Queue().Text().isEmpty();
        });
    }

    SystemTrayIcon *Icon() { return window.findChild<SystemTrayIcon *>(); }

    EngineOnTcpSim rig;
    MainWindowAssembly program{*rig.t.root, TestWindowOptions(*rig.t.root)};
    MainForm &window = program.Window();
};
}

TEST(TrayIcon, AClickOnTheIconOpensTheInboxAndRemovesTheIconOnce)
{
    TrayOnSim t;
    ASSERT_TRUE(t.rig.simStarted && t.rig.started);
    ASSERT_TRUE(t.rig.BringUp());
    ASSERT_TRUE(t.FetchMessage());
    ASSERT_NE(t.Icon(), nullptr);
    t.window.showMinimized();

    // Moving the mouse over the window is no click on the icon.
    QMouseEvent move(QEvent::MouseMove, QPointF(514, 10), QPointF(514, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&t.window, &move);
    t.Icon()->OnActivated(QSystemTrayIcon::MiddleClick);
    EXPECT_EQ(t.window.ShownView(), MainForm::View::Editor);

    t.Icon()->OnActivated(QSystemTrayIcon::DoubleClick);
    EXPECT_EQ(t.window.ShownView(), MainForm::View::Inbox);
    EXPECT_TRUE(t.window.isMaximized());

    // The icon is gone: a second click finds nothing to do.
    t.window.EGCButtonClick();
    t.Icon()->OnActivated(QSystemTrayIcon::Context);
    EXPECT_EQ(t.window.ShownView(), MainForm::View::EgcList);
}
