// The lists' first widths, before the operator sets any: every caption and a typical value
// of each column readable in the font in use, bold as an unread row is; widths the operator
// stored are kept.
#include "ListsRig.h"

#include "core/messages/sent/SentItemsFolder.h"

#include "main_window/MainFormLayout.h"
#include "main_window/MainFormPlacement.h"

#include "settings/AppName.h"
#include "settings/UserSettings.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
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
    const bool egc = list == List::Egc;
    MainFormLayout::Input window;
    window.view = egc ? MainFormLayout::EgcView : MainFormLayout::SentItemsView;
    window.windowWidth = windowWidth * MessageList::TwipsPerPixel;
    window.innerWidth = window.windowWidth - 8 * MessageList::TwipsPerPixel;
    window.windowHeight = 700 * MessageList::TwipsPerPixel;
    window.innerHeight = window.windowHeight - 30 * MessageList::TwipsPerPixel;
    window.captionHeight = 450;
    window.statusBarTop = window.innerHeight - 300;
    const QRect place = MainFormLayout::LayOut(window).shown.value(egc ? QStringLiteral("EGCMSGrid") : QStringLiteral("OutboxMSGrid"));
    return place.size() / MessageList::TwipsPerPixel;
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
    const int captionMargins = 2 * view.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, view.horizontalHeader());
    ListModel &model = rig.Model(list);
    ASSERT_GT(model.rowCount(), 0);
    for (int column = 0; column < model.columnCount(); ++column) {
        const QString caption = model.headerData(column, Qt::Horizontal).toString();
        SCOPED_TRACE(caption.toStdString());
        EXPECT_GE(view.columnWidth(column), view.horizontalHeader()->fontMetrics().horizontalAdvance(caption) + captionMargins);
        for (int row = 0; row < model.rowCount(); ++row) {
            const QString cell = rig.Cell(list, row, column);
            EXPECT_GE(view.columnWidth(column), metrics.horizontalAdvance(cell) + cellMargins) << cell.toStdString();
        }
    }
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
// the widths are stored once the list loses the focus.
TEST(FirstWidths, TheColumnsFollowTheWindowUntilTheOperatorSetsOne)
{
    constexpr int ServiceColumn = 3;
    ListsRig rig;
    QByteArray index;
    for (int line = 10; line < 60; ++line)
        index += "EGC.0" + QByteArray::number(line) + ":144:31:1:0:2026-12-13 09:41:2001:50012:+M:No:261213" + QByteArray::number(line)
                 + ".egc\r\n";
    ASSERT_TRUE(WriteFileBytes(rig.Egc() + "/EGC.IDX", index));
    rig.lists->ShowEgcList();
    QTableView &view = rig.View(List::Egc);
    const QSize narrow = ViewSize(List::Egc, MainFormPlacement::DefaultWidth);
    const QSize wide = ViewSize(List::Egc, 1270);
    view.resize(narrow);
    view.show();
    QCoreApplication::processEvents();
    const int narrowService = view.columnWidth(ServiceColumn);

    view.resize(wide);
    QCoreApplication::processEvents();
    ExpectEveryTextFits(rig, List::Egc);
    EXPECT_GT(view.columnWidth(ServiceColumn), narrowService);
    view.resize(narrow);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.columnWidth(ServiceColumn), narrowService);
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
    QFocusEvent focusOut(QEvent::FocusOut);
    QCoreApplication::sendEvent(&view, &focusOut);
    UserSettings &user = rig.Root().User();
    EXPECT_EQ(user.ReadSetting(AppName, "Config", "EGCGRID", "-"), "-") << "first widths are not the operator's";

    view.horizontalHeader()->resizeSection(ServiceColumn, 60);
    view.resize(wide);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.columnWidth(ServiceColumn), 60);
    QCoreApplication::sendEvent(&view, &focusOut);
    const QStringList stored = user.ReadSetting(AppName, "Config", "EGCGRID", "-").split(u':');
    ASSERT_GT(stored.size(), ServiceColumn);
    EXPECT_EQ(stored[ServiceColumn], QStringLiteral(" 900"));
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

