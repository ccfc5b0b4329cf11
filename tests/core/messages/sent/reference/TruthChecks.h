#pragma once

#include "ExpectedEnds.h"
#include "ShownEnds.h"
#include "TrueHistory.h"
#include "TruthReplay.h"

#include <array>
#include <string>
#include <vector>

// What a history's truth says of what a side shows: the lines that claim of a message what the
// unit did not do, whether the reference still holds the true history among those it counts,
// and why the reference put a report where the truth says it does not belong.
namespace ReportReference
{
class Truth
{
public:
    explicit Truth(const TrueHistory &history);

    const TruthRun &Run() const { return m_run; }
    const HistoryReads &Reads() const { return m_run.reads; }
    // The true history up to the read keeps one of the combinations.
    bool KeptAt(int read, const std::vector<Combination> &combinations) const;
    // The message that truly made the report; -1 when none.
    int OwnerOf(int report) const;

    // What the line claims that the unit did not do, after the read; restartShownAt: the reads so
    // far at which the reads showed a restart.
    std::vector<std::string> BreaksOf(int read, int line, const ExpectedLine &shown, const std::vector<int> &restartShownAt) const;
    // Empty when some history the enumeration holds, of the true unit's habit and within its
    // combination, is the true one so far: the same owner for every report, the same fates.
    std::string Among(int read, const HistoryEnumeration &enumeration) const;
    // Transmitted messages (their INFO 81 made) whose lines show "PC Cleared" or "MES Cleared".
    int TransmittedShownCleared(const std::vector<ExpectedLine> &lines) const;

private:
    const TrueHistory &m_history;
    TruthRun m_run;
    std::array<int, 4> m_habitBrokenAt{};
};
}
