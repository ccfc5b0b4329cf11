/*
 * Keeps, for each take habit, the set of unit states that could have led to the reads so far, and
 * moves these sets on one read at a time. Advance turns a read into rules for the time before it,
 * and Slot searches out the states reachable under them; for a poll's answer, Answer also settles
 * which reports can be accounted for. A habit whose set has become empty stays empty, since each
 * search starts from that habit's own states. Reads must come in order, because the message tables
 * and the read count grow with them.
 */
#include "HistoryEnumeration.h"

#include "KeySet.h"

#include <stdexcept>
#include <string>

namespace ReportReference
{
// What the unit may and must do in the time before one read.
struct HistoryEnumeration::SlotRules
{
    int slot = 0;
    bool window = false;         // output around it was not read: restarts nobody saw
    int hear = -1;               // the message whose "tx" the unit hears in it
    bool mayAccept = false;
    bool mayRefuse = false;
    bool mustHear = false;
    // Orders two events of the same time: the start words were read ahead of the "tx" echo, so
    // hearing waits until the seen restart has happened.
    bool seenRestartBeforeHear = false;
    // Limits the status polls carried out without their reports being matched: One makes a print a
    // condition for ending the time, while AtMostOne allows ends with and without it.
    enum class Prints
    {
        None,
        One,
        AtMostOne
    } prints = Prints::None;
    bool restartAtEnd = false;   // its start words are the read
};

// A unit in the middle of a time between reads, with the once-only events already used up. The
// flags belong to the key because equal units with different flags still have different moves open
// to them.
struct HistoryEnumeration::SlotState
{
    UnitState unit;
    bool heard = false;
    bool seenRestart = false;
    bool printed = false;

