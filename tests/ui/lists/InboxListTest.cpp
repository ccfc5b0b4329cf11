#include "ListsRig.h"

#include "inbox/IReceivedMessageWindows.h"

#include "l10n/Localisation.h"
#include "settings/AppName.h"
#include "settings/UserSettings.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
using List = MainLists::List;

const QByteArray Index = "IN.007:044:0:0:26-12-13 09:41:980:51::No:26121301.in\r\n"
                         "IN.008:102:3:6:26-12-14 10:05:1200:7777:SAR:Yes:26121401.in\r\n"
                         "IN.010:044::0:26-12-11 07:00:1:1::No:26121101.in\r\n"
                         "IN.009:0 44: 2:7:26-12-12 08:00: 1 2:3 3:MAIL:Unknown:26121201.in\r\n"
                         "\r\n"
                         "a broken line\r\n"
                         "IN.011:044:9:3:26-12-10 06:00:5:6:R:YES:26121001.in\r\n"
                         "IN.012:044:2:0:26-12-09 05:00:5:6:R:Yes:26120901.in\r\n";

struct InboxRig : ListsRig
{
    InboxRig() { WriteFileBytes(Inbox() + "/IN.IDX", Index); }
};
}

// Newest first by date and time; a line whose priority is no number and a broken line are
// left out and logged, and the rest is shown.
TEST(InboxList, ShowsTheCellsOfTheIndexNewestFirst)
{
    InboxRig rig;
    rig.lists->ShowInbox();
    EXPECT_EQ(rig.lists->Shown(), List::Inbox);
    EXPECT_EQ(rig.Rows(List::Inbox),
              (QList<QStringList>{
                  {"26121401.in", "IN.008", "102", "Distress", "5 Bit TELEX", "26-12-14 10:05", "1200", "7777", "SAR"},
                  {"26121301.in", "IN.007", "044", "Routine", "7 Bit IA5", "26-12-13 09:41", "980", "51", ""},
                  {"26121201.in", "IN.009", "044", "Urgent", "8 Bit Data", "26-12-12 08:00", "12", "33", "MAIL"},
                  {"26121001.in", "IN.011", "044", "Unknown", "Unknown", "26-12-10 06:00", "5", "6", "R"},
                  {"26120901.in", "IN.012", "044", "Urgent", "7 Bit IA5", "26-12-09 05:00", "5", "6", "R"}}));
    const QString errors = rig.ErrorLog();
    EXPECT_TRUE(errors.contains("could not be read and is not shown: IN.010:044::0:26-12-11 07:00:1:1::No:26121101.in")) << errors.toStdString();
    EXPECT_TRUE(errors.contains("could not be read and is not shown: a broken line")) << errors.toStdString();
    EXPECT_EQ(errors.count(u'\n'), 2);

    QStringList captions;
    for (int column = 0; column < 9; ++column)
        captions.append(rig.Model(List::Inbox).headerData(column, Qt::Horizontal).toString());
    EXPECT_EQ(captions, (QStringList{"Disk Filename", "Modem Filename", "LES", "Priority", "Bits", "Date & Time", "Size", "Ref.No.",
                                     "Routing"}));
    EXPECT_EQ(rig.CurrentName(List::Inbox), "26121401.in");
    EXPECT_EQ(rig.ListOf(List::Inbox).SelectedRowsBottomUp(), QList<int>{0});
    // The rows come sorted from the read; the header shows the order they are in.
    const QHeaderView &header = *rig.View(List::Inbox).horizontalHeader();
    EXPECT_EQ(header.sortIndicatorSection(), 5);
    EXPECT_EQ(header.sortIndicatorOrder(), Qt::DescendingOrder);
}

