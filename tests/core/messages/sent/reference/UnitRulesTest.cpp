/*
 * Feeds written-out histories of a unit to Parse and then to WhyNotTrue, and expects each to be
 * well formed and yet impossible. A history names the unit's habits in its first line and then
 * lists events in order, so the same events can be possible under one habit and impossible under
 * another.
 */
#include "TrueHistory.h"
#include "TruthReplay.h"

#include <gtest/gtest.h>

namespace ReportReference
{
// A history that cannot be is told as such, whatever part of the rules it breaks.
TEST(PlacementReference, HistoriesThatCannotBeAreRefused)
{
    const struct
    {
        // The label goes into the failure trace. The first case shows the pattern: under AtTx,
        // hearing A accepted makes a take due at once, but the answer comes with no take between.
        const char *what;
        const char *history;
    } cases[] = {
        {"a take at the tx under a habit that takes later",
         "unit AtTx Always From001 NeverAgain, first OUT.001\ntx A to LES 21\n  hear A accepted\nanswer A accepted\npoll whole\n"},
        {"an INFO 82 left out by a unit that always makes it",
         "unit Later Always From001 NeverAgain, first OUT.001\ntx A to LES 21\n  hear A accepted\n  take A without 82\nanswer A accepted\n"
         "poll whole\n"},
        {"a restart nobody saw while output was read",
         "unit Later Always From001 NeverAgain, first OUT.001\ntx A to LES 21\n  hear A accepted\nanswer A accepted\n"
         "  restart from 001\npoll whole\n"},
        {"a count that starts again for a unit whose count goes on",
         "unit AtTx Always GoesOn NeverAgain, first OUT.001\ntx A to LES 21\n  hear A accepted\n  take A\nanswer A accepted\n"
         "  restart from 001, seen\npoll whole\n"},
        {"a reference given twice with no restart between",
         "unit AtTx Always From001 AgainAfterRestart, first OUT.001\ntx A to LES 21\n  hear A accepted\n  take A\nanswer A accepted\n"
         "tx B to LES 21\n  hear B accepted\n  take B\nanswer B accepted\n  sent A ref 4711\n  sent B ref 4711\npoll whole\n"},
        {"an answer accepted that the unit never heard",
         "unit Later Always From001 NeverAgain, first OUT.001\ntx A to LES 21\nanswer A accepted\npoll whole\n"},
        {"a late start not ready at a whole answer",
         "unit LateStart Always From001 NeverAgain, first OUT.001\ntx A to LES 21\n  hear A accepted\nanswer A accepted\npoll whole\n"},
        {"a take out of the order heard",
         "unit Later Always From001 NeverAgain, first OUT.001\ntx A to LES 21\n  hear A accepted\nanswer A accepted\n"
         "tx B to LES 21\n  hear B accepted\nanswer B accepted\n  take B\npoll whole\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TrueHistory history;
        std::string error;
        // A history that does not parse ends the test here, so a misspelt line cannot pass for one
        // the rules refuse.
        ASSERT_TRUE(Parse(c.history, history, error)) << error;
        // An empty answer means the history can be. The wording of a reason is not compared, so a
        // new case should be impossible in one point only.
        EXPECT_NE(WhyNotTrue(history), "");
    }
}
}
