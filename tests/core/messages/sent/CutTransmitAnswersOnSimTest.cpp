// Answers to "tx" cut after their echo, so that the program never reads whether the unit took a
// message, and an answer to the status poll cut too; then the unit reports, in one whole answer,
// every message taken and sent. The reports go to the messages in the order of their "tx" lines.
// The program follows at most twelve messages whose take is open: with more, it lets the oldest
// go ("PC Cleared"), and such a line then takes only a report that names it.
#include "SentItemsOnRuns.h"

#include <gtest/gtest.h>

using namespace SentItemsOnRuns;
using Take = SimulatedUnit::TakeHabit;

namespace
{
struct CutTransmitAnswersOnSim : OnEachLink
{
    // The file of the n-th message sent on the test's day.
    static QString File(int n) { return QStringLiteral("261214%1.out").arg(n, 2, 10, QLatin1Char('0')); }

    // Sends count messages whose "tx" answers are cut. The unit, which takes a message only
    // later, has taken none of them.
    static void SendAllWithAnswersCut(ProgramRunsOnSim &runs, int count)
    {
        runs.Unit().SetTakeHabit(Take::Later);
        ASSERT_TRUE(StartReadyToSend(runs));
        for (int n = 1; n <= count; ++n)
            ASSERT_EQ(SendWithTxAnswerCut(runs, QStringLiteral("cut %1").arg(n)), File(n));
        ASSERT_EQ(runs.Unit().MessagesWaiting(), count);
    }

    // "file Ref.No. status" of the messages from to to, each shown by shown(n).
    static QStringList Lines(int from, int to, const std::function<QString(int n)> &shown)
    {
        QStringList lines;
        for (int n = from; n <= to; ++n)
            lines.append(File(n) + u' ' + shown(n));
        return lines;
    }
};

QString Waiting(int)
{
    return QStringLiteral("<None> Initiated");
}
}

INSTANTIATE_TEST_SUITE_P(Links, CutTransmitAnswersOnSim, BothLinks, LinkName);

// Twelve: twelve reports of a take after the cut status answer can only come from a unit that
// held all twelve, untaken, through it; each report has its one message.
TEST_P(CutTransmitAnswersOnSim, TwelveCutTxAnswersThenTheirReportsInOneAnswerEachGoToItsMessage)
{
    ProgramRunsOnSim runs(GetParam());
    ASSERT_TRUE(Prepared(runs)) << runs.sim.ErrorString().toStdString();
    ASSERT_NO_FATAL_FAILURE(SendAllWithAnswersCut(runs, 12));
    EXPECT_EQ(SentItems(runs), Joined(Lines(1, 12, Waiting)));
    ASSERT_TRUE(PollWithAnswerCut(runs));
    EXPECT_EQ(SentItems(runs), Joined(Lines(1, 12, Waiting)));

    runs.Unit().TakeHeldMessages();
    runs.Unit().EndTransmissions(true);
    ASSERT_TRUE(runs.Poll());
    EXPECT_EQ(SentItems(runs), Joined(Lines(1, 12, [](int n) { return QStringLiteral("%1 Delivered").arg(4710 + n); })));
    ExpectEveryReportPlaced(runs);
}

// Fourteen: at the thirteenth and fourteenth cut answer the program lets the first and the second
// message go ("PC Cleared"), and follows the other twelve. The program answers the unit on as
// ever. A unit that names the message's file in its report of a take shows which line each
// report is about, those of the two let go too: every line ends with its own reports, and a
// message sent afterwards gets its own.
TEST_P(CutTransmitAnswersOnSim, FourteenCutTxAnswersLetTheFirstTwoGoWhichStillTakeTheReportsNamingThem)
{
    ProgramRunsOnSim runs(GetParam());
    ASSERT_TRUE(Prepared(runs)) << runs.sim.ErrorString().toStdString();
    runs.Unit().SetTakenReportNamesFile(true);
    ASSERT_NO_FATAL_FAILURE(SendAllWithAnswersCut(runs, 14));
    const QStringList letGo = {File(1) + QStringLiteral(" <None> PC Cleared"), File(2) + QStringLiteral(" <None> PC Cleared")};
    EXPECT_EQ(SentItems(runs), Joined(letGo + Lines(3, 14, Waiting)));
    ASSERT_TRUE(PollWithAnswerCut(runs));
    EXPECT_EQ(SentItems(runs), Joined(letGo + Lines(3, 14, Waiting)));

    SimulatedUnit &unit = runs.Unit();
    unit.TakeHeldMessages();
    unit.EndTransmissions(true);
    ASSERT_TRUE(runs.Poll());
    const auto delivered = [](int n) { return QStringLiteral("%1 Delivered").arg(4710 + n); };
    EXPECT_EQ(SentItems(runs), Joined(Lines(1, 14, delivered)));

    ASSERT_EQ(Send(runs, QStringLiteral("after")), File(15));
    unit.TakeNextMessage();
    ASSERT_TRUE(runs.Poll());
    EXPECT_EQ(SentItems(runs), Joined(Lines(1, 14, delivered) << File(15) + QStringLiteral(" OUT.015 Sending")));
    unit.EndTransmissions(true);
    ASSERT_TRUE(runs.Poll());
    EXPECT_EQ(SentItems(runs), Joined(Lines(1, 15, delivered)));
    ExpectEveryReportPlaced(runs);
}

// Fourteen, on a unit whose reports of a take give its own name alone. The twelve messages the
// program follows explain the first twelve reports of a take and of a message sent, in the order
// of their "tx" lines; the last two of each kind are about none of them, and name no line let
// go: the crew is told of them. The two let go end "PC Cleared". (The unit named the messages
// OUT.001 to OUT.014 in order, so the twelve show the names and references of the first twelve:
// the price of letting two go.)
TEST_P(CutTransmitAnswersOnSim, FourteenCutTxAnswersWithReportsNamingNoFileTellWhatNoLineTakes)
{
    ProgramRunsOnSim runs(GetParam());
    ASSERT_TRUE(Prepared(runs)) << runs.sim.ErrorString().toStdString();
    ASSERT_NO_FATAL_FAILURE(SendAllWithAnswersCut(runs, 14));
    const QStringList letGo = {File(1) + QStringLiteral(" <None> PC Cleared"), File(2) + QStringLiteral(" <None> PC Cleared")};
    EXPECT_EQ(SentItems(runs), Joined(letGo + Lines(3, 14, Waiting)));
    ASSERT_TRUE(PollWithAnswerCut(runs));
    EXPECT_EQ(SentItems(runs), Joined(letGo + Lines(3, 14, Waiting)));

    runs.Unit().TakeHeldMessages();
    runs.Unit().EndTransmissions(true);
    ASSERT_TRUE(runs.Poll());
    EXPECT_EQ(SentItems(runs), Joined(letGo + Lines(3, 14, [](int n) { return QStringLiteral("%1 Delivered").arg(4708 + n); })));
    const QStringList told = ToldAboutReports(runs.Root());
    ASSERT_EQ(told.size(), 1) << told.join(u'\n').toStdString();
    for (const char *name : {"OUT.013", "OUT.014"})
        EXPECT_TRUE(told.first().contains(QLatin1String(name))) << told.first().toStdString();
    const QList<QByteArray> logged = LoggedAboutReports(runs);
    for (const char *name : {"OUT.013", "OUT.014"})
        EXPECT_EQ(std::count_if(logged.cbegin(), logged.cend(), [name](const QByteArray &line) { return line.contains(name); }), 2)
            << name << '\n' << logged.join('\n').constData();
    ASSERT_TRUE(runs.Poll()) << "the program answers the unit on";
}
