// The lists' first widths, before the operator sets any: every caption and a typical value
// of each column readable in the font in use, bold as an unread row is; widths the operator
// stored are kept.
#include "ListsRig.h"

#include "core/messages/sent/SentItemsFolder.h"

#include "main_window/MainFormLayout.h"
#include "main_window/MainFormPlacement.h"

#include "l10n/Localisation.h"
#include "settings/AppName.h"
#include "settings/UserSettings.h"
#include "text/TextCodec.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
using List = MainLists::List;

QDateTime At(int hour, int minute)
{
    return QDateTime(QDate(2026, 12, 13), QTime(hour, minute), Qt::UTC);
}

// The size of a list's view in a main window of the given width, as the window lays it out.
QSize ViewSize(List list, int windowWidth)
{
    MainFormLayout::Input window;
    window.view = list == List::Egc         ? MainFormLayout::EgcView
                  : list == List::SentItems ? MainFormLayout::SentItemsView
                                            : MainFormLayout::InboxView;
    window.windowWidth = windowWidth * MessageList::TwipsPerPixel;
    window.innerWidth = window.windowWidth - 8 * MessageList::TwipsPerPixel;
    window.windowHeight = 700 * MessageList::TwipsPerPixel;
    window.innerHeight = window.windowHeight - 30 * MessageList::TwipsPerPixel;
    window.captionHeight = 450;
    window.statusBarTop = window.innerHeight - 300;
    const QRect place = MainFormLayout::LayOut(window).shown.value(MainFormLayout::ViewControl(window.view));
    return place.size() / MessageList::TwipsPerPixel;
}

// The room the header paints a column's caption in: the section less the header's margins,
// and in the sorted column less the sort mark beside the caption too.
int CaptionRoom(QTableView &view, int column)
{
    const QHeaderView &header = *view.horizontalHeader();
    const QStyle &style = *header.style();
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.state |= QStyle::State_Horizontal;
    option.rect = QRect(0, 0, header.sectionSize(column), header.sizeHint().height());
    option.text = view.model()->headerData(column, Qt::Horizontal).toString();
    int room = option.rect.width() - 2 * style.pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    if (header.isSortIndicatorShown() && header.sortIndicatorSection() == column) {
        option.sortIndicator = QStyleOptionHeader::SortDown;
        if (style.styleHint(QStyle::SH_Header_ArrowAlignment, nullptr, &header) & Qt::AlignVCenter)
            room -= style.pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, &header);
    }
    return std::min(room, style.subElementRect(QStyle::SE_HeaderLabel, &option, &header).width());
}

// Every caption and every cell of every row fits its column with the margins the style
// draws them in, a cell in bold as an unread row is drawn: nothing shown is cut.
void ExpectEveryTextFits(ListsRig &rig, List list)
{
    QTableView &view = rig.View(list);
    QFont bold = view.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int cellMargins = 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1);
    ListModel &model = rig.Model(list);
    ASSERT_GT(model.rowCount(), 0);
    for (int column = 0; column < model.columnCount(); ++column) {
        const QString caption = model.headerData(column, Qt::Horizontal).toString();
        SCOPED_TRACE(caption.toStdString());
        EXPECT_GE(CaptionRoom(view, column), view.horizontalHeader()->fontMetrics().horizontalAdvance(caption));
        for (int row = 0; row < model.rowCount(); ++row) {
            const QString cell = rig.Cell(list, row, column);
            EXPECT_GE(view.columnWidth(column), metrics.horizontalAdvance(cell) + cellMargins) << cell.toStdString();
        }
    }
}

