/*
 * Replays one fixed history of sends, polls and a restart, and prints its violations, or a blank
 * line when there are none.
 */
#include "UnitHistory.h"
#include <gtest/gtest.h>
#include <iostream>
using namespace UnitHistory;
TEST(DbgHistory, One)
{
    // The two literals join into one text of eleven steps, each ended by its own newline.
    const History h = Parse("Send(answered)\nPoll(deaf)\nSend(answered)\nPoll(lost)\nSend(answered)\nPoll(deaf)\nSend(answer cut)\nPoll(whole)\n"
                            "Send(answered, 82 names file)\nSend(answer cut)\nRestart(unseen, all kept)\n");
    const Verdict v = Play(h);
    std::cout << v.violations.join('\n').toStdString() << std::endl;
}
