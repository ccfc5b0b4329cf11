#include "SentItemsOnUnit.h"

#include <QFile>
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

// Fourteen "tx" answers cut, then a status answer cut or lost, then every report in one answer:
// more histories than one answer may cost. Whatever is given up is logged, and no line shows
// another message's name or reference.
TEST(ReportPlacementCases, FourteenTxAnswersCutThenALostAnswerStayBoundedAndShowNoOtherMessagesReport)
{
    const struct
    {
        bool echoRead;
        bool namesFile;
    } cases[] = {{true, false}, {false, false}, {true, true}, {false, true}};
    for (const auto &c : cases) {
        SentItemsOnUnit unit;
        unit.Send(QStringLiteral("26121400.out"));
        unit.Poll({T(40), S(40, 4700)});
        const auto file = [](int i) { return QStringLiteral("261214%1.out").arg(i, 2, 10, QLatin1Char('0')); };
        QStringList reports;
        for (int i = 1; i <= 14; ++i) {
            unit.Send(file(i), A::Unknown);
            reports << SentItemsOnUnit::TakeReport(40 + i, c.namesFile ? file(i) : QString()) << S(40 + i, 4700 + i);
        }
        unit.PollLost(c.echoRead);
        unit.Poll(reports);
        qsizetype placed = 0;
        for (int i = 1; i <= 14; ++i) {
            const QByteArray shows = unit.Shows(file(i));
            const bool delivered = shows == QByteArray::number(4700 + i) + " Delivered";
            const bool taken = shows == "OUT.0" + QByteArray::number(40 + i) + " Sending";
            placed += delivered ? 2 : taken ? 1 : 0;
            EXPECT_TRUE(delivered || taken || shows == "<None> Initiated" || shows == "<None> PC Cleared")
                << "echo read " << c.echoRead << ", names " << c.namesFile << ", line " << i << ": " << shows.constData();
        }
        // Each of the 28 reports placed on its own line or logged.
        EXPECT_EQ(placed + unit.Told().size(), 28) << unit.Told().join(u'\n').toStdString();
    }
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

// Two messages whose take reports the unit left out, its count not known: an outcome may be
// either's until the next one tells which took which number.
TEST(ReportPlacementCases, AnOutcomeEitherMessageCouldHaveWaitsUntilTheNextTellsThemApart)
{
    SentItemsOnUnit unit;
    unit.Send(QStringLiteral("26121401.out"));
    unit.Send(QStringLiteral("26121402.out"));
    unit.Poll();
    unit.Poll({S(9, 4711)});
    EXPECT_EQ(unit.Shows(QStringLiteral("26121401.out")), "<None> Initiated");
    EXPECT_EQ(unit.Shows(QStringLiteral("26121402.out")), "<None> Initiated");
    EXPECT_EQ(unit.Told().filter(QStringLiteral("INFO 81 could be about 26121401.out or 26121402.out; it waits until later reports tell them apart")).size(), 1)
        << unit.Told().join(u'\n').toStdString();
    EXPECT_EQ(unit.Notices().filter(QStringLiteral("cannot yet tell which of the sent messages 26121401.out, 26121402.out")).size(), 1);
    // OUT.010 is the second's only if the first had OUT.009.
    unit.Poll({S(10, 4712)});
    EXPECT_EQ(unit.Shows(QStringLiteral("26121401.out")), "4711 Delivered");
    EXPECT_EQ(unit.Shows(QStringLiteral("26121402.out")), "4712 Delivered");
}

// A held report is given up at a restart the program reads, and, when the program was killed
// while it held it, as it starts again; either way it names the lines it could be about.
TEST(ReportPlacementCases, AHeldReportIsGivenUpAtARestartOrAtTheStartAfterAKill)
{
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "restart");
        SentItemsOnUnit unit;
        unit.Send(QStringLiteral("26121401.out"));
        unit.Send(QStringLiteral("26121402.out"));
        unit.Poll();
        unit.Poll({S(9, 4711)});
        unit.Notices();
        if (killed)
            unit.NewRun(false);
        else
            unit.Restart();
        EXPECT_EQ(unit.Told().filter(QStringLiteral("INFO 81 was not placed: it could be about 26121401.out or 26121402.out")).size(), 1)
            << unit.Told().join(u'\n').toStdString();
        EXPECT_EQ(unit.Notices().filter(QStringLiteral("could not tell which of the sent messages 26121401.out, 26121402.out")).size(), 1);
        // One of them was sent; which, nobody can tell: neither shows "MES Cleared", and neither
        // waits any longer.
        EXPECT_EQ(unit.Shows(QStringLiteral("26121401.out")), "<None> PC Cleared");
        EXPECT_EQ(unit.Shows(QStringLiteral("26121402.out")), "<None> PC Cleared");
    }
}