// Bold while the read mark holds "no" in any case; red for priority "2" and "3" exactly,
// so " 2" shows "Urgent" in black. The selection's text is red on a row that shows "Urgent"
// or "Distress", that one too, and black on any other.
TEST(InboxList, UnreadRowsAreBoldAndUrgentAndDistressRowsRed)
{
    InboxRig rig;
    rig.lists->ShowInbox();
    const QList<bool> bold{false, true, true, false, false};
    const QList<bool> red{true, false, false, false, true};
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(rig.Bold(List::Inbox, row), bold[row]) << row;
        EXPECT_EQ(rig.Red(List::Inbox, row), red[row]) << row;
    }
    const auto selectedText = [&] { return rig.View(List::Inbox).palette().color(QPalette::Inactive, QPalette::HighlightedText); };
    EXPECT_EQ(selectedText(), QColor(Qt::red));
    rig.ListOf(List::Inbox).SelectRow(2);
    ASSERT_EQ(rig.Cell(List::Inbox, 2, 3), "Urgent");
    EXPECT_EQ(selectedText(), QColor(Qt::red));
    rig.ListOf(List::Inbox).SelectRow(1);
    EXPECT_EQ(selectedText(), QColor(Qt::black));
    EXPECT_EQ(rig.View(List::Inbox).palette().color(QPalette::Inactive, QPalette::Highlight), QColor(198, 215, 255));
}

TEST(InboxList, AMissingIndexIsCreatedAndShowsNoRow)
{
    ListsRig rig;
    rig.lists->ShowInbox();
    EXPECT_EQ(rig.Model(List::Inbox).rowCount(), 0);
    EXPECT_EQ(rig.ListOf(List::Inbox).CurrentRow(), -1);
    EXPECT_TRUE(QFile::exists(rig.Inbox() + "/IN.IDX"));
    EXPECT_EQ(FileBytes(rig.Inbox() + "/IN.IDX"), QByteArray());
    EXPECT_TRUE(rig.prompt->shown.isEmpty());
}

// A missing inbox folder is told at once, with the hint where to set it.
TEST(InboxList, AMissingFolderIsToldAtOnce)
{
    ListsRig rig;
    ASSERT_TRUE(QDir(rig.Inbox()).removeRecursively());
    rig.lists->ShowInbox();
    EXPECT_EQ(rig.Model(List::Inbox).rowCount(), 0);
    ASSERT_EQ(rig.prompt->shown.size(), 1);
    EXPECT_TRUE(rig.prompt->shown[0].text.startsWith("(MainForm.InboxButton_Click) Error '76': Path not found.\r\n"))
        << rig.prompt->shown[0].text.toStdString();
    EXPECT_TRUE(rig.prompt->shown[0].text.endsWith(
        "Please set a valid Inbox path in Options->Configuration->Routing and make sure you have write access."));
    EXPECT_EQ(rig.prompt->shown[0].title, "Error76");
}

// A header click sorts by its column ascending, the next one descending; "Sort by Column"
// sorts by the file name, ascending first.
TEST(InboxList, SortsByAColumnBothWays)
{
    InboxRig rig;
    rig.lists->ShowInbox();
    QTableView &view = rig.View(List::Inbox);
    view.resize(800, 300);
    view.show();
    QHeaderView &header = *view.horizontalHeader();
    const auto clickHeader = [&](int column) {
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, QPoint(header.sectionViewportPosition(column) + 5, 5));
    };
    clickHeader(2);
    EXPECT_EQ(rig.Column(List::Inbox, 1), (QStringList{"IN.007", "IN.009", "IN.011", "IN.012", "IN.008"}));
    clickHeader(6);
    EXPECT_EQ(rig.Column(List::Inbox, 6), (QStringList{"12", "1200", "5", "5", "980"}));
    clickHeader(6);
    EXPECT_EQ(rig.Column(List::Inbox, 6), (QStringList{"980", "5", "5", "1200", "12"}));
    EXPECT_EQ(rig.CurrentName(List::Inbox), "26121401.in") << "the selection stays on its message";

    rig.lists->SortByColumn(List::Inbox);
    EXPECT_EQ(rig.Column(List::Inbox, 0), (QStringList{"26120901.in", "26121001.in", "26121201.in", "26121301.in", "26121401.in"}));
    rig.lists->SortByColumn(List::Inbox);
    EXPECT_EQ(rig.Column(List::Inbox, 0), (QStringList{"26121401.in", "26121301.in", "26121201.in", "26121001.in", "26120901.in"}));
}

