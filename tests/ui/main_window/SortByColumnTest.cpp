// "Sort by Column" of the inbox and sent-items pop-up menus, in the real main window: the rows
// go by the texts of their first column, rows equal so far by the next column and so on,
// letter case not counting; ascending first, then each time the other way.
#include "main_window/MainForm.h"
#include "TestWindowOptions.h"

#include "core/messages/sent/SentItemsFolder.h"
#include "support/FileBytes.h"
#include "support/ListFolders.h"
#include "support/TestRoot.h"

#include <QAction>
#include <QDir>
#include <QItemSelectionModel>
#include <QTableView>
#include <gtest/gtest.h>

namespace
{
QStringList Reversed(QStringList texts)
{
    std::reverse(texts.begin(), texts.end());
    return texts;
}

struct SortingWindow
{
    SortingWindow() : t(data.Path()), program(*t.root, TestWindowOptions(*t.root)), window(program.Window())
    {
        MakeListFolders(t.root->State().Folders, data);
        window.show();
    }

    void Sort(const char *item)
    {
        QAction *sort = window.findChild<QAction *>(QLatin1String(item));
        ASSERT_NE(sort, nullptr);
        ASSERT_TRUE(sort->isEnabled());
        sort->trigger();
    }
    // "Sort by Column" of the list shown, twice: the column ascending, then the other way.
    void ExpectSortedBothWays(MainForm::View view, const char *item, int column, const QStringList &ascending)
    {
        Sort(item);
        EXPECT_EQ(Column(view, column), ascending);
        Sort(item);
        EXPECT_EQ(Column(view, column), Reversed(ascending));
    }
    QStringList Column(MainForm::View view, int column) const
    {
        const QAbstractItemModel &model = *window.ListView(view)->model();
        QStringList cells;
        for (int row = 0; row < model.rowCount(); ++row)
            cells.append(model.index(row, column).data().toString());
        return cells;
    }

    TempDataFolder data;
    TestRoot t;
    MainWindowAssembly program;
    MainForm &window;
};

// An inbox line's fields, the date and hour with the minutes as one: modem file, LES,
// priority, presentation, date and time, size, reference, routing, read mark, disk file.
const QStringList InboxFields{"IN.001", "044", "0", "0", "26-12-13 09:41", "980", "51", "MAIL", "Yes", "26121301.in"};
}

