#include "UnitHistory.h"

#include <QByteArray>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <iostream>

namespace
{
struct Tally
{
    int histories = 0;
    int lossless = 0;
    int failing = 0;
    int sentButCleared = 0;
};

// Plays count histories from seed; a failing one is shrunk and shown with what it broke.
Tally PlayHistories(quint64 seed, int count)
{
    Tally tally;
    std::mt19937_64 random(seed);
    for (int i = 0; i < count; ++i) {
        const int length = std::uniform_int_distribution<int>(5, 120)(random);
        const int mostWaiting = std::uniform_int_distribution<int>(1, 40)(random);
        const UnitHistory::History history = UnitHistory::Generate(random, length, mostWaiting);
        const UnitHistory::Verdict verdict = UnitHistory::Play(history);
        ++tally.histories;
        tally.lossless += verdict.lossless ? 1 : 0;
        tally.sentButCleared += int(verdict.sentButCleared.size());
        if (verdict.violations.isEmpty())
            continue;
        ++tally.failing;
        if (tally.failing > 3)
            continue;
        const UnitHistory::History shortest = UnitHistory::Shrink(history);
        ADD_FAILURE() << "history " << i << " of seed " << seed << " breaks:\n"
                      << UnitHistory::Play(shortest).violations.join(QLatin1Char('\n')).toStdString() << "\nshortest form:\n"
                      << UnitHistory::Describe(shortest);
    }
    return tally;
}

void KeepTheRules(quint64 seed)
{
    const Tally tally = PlayHistories(seed, 500);
    EXPECT_EQ(tally.failing, 0);
    EXPECT_GT(tally.lossless, 50) << "histories with nothing lost must be among them";
}
}

// Random histories of a unit and the program: every report the program read lands on its own
// line or is told, nothing the unit did not take shows sent, and every line ends. One suite a
// seed, so that the test runs play them side by side.
TEST(ReportPlacementHistoriesOfSeed1, KeepTheRules)
{
    KeepTheRules(1);
}

TEST(ReportPlacementHistoriesOfSeed2, KeepTheRules)
{
    KeepTheRules(2);
}

TEST(ReportPlacementHistoriesOfSeed3, KeepTheRules)
{
    KeepTheRules(3);
}

TEST(ReportPlacementHistoriesOfSeed4, KeepTheRules)
{
    KeepTheRules(4);
}

