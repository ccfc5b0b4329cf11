#include "HistoryGenerator.h"
#include "HistoryShrinker.h"
#include "PlacementJudge.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <random>

namespace ReportReference
{
namespace
{
// Histories that touch a reading the rules leave open are drawn again in their place, unless
// this is set: the open readings are named in ExpectedEnds (OpenQuestion).
constexpr bool KeepHistoriesOfOpenReadings = false;

struct Tally
{
    int histories = 0;
    int failing = 0;
    int openReadings = 0;
    int tooLarge = 0;
    std::map<MisreadKind, int> misreads;
    int clearedByProgram = 0;
    int clearedByReference = 0;
};


// The same kinds of failure as before.
bool FailsAlike(const Verdict &verdict, const Verdict &before)
{
    return verdict.Judged() && ((!verdict.disagreements.empty() && !before.disagreements.empty())
                                || (!verdict.truthBreaks.empty() && !before.truthBreaks.empty())
                                || (!verdict.referenceFaults.empty() && !before.referenceFaults.empty()));
}

// Judges count histories from seed; the first failing ones are shrunk and shown.
Tally JudgeHistories(std::uint64_t seed, int count)
{
    Tally tally;
    HistoryGenerator generator(seed);
    for (int drawn = 0; tally.histories < count && drawn < count * 4; ++drawn) {
        const TrueHistory history = generator.Next();
        JudgeOptions options;
        options.reference.statesAtMost = GeneratedStatesAtMost;
        options.openReadings = KeepHistoriesOfOpenReadings;
        const Verdict verdict = Judge(history, options);
        if (!verdict.notTrue.empty()) {
            ADD_FAILURE() << "the generator drew a history that cannot be (" << verdict.notTrue << "):\n" << Describe(history);
            continue;
        }
        if (verdict.tooLarge) {
            ++tally.tooLarge;
            continue;
        }
        if (!verdict.questions.empty()) {
            ++tally.openReadings;
            if (!KeepHistoriesOfOpenReadings)
                continue;
        }
        ++tally.histories;
        for (const auto &[kind, misreads] : verdict.misreads)
            tally.misreads[kind] += misreads;
        tally.clearedByProgram += verdict.transmittedClearedByProgram;
        tally.clearedByReference += verdict.transmittedClearedByReference;
        if (!verdict.Failed())
            continue;
        if (++tally.failing > 3)
            continue;
        const TrueHistory shortest =
            Shrink(history, [&](const TrueHistory &candidate) { return FailsAlike(Judge(candidate, options), verdict); });
        const Verdict shrunk = Judge(shortest, options);
        ADD_FAILURE() << "history " << drawn << " of seed " << seed << " fails:\n"
                      << FailuresOf(verdict) << "shortest form:\n"
                      << Describe(shortest) << "which fails:\n"
                      << FailuresOf(shrunk) << shrunk.trace;
    }
    EXPECT_EQ(tally.histories, count) << "too many histories drawn were too large or touched an open reading";
    return tally;
}

void AgreeWithTheReference(std::uint64_t seed)
{
    const Tally tally = JudgeHistories(seed, 60);
    EXPECT_EQ(tally.failing, 0);
    EXPECT_EQ(tally.clearedByProgram, tally.clearedByReference);
}
}

// Random true histories of a unit and the program: every line after every read as the reference
// gives it, every report told as it tells it, and no line telling what the unit did not do. One
// suite a seed, so that the test runs play them side by side.
TEST(ReportPlacementReferenceOfSeed1, AgreesWithTheReference)
{
    AgreeWithTheReference(1);
}

TEST(ReportPlacementReferenceOfSeed2, AgreesWithTheReference)
{
    AgreeWithTheReference(2);
}

TEST(ReportPlacementReferenceOfSeed3, AgreesWithTheReference)
{
    AgreeWithTheReference(3);
}

TEST(ReportPlacementReferenceOfSeed4, AgreesWithTheReference)
{
    AgreeWithTheReference(4);
}

TEST(ReportPlacementReferenceOfSeed5, AgreesWithTheReference)
{
    AgreeWithTheReference(5);
}

TEST(ReportPlacementReferenceOfSeed6, AgreesWithTheReference)
{
    AgreeWithTheReference(6);
}

TEST(ReportPlacementReferenceOfSeed7, AgreesWithTheReference)
{
    AgreeWithTheReference(7);
}

TEST(ReportPlacementReferenceOfSeed8, AgreesWithTheReference)
{
    AgreeWithTheReference(8);
}

// A soak: BREVANTO_HISTORIES histories from BREVANTO_HISTORY_SEED (a random seed when it is
// empty), with the figures.
TEST(ReportPlacementReference, Soak)
{
    const QByteArray count = qgetenv("BREVANTO_HISTORIES");
    if (count.isEmpty())
        GTEST_SKIP() << "set BREVANTO_HISTORIES (and BREVANTO_HISTORY_SEED) to soak";
    const QByteArray given = qgetenv("BREVANTO_HISTORY_SEED");
    const std::uint64_t seed = given.isEmpty() ? std::random_device{}() : given.toULongLong();
    // Qt takes no hash seed from outside but 0 (QT_HASH_SEED=0); the one in use is printed.
    std::cout << "seed " << seed << ", hash seed " << std::size_t(QHashSeed::globalSeed()) << std::endl;
    Tally tally = JudgeHistories(seed, count.toInt());
    std::cout << tally.histories << " histories, " << tally.failing << " failing, " << tally.openReadings << " drawn again for an open reading, "
              << tally.tooLarge << " too large;";
    for (const MisreadKind kind : {MisreadKind::HabitWiderThanShown, MisreadKind::LetGoAtTheCap})
        std::cout << ' ' << tally.misreads[kind] << " named misreads (" << Describe(kind) << ");";
    std::cout << " transmitted messages shown cleared: " << tally.clearedByProgram << " by the program, " << tally.clearedByReference
              << " by the reference" << std::endl;
    EXPECT_EQ(tally.failing, 0);
    EXPECT_EQ(tally.clearedByProgram, tally.clearedByReference);
}
}
