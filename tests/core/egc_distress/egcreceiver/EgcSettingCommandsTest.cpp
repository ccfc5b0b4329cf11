/*
 * Checks how the values of the EGC set-up become command lines for the transceiver. FixedPositions
 * turns the stored text into rows, validates their degrees and writes the complete rows back as
 * text; EgcSettingCommands::For builds the ordered commands from the whole set of values. Stored
 * text and fx command share one form, a blank before each item and commas between its four fields.
 */
#include "egcreceiver/EgcSettingCommands.h"
#include "egcreceiver/FixedPositions.h"

#include <gtest/gtest.h>

namespace
{
using Rows = std::array<FixedPosition, EgcSetupValues::FixedPositionRows>;

FixedPosition Row(const char *lat, const char *ns, const char *lon, const char *ew)
{
    return {QLatin1String(lat), QLatin1String(ns), QLatin1String(lon), QLatin1String(ew)};
}
}

TEST(FixedPositions, AStoredValueFillsOneRowPerItem)
{
    Rows rows;
    // The blank in front of the first item does not use up a row.
    FixedPositions::FillRows(QStringLiteral(" 12,N,5,E 30,S,170,W"), rows);
    EXPECT_EQ(rows[0], Row("12", "N", "5", "E"));
    EXPECT_EQ(rows[1], Row("30", "S", "170", "W"));
    EXPECT_EQ(rows[2], FixedPosition{});
}

TEST(FixedPositions, ItemsBeyondTheFifthAreLeftOutAndMissingFieldsReadEmpty)
{
    Rows rows;
    FixedPositions::FillRows(QStringLiteral("1,N,1,E 2,N,2,E 3,N,3,E 4,N,4,E 5,N,5,E 6,S,6,W"), rows);
    EXPECT_EQ(rows[4], Row("5", "N", "5", "E"));
    // An item without letters clears those its row had: row 0 held N and E from the call before.
    FixedPositions::FillRows(QStringLiteral("12 7,X,8"), rows);
    EXPECT_EQ(rows[0], Row("12", "", "", ""));
    // A letter the list does not offer selects the blank item.
    EXPECT_EQ(rows[1], Row("7", "", "8", ""));
}

TEST(FixedPositions, FillingEmptiesTheDegreesOfTheOtherRowsAndKeepsTheirLetters)
{
    Rows rows{Row("1", "N", "2", "E"), Row("3", "S", "4", "W")};
    FixedPositions::FillRows(QStringLiteral(" 12,N,5,E"), rows);
    EXPECT_EQ(rows[0], Row("12", "N", "5", "E"));
    EXPECT_EQ(rows[1], Row("", "S", "", "W"));
    // An empty text has no items, so row 0 loses 12 and 5 as well and keeps N and E.
    FixedPositions::FillRows(QString(), rows);
    EXPECT_EQ(rows[0], Row("", "N", "", "E"));
}

TEST(FixedPositions, ThePositionTextHoldsTheCompleteRowsOnly)
{
    // Row 1 lacks its last letter and row 2 is blank; both are skipped without a gap, so row 3
    // becomes the second item.
    const Rows rows{Row("12", "N", "5", "E"), Row("40", "N", "20", ""), Row("", "", "", ""), Row("0", "S", "180", "W")};
    EXPECT_EQ(FixedPositions::PositionText(rows), QStringLiteral(" 12,N,5,E 0,S,180,W"));
    EXPECT_EQ(FixedPositions::PositionText(Rows{}), QString());
}

TEST(FixedPositions, EveryLatitudeIsCheckedBeforeAnyLongitude)
{
    const struct
    {
        const char *name;
        Rows rows;
        // Index of the failing row, counted from 0, or no value when all degrees are in range; the
        // two fields after it then go unchecked.
        std::optional<int> row;
        bool latitude;
        int upperBound;
    } cases[] = {
        {"all in range", {Row("90", "N", "180", "E"), Row("0", "S", "0", "W"), Row("", "", "", "")}, std::nullopt, true, 0},
        {"latitude 91 in row 3, longitude of row 1 too",
         {Row("10", "N", "181", "E"), Row("", "", "", ""), Row("91", "N", "5", "E")}, 2, true, 90},
        {"longitude", {Row("10", "N", "20", "E"), Row("10", "N", "200", "E")}, 1, false, 180},
        // The number at the start counts.
        {"leading number", {Row("95x", "N", "1", "E")}, 0, true, 90},
        {"negative", {Row("1", "N", "-1", "E")}, 0, false, 180},
    };
    for (const auto &c : cases) {
        const auto failure = FixedPositions::Validate(c.rows);
        ASSERT_EQ(failure.has_value(), c.row.has_value()) << c.name;
        if (!failure)
            continue;
        EXPECT_EQ(failure->row, *c.row) << c.name;
        EXPECT_EQ(failure->latitude, c.latitude) << c.name;
        EXPECT_EQ(failure->upperBound, c.upperBound) << c.name;
    }
}

TEST(EgcSettingCommands, TheWholeSetGoesOutInTheTransceiversOrder)
{
    EgcSetupValues values;
    values.egcOnly = EgcSetupValues::Ticked;
    values.systemMessages = EgcSetupValues::Clear;
    values.safetyNet = EgcSetupValues::Ticked;
    values.addNavarea = true;
    values.navareas = {3, 16, 0, 0};
    values.coastalAreas = QStringLiteral("ABC");
    // The letters are sent in order, whatever order the value holds: LCA goes out as ACL.
    values.services = QStringLiteral("LCA");
    values.fixedPositions[0] = Row("12", "N", "5", "E");
    const QStringList expected{"se -e 1", "se -a 0", "se -w 1", "se -sn 3,16,0,0", "se -n 1", "se -x ABC", "se -y ACL",
                               "fx 12,N,5,E"};
    // std::get throws if For returned its other alternative, so this also checks that a command
    // list came back.
    EXPECT_EQ(std::get<QStringList>(EgcSettingCommands::For(values, true)), expected);
}

TEST(EgcSettingCommands, UndecidedOptionsEmptyListsAndUnsupportedPositionsSendLess)
{
    EgcSetupValues values;
    // A grey box is undecided, so no command is sent for it: se -e and se -a are missing from both
    // lists below.
    values.egcOnly = EgcSetupValues::Grey;
    values.systemMessages = EgcSetupValues::Grey;
    values.safetyNet = EgcSetupValues::Clear;
    values.coastalAreas.clear();
    values.fixedPositions[0] = Row("12", "N", "5", "E");
    // Without the additional NAVAREAs a single 0 stands for all four lists, an empty selection is
    // sent as a full stop, and the false argument drops fx although row 0 is complete.
    EXPECT_EQ(std::get<QStringList>(EgcSettingCommands::For(values, false)),
              QStringList({"se -w 0", "se -sn 0", "se -n 0", "se -x .", "se -y ."}));
    // Lists without a selection send "0", the number of "None"; no complete row sends "fx" alone.
    values.addNavarea = true;
    values.navareas = {5, EgcSetupValues::NoSelection, EgcSetupValues::NoSelection, EgcSetupValues::NoSelection};
    // Without this letter the one filled row is incomplete.
    values.fixedPositions[0].eastWest.clear();
    EXPECT_EQ(std::get<QStringList>(EgcSettingCommands::For(values, true)),
              QStringList({"se -w 0", "se -sn 5,0,0,0", "se -n 1", "se -x .", "se -y .", "fx"}));
}
