#include "ListsRig.h"

#include "egc/IEgcWindows.h"

#include "settings/AppName.h"
#include "settings/UserSettings.h"

#include <gtest/gtest.h>

namespace
{
using List = MainLists::List;

const QByteArray Index = "EGC.012:101:31:2:0:2026-12-13 09:41:512:7:+M:No:26121301.egc\r\n"
                         "EGC.013:044:14:02:6:Unknown::80:8::YES:26121401.egc\r\n"
                         "EGC.014:Unk:x:3:7:2026-12-12 08:00:12:9:F:no:26121201.egc\r\n"
                         "EGC.015:101:31:2:0:2026-12-13 09:41:512:7:+M:No\r\n";
}

// Ten columns from parts 0 to 11, newest stored file first; a line of fewer than 12 parts
// gives no row and is logged.
TEST(EgcList, ShowsTheCellsOfTheIndex)
{
    ListsRig rig;
    WriteFileBytes(rig.Egc() + "/EGC.IDX", Index);
    rig.lists->ShowEgcList();
    EXPECT_EQ(rig.Rows(List::Egc),
              (QList<QStringList>{{"26121401.egc", "EGC.013", "044", "Distress Alert Relay", "Urgent", "5 Bit TELEX", "Unknown", "80",
                                   "8", ""},
                                  {"26121301.egc", "EGC.012", "101", "MET/NAV Warning/Forecast", "Urgent", "7 Bit IA5",
                                   "2026-12-13 09:41", "512", "7", "+M"},
                                  {"26121201.egc", "EGC.014", "Unk", "General Call", "Distress", "8 Bit Data", "2026-12-12 08:00",
                                   "12", "9", "F"}}));
    EXPECT_TRUE(rig.ErrorLog().contains("EGC.015:101:31:2:0:2026-12-13 09:41:512:7:+M:No"));
    EXPECT_EQ(QList<bool>({rig.Bold(List::Egc, 0), rig.Bold(List::Egc, 1), rig.Bold(List::Egc, 2)}), QList<bool>({false, true, true}));
    EXPECT_EQ(QList<bool>({rig.Red(List::Egc, 0), rig.Red(List::Egc, 1), rig.Red(List::Egc, 2)}), QList<bool>({false, true, true}));
    EXPECT_EQ(rig.CurrentName(List::Egc), "26121401.egc");
}

// Urgent and distress broadcasts keep red text while selected, by the priority the row shows:
// a stored "02" reads "Urgent" and its selected text is red, though the row itself stays black.
TEST(EgcList, TheSelectedTextIsRedForTheUrgentAndDistressPrioritiesShown)
{
    ListsRig rig;
    WriteFileBytes(rig.Egc() + "/EGC.IDX", Index + "EGC.016:101:31:0:0:2026-12-11 09:41:512:7:+M:No:26121101.egc\r\n");
    rig.lists->ShowEgcList();
    ASSERT_EQ(rig.Column(List::Egc, 4), (QStringList{"Urgent", "Urgent", "Distress", "Routine"}));
    EXPECT_FALSE(rig.Red(List::Egc, 0)) << "a stored \"02\" leaves the row black";
    const QList<QColor> selected{Qt::red, Qt::red, Qt::red, Qt::black};
    for (int row = 0; row < 4; ++row) {
        rig.ListOf(List::Egc).SelectRow(row);
        EXPECT_EQ(rig.View(List::Egc).palette().color(QPalette::Inactive, QPalette::HighlightedText), selected[row]) << row;
        EXPECT_EQ(rig.View(List::Egc).palette().color(QPalette::Active, QPalette::HighlightedText), selected[row]) << row;
    }
}

// A broadcast stored while the list is built goes on top, unread; the selection stays. The
// widths come from "EGCGRID".
TEST(EgcList, ANewBroadcastGoesOnTopAndTheWidthsAreStored)
{
    ListsRig rig;
    WriteFileBytes(rig.Egc() + "/EGC.IDX", Index);
    rig.Root().User().WriteSetting(AppName, "Config", "EGCGRID", " 3000: 1350:");
    rig.lists->ShowEgcList();
    EXPECT_EQ(rig.View(List::Egc).columnWidth(0), 200);
    EXPECT_EQ(rig.View(List::Egc).columnWidth(2), 0) << "a width the value does not hold is 0";
    rig.ListOf(List::Egc).SelectRow(1);
    rig.lists->AddEgcRow(*EgcEntry::Parse(u"EGC.016:101:31:3:0:2026-12-15 08:00:10:11::No:26121501.egc"));
    EXPECT_EQ(rig.Column(List::Egc, 0), (QStringList{"26121501.egc", "26121401.egc", "26121301.egc", "26121201.egc"}));
    EXPECT_TRUE(rig.Bold(List::Egc, 0));
    EXPECT_TRUE(rig.Red(List::Egc, 0));
    EXPECT_EQ(rig.CurrentName(List::Egc), "26121301.egc");

    // The store removed the selected broadcast behind the list: the rows are read again and
    // the selection keeps its place, here the last row.
    WriteFileBytes(rig.Egc() + "/EGC.IDX", Index.mid(Index.indexOf("EGC.013")));
    rig.lists->ReloadEgcList();
    EXPECT_EQ(rig.Column(List::Egc, 0), (QStringList{"26121401.egc", "26121201.egc"}));
    EXPECT_EQ(rig.CurrentName(List::Egc), "26121201.egc");
}

// More rows than a 16-bit counter holds are all shown.
TEST(EgcList, HoldsMoreRowsThanA16BitCounter)
{
    ListsRig rig;
    constexpr int Lines = 32768;
    QByteArray index;
    for (int line = 0; line < Lines; ++line)
        index += "EGC.001:101:31:0:0:2026-12-13 09:41:512:7:+M:No:" + QByteArray::number(100000000 + line) + ".egc\r\n";
    WriteFileBytes(rig.Egc() + "/EGC.IDX", index);
    rig.lists->ShowEgcList();
    ASSERT_EQ(rig.Model(List::Egc).rowCount(), Lines);
    EXPECT_EQ(rig.Cell(List::Egc, 0, 0), "100032767.egc");
    EXPECT_EQ(rig.Cell(List::Egc, Lines - 1, 0), "100000000.egc");
}
