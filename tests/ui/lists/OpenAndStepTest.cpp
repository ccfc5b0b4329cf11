#include "ListsRig.h"

#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
using List = MainLists::List;
using Call = RecordingOpener::Call;

// Three unread messages, newest first: 14, 13 and 12 December.
struct ThreeMessages : ListsRig
{
    ThreeMessages()
    {
        WriteFileBytes(Inbox() + "/IN.IDX", "IN.001:044:0:0:26-12-12 08:00:5:6:R:No:26121201.in\r\n"
                                            "IN.002:044:0:0:26-12-13 08:00:5:6:R:No:26121301.in\r\n"
                                            "IN.003:044:0:0:26-12-14 08:00:5:6:R:No:26121401.in\r\n");
        lists->ShowInbox();
    }
    Call Opened(const char *file, bool next, bool previous) { return {Inbox(), file, next, previous, IMessageOpener::ReceivedMessage}; }
};
}

// The newest row has no previous message, the oldest no next one; a row opened is no
// longer bold.
TEST(OpenMessage, OpensTheCurrentRowWithItsNeighbours)
{
    ThreeMessages rig;
    EXPECT_FALSE(rig.lists->Open(List::Inbox));
    rig.ListOf(List::Inbox).SelectRow(1);
    EXPECT_FALSE(rig.lists->Open(List::Inbox));
    rig.ListOf(List::Inbox).SelectRow(2);
    EXPECT_FALSE(rig.lists->Open(List::Inbox));
    EXPECT_EQ(rig.opener.calls, (QList<Call>{rig.Opened("26121401.in", true, false), rig.Opened("26121301.in", true, true),
                                             rig.Opened("26121201.in", false, true)}));
    for (int row = 0; row < 3; ++row)
        EXPECT_FALSE(rig.Bold(List::Inbox, row)) << row;
}

// Enter and a double click open the current row as the command does.
TEST(OpenMessage, EnterAndADoubleClickOpen)
{
    ThreeMessages rig;
    QTableView &view = rig.View(List::Inbox);
    view.resize(600, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QTest::keyClick(&view, Qt::Key_Return);
    rig.ListOf(List::Inbox).SelectRow(2);
    const QRect cell = view.visualRect(rig.Model(List::Inbox).index(2, 1));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(rig.opener.calls, (QList<Call>{rig.Opened("26121401.in", true, false), rig.Opened("26121201.in", false, true)}));
}

// Next goes one row down to the older message, Previous one row up to the newer one; at the
// ends nothing happens.
TEST(OpenMessage, NextAndPreviousStepThroughTheList)
{
    ThreeMessages rig;
    rig.lists->Previous(List::Inbox);
    EXPECT_TRUE(rig.opener.calls.isEmpty());
    rig.lists->Next(List::Inbox);
    rig.lists->Next(List::Inbox);
    rig.lists->Next(List::Inbox);
    rig.lists->Previous(List::Inbox);
    EXPECT_EQ(rig.opener.calls, (QList<Call>{rig.Opened("26121301.in", true, true), rig.Opened("26121201.in", false, true),
                                             rig.Opened("26121301.in", true, true)}));
    EXPECT_EQ(rig.CurrentName(List::Inbox), "26121301.in");
}

// A file deleted by hand: the step is taken back, so the list shows the message the viewer
// still shows, and the viewer's buttons step from that row again: on the last row Next is
// off, on the first Previous.
TEST(OpenMessage, AMissingFileTakesTheStepBack)
{
    ThreeMessages rig;
    rig.opener.missing = QStringList{"26121301.in"};
    rig.ListOf(List::Inbox).SelectRow(2);
    rig.lists->Previous(List::Inbox);
    EXPECT_EQ(rig.CurrentName(List::Inbox), "26121201.in");
    EXPECT_TRUE(rig.Bold(List::Inbox, 1));
    EXPECT_EQ(rig.opener.steps, std::pair(false, true));
    rig.ListOf(List::Inbox).SelectRow(0);
    rig.lists->Next(List::Inbox);
    EXPECT_EQ(rig.CurrentName(List::Inbox), "26121401.in");
    EXPECT_EQ(rig.opener.steps, std::pair(true, false));
    EXPECT_EQ(rig.opener.calls.size(), 2);
}

TEST(OpenMessage, AnEmptyListOpensNothing)
{
    ListsRig rig;
    rig.lists->ShowInbox();
    EXPECT_FALSE(rig.lists->Open(List::Inbox));
    rig.lists->Next(List::Inbox);
    rig.lists->Previous(List::Inbox);
    rig.lists->DeleteSelected(List::Inbox);
    rig.lists->MarkUnread(List::Inbox);
    EXPECT_TRUE(rig.opener.calls.isEmpty());
    EXPECT_TRUE(rig.prompt->shown.isEmpty());
}
