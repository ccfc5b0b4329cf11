#include "sent/ReportPlacement.h"

#include <gtest/gtest.h>

namespace
{
UnitReport TakeReport(int number)
{
    UnitReport report;
    report.kind = UnitReport::Kind::Taken;
    report.code = 82;
    report.number = number;
    report.unitFile = QStringLiteral("OUT.%1").arg(number, 3, 10, QLatin1Char('0'));
    report.record = QStringLiteral("INFO 82: Message queued for transmission as ") + report.unitFile;
    return report;
}
}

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
        for (const ReportPlacement::Decision &decision : placement.StatusAnswer({}, {TakeReport(i % 999 + 1)})) {
            if (decision.kind == ReportPlacement::Decision::Kind::Place && decision.key == key)
                ++placed;
            if (decision.kind == ReportPlacement::Decision::Kind::Tell)
                ++told;
        }
    }
    EXPECT_EQ(placed, Messages);
    EXPECT_EQ(told, 0);
}