    void WriteKey(std::string &key) const
    {
        unit.WriteKey(key);
        key.push_back(char(heard | (seenRestart << 1) | (printed << 2)));
    }
};

HistoryEnumeration::HistoryEnumeration(const std::vector<SentLine> &lines, std::size_t statesAtMost)
    : m_lines(lines), m_statesAtMost(statesAtMost), m_messageOfLine(lines.size(), -1)
{
    for (States &states : m_states) {
        // The first part of count is an index into firstNumbers, so the entry pushed below is the
        // one it points to.
        UnitState first;
        // Nothing is known of the unit's count before the first report that names a number.
        first.count = {0, 0};
        first.firstNumbers.push_back(0);
        states.push_back(first);
    }
}

// Gives -1 both for a line outside the table and for one whose "tx" has not been read yet, so
// callers can pass a report's line unchecked.
int HistoryEnumeration::MessageOfLine(int line) const
{
    return line >= 0 && line < int(m_messageOfLine.size()) ? m_messageOfLine[std::size_t(line)] : -1;
}

// Decides whether a report the unit made can be the one read, binding to the state what the read
// one names. It may fail after the number is bound but before the reference is, so a state that
// gets false must be thrown away, as Slot does.
bool HistoryEnumeration::Matches(UnitState &state, const UnitRules &unitRules, const MadeReport &made, const ReadReport &report) const
{
    if (made.kind != report.kind)
        return false;
    const int message = made.message;
    switch (report.kind) {
    case ReportKind::Taken:
        // A negative fileLine names no line and rules out no message; a line without a message
        // gives -1 and so matches none.
        if (report.fileLine >= 0 && MessageOfLine(report.fileLine) != message)
            return false;
        if (!UnitRules::BindNumber(state, message, report.number))
            return false;
        break;
    case ReportKind::Failed:
    case ReportKind::Sent:
        if (report.number > 0 && !UnitRules::BindNumber(state, message, report.number))
            return false;
        if (report.kind == ReportKind::Sent && !unitRules.BindReference(state, message, report.reference))
            return false;
        break;
    case ReportKind::DeliveryFailed:
    case ReportKind::Delivered:
        if (report.les >= 0 && m_places.les.at(std::size_t(message)) != report.les)
            return false;
        if (!unitRules.BindReference(state, message, report.reference))
            return false;
        break;
    }
    // Owners are indexed by report id, so Slot must have widened the list beforehand. The message
    // index is kept in eight bits, which hold values up to 127.
    state.owners.at(std::size_t(report.id)) = std::int8_t(message);
    return true;
}

// Searches depth first through what the unit may do between two reads and returns the distinct
// states the time can end in. With an answer, the pending reports must match it in order and in
// number; with a null answer they are not compared and may stay pending. An empty result means
// either that no history fits or, with m_tooLarge set, that the search was cut short.
HistoryEnumeration::States HistoryEnumeration::Slot(const States &from, TakeHabit habit, const SlotRules &rules,
                                                    const std::vector<ReadReport> *answer, std::size_t reportCount) const
{
    const UnitRules unitRules(habit, m_places);
    // Every state reached once, in the order reached; the frontier and the ends by their place. The
    // memory is kept from one time between reads to the next.
    thread_local std::vector<SlotState> reached;
    thread_local KeySet visited;
    // Both still hold the previous call's states; left uncleared, a state met in that call would
    // be refused here as already visited.
    reached.clear();
    visited.Clear();
    std::string key;
    std::vector<std::size_t> frontier;
    bool overflow = false;
    // New reports must be the next reports of the answer.
    const auto fits = [&](UnitState &unit, std::size_t before) {
        if (!answer)
            return true;
        // Only reports from place "before" on are compared below, as the earlier ones were matched
        // when they were added. Start states pass 0, so reports left pending from earlier times
        // are matched too.
        if (unit.pending.size() > answer->size())
            return false;
        for (std::size_t at = before; at < unit.pending.size(); ++at)
            if (!Matches(unit, unitRules, unit.pending[at], (*answer)[at]))
                return false;
        return true;
    };
    const auto add = [&](SlotState &&state) {
        // States in the middle of a time are allowed four times the bound on finished ones: with a
        // bound of 100000, an add that finds more than 400000 visited stops the search.
        if (visited.Size() > m_statesAtMost * 4) {
            overflow = true;
            return;
        }
        state.WriteKey(key);
        if (!visited.Insert(key))
            return;
        frontier.push_back(reached.size());
        reached.push_back(std::move(state));
    };
    for (const UnitState &start : from) {
        SlotState state{start};
        state.unit.justRestarted = false;
        // Places for reports not met before are filled with -1, meaning no owner yet.
        if (state.unit.owners.size() < reportCount)
            state.unit.owners.resize(reportCount, -1);
        if (fits(state.unit, 0))
            add(std::move(state));
    }
    std::vector<std::size_t> ends;
    while (!frontier.empty() && !overflow) {
        const std::size_t at = frontier.back();
        frontier.pop_back();
        // Copied, not referenced, because add appends to reached and may move its elements while
        // this state is still being used.
        const SlotState state = reached[at];
        const std::size_t before = state.unit.pending.size();
        const auto attempt = [&](auto &&event) {
            SlotState next = state;
            if (event(next) && fits(next.unit, before))
                add(std::move(next));
        };
        const UnitState &unit = state.unit;
        // Takes that are due come before anything else: no other event is tried, and the time
        // cannot end, until none is left.
        if (unit.takesDue > 0) {
            attempt([&](SlotState &s) { return unitRules.Take(s.unit, true); });
            attempt([&](SlotState &s) { return unitRules.Take(s.unit, false); });
        } else {
            const bool hearNow = rules.hear >= 0 && !state.heard && (!rules.seenRestartBeforeHear || state.seenRestart);
            if (hearNow) {
                // An unknown answer sets both mayAccept and mayRefuse, so the search branches. The
                // flag is set in the same expression so that the "tx" is heard only once.
                if (rules.mayAccept)
                    attempt([&](SlotState &s) { return s.heard = true, unitRules.Hear(s.unit, rules.hear, true); });
                if (rules.mayRefuse)
                    attempt([&](SlotState &s) { return s.heard = true, unitRules.Hear(s.unit, rules.hear, false); });
            }
            if (rules.seenRestartBeforeHear && !state.seenRestart)
                for (const bool from001 : {true, false})
                    attempt([&](SlotState &s) { return s.seenRestart = true, unitRules.Restart(s.unit, from001, true, rules.slot); });
            // Between the start words the program read and the echo of the "tx" after them, output
            // was read.
            if (rules.window && !(state.seenRestart && !state.heard))
                for (const bool from001 : {true, false})
                    attempt([&](SlotState &s) { return unitRules.Restart(s.unit, from001, false, rules.slot); });
            if (habit == TakeHabit::Later && unit.FirstHeldUntaken() >= 0) {
                attempt([&](SlotState &s) { return unitRules.Take(s.unit, true); });
                attempt([&](SlotState &s) { return unitRules.Take(s.unit, false); });
            }
            if (habit == TakeHabit::LateStart && !unit.ready)
                attempt([&](SlotState &s) { return unitRules.Ready(s.unit); });
            // Events of different messages may come in any order, so each one open now is tried as
            // the next; the visited keys merge orders that lead to the same state.
            for (int message = 0; message < int(unit.messages.size()); ++message) {
                const UnitMessage &each = unit.messages[std::size_t(message)];
                if (each.fate == UnitMessage::Fate::Taken)
                    for (const bool sent : {false, true})
                        attempt([&](SlotState &s) { return unitRules.Outcome(s.unit, message, sent, -1); });
                if (each.outcome == UnitMessage::Outcome::Sent && each.delivery == UnitMessage::Delivery::None)
                    for (const bool delivered : {false, true})
                        attempt([&](SlotState &s) { return unitRules.Delivery(s.unit, message, delivered); });
            }
            if (rules.prints != SlotRules::Prints::None && !state.printed)
                attempt([&](SlotState &s) {
                    s.printed = true;
                    UnitRules::Print(s.unit, false);
                    return true;
                });
        }
        // A state that may end the time has also had its further events tried, so stopping and
        // going on are both covered. With an answer of two reports, a state with one pending is no
        // end, but a successor with two can be.
        if (unit.takesDue == 0 && (state.heard || !rules.mustHear) && (state.seenRestart || !rules.seenRestartBeforeHear)
            && (state.printed || rules.prints != SlotRules::Prints::One) && (!answer || unit.pending.size() == answer->size()))
            ends.push_back(at);
    }
    if (overflow) {
        m_tooLarge = true;
        return {};
    }
    // The flags no longer count here, so two ends that differ only in whether a print happened can
    // now be the same unit and are merged.
    KeySet kept;
    States states;
    states.reserve(ends.size());
    for (const std::size_t at : ends) {
        // Each place enters the frontier once and so ends at most once, which is why the state can
        // be changed and moved from here.
        SlotState &end = reached[at];
        UnitState &unit = end.unit;
        // Reached only when hearing was optional. The chance to hear this "tx" has passed, so the
        // message is closed as unheard.
        if (rules.hear >= 0 && !end.heard)
            unit.messages[std::size_t(rules.hear)].fate = UnitMessage::Fate::Unheard;
        unit.justRestarted = false;
        // The start words are the read itself, so the restart comes after all other events of the
        // time, and the state without it is not kept. One end can give two states, one for each
        // value of from001.
        if (rules.restartAtEnd) {
            for (const bool from001 : {true, false}) {
                UnitState restarted = unit;
                if (unitRules.Restart(restarted, from001, true, rules.slot)) {
                    restarted.justRestarted = false;
                    restarted.WriteKey(key);
                    if (kept.Insert(key))
                        states.push_back(std::move(restarted));
                }
            }
            continue;
        }
        unit.WriteKey(key);
        if (kept.Insert(key))
            states.push_back(std::move(unit));
    }
    return states;
}

// Adds the reports one by one and keeps each that some habit can account for together with those
// kept before; returns the ids of the others. If the second of three fits nowhere, the tries are
// {1}, {1, 2} and {1, 3}, and the id of 2 is returned. Each try starts again from m_states, which
// changes only at the end.
std::vector<int> HistoryEnumeration::Answer(const Read &read, const SlotRules &rules)
{
    std::size_t reportCount = std::size_t(m_reportCount);
    for (const ReadReport &report : read.reports)
        reportCount = std::max(reportCount, std::size_t(report.id) + 1);
    m_reportCount = int(reportCount);
    std::vector<int> setAside;
    std::vector<ReadReport> kept;
    std::array<States, HabitCount> reached;
    bool anyKept = false;
    for (const ReadReport &report : read.reports) {
        kept.push_back(report);
        std::array<States, HabitCount> tried;
        bool accounted = false;
        for (std::size_t habit = 0; habit < HabitCount; ++habit) {
            tried[habit] = Slot(m_states[habit], TakeHabit(habit), rules, &kept, reportCount);
            accounted = accounted || !tried[habit].empty();
        }
        // One habit is enough to keep a report; a habit that cannot account for it has an empty
        // set from then on.
        if (accounted) {
            reached = std::move(tried);
            anyKept = true;
            continue;
        }
        kept.pop_back();
        setAside.push_back(report.id);
    }
    // With no report kept, the time before the answer still has to be run, against an empty
    // answer: only states with nothing pending remain.
    if (!anyKept)
        for (std::size_t habit = 0; habit < HabitCount; ++habit)
            reached[habit] = Slot(m_states[habit], TakeHabit(habit), rules, &kept, reportCount);
    for (std::size_t habit = 0; habit < HabitCount; ++habit) {
        States printed;
        for (UnitState &state : reached[habit]) {
            // A unit that starts late is ready before the first poll whose answer is read whole.
            if (TakeHabit(habit) == TakeHabit::LateStart && !state.ready)
                continue;
            UnitRules::Print(state, true);
            printed.push_back(std::move(state));
        }
        m_states[habit] = std::move(printed);
    }
    return setAside;
}

// Moves the sets past one read and returns the ids of reports set aside, which only an answer can
// give. The following read is needed because start words belonging to a "tx" are read after its
// answer but happened before the unit heard it.
std::vector<int> HistoryEnumeration::Advance(const Read &read, const Read *next)
{
    SlotRules rules;
    rules.slot = m_reads;
    std::vector<int> setAside;
    bool events = true;
    switch (read.kind) {
    case Read::Kind::Tx:
    case Read::Kind::Deleted:
    case Read::Kind::RunEnd:
        break;
    case Read::Kind::LineOnly:
        events = false;
        break;
    case Read::Kind::TxAnswer: {
        const bool restartBefore = next && next->kind == Read::Kind::Restart && next->line == read.line;
        // The line's Tx read must have come earlier: with -1 nothing can be heard, and if hearing
        // is required no state is left.
        rules.hear = MessageOfLine(read.line);
        rules.mayAccept = read.answer != Read::TxAnswer::Refused;
        rules.mayRefuse = read.answer != Read::TxAnswer::Accepted;
        // Only an unknown answer without start words for the same line leaves open whether the
        // unit heard the "tx" at all.
        rules.mustHear = read.answer != Read::TxAnswer::Unknown || restartBefore;
        rules.seenRestartBeforeHear = restartBefore;
        rules.window = read.answer == Read::TxAnswer::Unknown;
        break;
    }
    case Read::Kind::Answer:
        setAside = Answer(read, rules);
        events = false;
        break;
    case Read::Kind::AnswerLost:
        rules.window = true;
        rules.prints = read.printed ? SlotRules::Prints::One : SlotRules::Prints::AtMostOne;
        break;
    case Read::Kind::Dark:
        rules.window = true;
        break;
    case Read::Kind::RunStart:
        // The time the program was down: the unit may have restarted unseen, and may have carried
        // out a status poll the ended program wrote, whose answer nobody read.
        rules.window = true;
        rules.prints = SlotRules::Prints::AtMostOne;
        break;
    case Read::Kind::Restart:
        // With a "tx" after it, the restart came before the unit heard it, in the time before that
        // answer; the answer and the start words are one reply.
        rules.restartAtEnd = read.line < 0;
        events = read.line < 0;
        break;
    }
    if (events)
        for (std::size_t habit = 0; habit < HabitCount; ++habit)
            m_states[habit] = Slot(m_states[habit], TakeHabit(habit), rules, nullptr, std::size_t(m_reportCount));
    // The message is entered after the time before this read has run, so no event of that time can
    // touch it. Its index is its place in m_lineOfMessage, with which les and m_letGo grow in
    // step: the third "tx" is message 2.
    if (read.kind == Read::Kind::Tx) {
        m_messageOfLine.at(std::size_t(read.line)) = int(m_lineOfMessage.size());
        m_lineOfMessage.push_back(read.line);
        m_places.les.push_back(m_lines.at(std::size_t(read.line)).les);
        m_letGo.push_back(false);
        for (States &states : m_states)
            for (UnitState &state : states)
                UnitRules::Written(state);
    }
    // The bound applies to each habit's set by itself, not to their sum.
    for (const States &states : m_states)
        if (states.size() > m_statesAtMost)
            m_tooLarge = true;
    ++m_reads;
    return setAside;
}

// Removes a message from the reckoning in every state: its record is blanked and marked unheard,
// and its pending reports are dropped. Owners already recorded stay. States that differed only in
// what is wiped become equal, so each set is rebuilt without duplicates.
void HistoryEnumeration::LetGo(int message)
{
    m_letGo.at(std::size_t(message)) = true;
    std::string key;
    for (States &states : m_states) {
        KeySet kept;
        States left;
        for (UnitState &state : states) {
            UnitMessage &gone = state.messages.at(std::size_t(message));
            gone = {};
            gone.fate = UnitMessage::Fate::Unheard;
            state.pending.erase_if([message](const MadeReport &report) { return report.message == message; });
            // The index is taken before the push, so it points at the new entry: with two entries
            // the count becomes {2, 0}, and numbers read later are no longer tied to the earlier
            // entries through it.
            state.count = {std::int8_t(state.firstNumbers.size()), 0};
            state.firstNumbers.push_back(0);
            state.WriteKey(key);
            if (kept.Insert(key))
                left.push_back(std::move(state));
        }
        states = std::move(left);
    }
}
}