// Histories that once broke a rule, in their shortest form.
TEST(ReportPlacementHistories, ShrunkHistoriesKeepTheRules)
{
    const char *const histories[] = {
        // The histories overwhelmed: a delivery report on a message of an earlier run.
        "Send(answered, confirm)\nSend(answered)\nTransmit(0, sent)\nSend(killed before the answer)\nSend(answered)\nSend(answered)\n"
        "Send(answered, restart before, all kept)\nSend(answered)\n",
        // A delivery report whose INFO 81 went to a line cleared by a seen restart.
        "Send(answered, confirm)\nTransmit(0, sent)\nRestart(seen, all kept)\nSend(answered, 82 names file)\nSend(deaf)\n"
        "Send(killed before the answer, no INFO 82)\n",
        "Send(answered, confirm)\nTransmit(0, sent)\nRestart(seen, all kept)\nPoll(whole)\nSend(answered)\nSend(answered)\n"
        "Send(killed before the answer)\n",
        // The line of an earlier run came before this run's first take.
        "Send(answered)\nKill(index written)\nSend(answered)\nPoll(cut)\n",
        // An outcome lost in a seen restart, and its delivery report after it.
        "Send(answered, confirm)\nSend(answered)\nTransmit(0, sent)\nSend(answered, restart before, none kept)\n"
        "Send(killed before the answer)\nPoll(whole)\nDeliver(0, delivered)\n",
        "Send(answered, confirm)\nTransmit(0, sent)\nSend(answered, restart before, none kept)\nSend(answered)\n"
        "Restart(seen, all kept)\nSend(deaf)\n",
        // A seen restart right after a stretch of the count nobody watched.
        "Send(killed before the answer)\nPoll(whole)\nTransmit(0, sent)\nPoll(whole)\nRestart(seen, all kept)\n",
        "Send(killed before the answer)\nPoll(whole)\nTransmit(0, sent)\nPoll(whole)\nRestart(unseen, all kept)\n",
        // The histories overwhelmed by takes not reported: a line named after that still ends.
        "Send(answered)\nSend(answered, no INFO 82)\nSend(answered, no INFO 82)\nSend(answered, no INFO 82)\n"
        "Kill(index written, restart while down, all kept)\nSend(answered)\nTransmit(0, sent)\nPoll(whole)\n"
        "Send(answered, 82 names file)\nSend(answered)\nSend(answered)\nPoll(whole)\n",
        // Outcomes with no report of the take, then a take reported as usual.
        "Send(answered, no INFO 82)\nSend(answered, no INFO 82)\nTransmit(0, sent)\nTransmit(0, failed)\nPoll(whole)\n"
        "Send(answered)\nPoll(whole)\nTransmit(0, sent)\nPoll(whole)\n",
        // The histories overwhelmed by answers lost, then a take named by file and a restart
        // nobody saw: the line named is not followed any more and still ends.
        "Send(answered)\nPoll(deaf)\nSend(answered)\nPoll(lost)\nSend(answered)\nPoll(deaf)\nSend(answer cut)\nPoll(whole)\n"
        "Send(answered, 82 names file)\nSend(answer cut)\nRestart(unseen, all kept)\n",
        "Send(answered)\nSend(answered, no INFO 82)\nSend(answered, no INFO 82)\nSend(answered)\nKill(index written)\nPoll(whole)\n"
        "Send(deaf)\nSend(answered, 82 names file)\nRestart(unseen, all kept)\n",
        // A delivery report whose INFO 81 is not placed yet waits for it, beside many lines of an earlier run.
        "Send(answered)\nSend(answered, confirm)\nSend(answered)\nSend(answered)\nSend(answered)\n"
        "Send(answered)\nSend(answered)\nSend(answered)\nSend(answered)\nSend(answered)\nPoll(whole)\n"
        "Send(answered)\nKill(index written)\nSend(answered)\nSend(answered)\nSend(answered, 82 names file)\n"
        "Send(answered)\nSend(answered)\nSend(answered)\nSend(answered)\nPoll(whole)\nPoll(cut)\n"
        "Poll(whole)\nKill(index written)\nSend(answered, confirm)\nSend(answered)\nSend(answered)\n"
        "Send(answered)\nSend(answered)\nSend(answered)\nSend(answered)\nSend(answered)\nSend(answered)\n"
        "Send(answered)\nSend(answered)\nPoll(whole)\nSend(answered)\nPoll(cut)\nSend(answered)\n"
        "Send(answered)\nSend(answered)\nSend(answered)\nSend(answered)\nPoll(whole)\nPoll(cut)\n"
        "Poll(whole)\nKill(index written)\n",
        // A line cleared by a restart with many others still takes what the unit made before it; a take
        // report given the name again closes the older holder only for what is printed after it.
        "Send(answered)\nSend(answered)\nSend(answered)\nSend(answered)\nSend(answered)\nSend(answered)\n"
        "Send(answered)\nSend(answered)\nSend(answered)\nSend(answered)\nSend(answered)\nSend(answered)\n"
        "Send(answered)\nSend(answered)\nSend(answered)\nSend(answered)\nSend(answered)\nPoll(whole)\n"
        "Transmit(0, sent)\nSend(killed before the answer, restart before, all kept)\n",
        // Seventeen lines cleared at once: the reports made before the restart still find the oldest.
        "Send(answered, confirm)\nSend(answered)\nSend(answered)\nSend(answered)\nSend(answered)\n"
        "Send(answered)\nSend(answered)\nSend(answered)\nSend(answered)\nSend(answered)\nSend(answered)\n"
        "Send(answered)\nSend(answered)\nSend(answered)\nSend(answered)\nSend(answered)\nSend(answered)\n"
        "Poll(deaf)\nPoll(whole)\nSend(answered)\nSend(killed before the answer)\n",
        // A delivery report beside an INFO 81 still undecided, after a kill.
        "Send(answered)\nSend(answered, confirm)\nSend(answered)\nTransmit(0, sent)\nSend(answered)\n"
        "Send(answered)\nSend(answered)\nSend(answered)\nSend(answered, 82 names file)\nSend(answered)\n"
        "Send(answered)\nSend(answered, 82 names file)\nSend(killed before the answer, 82 names file)\n"
        "Poll(whole)\nSend(answered)\nSend(answered)\nSend(answered)\nTransmit(0, sent)\nSend(answered)\n"
        "Send(answered)\nSend(answered)\nSend(answered)\nSend(answered)\nSend(answered)\nSend(answer cut)\n"
        "Poll(whole)\nSend(killed before the answer, 82 names file)\n",
        // A line of an earlier run beyond those followed, named after the first answer, then a
        // restart nobody saw.
        "Send(answered)\nSend(answered)\nSend(answered)\nSend(answered)\nSend(answered)\nSend(answered)\nPoll(whole)\n"
        "Send(killed before the answer)\nSend(answered, no INFO 82)\nPoll(whole)\nSend(answered)\nRestart(unseen, all kept)\n",
        // The report of a take a restart cleared, printed in the next run's first answer after a
        // delivery report on a line of the run before.
        "Send(answered, confirm)\nTransmit(0, sent)\nPoll(cut)\nPoll(whole)\nDeliver(0, delivered)\nSend(answered)\n"
        "Restart(seen, all kept)\nKill(index written)\n",
        // A take report naming its file was made at the take: an outcome printed before it is
        // no later message's.
        "Send(answered, no INFO 82)\nSend(answered)\nSend(answered)\nSend(answered)\nSend(answered)\nPoll(whole)\n"
        "Transmit(0, sent)\nSend(answered, 82 names file, restart before, all kept)\nSend(killed before the answer, no INFO 82)\n"
        "Send(answered, no INFO 82)\nPoll(whole)\n",
        // A "tx" the unit never heard, then three sends.
        "Send(deaf)\nSend(answered)\nSend(answered)\nSend(answered)\nPoll(whole)\nTransmit(0, sent)\nTransmit(0, sent)\n"
        "Transmit(0, sent)\nPoll(whole)\n",
    };
    for (const char *text : histories) {
        const UnitHistory::History history = UnitHistory::Parse(text);
        SCOPED_TRACE(text);
        ASSERT_EQ(UnitHistory::Describe(history), std::string(text));
        const UnitHistory::Verdict verdict = UnitHistory::Play(history);
        EXPECT_TRUE(verdict.violations.isEmpty()) << verdict.violations.join(QLatin1Char('\n')).toStdString();
    }
}

// A soak: BREVANTO_HISTORY_SEED and BREVANTO_HISTORIES set play that many histories from that
// seed (a random seed when it is empty) and print the figures.
TEST(ReportPlacementHistories, Soak)
{
    const QByteArray count = qgetenv("BREVANTO_HISTORIES");
    if (count.isEmpty())
        GTEST_SKIP() << "set BREVANTO_HISTORIES (and BREVANTO_HISTORY_SEED) to soak";
    const QByteArray given = qgetenv("BREVANTO_HISTORY_SEED");
    const quint64 seed = given.isEmpty() ? std::random_device{}() : given.toULongLong();
    std::cout << "seed " << seed << std::endl;
    const Tally tally = PlayHistories(seed, count.toInt());
    std::cout << tally.histories << " histories, " << tally.lossless << " with nothing lost, " << tally.failing << " breaking a rule, "
              << tally.sentButCleared << " sent messages shown cleared" << std::endl;
    EXPECT_EQ(tally.failing, 0);
}