// Three messages equal up to one column and different in it: that column orders them.
TEST(SortByColumn, TheInboxGoesByEachColumnInTurnBothWays)
{
    SortingWindow w;
    const struct
    {
        int column;
        int field;   // in InboxFields
        QStringList values;
        QStringList ascending;   // as the column shows them
    } cases[] = {
        {0, 9, {"B.in", "a.in", "C.in"}, {"a.in", "B.in", "C.in"}},
        {1, 0, {"IN.2", "IN.10", "IN.1"}, {"IN.1", "IN.10", "IN.2"}},
        {2, 1, {"102", "044", "321"}, {"044", "102", "321"}},
        {3, 2, {"1", "2", "0"}, {"Routine", "Safety", "Urgent"}},
        {4, 3, {"7", "0", "6"}, {"5 Bit TELEX", "7 Bit IA5", "8 Bit Data"}},
        {5, 4, {"26-12-13 09:41", "26-12-11 07:00", "26-12-12 08:30"}, {"26-12-11 07:00", "26-12-12 08:30", "26-12-13 09:41"}},
        {6, 5, {"5", "1200", "12"}, {"12", "1200", "5"}},
        {7, 6, {"51", "7", "600"}, {"51", "600", "7"}},
        {8, 7, {"mail", "SAR", "Fax"}, {"Fax", "mail", "SAR"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.column);
        QByteArray index;
        for (const QString &value : c.values) {
            QStringList fields = InboxFields;
            fields[c.field] = value;
            index += fields.join(u':').toLatin1() + "\r\n";
        }
        ASSERT_TRUE(WriteFileBytes(w.t.root->State().Folders.InboxDir + "/IN.IDX", index));
        w.window.InboxButtonClick();
        w.ExpectSortedBothWays(MainForm::View::Inbox, "InSortColumn", c.column, c.ascending);
    }
}

TEST(SortByColumn, TheSentItemsGoByEachColumnInTurnBothWays)
{
    SortingWindow w;
    using Set = void (*)(OutboxIndexLine &, const QString &);
    const struct
    {
        int column;
        Set set;
        QStringList values;
        QStringList ascending;
    } cases[] = {
        {0, [](OutboxIndexLine &l, const QString &v) { l.FileName = v; }, {"B.out", "a.out", "C.out"}, {"a.out", "B.out", "C.out"}},
        {1, [](OutboxIndexLine &l, const QString &v) { l.ToNames = v; }, {"ops", "Bridge", "agent"}, {"agent", "Bridge", "ops"}},
        {2, [](OutboxIndexLine &l, const QString &v) { l.Destination = v; }, {"x@b.no", "A@c.no", "m@a.no"}, {"A@c.no", "m@a.no", "x@b.no"}},
        {3, [](OutboxIndexLine &l, const QString &v) { l.Les = v; }, {"112", "044", "002"}, {"002", "044", "112"}},
        {4, [](OutboxIndexLine &l, const QString &v) { l.Network = v; }, {"Telex 5 Bit", "E-Mail 8 Bit", "Fax 8 Bit"},
         {"E-Mail 8 Bit", "Fax 8 Bit", "Telex 5 Bit"}},
        {5, [](OutboxIndexLine &l, const QString &v) { l.Date = v; }, {"26-12-13", "26-12-15", "26-12-14"},
         {"26-12-13 08:00", "26-12-14 08:00", "26-12-15 08:00"}},
        {6, [](OutboxIndexLine &l, const QString &v) { l.Time = v; }, {"10:00", "08:30", "09:15"}, {"08:30", "09:15", "10:00"}},
        {7, [](OutboxIndexLine &l, const QString &v) { l.Size = v; }, {" 5", " 1200", " 12"}, {"12", "1200", "5"}},
        {8, [](OutboxIndexLine &l, const QString &v) { l.RefNo = v; }, {"51", "7", "600"}, {"51", "600", "7"}},
        {9, [](OutboxIndexLine &l, const QString &v) { l.Status = v; }, {"Sending", "Delivered", "Failed"}, {"Delivered", "Failed", "Sending"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.column);
        QList<OutboxIndexLine> lines;
        for (const QString &value : c.values) {
            OutboxIndexLine line = SentLine(QStringLiteral("26121401.out"));
            c.set(line, value);
            lines.append(line);
        }
        ASSERT_TRUE(WriteFileBytes(w.t.root->State().Folders.OutboxDir + "/OUT.IDX", IndexOf(lines)));
        w.window.OutboxButton_Click();
        w.ExpectSortedBothWays(MainForm::View::SentItems, "SentItemsSortColumn", c.column, c.ascending);
    }
}

// Several rows selected are sorted among themselves in their own places; building the list
// again sorts it newest first and leaves the order the next use reverses.
TEST(SortByColumn, SeveralSelectedRowsAreSortedAmongThemselvesAndTheOrderOutlivesARebuild)
{
    SortingWindow w;
    ASSERT_TRUE(WriteFileBytes(w.t.root->State().Folders.InboxDir + "/IN.IDX",
                               "IN.001:044:0:0:26-12-15 09:00:9:1::Yes:e.in\r\n"
                               "IN.002:044:0:0:26-12-14 09:00:9:1::Yes:b.in\r\n"
                               "IN.003:044:0:0:26-12-13 09:00:9:1::Yes:d.in\r\n"
                               "IN.004:044:0:0:26-12-12 09:00:9:1::Yes:a.in\r\n"
                               "IN.005:044:0:0:26-12-11 09:00:9:1::Yes:c.in\r\n"));
    w.window.InboxButtonClick();
    const auto names = [&] { return w.Column(MainForm::View::Inbox, 0); };
    ASSERT_EQ(names(), (QStringList{"e.in", "b.in", "d.in", "a.in", "c.in"}));
    QTableView &view = *w.window.ListView(MainForm::View::Inbox);
    QItemSelectionModel &selection = *view.selectionModel();
    selection.select(QItemSelection(view.model()->index(1, 0), view.model()->index(3, 0)),
                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    w.Sort("InSortColumn");
    EXPECT_EQ(names(), (QStringList{"e.in", "a.in", "b.in", "d.in", "c.in"}));
    QStringList selected;
    for (const QModelIndex &row : selection.selectedRows())
        selected.append(row.data().toString());
    selected.sort();
    EXPECT_EQ(selected, (QStringList{"a.in", "b.in", "d.in"})) << "the selection stays on its messages";

    w.window.InboxButtonClick();
    EXPECT_EQ(names(), (QStringList{"e.in", "b.in", "d.in", "a.in", "c.in"}));
    w.Sort("InSortColumn");
    EXPECT_EQ(names(), (QStringList{"e.in", "d.in", "c.in", "b.in", "a.in"}));
    w.Sort("InSortColumn");
    EXPECT_EQ(names(), (QStringList{"a.in", "b.in", "c.in", "d.in", "e.in"}));
}
