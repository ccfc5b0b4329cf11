#pragma once

#include "HistoryReads.h"
#include "UnitState.h"

#include <array>
#include <cstddef>
#include <vector>

// Every concrete history of the unit that accounts for the reads so far, under every take habit:
// after each read, the states the unit can be in, each with the owner it gave every report read.
// Plain: each history is carried on by every event the rules allow in the time before the next
// read, and only histories that end alike in everything are kept once. An OUT number no report
// named yet stands for every number at once, and so does a reference no report named: they get
// their values from the first report that names them.
//
// Two restarts in one time between reads with nothing between them but delivery reports and
// prints are taken as one: the unit ends as after those and one restart, which needs no wider
// habit. So the histories are finite.
namespace ReportReference
{
class HistoryEnumeration
{
public:
    static constexpr std::size_t HabitCount = 4;
    using States = std::vector<UnitState>;

    // statesAtMost: the enumeration gives up once a habit has more histories than that after a
    // read (TooLarge).
    explicit HistoryEnumeration(const std::vector<SentLine> &lines, std::size_t statesAtMost = 400000);

    // The next read; next is the read after it, when there is one (a restart read names the
    // "tx" it came before). Gives the ids of the reports of an answer that no history of any
    // habit accounts for, which are set aside.
    std::vector<int> Advance(const Read &read, const Read *next);

    const States &StatesOf(TakeHabit habit) const { return m_states[std::size_t(habit)]; }
    // The heard order of the line's message; -1 for a line whose "tx" has not gone out.
    int MessageOfLine(int line) const;
    int LineOfMessage(int message) const { return m_lineOfMessage.at(std::size_t(message)); }
    int MessageCount() const { return int(m_lineOfMessage.size()); }
    const MessagePlaces &Places() const { return m_places; }
    int ReadCount() const { return m_reads; }
    bool TooLarge() const { return m_tooLarge; }

    // The message leaves the histories: they go on as though its line had never been written,
    // and the unit's count is unknown from here on.
    void LetGo(int message);
    bool IsLetGo(int message) const { return m_letGo.at(std::size_t(message)); }

private:
    struct SlotRules;
    struct SlotState;

    States Slot(const States &from, TakeHabit habit, const SlotRules &rules, const std::vector<ReadReport> *answer,
                std::size_t reportCount) const;
    std::vector<int> Answer(const Read &read, const SlotRules &rules);
    bool Matches(UnitState &state, const UnitRules &unitRules, const MadeReport &made, const ReadReport &report) const;

    const std::vector<SentLine> &m_lines;
    std::size_t m_statesAtMost;
    std::array<States, HabitCount> m_states;
    std::vector<int> m_messageOfLine;
    std::vector<int> m_lineOfMessage;
    std::vector<bool> m_letGo;
    MessagePlaces m_places;
    int m_reads = 0;
    int m_reportCount = 0;
    mutable bool m_tooLarge = false;
};
}
