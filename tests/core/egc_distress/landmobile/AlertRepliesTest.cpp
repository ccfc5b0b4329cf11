// The "se -m " reply's land station and nature of distress.
#include "landmobile/AlertReplies.h"

#include <gtest/gtest.h>

// The station is found whatever the letter case of its heading, and "(112)" loses its brackets. In
// the second case both Fire and Accident match, and Accident decides, giving row 7. Station and
// nature are independent: either can be missing without affecting the other.
TEST(AlertReplies, TheNatureReplyNamesTheStationAndTheLastNatureItsWordsSelect)
{
    const struct
    {
        QString reply;
        std::optional<QString> les;
        std::optional<int> nature;
    } cases[] = {
        {QStringLiteral("se -m \r\nLand Station number      :  044\r\nNature: Maritime Explosion\r\n"), QStringLiteral("044"), 1},
        {QStringLiteral("se -m \r\nLAND STATION NUMBER      : (112)\r\nmaritime Fire, then Accident"), QStringLiteral("112"), 7},
        {QStringLiteral("se -m \r\nMaritime Under attack\r\n"), std::nullopt, 5},
        // The words count in their own letter case only.
        {QStringLiteral("se -m \r\nMaritime fire\r\n"), std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reply.toStdString());
        const AlertReplies::NatureReply read = AlertReplies::ReadAlertNatureReply(c.reply);
        EXPECT_EQ(read.lesId, c.les);
        EXPECT_EQ(read.natureRow, c.nature);
    }
}

// The list breaks off at 112, so that entry is not stored although its digits are in the text.
// What was read before stays, and the error comes back beside it instead of replacing it.
TEST(AlertReplies, AListThatEndsEarlyKeepsTheStationsBeforeAndSaysWhere)
{
    const AlertReplies::LesReply read = AlertReplies::ReadAlertLesReply(QStringLiteral("se -m ALL_OCEANS\r\nLES IDs           : 044, 112\r\n"));
    EXPECT_EQ(read.layout, AlertReplies::Layout::List);
    EXPECT_EQ(read.alertLes[0], QStringLiteral("044"));
    EXPECT_FALSE(read.alertLes[1].has_value());
    ASSERT_TRUE(read.error.has_value());
    EXPECT_EQ(read.error->number, 5);

    // A reply with none of the known headings has no layout.
    EXPECT_EQ(AlertReplies::ReadAlertLesReply(QStringLiteral("se -m ALL_OCEANS\r\nIllegal argument\r\n")).layout,
              AlertReplies::Layout::None);
}
