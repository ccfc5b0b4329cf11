/*
 * Runs the table of histories through the judge twice, once for the reference alone and once for
 * the program, with the reference beside it where the entry allows. Each text is parsed into a
 * TrueHistory, Judge turns that into a Verdict, and CheckHandEnds holds what the verdict shows
 * against the "=" lines of the same text, an empty answer meaning that they agree. A failed EXPECT
 * lets the loop go on to the next entry. A failed ASSERT leaves the test, so the entries after one
 * that does not parse are not run.
 */
#include "HandEnds.h"
#include "PlacementJudge.h"
#include "ShrunkHistories.h"
#include "TruthReplay.h"

#include <gtest/gtest.h>

namespace ReportReference
{
// The shrunk histories' ends written by hand are the reference's too.
TEST(PlacementReference, ShrunkHistoriesByTheReference)
{
    for (const ShrunkHistory &shrunk : ShrunkHistories) {
        if (!shrunk.referenceToo)
            continue;
        // Holds until the end of this pass of the loop, so each failure below, the ASSERT
        // included, is printed with the entry's title.
        SCOPED_TRACE(shrunk.what);
        TrueHistory history;
        std::string error;
        ASSERT_TRUE(Parse(shrunk.history, history, error)) << error;
        JudgeOptions options;
        // With the program left out, a failure in this test points at the reference or at the ends
        // written by hand.
        options.program = false;
        const Verdict verdict = Judge(history, options);
        EXPECT_TRUE(verdict.Judged());
        // The message is evaluated when the check fails, and then the list has an element, so
        // front() is not called on an empty list.
        EXPECT_TRUE(verdict.referenceFaults.empty()) << verdict.referenceFaults.front();
        // The last argument goes with the ends passed before it: true with referenceShown here,
        // false with programShown in the other test. Change them together.
        EXPECT_EQ(CheckHandEnds(shrunk.history, verdict, verdict.referenceShown, true), "") << verdict.trace;
    }
}

// Histories that once failed, in their shortest form, with the ends written by hand.
TEST(ReportPlacementReference, ShrunkHistories)
{
    for (const ShrunkHistory &shrunk : ShrunkHistories) {
        SCOPED_TRACE(shrunk.what);
        TrueHistory history;
        std::string error;
        ASSERT_TRUE(Parse(shrunk.history, history, error)) << error;
        // Parse looks at each line by itself and would accept "take B" before any "tx B". This
        // asks about the history as a whole, and the text it returns is the reason shown on
        // failure.
        ASSERT_EQ(WhyNotTrue(history), "");
        JudgeOptions options;
        options.withReference = shrunk.referenceToo;
        const Verdict verdict = Judge(history, options);
        // Asked for each entry, with or without the reference, so the ends written by hand are the
        // one check that the largest histories share with the others.
        EXPECT_EQ(CheckHandEnds(shrunk.history, verdict, verdict.programShown, false), "") << verdict.trace;
        // The verdict's own failures count only where the reference took part in the judging.
        if (shrunk.referenceToo) {
            EXPECT_FALSE(verdict.Failed()) << FailuresOf(verdict) << verdict.trace;
        }
    }
}
}