// Index lines as a ship's terminal holds them: LES codes, e-mail addresses, the distress
// traffic, six-digit reference and sequence numbers, the common EGC services.
void WriteTypicalIndex(ListsRig &rig, List list)
{
    switch (list) {
    case List::Inbox:
        ASSERT_TRUE(WriteFileBytes(rig.Inbox() + "/IN.IDX", "IN.123:044:3:0:26-12-13 09:41:98765:123456:MAIL:No:26121301.in\r\n"
                                                            "IN.124:112:1:6:26-12-14 23:58:512:654321::Yes:26121401.in\r\n"
                                                            "IN.125:Unk:2:7:26-12-15 00:05:12:1234567:ROUTING:No:26121501.in\r\n"));
        break;
    case List::Egc:
        ASSERT_TRUE(WriteFileBytes(rig.Egc() + "/EGC.IDX", "EGC.005:044:13:1:0:2026-12-13 09:41:2001:123456:+M:No:26121301.egc\r\n"
                                                           "EGC.006:112:34:3:0:2026-12-14 23:58:512:654321::No:26121401.egc\r\n"
                                                           "EGC.007:102:31:2:6:2026-12-15 00:05:80:100234:+M:Yes:26121501.egc\r\n"
                                                           "EGC.008:044:14:3:7:2026-12-15 01:05:80:100235:+M:No:26121502.egc\r\n"));
        break;
    default: {
        QList<OutboxIndexLine> lines{SentLine("26121301.out", "044", "123456", "Delivered"), SentLine("26121302.out", "112", "654321", "MES Cleared"),
                                     SentLine("-", "044", "-", "Unknown")};
        lines[0].Destination = lines[0].ToNames = QStringLiteral("agent@example.com");
        lines[1].ToNames = QStringLiteral("Operations");
        lines[2].Destination = QStringLiteral("MRCC");
        lines[2].Network = QStringLiteral("Distress Alert");
        lines[2].ToNames = QStringLiteral("SEARCH & RESCUE");
        ASSERT_TRUE(WriteFileBytes(rig.Sent() + "/OUT.IDX", IndexOf(lines)));
        break;
    }
    }
}

void Show(ListsRig &rig, List list)
{
    switch (list) {
    case List::Inbox: rig.lists->ShowInbox(); break;
    case List::Egc: rig.lists->ShowEgcList(); break;
    default: rig.lists->ShowSentItems(); break;
    }
}

int ColumnsWidth(ListsRig &rig, List list)
{
    int columns = 0;
    for (int column = 0; column < rig.Model(list).columnCount(); ++column)
        columns += rig.View(list).columnWidth(column);
    return columns;
}
}

TEST(FirstWidths, TheInboxAndEgcListsShowEveryCaptionAndTypicalValue)
{
    const struct
    {
        List list;
        QString file;
        QByteArray index;
        void (MainLists::*show)();
    } cases[] = {
        {List::Inbox, "/IN.IDX",
         "IN.123:044:3:0:26-12-13 09:41:98765:1234567:MAIL:No:26121301.in\r\n"
         "IN.124:102:1:6:26-12-14 23:58:512:51::Yes:26121401.in\r\n",
         &MainLists::ShowInbox},
        {List::Egc, "/EGC.IDX",
         "EGC.005:044:31:3:0:2026-12-13 09:41:2001:12345:+M:No:26121301.egc\r\n"
         "EGC.006:102:14:2:6:2026-12-14 23:58:512:7::No:26121401.egc\r\n",
         &MainLists::ShowEgcList},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        ListsRig rig;
        ASSERT_TRUE(WriteFileBytes((c.list == List::Inbox ? rig.Inbox() : rig.Egc()) + c.file, c.index));
        (*rig.lists.*c.show)();
        ExpectEveryTextFits(rig, c.list);
    }
}

// On a first start the log is empty: the entries that arrive while it is shown are readable.
TEST(FirstWidths, TheInfoLogShowsEntriesThatArriveOnAFirstStart)
{
    ListsRig rig;
    rig.lists->ShowInfoLog();
    cInfoLog &log = rig.Root().InfoLog();
    log.AddInfo(At(9, 41), 4, 0, "Message to LES 102 delivered, reference 4711");
    log.AddInfo(At(9, 42), 2, 140, "Distress alert acknowledged by LES 044");
    ASSERT_EQ(rig.Model(List::InfoLog).rowCount(), 2);
    ExpectEveryTextFits(rig, List::InfoLog);
}

// Entries longer than the typical one, read from the log while the view is hidden and
// arriving once it is shown, are each read whole.
TEST(FirstWidths, TheInfoLogWidensToEveryEntry)
{
    ListsRig rig;
    cInfoLog &log = rig.Root().InfoLog();
    const QString longer = QStringLiteral("Transmission to LES 102 done. File OUT.001 Reference number 123456, ") + QString(40, u'x');
    log.AddInfo(At(9, 40), 4, 81, longer);
    QTableView &view = rig.View(List::InfoLog);
    rig.lists->ShowInfoLog();
    view.resize(600, 300);
    view.show();
    QCoreApplication::processEvents();
    ExpectEveryTextFits(rig, List::InfoLog);
    log.AddInfo(At(9, 41), 4, 81, longer + QStringLiteral(" and more words after it"));
    ASSERT_EQ(rig.Model(List::InfoLog).rowCount(), 2);
    ExpectEveryTextFits(rig, List::InfoLog);
}

