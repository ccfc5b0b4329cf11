#include "lists/InfoLogListModel.h"
#include "lists/ListModel.h"

#include "l10n/Localisation.h"

#include <gtest/gtest.h>

namespace
{
// Rows of one text column and a tag that tells equal texts apart.
QList<ListRow> RowsOf(const QStringList &texts)
{
    QList<ListRow> rows;
    for (int i = 0; i < texts.size(); ++i)
        rows.append({QStringList{texts[i], QString::number(i)}, false, false});
    return rows;
}

QStringList Tagged(const ListModel &model)
{
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown.append(model.Row(row).cells.ToList().join(u'#'));
    return shown;
}
}

// Letter case does not count, accented letters included, and rows that compare equal keep
// the order they had, sorted up or down.
TEST(ListModelSort, IgnoresLetterCaseAndKeepsTheOrderOfEqualRows)
{
    const Localisation texts(Localisation::BuiltInTables());
    ListModel model(texts, {300, 301});
    const QStringList cells{"b", "A", "\u00e9t\u00e9", "a", "B", "\u00c9T\u00c9", "", "10", "9"};
    const struct
    {
        Qt::SortOrder order;
        QStringList expected;
    } cases[] = {
        {Qt::AscendingOrder, {"#6", "10#7", "9#8", "A#1", "a#3", "b#0", "B#4", "\u00e9t\u00e9#2", "\u00c9T\u00c9#5"}},
        {Qt::DescendingOrder, {"\u00e9t\u00e9#2", "\u00c9T\u00c9#5", "b#0", "B#4", "A#1", "a#3", "9#8", "10#7", "#6"}},
    };
    for (const auto &c : cases) {
        model.SetRows(RowsOf(cells));
        model.sort(0, c.order);
        EXPECT_EQ(Tagged(model), c.expected) << c.order;
    }
}

// The info log's number column sorts by value, a text that is no number counting as 0.
TEST(ListModelSort, ANumberColumnSortsByValue)
{
    const Localisation texts(Localisation::BuiltInTables());
    InfoLogListModel model(texts);
    QList<ListRow> rows;
    for (const char *number : {"21", "-5", "100", "x", "3"})
        rows.append({QStringList{"2026-12-14 08:00:00", "Info", number, "text"}, false, false});
    model.SetRows(rows);
    model.sort(InfoLogListModel::NumberColumn, Qt::AscendingOrder);
    QStringList numbers;
    for (int row = 0; row < model.rowCount(); ++row)
        numbers.append(model.data(model.index(row, InfoLogListModel::NumberColumn)).toString());
    EXPECT_EQ(numbers, (QStringList{"-5", "x", "3", "21", "100"}));
}