// Widths stored in twips become pixels; widths the operator dragged are stored once the
// list loses the focus, each with a blank before and ":" after it.
TEST(InboxList, WidthsAreReadAndWrittenBack)
{
    InboxRig rig;
    UserSettings &user = rig.Root().User();
    user.WriteSetting(AppName, "Config", "INBOXGRID", " 1500: 1350: 405: 795: 1155: 1305: 705: 705: 1005:");
    rig.lists->ShowInbox();
    QTableView &view = rig.View(List::Inbox);
    EXPECT_EQ(view.columnWidth(0), 100);
    EXPECT_EQ(view.columnWidth(2), 27);

    view.setColumnWidth(1, 120);
    QFocusEvent focusOut(QEvent::FocusOut);
    QCoreApplication::sendEvent(&view, &focusOut);
    EXPECT_EQ(user.ReadSetting(AppName, "Config", "INBOXGRID", QString()), " 1500: 1800: 405: 795: 1155: 1305: 705: 705: 1005:");

    ListsRig other;
    other.Root().User().WriteSetting(AppName, "Config", "INBOXGRID", user.ReadSetting(AppName, "Config", "INBOXGRID", QString()));
    other.lists->ShowInbox();
    EXPECT_EQ(other.View(List::Inbox).columnWidth(1), 120);
}

// A message stored while the list is built goes on top, unread, and the selection stays on
// the message it was on.
TEST(InboxList, ANewMessageGoesOnTopAndTheSelectionStays)
{
    InboxRig rig;
    rig.lists->ShowInbox();
    rig.ListOf(List::Inbox).SelectRow(2);
    rig.lists->AddInboxRow(*InboxEntry::Parse(u"IN.013:044:2:0:26-12-15 08:00:99:1::No:26121501.in"));
    EXPECT_EQ(rig.Column(List::Inbox, 0).first(), "26121501.in");
    EXPECT_TRUE(rig.Bold(List::Inbox, 0));
    EXPECT_TRUE(rig.Red(List::Inbox, 0));
    EXPECT_EQ(rig.CurrentName(List::Inbox), "26121201.in");
    EXPECT_EQ(rig.ListOf(List::Inbox).SelectedRowsBottomUp(), QList<int>{3});
}

// Before the list was ever built there is nothing to add to: its first showing reads the
// index.
TEST(InboxList, NothingIsAddedToAListNeverBuilt)
{
    ListsRig rig;
    InboxEntry entry;
    entry.DiskFile = QStringLiteral("26121501.in");
    rig.lists->AddInboxRow(entry);
    EXPECT_EQ(rig.Model(List::Inbox).rowCount(), 0);
    EXPECT_FALSE(rig.lists->InboxListBuilt());
}

// The language changes: the list shown is built again, in the new language; the others wait
// for their next showing.
TEST(InboxList, ALanguageChangeRebuildsOnlyTheListShown)
{
    InboxRig rig;
    rig.lists->ShowSentItems();
    rig.lists->ShowInbox();
    WriteFileBytes(rig.Inbox() + "/IN.IDX", Index + "IN.013:044:0:0:26-12-15 08:00:5:6:R:Yes:26121501.in\r\n");
    WriteFileBytes(rig.Sent() + "/OUT.IDX", "26121401.out;ops@example.com;021;E-Mail 8 Bit;26-12-14;08:00; 120;4711;Delivered;0\r\n");
    rig.Root().Texts().SetLanguage(Localisation::French);
    EXPECT_EQ(rig.Column(List::Inbox, 0).first(), "26121501.in");
    EXPECT_EQ(rig.Model(List::SentItems).rowCount(), 0);
}