// Until the operator sets a width the columns follow the view as the window is widened and
// narrowed again, and nothing is stored; a column the operator dragged keeps its width, and
// the widths are stored once the list loses the focus. The destinations, three addresses each,
// are longer than a narrow window gives a column.
TEST(FirstWidths, TheColumnsFollowTheWindowUntilTheOperatorSetsOne)
{
    constexpr int DestinationColumn = 2;
    ListsRig rig;
    QList<OutboxIndexLine> lines;
    for (int line = 10; line < 60; ++line) {
        lines.append(SentLine(QStringLiteral("261213%1.out").arg(line), QStringLiteral("044"), QStringLiteral("123456"),
                              QStringLiteral("Delivered")));
        lines.last().Destination = QStringLiteral("master%1@shipping-agency.example.com,agent%1@port-services.example.com,"
                                                  "owners%1@fleet-management.example.com").arg(line);
    }
    ASSERT_TRUE(WriteFileBytes(rig.Sent() + "/OUT.IDX", IndexOf(lines)));
    rig.lists->ShowSentItems();
    QTableView &view = rig.View(List::SentItems);
    const QSize narrow = ViewSize(List::SentItems, MainFormPlacement::DefaultWidth);
    const QSize wide = ViewSize(List::SentItems, 1900);
    view.resize(narrow);
    view.show();
    QCoreApplication::processEvents();
    const int narrowDestination = view.columnWidth(DestinationColumn);

    view.resize(wide);
    QCoreApplication::processEvents();
    ExpectEveryTextFits(rig, List::SentItems);
    EXPECT_GT(view.columnWidth(DestinationColumn), narrowDestination);
    view.resize(narrow);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.columnWidth(DestinationColumn), narrowDestination);
    QFocusEvent focusOut(QEvent::FocusOut);
    QCoreApplication::sendEvent(&view, &focusOut);
    UserSettings &user = rig.Root().User();
    EXPECT_EQ(user.ReadSetting(AppName, "Config", "SENTITEMSGRID", "-"), "-") << "first widths are not the operator's";

    view.horizontalHeader()->resizeSection(DestinationColumn, 60);
    view.resize(wide);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.columnWidth(DestinationColumn), 60);
    QCoreApplication::sendEvent(&view, &focusOut);
    const QStringList stored = user.ReadSetting(AppName, "Config", "SENTITEMSGRID", "-").split(u':');
    ASSERT_GT(stored.size(), DestinationColumn);
    EXPECT_EQ(stored[DestinationColumn], QStringLiteral(" 900"));
}

// Widths the operator stored are the ones shown, even where they cut a text.
TEST(FirstWidths, WidthsTheOperatorStoredAreKept)
{
    ListsRig rig;
    rig.Root().User().WriteSetting(AppName, "Config", "EGCGRID", " 3000: 1350: 405:");
    rig.lists->ShowEgcList();
    EXPECT_EQ(rig.View(List::Egc).columnWidth(0), 200);
    EXPECT_EQ(rig.View(List::Egc).columnWidth(2), 27);
}

// In the main window's first size, 821 pixels wide, and in a wider one, in English and in
// Russian, every caption and every typical value of the three message lists is whole: each
// column is at least as wide as its default width. Where the columns are wider than the view
// a scroll bar brings the last ones into sight. The main window fills a list before it lays
// out and shows its view; the list fits the view when it is.
TEST(FirstWidths, EveryTypicalValueIsWholeAtTheFirstSizeAndAWiderOne)
{
    const QList<int> defaults[] = {{1155, 1350, 405, 795, 1155, 1305, 705, 705, 1005},
                                   {1380, 2325, 1350, 630, 1560, 795, 600, 705, 1005, 1005},
                                   {1590, 1350, 600, 2880, 1020, 1005, 1620, 705, 705, 1005}};
    const List lists[] = {List::Inbox, List::SentItems, List::Egc};
    for (const int language : {Localisation::English, Localisation::Russian}) {
        for (int l = 0; l < 3; ++l) {
            for (const int width : {MainFormPlacement::DefaultWidth, 1270}) {
                const List list = lists[l];
                SCOPED_TRACE(testing::Message() << language << " list " << int(list) << " at " << width);
                ListsRig rig;
                rig.Root().Texts().SetLanguage(language);
                WriteTypicalIndex(rig, list);
                Show(rig, list);
                QTableView &view = rig.View(list);
                view.resize(ViewSize(list, width));
                view.show();
                QCoreApplication::processEvents();
                ExpectEveryTextFits(rig, list);
                for (int column = 0; column < rig.Model(list).columnCount(); ++column)
                    EXPECT_GE(view.columnWidth(column), defaults[l][column] / MessageList::TwipsPerPixel) << column;
                EXPECT_EQ(view.horizontalScrollBar()->maximum() > 0, ColumnsWidth(rig, list) > view.viewport()->width());
            }
        }
    }
}

