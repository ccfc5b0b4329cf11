#include "text/PackedCells.h"

#include <gtest/gtest.h>

// Cells built piece by piece keep their bounds: empty cells, a cell made of several pieces
// and one with a character left out anywhere in it.
TEST(PackedCells, KeepsEachCellApartWhateverItHolds)
{
    PackedCells cells;
    cells.Add(u"26121401.in");
    cells.Add(u"");
    cells.Append(u"26-12-14").Append(u' ').Append(u"08:00").EndCell();
    cells.AppendWithout(u":Ops:Desk::", u':').EndCell();
    cells.AppendWithout(u":::", u':').EndCell();
    cells.Add(u"last");
    EXPECT_EQ(cells.ToList(), (QStringList{"26121401.in", "", "26-12-14 08:00", "OpsDesk", "", "last"}));
    EXPECT_EQ(cells.Count(), 6);
    EXPECT_EQ(cells.At(2), u"26-12-14 08:00");
    for (const qsizetype outside : {qsizetype(-1), qsizetype(6), qsizetype(100)})
        EXPECT_TRUE(cells.At(outside).isEmpty()) << outside;
}

TEST(PackedCells, AListGoesInAndComesOutTheSame)
{
    for (const QStringList &list : {QStringList{}, QStringList{""}, QStringList{"", ""}, QStringList{"a", "", "b\u00e9", ""}}) {
        const PackedCells cells(list);
        EXPECT_EQ(cells.ToList(), list);
        EXPECT_EQ(cells.Count(), list.size());
    }
    EXPECT_NE(PackedCells(QStringList{"ab", ""}).ToList(), PackedCells(QStringList{"a", "b"}).ToList());
}
