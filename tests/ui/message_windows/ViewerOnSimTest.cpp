// The whole road of reading: messages and EGCs waiting on the simulated transceiver are
// fetched by the program, opened from the main window's lists, stepped through, marked read
// in their index files, and a message is answered with Reply.
#include "ViewerRig.h"

#include "core/link/engine/EngineOnTcpSim.h"
#include "ui_support/SystemTrayIcon.h"

#include "files/FileLookup.h"

#include <QTest>
#include <gtest/gtest.h>

namespace
{
using List = MainLists::List;

const QDateTime Received(QDate(2026, 12, 13), QTime(9, 41), Qt::UTC);

// The program started on the simulated transceiver with its main window, lists and message
// windows; the inbox holds one older message already read.
struct ViewerOnSim
{
    ViewerOnSim()
    {
        rig.UseUnitThatChecksSizes();
        const QString inbox = rig.t.root->State().Folders.InboxDir;
        WriteFileBytes(inbox + "/IN.IDX", "IN.009:044:0:0:26-12-10 06:00:14:6::Yes:26121001.in\r\n");
        WriteFileBytes(inbox + "/26121001.in", "Older message\r\n");
        viewer = std::make_unique<ViewerRig>(*rig.t.root, rig.t.prompt);
    }

    bool BringUp() { return rig.BringUpUntilSizesChecked(); }
    void AddMessage(qint32 reference, const QByteArray &content)
    {
        ReceivedMessage message;
        message.les = 102;
        message.reference = reference;
        message.content = content;
        message.received = Received.addSecs(60 * reference);
        rig.sim.Unit().AddReceivedMessage(message);
    }
    void AddEgc(qint32 sequence, const QByteArray &content)
    {
        EgcBroadcast egc;
        egc.les = 321;
        egc.service = 31;
        egc.priority = 0;
        egc.sequence = sequence;
        egc.content = content;
        egc.received = Received;
        rig.sim.Unit().AddEgc(egc);
    }
    bool FetchAll()
    {
        rig.Engine().Status().tick();
        return rig.TickUntil([&] {
            return rig.sim.Unit().Files().Matching("EGC.*").isEmpty() && rig.sim.Unit().Files().Matching("IN.*").isEmpty()
                && !rig.Engine().Session().ProcessingEgcs() && !rig.Engine().Session().ProcessingMsgs()
                && rig.Engine().Queue().Text().isEmpty();
        });
    }
    // The index file under whatever letter case the store gave it.
    QByteArray Index(const QString &folder, const char *name)
    {
        return FileBytes(FileLookup::ResolveIgnoringCase(folder, QLatin1String(name)));
    }

    EngineOnTcpSim rig;
    std::unique_ptr<ViewerRig> viewer;
};
}