// "Sort by Column" puts the sort mark beside the first caption, a click on the LES caption
// beside that one: each caption keeps room for the mark and reads whole.
TEST(FirstWidths, TheSortMarkNeverCoversACaption)
{
    for (const List list : {List::Inbox, List::SentItems, List::Egc}) {
        SCOPED_TRACE(int(list));
        ListsRig rig;
        WriteTypicalIndex(rig, list);
        Show(rig, list);
        QTableView &view = rig.View(list);
        view.resize(ViewSize(list, MainFormPlacement::DefaultWidth));
        view.show();
        QCoreApplication::processEvents();
        QHeaderView &header = *view.horizontalHeader();

        rig.lists->SortByColumn(list);
        QCoreApplication::processEvents();
        EXPECT_EQ(header.sortIndicatorSection(), 0);
        ExpectEveryTextFits(rig, list);

        const int les = list == List::SentItems ? 3 : 2;
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, QPoint(header.sectionViewportPosition(les) + 5, 5));
        QCoreApplication::processEvents();
        EXPECT_EQ(header.sortIndicatorSection(), les);
        ExpectEveryTextFits(rig, list);
    }
}

// A widened window gives its room to addresses longer than a narrow window gives a column,
// which then show whole; narrowed again, the room goes back and the last columns are a scroll
// away.
TEST(FirstWidths, AWidenedWindowShowsLongAddressesWholeAndTakesTheRoomBackWhenNarrowed)
{
    ListsRig rig;
    QList<OutboxIndexLine> lines;
    for (int line = 10; line < 40; ++line) {
        lines.append(SentLine(QStringLiteral("261213%1.out").arg(line), QStringLiteral("044"), QStringLiteral("1234567"), QStringLiteral("Delivered")));
        lines.last().Destination = QStringLiteral("chief.officer%1@novoship-agency.example.com,master%1@novoship-agency.example.com,"
                                                  "agent%1@port-services.example.com").arg(line);
        lines.last().ToNames = QStringLiteral("Chief Officer");
    }
    ASSERT_TRUE(WriteFileBytes(rig.Sent() + "/OUT.IDX", IndexOf(lines)));
    rig.lists->ShowSentItems();
    QTableView &view = rig.View(List::SentItems);
    view.resize(ViewSize(List::SentItems, 1900));
    view.show();
    QCoreApplication::processEvents();
    ExpectEveryTextFits(rig, List::SentItems);

    const int wideDestination = view.columnWidth(2);
    view.resize(ViewSize(List::SentItems, MainFormPlacement::DefaultWidth));
    QCoreApplication::processEvents();
    EXPECT_LT(view.columnWidth(2), wideDestination) << "the room went with the window";
    EXPECT_GT(view.horizontalScrollBar()->maximum(), 0) << "the last columns are a scroll away";
}

namespace
{
// Sent items to the address and destination given, the first of them as long as given and
// the other two shorter, in the index as the interface's language keeps it.
void WriteSentItems(ListsRig &rig, const QString &address, const QString &destination)
{
    QList<OutboxIndexLine> lines;
    for (const qsizetype length : {address.size(), qsizetype(30), qsizetype(12)}) {
        lines.append(SentLine(QStringLiteral("2612130%1.out").arg(lines.size()), QStringLiteral("044"), QStringLiteral("123456"),
                              QStringLiteral("Delivered")));
        lines.last().ToNames = address.left(length);
        lines.last().Destination = destination.left(length);
    }
    QByteArray index;
    for (const OutboxIndexLine &line : lines)
        index += TextCodec::Encode(line.Text(), rig.Root().Texts().TextCodePage()) + "\r\n";
    ASSERT_TRUE(WriteFileBytes(rig.Sent() + "/OUT.IDX", index));
}
}

