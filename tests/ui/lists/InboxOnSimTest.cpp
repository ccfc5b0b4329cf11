// The road of a received message into the inbox list: the simulated transceiver holds it,
// the status burst lists it, the program fetches and stores it, and the list shows it on top
// while the operator's selection stays where it was.
#include "ListsRig.h"

#include "lists/InboxListHooks.h"

#include "inbox/StandInReceivedMessageWindows.h"

#include "core/link/engine/EngineOnTcpSim.h"

#include <gtest/gtest.h>

TEST(InboxListOnSim, AFetchedMessageAppearsOnTopAndTheSelectionStays)
{
    using List = MainLists::List;
    EngineOnTcpSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    rig.handlers.StopWatching();
    AppRoot &root = *rig.t.root;
    const QString inbox = root.State().Folders.InboxDir;
    ASSERT_TRUE(WriteFileBytes(inbox + "/IN.IDX", "IN.001:044:0:0:26-12-10 06:00:5:6::Yes:26121001.in\r\n"
                                                   "IN.002:044:0:0:26-12-11 07:00:5:6::Yes:26121101.in\r\n"));
    ListsRig lists(root, rig.t.prompt);
    StandInReceivedMessageWindows others(root.ErrorQueue());
    InboxListHooks hooks(*lists.lists, others);
    root.Messages().Transfer().SetWindows(&hooks);
    lists.lists->ShowInbox();
    lists.ListOf(List::Inbox).SelectRow(1);
    ASSERT_EQ(lists.CurrentName(List::Inbox), "26121001.in");

    ASSERT_TRUE(rig.BringUp());
    ReceivedMessage message;
    message.les = 102;
    message.priority = 2;
    message.reference = 4711;
    message.routing = "SAR";
    message.content = "Urgent: pilot delayed\r\n";
    message.received = QDateTime(QDate(2026, 12, 13), QTime(9, 41), Qt::UTC);
    rig.sim.Unit().AddReceivedMessage(message);
    rig.Engine().Status().tick();
    ASSERT_TRUE(rig.TickUntil([&] {
        return rig.sim.Unit().Files().Matching("IN.*").isEmpty() && !rig.Engine().Session().ProcessingMsgs()
            && rig.Engine().Queue().Text().isEmpty();
    }));

    ASSERT_EQ(lists.Model(List::Inbox).rowCount(), 3);
    const QString size = QString::number(message.content.size());
    EXPECT_EQ(lists.Rows(List::Inbox).first(),
              (QStringList{"26121401.in", "IN.001", "102", "Urgent", "7 Bit IA5", "26-12-13 09:41", size, "4711", "SAR"}));
    EXPECT_TRUE(lists.Bold(List::Inbox, 0));
    EXPECT_TRUE(lists.Red(List::Inbox, 0));
    EXPECT_EQ(lists.CurrentName(List::Inbox), "26121001.in");
    EXPECT_EQ(lists.ListOf(List::Inbox).SelectedRowsBottomUp(), QList<int>{2});

    // Built again from the index, the list shows the same row.
    const QStringList shown = lists.Rows(List::Inbox).first();
    lists.lists->ShowInbox();
    EXPECT_EQ(lists.Rows(List::Inbox).first(), shown);
    EXPECT_TRUE(lists.Bold(List::Inbox, 0));
    root.Messages().Transfer().SetWindows(nullptr);
}

// An index written by another tool whose last line lacks its CR LF: the fetch closes that
// line and appends its own, and the old message stays in the list.
TEST(InboxListOnSim, AnIndexWhoseLastLineLacksItsLineEndKeepsThatMessageListed)
{
    using List = MainLists::List;
    EngineOnTcpSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    rig.handlers.StopWatching();
    AppRoot &root = *rig.t.root;
    const QString inbox = root.State().Folders.InboxDir;
    const QByteArray oldLine("IN.001:044:0:0:26-12-10 06:00:5:6::Yes:26121001.in");
    ASSERT_TRUE(WriteFileBytes(inbox + "/IN.IDX", oldLine));
    ASSERT_TRUE(WriteFileBytes(inbox + "/26121001.in", "Hello"));
    ListsRig lists(root, rig.t.prompt);

    ASSERT_TRUE(rig.BringUp());
    ReceivedMessage message;
    message.les = 102;
    message.reference = 4711;
    message.content = "Pilot boards 0600\r\n";
    message.received = QDateTime(QDate(2026, 12, 13), QTime(9, 41), Qt::UTC);
    rig.sim.Unit().AddReceivedMessage(message);
    rig.Engine().Status().tick();
    ASSERT_TRUE(rig.TickUntil([&] {
        return rig.sim.Unit().Files().Matching("IN.*").isEmpty() && !rig.Engine().Session().ProcessingMsgs()
            && rig.Engine().Queue().Text().isEmpty();
    }));

    const QString size = QString::number(message.content.size());
    EXPECT_EQ(FileBytes(inbox + "/IN.IDX"),
              oldLine + "\r\nIN.001:102:0:0:26-12-13 09:41:" + size.toLatin1() + ":4711::No:26121401.in\r\n");
    lists.lists->ShowInbox();
    ASSERT_EQ(lists.Model(List::Inbox).rowCount(), 2);
    EXPECT_EQ(lists.Rows(List::Inbox).last(),
              (QStringList{"26121001.in", "IN.001", "044", "Routine", "7 Bit IA5", "26-12-10 06:00", "5", "6", ""}));
}
