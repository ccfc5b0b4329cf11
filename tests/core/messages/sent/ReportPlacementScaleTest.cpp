#include "SentItemsOnUnit.h"

#include "sent/ReportPlacement.h"

#include <gtest/gtest.h>

// A unit that never reports an outcome while the program sends 40,000 messages: each take
// report still goes to its own message, however often the unit's count of 999 names wrapped.
TEST(ReportPlacementScale, FortyThousandMessagesTakenWithNoOutcomeInOneRun)
{
    ReportPlacement placement;
    int placed = 0;
    int told = 0;
    constexpr int Messages = 40000;
    for (int i = 0; i < Messages; ++i) {
        const QString key = QStringLiteral("m%1.out").arg(i);
        placement.TxWritten(key, 21);
        placement.TxAnswered(key);
        for (const ReportPlacement::Decision &decision : placement.StatusAnswer({}, {SentItemsOnUnit::PlacementTakeReport(i % 999 + 1)})) {
            if (decision.kind == ReportPlacement::Decision::Kind::Place && decision.key == key)
                ++placed;
            if (decision.kind == ReportPlacement::Decision::Kind::Tell)
                ++told;
        }
    }
    EXPECT_EQ(placed, Messages);
    EXPECT_EQ(told, 0);
}