// Sent items to long addresses, in the main window's first size and a wider one, in English
// and in Russian: every address and destination of up to 50 characters is whole in its
// column, and the scroll bar brings every column whole into sight, the status last of all.
TEST(FirstWidths, LongAddressesOfTheSentItemsAreWholeAndEveryColumnIsReachable)
{
    const struct
    {
        int language;
        QString address;
        QString destination;
    } cases[] = {
        {Localisation::English, QStringLiteral("Chief Engineer Petersen, Second Officer Halvorssen"),
         QStringLiteral("chief.engineer.petersen@nordic-shipping-agency.com")},
        {Localisation::Russian, QStringLiteral("Старший механик Петренко, второй помощник Ивановой"),
         QStringLiteral("master.of.vessel@baltic-bunker-and-supply-group.ru")},
    };
    constexpr int StatusColumn = 9;
    for (const auto &c : cases) {
        ASSERT_EQ(c.address.size(), 50);
        ASSERT_EQ(c.destination.size(), 50);
        for (const int width : {MainFormPlacement::DefaultWidth, 1270}) {
            SCOPED_TRACE(testing::Message() << c.language << " at " << width);
            ListsRig rig;
            rig.Root().Texts().SetLanguage(c.language);
            WriteSentItems(rig, c.address, c.destination);
            rig.lists->ShowSentItems();
            QTableView &view = rig.View(List::SentItems);
            view.resize(ViewSize(List::SentItems, width));
            view.show();
            QCoreApplication::processEvents();
            ASSERT_TRUE(rig.Column(List::SentItems, 1).contains(c.address));
            ASSERT_TRUE(rig.Column(List::SentItems, 2).contains(c.destination));
            ExpectEveryTextFits(rig, List::SentItems);

            for (int column = 0; column < rig.Model(List::SentItems).columnCount(); ++column)
                EXPECT_LE(view.columnWidth(column), view.viewport()->width()) << "column " << column << " is seen whole when scrolled to";
            QScrollBar &bar = *view.horizontalScrollBar();
            EXPECT_EQ(bar.maximum() > 0, ColumnsWidth(rig, List::SentItems) > view.viewport()->width());
            bar.setValue(bar.maximum());
            EXPECT_GE(view.columnViewportPosition(StatusColumn), 0);
            EXPECT_LE(view.columnViewportPosition(StatusColumn) + view.columnWidth(StatusColumn), view.viewport()->width());
        }
    }
}

// A recipient list far longer than an address does not take the whole view: the other columns
// stay in sight beside it, and the destination beside it is whole.
TEST(FirstWidths, AVeryLongRecipientListLeavesRoomForTheOtherColumns)
{
    ListsRig rig;
    QString recipients;
    for (int name = 1; recipients.size() < 400; ++name)
        recipients += QStringLiteral("Agent number %1 of the owners, ").arg(name);
    WriteSentItems(rig, recipients, QStringLiteral("operations.department@nordic-shipping-agency.com"));
    rig.lists->ShowSentItems();
    QTableView &view = rig.View(List::SentItems);
    view.resize(ViewSize(List::SentItems, MainFormPlacement::DefaultWidth));
    view.show();
    QCoreApplication::processEvents();
    EXPECT_LT(view.columnWidth(1), view.viewport()->width() * 3 / 4);
    QFont bold = view.font();
    bold.setBold(true);
    EXPECT_GE(view.columnWidth(2), QFontMetrics(bold).horizontalAdvance(QStringLiteral("operations.department@nordic-shipping-agency.com")));
}

// A message sent while the sent items are shown, as one from a form is, joins the list with a
// long address: its columns widen to it as they do when the list is opened.
TEST(FirstWidths, ASentItemThatJoinsTheShownListIsWhole)
{
    ListsRig rig;
    WriteSentItems(rig, QStringLiteral("Operations"), QStringLiteral("ops@example.com"));
    rig.lists->ShowSentItems();
    QTableView &view = rig.View(List::SentItems);
    view.resize(ViewSize(List::SentItems, MainFormPlacement::DefaultWidth));
    view.show();
    QCoreApplication::processEvents();

    OutboxIndexLine line = SentLine(QStringLiteral("26121309.out"), QStringLiteral("044"));
    line.ToNames = QStringLiteral("Chief Engineer Petersen, Second Officer Halvorssen");
    line.Destination = QStringLiteral("chief.engineer.petersen@nordic-shipping-agency.com");
    ASSERT_FALSE(rig.Root().SentItems().AppendIndexLineNow(line));
    ASSERT_EQ(rig.Model(List::SentItems).rowCount(), 4);
    ExpectEveryTextFits(rig, List::SentItems);
}
