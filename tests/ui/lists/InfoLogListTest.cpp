#include "ListsRig.h"

#include "logs/cInfoLog.h"

#include <gtest/gtest.h>

namespace
{
using List = MainLists::List;

QDateTime At(int hour, int minute)
{
    return QDateTime(QDate(2026, 12, 14), QTime(hour, minute, 5));
}
}

// Newest first; distress codes and "SEARCH&RESCUE" in any case are bold and red; the
// program's own notices read "Brevanto Info" both from the log and as they arrive.
TEST(InfoLogList, ShowsTheLogNewestFirstWithDistressReportsHighlighted)
{
    ListsRig rig;
    cInfoLog &log = rig.Root().InfoLog();
    log.AddInfo(At(8, 0), 1, 19, "Logged in");
    log.AddInfo(At(8, 2), 2, 21, "Distress alert\r\nreceived");
    log.AddInfo(At(8, 1), 4, 0, "In-harbour button pressed");
    log.AddInfo(At(8, 3), 7, -5, "Relay for Search&Rescue");
    rig.lists->ShowInfoLog();
    EXPECT_EQ(rig.Rows(List::InfoLog), (QList<QStringList>{{"2026-12-14 08:03:05", "Unknown", "-5", "Relay for Search&Rescue"},
                                                           {"2026-12-14 08:02:05", "Error", "21", "Distress alert received"},
                                                           {"2026-12-14 08:01:05", "Brevanto Info", "0", "In-harbour button pressed"},
                                                           {"2026-12-14 08:00:05", "Info", "19", "Logged in"}}));
    EXPECT_EQ(QList<bool>({rig.Red(List::InfoLog, 0), rig.Red(List::InfoLog, 1), rig.Red(List::InfoLog, 2), rig.Red(List::InfoLog, 3)}),
              QList<bool>({true, true, false, false}));
    EXPECT_TRUE(rig.Bold(List::InfoLog, 1));
    EXPECT_FALSE(rig.Bold(List::InfoLog, 3));

    // A report that arrives while the list is shown goes on top, whatever the order.
    rig.View(List::InfoLog).sortByColumn(2, Qt::AscendingOrder);
    EXPECT_EQ(rig.Column(List::InfoLog, 2), (QStringList{"-5", "0", "19", "21"})) << "by number, not by text";
    log.AddInfo(At(7, 0), 4, 0, "Notice");
    EXPECT_EQ(rig.Rows(List::InfoLog).first(), (QStringList{"2026-12-14 07:00:05", "Brevanto Info", "0", "Notice"}));
}

// While another list is shown nothing is added; the next showing reads it from the log.
TEST(InfoLogList, ReportsArrivingWhileHiddenComeFromTheLog)
{
    ListsRig rig;
    rig.lists->ShowInfoLog();
    EXPECT_EQ(rig.Model(List::InfoLog).rowCount(), 0);
    rig.lists->ShowInbox();
    rig.Root().InfoLog().AddInfo(At(9, 0), 1, 160, "DISTRESS");
    EXPECT_EQ(rig.Model(List::InfoLog).rowCount(), 0);
    rig.lists->ShowInfoLog();
    EXPECT_EQ(rig.Column(List::InfoLog, 3), QStringList{"DISTRESS"});
    EXPECT_TRUE(rig.Red(List::InfoLog, 0));
}