// The unit says again what a line already holds, as one may after a cut answer: logged, the
// crew not alarmed, the line as it was.
TEST(ReportPlacementCases, AReportRepeatedIsLoggedAndMovesNothing)
{
    SentItemsOnUnit unit;
    unit.Send(QStringLiteral("26121401.out"), A::Accepted, QStringLiteral("021"), true);
    unit.Poll({T(5), S(5, 4711)});
    unit.Poll({D(4711)});
    unit.Notices();
    unit.Poll({S(5, 4711), D(4711)});
    EXPECT_EQ(unit.Shows(QStringLiteral("26121401.out")), "4711 Conf.Ok");
    EXPECT_EQ(unit.Told().filter(QStringLiteral("repeats what the sent message 26121401.out already shows")).size(), 2)
        << unit.Told().join(u'\n').toStdString();
    EXPECT_TRUE(unit.Notices().isEmpty());
}

TEST(ReportPlacementCases, AReportOnADeletedLineIsToldAsSuch)
{
    SentItemsOnUnit unit;
    unit.Send(QStringLiteral("26121401.out"));
    unit.Poll({T(5)});
    ASSERT_FALSE(unit.Sent().DeleteMessage(QStringLiteral("26121401.out")).has_value());
    unit.Poll({S(5, 4711)});
    EXPECT_EQ(unit.Shows(QStringLiteral("26121401.out")), "<no line>");
    EXPECT_EQ(unit.Told().filter(QStringLiteral("INFO 81 is about the sent message 26121401.out, which is no longer in the sent items")).size(), 1)
        << unit.Told().join(u'\n').toStdString();
}

// Beyond twelve messages whose take nothing read tells, the first of them is let go: its line
// "PC Cleared", it no longer waits in the histories, and the later ones are still followed.
TEST(ReportPlacementCases, AThirteenthMessageWhoseTakeIsOpenLetsTheFirstGo)
{
    SentItemsOnUnit unit;
    unit.Send(QStringLiteral("26121400.out"));
    unit.Poll({T(40), S(40, 4700)});
    for (int i = 1; i <= 13; ++i)
        unit.Send(QStringLiteral("261214%1.out").arg(i, 2, 10, QLatin1Char('0')), A::Unknown);
    // The last answer counts as not read at the next thing the program reads.
    unit.OutputLost();
    EXPECT_EQ(unit.Shows(QStringLiteral("26121401.out")), "<None> PC Cleared");
    for (int i = 2; i <= 13; ++i)
        EXPECT_EQ(unit.Shows(QStringLiteral("261214%1.out").arg(i, 2, 10, QLatin1Char('0'))), "<None> Initiated") << i;
}

// A program that kept no histories left its lines and its notes of the "tx" lines: the next
// start follows them in the order they went out.
TEST(ReportPlacementCases, TheLinesOfAProgramThatKeptNoHistoriesJoinThemAtTheStart)
{
    SentItemsOnUnit unit;
    unit.Send(QStringLiteral("26121401.out"));
    unit.Poll({T(7)});
    unit.Send(QStringLiteral("26121402.out"));
    ASSERT_TRUE(QFile::remove(unit.Sent().IndexPath().section(u'/', 0, -2) + QStringLiteral("/OUT.UNIT")));
    unit.NewRun(false);
    EXPECT_EQ(unit.Shows(QStringLiteral("26121401.out")), "OUT.007 Sending");
    EXPECT_EQ(unit.Shows(QStringLiteral("26121402.out")), "<None> PC Cleared");
    unit.Poll({S(7, 4711), T(8), S(8, 4712)});
    EXPECT_EQ(unit.Shows(QStringLiteral("26121401.out")), "4711 Delivered");
    EXPECT_EQ(unit.Shows(QStringLiteral("26121402.out")), "4712 Delivered");
}

// What the unit held when it restarted is lost, though its reports were printed where nobody
// read them.
TEST(ReportPlacementCases, ARestartAfterALostAnswerLosesWhatTheUnitHeld)
{
    SentItemsOnUnit unit;
    unit.Send(QStringLiteral("26121401.out"));
    unit.Send(QStringLiteral("26121402.out"));
    unit.PollLost();
    unit.Restart();
    EXPECT_EQ(unit.Shows(QStringLiteral("26121401.out")), "<None> MES Cleared");
    EXPECT_EQ(unit.Shows(QStringLiteral("26121402.out")), "<None> MES Cleared");
}