TEST(ViewerOnSim, AFetchedMessageIsOpenedFromTheInboxSteppedThroughAndAnswered)
{
    ViewerOnSim s;
    ASSERT_TRUE(s.rig.simStarted && s.rig.started);
    ASSERT_TRUE(s.BringUp());
    ViewerRig &v = *s.viewer;
    s.AddMessage(1, "Bunkers at 0600\r\nAgent will attend.\r\n");
    s.AddMessage(2, "Pilot boards at 0700, <ETA> confirmed\r\n");
    ASSERT_TRUE(s.FetchAll());

    v.window.InboxButton_Click();
    ASSERT_EQ(v.lists->ListOf(List::Inbox).Model().rowCount(), 3);
    EXPECT_TRUE(v.Bold(List::Inbox, 0));
    const QString newest = v.CurrentName(List::Inbox);
    const QByteArray index = s.Index(v.Inbox(), "IN.IDX");
    ASSERT_EQ(index.count(":No:"), 2);
    ASSERT_TRUE(index.contains(":No:" + newest.toLatin1() + "\r\n"));

    // Enter in the list, as the operator opens a message.
    QTest::keyClick(&v.Table(List::Inbox), Qt::Key_Return);
    ASSERT_TRUE(v.Viewer());
    EXPECT_TRUE(v.Viewer()->isVisible());
    EXPECT_EQ(v.Shown(), "Pilot boards at 0700, <ETA> confirmed\r\n");
    EXPECT_EQ(v.Viewer()->windowTitle(), "Message: " + newest);
    EXPECT_EQ(s.Index(v.Inbox(), "IN.IDX"), QByteArray(index).replace(":No:" + newest.toLatin1(), ":Yes:" + newest.toLatin1()));
    EXPECT_FALSE(v.Bold(List::Inbox, 0));

    // Next is the row below, the older message; Previous the row above.
    EXPECT_FALSE(v.InViewer<QToolButton>("PrevButton")->isEnabled());
    v.Click("NextButton");
    EXPECT_EQ(v.Shown(), "Bunkers at 0600\r\nAgent will attend.\r\n");
    EXPECT_EQ(v.lists->ListOf(List::Inbox).CurrentRow(), 1);
    EXPECT_EQ(s.Index(v.Inbox(), "IN.IDX").count(":No:"), 0);
    v.Click("NextButton");
    EXPECT_EQ(v.Shown(), "Older message\r\n");
    EXPECT_FALSE(v.InViewer<QToolButton>("NextButton")->isEnabled());
    v.Click("PrevButton");
    v.Click("PrevButton");
    EXPECT_EQ(v.Shown(), "Pilot boards at 0700, <ETA> confirmed\r\n");
    EXPECT_FALSE(v.InViewer<QToolButton>("PrevButton")->isEnabled());

    // Reading the message took the new-message icon away: a click on it brings nothing up.
    v.window.EditorButton_Click();
    auto *icon = v.window.findChild<SystemTrayIcon *>();
    ASSERT_TRUE(icon);
    icon->OnActivated(QSystemTrayIcon::DoubleClick);
    EXPECT_EQ(v.window.ShownView(), MainForm::View::Editor);

    v.Click("ForwardButton");
    EXPECT_EQ(v.Editor()->toPlainText(), "Pilot boards at 0700, <ETA> confirmed\n");
    EXPECT_EQ(v.window.ShownView(), MainForm::View::Editor);
    EXPECT_FALSE(v.Viewer());
    for (const QString &posted : v.Posted())
        EXPECT_FALSE(posted.contains(QStringLiteral("MessageForm")) || posted.contains(QStringLiteral("exist"))) << posted.toStdString();
}

TEST(ViewerOnSim, AFetchedEgcIsOpenedFromTheEgcListAndMarkedReadInItsIndex)
{
    ViewerOnSim s;
    ASSERT_TRUE(s.rig.simStarted && s.rig.started);
    ASSERT_TRUE(s.BringUp());
    ViewerRig &v = *s.viewer;
    s.AddEgc(2001, "NAVAREA I 123/26\r\nBuoy off station\r\n");
    ASSERT_TRUE(s.FetchAll());

    v.window.EGCButton_Click();
    ASSERT_EQ(v.lists->ListOf(List::Egc).Model().rowCount(), 1);
    const QString name = v.CurrentName(List::Egc);
    const QByteArray index = s.Index(v.Egc(), "egc.idx");
    ASSERT_EQ(index.count(":No:" + name.toLatin1()), 1);

    QTest::keyClick(&v.Table(List::Egc), Qt::Key_Return);
    ASSERT_TRUE(v.Viewer());
    EXPECT_EQ(v.Shown(), "NAVAREA I 123/26\r\nBuoy off station\r\n");
    EXPECT_EQ(v.InViewer<QPushButton>("ForwardButton")->text(), "&Forward");
    EXPECT_EQ(s.Index(v.Egc(), "egc.idx"), QByteArray(index).replace(":No:" + name.toLatin1(), ":Yes:" + name.toLatin1()));
    EXPECT_FALSE(v.Bold(List::Egc, 0));
}