// The EGC and sent-items lists' columns are all in view in the main window's first size,
// 821 pixels wide, and in a wider one: no scroll bar hides the last ones. Where they are not
// all wide enough for their typical values the long names give way, down to the caption (the
// EGC service and presentation, the sent items' address and name); at 1000 pixels nothing
// shown is cut. The main window fills a list before it lays out and shows its view; the list
// fits the view when it is shown.
TEST(FirstWidths, TheListsFitTheMainWindowsFirstSizeAndAWiderOne)
{
    const struct
    {
        List list;
        int width;
        bool everyTextFits;
        bool shownFirst;
    } cases[] = {{List::Egc, MainFormPlacement::DefaultWidth, false, false},
                 {List::Egc, MainFormPlacement::DefaultWidth, false, true},
                 {List::Egc, 1000, true, true},
                 {List::SentItems, MainFormPlacement::DefaultWidth, false, false},
                 {List::SentItems, 1000, true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.list) << ' ' << c.width << (c.shownFirst ? " shown first" : " filled first"));
        const bool egc = c.list == List::Egc;
        MainFormLayout::Input window;
        window.view = egc ? MainFormLayout::EgcView : MainFormLayout::SentItemsView;
        window.windowWidth = c.width * MessageList::TwipsPerPixel;
        window.innerWidth = window.windowWidth - 8 * MessageList::TwipsPerPixel;
        window.windowHeight = 700 * MessageList::TwipsPerPixel;
        window.innerHeight = window.windowHeight - 30 * MessageList::TwipsPerPixel;
        window.captionHeight = 450;
        window.statusBarTop = window.innerHeight - 300;
        const QRect place = MainFormLayout::LayOut(window).shown.value(egc ? QStringLiteral("EGCMSGrid") : QStringLiteral("OutboxMSGrid"));
        ASSERT_GT(place.width(), 0);

        ListsRig rig;
        if (egc) {
            QByteArray index;
            for (int line = 10; line < 60; ++line)
                index += "EGC.0" + QByteArray::number(line) + ":044:31:3:0:2026-12-13 09:41:2001:12345:+M:No:261213"
                         + QByteArray::number(line) + ".egc\r\n";
            ASSERT_TRUE(WriteFileBytes(rig.Egc() + "/EGC.IDX", index));
        } else {
            QList<OutboxIndexLine> lines;
            for (int line = 10; line < 60; ++line)
                lines.append(SentLine(QStringLiteral("261213%1.out").arg(line), QStringLiteral("044"), QStringLiteral("1234567"),
                                      QStringLiteral("Delivered")));
            ASSERT_TRUE(WriteFileBytes(rig.Sent() + "/OUT.IDX", IndexOf(lines)));
        }
        const auto show = [&] { egc ? rig.lists->ShowEgcList() : rig.lists->ShowSentItems(); };
        QTableView &view = rig.View(c.list);
        if (!c.shownFirst)
            show();
        view.resize(place.width() / MessageList::TwipsPerPixel, place.height() / MessageList::TwipsPerPixel);
        view.show();
        if (c.shownFirst)
            show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(view.verticalScrollBar()->isVisible()) << "the rows take a scroll bar of their own";
        int columns = 0;
        for (int column = 0; column < rig.Model(c.list).columnCount(); ++column)
            columns += view.columnWidth(column);
        EXPECT_LE(columns, view.viewport()->width());
        EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
        if (c.everyTextFits) {
            ExpectEveryTextFits(rig, c.list);
            continue;
        }
        const int captionMargins = 2 * view.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, view.horizontalHeader());
        for (int column = 0; column < rig.Model(c.list).columnCount(); ++column) {
            const QString caption = rig.Model(c.list).headerData(column, Qt::Horizontal).toString();
            EXPECT_GE(view.columnWidth(column), view.horizontalHeader()->fontMetrics().horizontalAdvance(caption) + captionMargins)
                << caption.toStdString();
        }
    }
}

TEST(FirstWidths, AWidenedWindowShowsLongAddressesWholeAndTheFirstSizeStillFits)
{
    ListsRig rig;
    QList<OutboxIndexLine> lines;
    for (int line = 10; line < 40; ++line) {
        lines.append(SentLine(QStringLiteral("261213%1.out").arg(line), QStringLiteral("044"), QStringLiteral("1234567"), QStringLiteral("Delivered")));
        lines.last().Destination = QStringLiteral("chief.officer%1@novoship-agency.example.com").arg(line);
        lines.last().ToNames = QStringLiteral("Chief Officer,Crewing Department");
    }
    ASSERT_TRUE(WriteFileBytes(rig.Sent() + "/OUT.IDX", IndexOf(lines)));
    rig.lists->ShowSentItems();
    QTableView &view = rig.View(List::SentItems);
    view.resize(ViewSize(List::SentItems, 1270));
    view.show();
    QCoreApplication::processEvents();
    ExpectEveryTextFits(rig, List::SentItems);

    view.resize(ViewSize(List::SentItems, MainFormPlacement::DefaultWidth));
    QCoreApplication::processEvents();
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0) << "the first size keeps every column in sight";
}
