#pragma once

#include "TrueHistory.h"

#include <cstddef>
#include <random>

// Random true histories: a unit with a combination of habits, which behaves by its rules and
// those habits alone, and a program that sends messages (some asking for a delivery
// confirmation, some to other LESs), polls, has answers cut or lost, loses its link, is killed
// (with the last answer's changes written or not) or closed and started again, while the unit
// restarts or not (also while the program is down), and a crew that deletes a line now and then.
//
// The histories are kept small enough for the plain enumeration of every history that accounts
// for their reads: a few messages, runs and status polls, and a few times of unread output (answers
// lost or cut, output not read, the program down), in each of which the unit may have done
// anything unseen. The unit's first take comes near the wrap of its count now and then.
namespace ReportReference
{
struct GeneratorLimits
{
    int mostMessages = 3;
    int mostRuns = 3;
    int mostPolls = 6;
    int mostUnread = 2;                // times of unread output
    int mostUnreadWithMostMessages = 1;
};

// The most histories of one take habit the reference is let enumerate for a generated history;
// a history that needs more is drawn again.
inline constexpr std::size_t GeneratedStatesAtMost = 20000;

class HistoryGenerator
{
public:
    // The combinations go round all 48, from the one numbered first, so that every level of
    // every habit comes up in a run of histories.
    HistoryGenerator(std::uint64_t seed, GeneratorLimits limits = {}, int firstCombination = 0);

    TrueHistory Next();

private:
    std::mt19937_64 m_random;
    GeneratorLimits m_limits;
    int m_combination;
};
}
