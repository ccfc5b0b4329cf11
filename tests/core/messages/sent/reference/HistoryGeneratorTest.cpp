#include "HistoryGenerator.h"
#include "PlacementJudge.h"
#include "TruthReplay.h"

#include <gtest/gtest.h>

#include <set>

namespace ReportReference
{
// The generator draws only true histories, every level of every habit among them, and the text
// form gives each back as it was.
TEST(PlacementReference, GeneratedHistoriesAreTrueAndReadBack)
{
    HistoryGenerator generator(11);
    std::set<int> takes, takenReports, counts, references;
    for (int drawn = 0; drawn < CombinationCount; ++drawn) {
        const TrueHistory history = generator.Next();
        SCOPED_TRACE(Describe(history));
        EXPECT_EQ(WhyNotTrue(history), "");
        TrueHistory read;
        std::string error;
        ASSERT_TRUE(Parse(Describe(history), read, error)) << error;
        EXPECT_EQ(read, history);
        takes.insert(int(history.unit.take));
        takenReports.insert(int(history.unit.takenReport));
        counts.insert(int(history.unit.count));
        references.insert(int(history.unit.references));
    }
    EXPECT_EQ(takes.size(), 4u);
    EXPECT_EQ(takenReports.size(), 2u);
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_EQ(references.size(), 2u);
}

// Played against the truth alone, the reference keeps the true history among those it counts
// unless the unit's habit is wider than the reads have shown, and every report it puts on a line
// against the truth is a misread of a named kind.
TEST(PlacementReference, KeepsTheTruthOfGeneratedHistories)
{
    HistoryGenerator generator(12);
    int judged = 0;
    for (int drawn = 0; drawn < 60 && judged < 20; ++drawn) {
        const TrueHistory history = generator.Next();
        JudgeOptions options;
        options.program = false;
        options.reference.statesAtMost = GeneratedStatesAtMost;
        const Verdict verdict = Judge(history, options);
        judged += verdict.Judged() ? 1 : 0;
        EXPECT_TRUE(verdict.referenceFaults.empty()) << verdict.referenceFaults.front() << '\n' << Describe(history) << verdict.trace;
    }
    EXPECT_EQ(judged, 20);
}
}
