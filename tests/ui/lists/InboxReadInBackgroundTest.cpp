#include "ListsRig.h"

#include "inbox/InboxEntry.h"

#include <QSignalSpy>
#include <QThreadPool>
#include <gtest/gtest.h>

// As the program reads the inbox: on a worker thread, the list filling when the read is done.
namespace
{
using List = MainLists::List;

QByteArray InLine(int day)
{
    const QByteArray d = QByteArray::number(day);
    return "IN.0" + d + ":044:0:0:26-12-" + d + " 08:00:5:6:R:Yes:2612" + d + "01.in\r\n";
}

InboxEntry Arrived(const char *diskFile, const char *date)
{
    InboxEntry entry;
    entry.DiskFile = QString::fromLatin1(diskFile);
    entry.TransceiverFile = QStringLiteral("IN.001");
    entry.Les = QStringLiteral("044");
    entry.Date = QString::fromLatin1(date);
    entry.Unread = true;
    return entry;
}

struct InboxOnWorker : ListsRig
{
    InboxOnWorker()
    {
        WriteFileBytes(Inbox() + "/IN.IDX", InLine(11) + InLine(12) + InLine(13));
        lists->ReadInboxInBackground(true);
    }
};
}

// The list stands empty while the index is read; a message stored meanwhile goes on top once
// the rows are in, and one the read already held is not listed twice.
TEST(InboxReadInBackground, TheListFillsWhenTheReadIsDoneWithWhatArrivedMeanwhileOnTop)
{
    InboxOnWorker rig;
    rig.lists->ShowInbox();
    // The read's rows replace the list's whole.
    QSignalSpy read(&rig.ListOf(List::Inbox).Model(), &QAbstractItemModel::modelReset);
    EXPECT_EQ(rig.ListOf(List::Inbox).Model().rowCount(), 0);
    rig.lists->AddInboxRow(Arrived("26121501.in", "26-12-15 09:00"));
    rig.lists->AddInboxRow(Arrived("26121301.in", "26-12-13 08:00"));

    ASSERT_TRUE(read.wait(10000));
    EXPECT_EQ(rig.Column(List::Inbox, 0), (QStringList{"26121501.in", "26121301.in", "26121201.in", "26121101.in"}));
    // As for any arrival, the selection stays where it was put: on the newest of the index.
    EXPECT_EQ(rig.CurrentName(List::Inbox), "26121301.in");
    EXPECT_EQ(read.count(), 1);
}

// Shown twice before the first read is done: the later read alone fills the list, once.
TEST(InboxReadInBackground, ALaterReadReplacesAnEarlierOne)
{
    InboxOnWorker rig;
    rig.lists->ShowInbox();
    WriteFileBytes(rig.Inbox() + "/IN.IDX", InLine(11) + InLine(12) + InLine(13) + InLine(14));
    rig.lists->ShowInbox();
    QSignalSpy read(&rig.ListOf(List::Inbox).Model(), &QAbstractItemModel::modelReset);

    ASSERT_TRUE(read.wait(10000));
    EXPECT_EQ(rig.Column(List::Inbox, 0), (QStringList{"26121401.in", "26121301.in", "26121201.in", "26121101.in"}));
    // The first read's end changes nothing, whenever it comes.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(read.count(), 1);
    EXPECT_EQ(rig.ListOf(List::Inbox).Model().rowCount(), 4);
}
