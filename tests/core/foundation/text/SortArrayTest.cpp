#include "text/SortArray.h"

#include <gtest/gtest.h>

namespace
{
// The second cell of each row, which names it.
QStringList Names(const SortableTable &table)
{
    QStringList names;
    for (const QStringList &row : table)
        names.append(row.value(1));
    return names;
}
}

TEST(SortArray, SortsWholeRowsByTheKeyColumn)
{
    SortableTable two = {{"b", "first", "x"}, {"a", "second", "y"}};
    SortArray(two, 0, true);
    EXPECT_EQ(two, (SortableTable{{"a", "second", "y"}, {"b", "first", "x"}}));

    SortableTable dates = {{"230102", "r1"}, {"230315", "r2"}, {"221231", "r3"}, {"230101", "r4"}, {"230401", "r5"}};
    SortArray(dates, 0, false);
    EXPECT_EQ(Names(dates), (QStringList{"r5", "r2", "r1", "r4", "r3"}));
    SortArray(dates, 0, true);
    EXPECT_EQ(Names(dates), (QStringList{"r3", "r4", "r1", "r2", "r5"}));
}

TEST(SortArray, ComparesCellsAsCaseSensitiveTexts)
{
    SortableTable table = {{"9", "nine"}, {"10", "ten"}, {"a", "lower"}, {"B", "upper"}};
    SortArray(table, 0, true);
    EXPECT_EQ(Names(table), (QStringList{"ten", "nine", "upper", "lower"}));
}

TEST(SortArray, LeavesEqualKeysWhereTheGapsPutThem)
{
    // The first pass compares rows two apart and moves "a" before b1; b2 and b1 are then
    // equal neighbours and keep that order.
    SortableTable table = {{"b", "b1"}, {"b", "b2"}, {"a", "a"}, {"x", "x"}, {"y", "y"}};
    SortArray(table, 0, true);
    EXPECT_EQ(Names(table), (QStringList{"a", "b2", "b1", "x", "y"}));
}

TEST(SortArray, CopesWithEmptyTablesShortRowsAndOneRow)
{
    SortableTable empty;
    SortArray(empty, 0, true);
    EXPECT_TRUE(empty.isEmpty());

    SortableTable one = {{"z", "only"}};
    SortArray(one, 5, false);
    EXPECT_EQ(Names(one), QStringList{"only"});

    SortableTable ragged = {{"c", "r1", "k"}, {"a", "r2"}, {"b", "r3", "a"}};
    SortArray(ragged, 2, true);   // a missing cell sorts as an empty text
    EXPECT_EQ(Names(ragged), (QStringList{"r2", "r3", "r1"}));
}
