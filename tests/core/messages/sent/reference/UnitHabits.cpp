/*
 * Orders the levels of the four habits, numbers their combinations and converts them to and from
 * text. Keeps links a history to them: it takes the history's take habit and need bits and tells
 * whether one combination allows both. The table of all combinations is built on first use from
 * Index, and parsing searches that table, so Index, the loop bounds and the texts must change
 * together when a level is added.
 */
#include "UnitHabits.h"

#include <sstream>

namespace ReportReference
{
// A partial order: AtTx lies below LateStart, and every habit lies below Later, but OneAtATime and
// LateStart are not below each other.
bool AtOrBelow(TakeHabit narrow, TakeHabit wide)
{
    if (narrow == wide || wide == TakeHabit::Later)
        return true;
    return narrow == TakeHabit::AtTx && wide == TakeHabit::LateStart;
}

bool AtOrBelow(CountHabit narrow, CountHabit wide)
{
    return narrow == wide || wide == CountHabit::Either;
}

// The two-level habits compare by enumerator value, so their narrow level must stay declared
// first. The namespace is spelled out because this member hides the free functions of the same
// name.
bool Combination::AtOrBelow(const Combination &other) const
{
    return ReportReference::AtOrBelow(take, other.take) && takenReport <= other.takenReport
        && ReportReference::AtOrBelow(count, other.count) && references <= other.references;
}

int Combination::Index() const
{
    // Mixed-radix digits with 4, 2, 3 and 2 levels. LateStart, Always, GoesOn, NeverAgain gives
    // ((1 * 2 + 0) * 3 + 1) * 2 + 0 = 14, and the widest levels give 47.
    return ((int(take) * 2 + int(takenReport)) * 3 + int(count)) * 2 + int(references);
}

const std::array<Combination, CombinationCount> &AllCombinations()
{
    static const std::array<Combination, CombinationCount> all = [] {
        std::array<Combination, CombinationCount> made{};
        for (int take = 0; take < 4; ++take)
            for (int taken = 0; taken < 2; ++taken)
                for (int count = 0; count < 3; ++count)
                    for (int references = 0; references < 2; ++references) {
                        const Combination combination{TakeHabit(take), TakenReportHabit(taken), CountHabit(count),
                                                      ReferenceHabit(references)};
                        // Stored at its own Index, so the table's order holds even if the loops
                        // are nested differently.
                        made[std::size_t(combination.Index())] = combination;
                    }
        return made;
    }();
    return all;
}

// The take habit must be equal, not merely at or below; the needs may be met by a wider level.
bool Keeps(TakeHabit take, std::uint8_t needs, const Combination &combination)
{
    if (take != combination.take)
        return false;
    if ((needs & NeedsTakenReportLeftOut) && combination.takenReport != TakenReportHabit::SometimesLeftOut)
        return false;
    const bool from001 = needs & NeedsCountFrom001;
    const bool goesOn = needs & NeedsCountGoesOn;
    // A history that counted from 001 after one restart and went on after another fits Either
    // alone.
    if (from001 && goesOn && combination.count != CountHabit::Either)
        return false;
    if (from001 && !AtOrBelow(CountHabit::From001, combination.count))
        return false;
    if (goesOn && !AtOrBelow(CountHabit::GoesOn, combination.count))
        return false;
    return !(needs & NeedsReferenceAgain) || combination.references == ReferenceHabit::AgainAfterRestart;
}

std::string Describe(TakeHabit habit)
{
    switch (habit) {
    case TakeHabit::AtTx:
        return "AtTx";
    case TakeHabit::LateStart:
        return "LateStart";
    case TakeHabit::OneAtATime:
        return "OneAtATime";
    case TakeHabit::Later:
        return "Later";
    }
    return {};
}

std::string Describe(TakenReportHabit habit)
{
    return habit == TakenReportHabit::Always ? "Always" : "SometimesLeftOut";
}

std::string Describe(CountHabit habit)
{
    switch (habit) {
    case CountHabit::From001:
        return "From001";
    case CountHabit::GoesOn:
        return "GoesOn";
    case CountHabit::Either:
        return "Either";
    }
    return {};
}

std::string Describe(ReferenceHabit habit)
{
    return habit == ReferenceHabit::NeverAgain ? "NeverAgain" : "AgainAfterRestart";
}

std::string Combination::Describe() const
{
    return ReportReference::Describe(take) + ' ' + ReportReference::Describe(takenReport) + ' ' + ReportReference::Describe(count) + ' '
        + ReportReference::Describe(references);
}

// The text must match Describe exactly, spaces and case included. When nothing matches,
// combination keeps its old value.
bool ParseCombination(const std::string &text, Combination &combination)
{
    for (const Combination &candidate : AllCombinations())
        if (candidate.Describe() == text) {
            combination = candidate;
            return true;
        }
    return false;
}
}
