#pragma once

#include "HistoryEnumeration.h"
#include "HistoryReads.h"
#include "UnitHabits.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// What every sent-items line must show, and what becomes of every report, after each read of a
// history, taken from the reads alone: the histories that account for them (HistoryEnumeration),
// the combinations of habits they admit, each report's possible owners among the histories that
// count, and from those the placings, the reports held and given up, and the lines cleared.
namespace ReportReference
{
struct ExpectedLine
{
    std::string refNo = "<None>";
    std::string status = "Initiated";
    bool present = true;   // written and not deleted

    // Two lines not in the index are alike, whatever they showed.
    bool operator==(const ExpectedLine &other) const
    {
        return present == other.present && (!present || (refNo == other.refNo && status == other.status));
    }
};

// What the crew and the error log are told of a report at one read.
struct Telling
{
    enum class Kind
    {
        Held,             // it could be about several lines, named
        GivenUp,          // not placed
        AboutNoMessage,
        AboutDeletedLine,
        Repeat            // placed, and its line had taken it already
    };
    int report = 0;
    Kind kind = Kind::Held;
    std::vector<int> lines;   // Held: the lines named; AboutDeletedLine: the line

    bool operator==(const Telling &) const = default;
};

struct Placing
{
    int report = 0;
    int line = 0;
    int read = 0;
    // The report's owner was a line the cap let go, or the line one the cap let go.
    bool letGoLine = false;
};

// The questions the rules leave open that a history touches: where it does, two readings give
// two different ends.
enum class OpenQuestion
{
    ClearedAtWhichRestart,       // several restarts since the last shown: accepted before which?
    ReportOnMesClearedLine,      // a report whose owner may be a line already "MES Cleared"
    HeldNamingDeletedLine,       // a held report whose possible owners include a deleted line
    LetGoLineByDeliveryNoLes,    // a delivery report on no message, naming no LES, that a let-go line's reference fits
    LetGoLinesSeveral,           // a report on no message that names more than one line let go
    WaitingBehindLetGo,          // one at a time: a message waits for the outcome of the one let go
    HeldReportNotOutcomeAtRestart   // a held take or delivery report about a message the restart would lose
};
std::string Describe(OpenQuestion question);

struct ReferenceOptions
{
    int cap = 12;
    std::size_t statesAtMost = 100000;
};

class ExpectedEnds
{
public:
    ExpectedEnds(const HistoryReads &reads, ReferenceOptions options = {});
    ~ExpectedEnds();

    // Takes the next read; false once there is none, or once the histories grew beyond the
    // options' bound (TooLarge) or no history accounts for the reads (Broken).
    bool Next();

    int ReadIndex() const { return m_read; }   // of the read taken last
    const std::vector<ExpectedLine> &Lines() const { return m_lines; }
    const std::vector<Telling> &Tellings() const { return m_tellings; }   // at the read taken last
    const std::vector<Placing> &Placings() const { return m_placings; }   // all so far
    const std::vector<Combination> &Admitted() const { return m_admitted; }
    bool RestartShown() const { return m_shown; }   // by the read taken last
    const std::set<OpenQuestion> &Questions() const { return m_questions; }
    // The histories grew beyond the bound, or the reads beyond what a state holds.
    bool TooLarge() const { return m_beyondLimits || (m_enumeration && m_enumeration->TooLarge()); }
    const std::string &Broken() const { return m_broken; }
    const HistoryEnumeration &Enumeration() const { return *m_enumeration; }
    // The lines let go at the cap, so far.
    const std::vector<int> &LetGoLines() const { return m_letGoLines; }

private:
    struct Report;
    struct Snapshot;

    void Take(const Read &read, const Read *next);
    void Decide(const Read &read, const Read *next);
    void AboutNoMessage(Report &report);
    // Changes the line as the report does; false when it changes nothing.
    bool Apply(int line, const ReadReport &report);
    void Place(Report &report, int line);
    void Tell(const Report &report, Telling::Kind kind, std::vector<int> lines = {});
    bool Counted(TakeHabit habit, const UnitState &state) const;
    std::set<int> OwnersOf(int report) const;
    bool ShowsRestart(const Read &read) const;
    void ClearAfterAnswer();
    void ClearAfterRestart(const Read &read);
    void Cap();
    bool TakeOpen(int message) const;
    void TakeSnapshot();

    const HistoryReads &m_reads;
    ReferenceOptions m_options;
    std::unique_ptr<HistoryEnumeration> m_enumeration;
    std::vector<ExpectedLine> m_lines;
    std::vector<Report> m_reports;
    std::vector<Telling> m_tellings;
    std::vector<Placing> m_placings;
    std::vector<Combination> m_admitted;
    std::vector<int> m_outNameRead;        // the read its OUT name came at, -1 without one
    std::vector<int> m_letGoLines;
    std::set<OpenQuestion> m_questions;
    std::unique_ptr<Snapshot> m_beforeAnswer;
    std::string m_broken;
    int m_read = -1;
    int m_run = 0;
    int m_lastRestartShown = 0;   // the read of the last restart read or shown; the first read at first
    int m_restartBefore = 0;      // the value it had before the read taken last
    bool m_shown = false;
    bool m_beyondLimits = false;
};
}
