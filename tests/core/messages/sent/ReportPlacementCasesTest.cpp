#include "SentItemsOnUnit.h"

#include <gtest/gtest.h>

namespace
{
using A = SentItemsOnUnit::Answer;
QString T(int number) { return SentItemsOnUnit::TakeReport(number); }
QString S(int number, int reference) { return SentItemsOnUnit::SentReport(number, reference); }
QString D(int reference) { return SentItemsOnUnit::DeliveryReport(reference); }
}

// A unit that takes a message only some answers after its "tx": the report of the take still
// finds its message, which waited "Initiated" meanwhile.
TEST(ReportPlacementCases, ATakeReportedThreeAnswersLateGoesToItsMessage)
{
    SentItemsOnUnit unit;
    unit.Send(QStringLiteral("26121401.out"));
    for (int i = 0; i < 3; ++i) {
        unit.Poll();
        EXPECT_EQ(unit.Shows(QStringLiteral("26121401.out")), "<None> Initiated");
    }
    unit.Poll({T(7)});
    EXPECT_EQ(unit.Shows(QStringLiteral("26121401.out")), "OUT.007 Sending");
    unit.Poll({S(7, 4711)});
    EXPECT_EQ(unit.Shows(QStringLiteral("26121401.out")), "4711 Delivered");
    EXPECT_TRUE(unit.Told().isEmpty()) << unit.Told().join(u'\n').toStdString();
}

TEST(ReportPlacementCases, TwoMessagesInFlightWithLateTakeReportsThenTheSecondsOutcomeAndDelivery)
{
    SentItemsOnUnit unit;
    unit.Send(QStringLiteral("26121401.out"));
    unit.Send(QStringLiteral("26121402.out"), A::Accepted, QStringLiteral("021"), true);
    unit.Poll();
    unit.Poll({T(1)});
    unit.Poll({T(2)});
    unit.Poll({S(2, 4711)});
    EXPECT_EQ(unit.Shows(QStringLiteral("26121401.out")), "OUT.001 Sending");
    EXPECT_EQ(unit.Shows(QStringLiteral("26121402.out")), "4711 ConfReq");
    unit.Poll({D(4711)});
    EXPECT_EQ(unit.Shows(QStringLiteral("26121401.out")), "OUT.001 Sending");
    EXPECT_EQ(unit.Shows(QStringLiteral("26121402.out")), "4711 Conf.Ok");
    EXPECT_TRUE(unit.Told().isEmpty()) << unit.Told().join(u'\n').toStdString();
}

TEST(ReportPlacementCases, TwelveTxAnswersCutThenALostAnswerThenAllTheirReports)
{
    SentItemsOnUnit unit;
    // The unit's count known first.
    unit.Send(QStringLiteral("26121400.out"));
    unit.Poll({T(40), S(40, 4700)});
    QStringList reports;
    for (int i = 1; i <= 12; ++i) {
        unit.Send(QStringLiteral("261214%1.out").arg(i, 2, 10, QLatin1Char('0')), A::Unknown);
        reports << T(40 + i) << S(40 + i, 4700 + i);
    }
    unit.PollLost();
    unit.Poll(reports);
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(unit.Shows(QStringLiteral("261214%1.out").arg(i, 2, 10, QLatin1Char('0'))), QByteArray::number(4700 + i) + " Delivered") << i;
    EXPECT_TRUE(unit.Told().isEmpty()) << unit.Told().join(u'\n').toStdString();
}

TEST(ReportPlacementCases, AfterARestartNobodySawTheNumberGivenAgainIsTheNextRunsMessage)
{
    SentItemsOnUnit unit;
    unit.Send(QStringLiteral("26121401.out"));
    unit.Poll({T(5)});
    unit.NewRun(false);
    unit.Poll();
    EXPECT_EQ(unit.Shows(QStringLiteral("26121401.out")), "OUT.005 PC Cleared");
    unit.Poll();
    unit.Poll();
    unit.Send(QStringLiteral("26121402.out"));
    unit.NewRun(false);
    unit.Poll({T(1), S(1, 4712)});
    EXPECT_EQ(unit.Shows(QStringLiteral("26121402.out")), "4712 Delivered");
    EXPECT_EQ(unit.Shows(QStringLiteral("26121401.out")), "OUT.005 MES Cleared");
}

TEST(ReportPlacementCases, AnUnheardTxIsLetGoAndTheNextMessagesReportsComeInTheNextRun)
{
    SentItemsOnUnit unit;
    unit.Send(QStringLiteral("26121401.out"), A::Unknown);
    unit.Poll();
    EXPECT_EQ(unit.Shows(QStringLiteral("26121401.out")), "<None> PC Cleared");
    unit.Poll();
    unit.Poll();
    unit.Send(QStringLiteral("26121402.out"));
    unit.NewRun(false);
    unit.Poll({T(9), S(9, 4713)});
    EXPECT_EQ(unit.Shows(QStringLiteral("26121402.out")), "4713 Delivered");
    EXPECT_EQ(unit.Shows(QStringLiteral("26121401.out")), "<None> PC Cleared");
}

TEST(ReportPlacementCases, AfterASeenRestartAnOutcomeWithNoTakeReportIsTheNewMessages)
{
    for (const bool failedBefore : {false, true}) {
        SCOPED_TRACE(failedBefore);
        SentItemsOnUnit unit;
        unit.Send(QStringLiteral("26121401.out"));
        unit.Poll({T(5)});
        if (failedBefore)
            unit.Poll({SentItemsOnUnit::FailedReport(5)});
        unit.Restart();
        EXPECT_EQ(unit.Shows(QStringLiteral("26121401.out")), failedBefore ? "OUT.005 Failed" : "OUT.005 MES Cleared");
        unit.Send(QStringLiteral("26121402.out"), A::Accepted, QStringLiteral("021"), true);
        unit.Poll();
        unit.Poll({S(1, 4714)});
        unit.Poll({D(4714)});
        EXPECT_EQ(unit.Shows(QStringLiteral("26121402.out")), "4714 Conf.Ok");
        EXPECT_EQ(unit.Shows(QStringLiteral("26121401.out")), failedBefore ? "OUT.005 Failed" : "OUT.005 MES Cleared");
    }
}
