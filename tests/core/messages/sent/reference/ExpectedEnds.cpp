/*
 * Works out, one read after another, what the line of each sent message should show, given the
 * histories of the unit that still fit the reads. Next takes a read: Take lets the
 * HistoryEnumeration advance and registers the reports, then Decide picks the combinations that
 * count, places reports with a single possible owner, holds the others and clears lines that are
 * lost. Cap comes last and limits how many messages stay open. Most steps share m_admitted as a
 * filter, through Counted. Cases without one clear answer are collected in m_questions, and
 * m_broken or TooLarge stops the run.
 */
#include "ExpectedEnds.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace ReportReference
{
namespace
{
// These texts are also the state of a line: Apply and the clearing steps compare them to see what
// a line may still take.
const std::string None = "<None>";
const std::string Initiated = "Initiated";
const std::string Sending = "Sending";
const std::string PcCleared = "PC Cleared";
const std::string MesCleared = "MES Cleared";
const std::string Failed = "Failed";

std::string OutName(int number)
{
    char name[32];
    // Pads to three digits and does not cut longer numbers: 7 gives OUT.007 and 1234 gives
    // OUT.1234.
    std::snprintf(name, sizeof name, "OUT.%03d", number);
    return name;
}
}

std::string Describe(OpenQuestion question)
{
    switch (question) {
    case OpenQuestion::ClearedAtWhichRestart:
        return "a restart shown after several: which one a line's message must have been accepted before";
    case OpenQuestion::ReportOnMesClearedLine:
        return "a report whose possible owner's line is already MES Cleared";
    case OpenQuestion::HeldNamingDeletedLine:
        return "a held report whose possible owners include a deleted line";
    case OpenQuestion::LetGoLineByDeliveryNoLes:
        return "a delivery report about no message that names no LES and a let-go line's reference";
    case OpenQuestion::LetGoLinesSeveral:
        return "a report about no message that names several let-go lines";
    case OpenQuestion::WaitingBehindLetGo:
        return "a unit that takes one at a time holds a message behind the one let go at the cap";
    case OpenQuestion::HeldReportNotOutcomeAtRestart:
        return "a held take or delivery report, given up, about a message a shown restart would clear as lost";
    }
    return {};
}

// A report read from the unit and what became of it. Decide looks again just at Undecided and Held
// ones; the other states are final.
struct ExpectedEnds::Report
{
    enum class State
    {
        Undecided,
        Held,
        Placed,
        GivenUp,
        AboutNoMessage,
        AboutDeletedLine,
        Repeat
    };
    ReadReport read;
    // The run it was read in; Decide leaves reports of earlier runs alone.
    int run = 0;
    State state = State::Undecided;
    bool told = false;
};

// The state before an answer, put back if the run ends without writing what the answer changed.
// The run number is not kept because it grows only at a run's end.
struct ExpectedEnds::Snapshot
{
    std::unique_ptr<HistoryEnumeration> enumeration;
    std::vector<ExpectedLine> lines;
    std::vector<Report> reports;
    std::vector<Placing> placings;
    std::vector<Combination> admitted;
    std::vector<int> outNameRead;
    std::vector<int> letGoLines;
    int lastRestartShown = 0;
};

ExpectedEnds::ExpectedEnds(const HistoryReads &reads, ReferenceOptions options)
    : m_reads(reads),
      m_options(options),
      m_enumeration(std::make_unique<HistoryEnumeration>(reads.lines, options.statesAtMost)),
      m_lines(reads.lines.size()),
      m_outNameRead(reads.lines.size(), -1)
{
    // A line is absent until its Tx or LineOnly read arrives in Take.
    for (ExpectedLine &line : m_lines)
        line.present = false;
}

ExpectedEnds::~ExpectedEnds() = default;

// Takes the next read and returns false at the end of the reads, after a contradiction or when the
// enumeration is too large. The tellings are emptied on each read, so a caller has to collect them
// between calls.
bool ExpectedEnds::Next()
{
    if (m_read + 1 >= int(m_reads.reads.size()) || !m_broken.empty() || TooLarge())
        return false;
    ++m_read;
    const Read &read = m_reads.reads[std::size_t(m_read)];
    const Read *next = m_read + 1 < int(m_reads.reads.size()) ? &m_reads.reads[std::size_t(m_read) + 1] : nullptr;
    m_tellings.clear();
    if (read.kind == Read::Kind::RunEnd && !read.written && m_beforeAnswer) {
        // Nothing of the last answer reached the disk: to the runs after, it is an answer lost
        // after its echo, and the program went on from what it knew before it.
        Snapshot &before = *m_beforeAnswer;
        m_enumeration = std::move(before.enumeration);
        m_lines = std::move(before.lines);
        m_reports = std::move(before.reports);
        m_placings = std::move(before.placings);
        m_admitted = std::move(before.admitted);
        m_outNameRead = std::move(before.outNameRead);
        m_letGoLines = std::move(before.letGoLines);
        m_lastRestartShown = before.lastRestartShown;
        m_beforeAnswer.reset();
        Read lost;
        lost.kind = Read::Kind::AnswerLost;
        lost.printed = true;
        // The replay has to carry the position of the answer and not of the run's end, since
        // m_read goes into the placings and the last restart shown. With the answer at 7 and the
        // run's end at 8, it runs as 7.
        --m_read;
        try {
            Take(lost, &read);
        } catch (const std::length_error &) {
            m_beyondLimits = true;
        }
        ++m_read;
        // What the replay told is dropped, so that the tellings are those of the run's end itself.
        m_tellings.clear();
    }
    // An answer whose changes never reach the disk is taken back at the run's end.
    if (read.kind == Read::Kind::Answer && next && next->kind == Read::Kind::RunEnd && !next->written)
        TakeSnapshot();
    try {
        Take(read, next);
    } catch (const std::length_error &) {
        // Growth past the limits ends the run but is no contradiction, so m_broken is not set.
        m_beyondLimits = true;
    }
    return m_broken.empty() && !TooLarge();
}

void ExpectedEnds::TakeSnapshot()
{
    m_beforeAnswer = std::make_unique<Snapshot>();
    Snapshot &snapshot = *m_beforeAnswer;
    // A deep copy, since the enumeration in use goes on through the answer.
    snapshot.enumeration = std::make_unique<HistoryEnumeration>(*m_enumeration);
    snapshot.lines = m_lines;
    snapshot.reports = m_reports;
    snapshot.placings = m_placings;
    snapshot.admitted = m_admitted;
    snapshot.outNameRead = m_outNameRead;
    snapshot.letGoLines = m_letGoLines;
    snapshot.lastRestartShown = m_lastRestartShown;
}

void ExpectedEnds::Take(const Read &read, const Read *next)
{
    // Gives the ids of reports that belong to no message the enumeration follows; AboutNoMessage
    // settles them below, so Decide does not search for their owners.
    const std::vector<int> setAside = m_enumeration->Advance(read, next);
    if (TooLarge())
        return;
    switch (read.kind) {
    case Read::Kind::Tx:
    case Read::Kind::LineOnly:
        m_lines.at(std::size_t(read.line)) = ExpectedLine{};
        break;
    case Read::Kind::TxAnswer:
        // A refusal counts just while the line is still Initiated; a line that has moved on keeps
        // its status.
        if (read.answer == Read::TxAnswer::Refused && m_lines.at(std::size_t(read.line)).status == Initiated)
            m_lines[std::size_t(read.line)] = {"TX-Error", Failed, true};
        break;
    case Read::Kind::Deleted:
        m_lines.at(std::size_t(read.line)).present = false;
        break;
    default:
        break;
    }
    if (read.kind == Read::Kind::Answer)
        for (const ReadReport &report : read.reports) {
            // Ids are positions in m_reports, so the list grows to fit. The reference below is
            // taken after the resize because growing can move the elements.
            if (int(m_reports.size()) <= report.id)
                m_reports.resize(std::size_t(report.id) + 1);
            Report &registered = m_reports[std::size_t(report.id)];
            registered = {report, m_run, Report::State::Undecided, false};
            if (std::find(setAside.begin(), setAside.end(), report.id) != setAside.end())
                AboutNoMessage(registered);
        }
    Decide(read, next);
    // Counted up after Decide, so that held reports of the ending run still match m_run and are
    // given up.
    if (read.kind == Read::Kind::RunEnd)
        ++m_run;
}

// True when Keeps accepts the history's needs under at least one admitted combination. Histories
// that fail this stay enumerated but have no say in owners or clearing.
bool ExpectedEnds::Counted(TakeHabit habit, const UnitState &state) const
{
    for (const Combination &combination : m_admitted)
        if (Keeps(habit, state.needs, combination))
            return true;
    return false;
}

// Collects the owners over the counted histories: one entry means they agree, several leave the
// report open, none is a contradiction. A history with a negative owner for the report adds
// nothing.
std::set<int> ExpectedEnds::OwnersOf(int report) const
{
    std::set<int> owners;
    for (std::size_t habit = 0; habit < HistoryEnumeration::HabitCount; ++habit)
        for (const UnitState &state : m_enumeration->StatesOf(TakeHabit(habit)))
            if (Counted(TakeHabit(habit), state) && report < int(state.owners.size()) && state.owners[std::size_t(report)] >= 0)
                owners.insert(state.owners[std::size_t(report)]);
    return owners;
}

// A Restart read shows it directly. Otherwise every counted history must have a restart later than
// the last one shown; one without it is enough for false, and so is having no counted history.
bool ExpectedEnds::ShowsRestart(const Read &read) const
{
    if (read.kind == Read::Kind::Restart)
        return true;
    bool any = false;
    for (std::size_t habit = 0; habit < HistoryEnumeration::HabitCount; ++habit)
        for (const UnitState &state : m_enumeration->StatesOf(TakeHabit(habit))) {
            if (!Counted(TakeHabit(habit), state))
                continue;
            any = true;
            if (state.restartSlots.empty() || state.LastRestartSlot() <= m_lastRestartShown)
                return false;
        }
    return any;
}

void ExpectedEnds::Decide(const Read &read, const Read *next)
{
    // The combinations some history keeps, and of those the ones with none kept below them.
    std::vector<Combination> kept;
    for (const Combination &combination : AllCombinations()) {
        for (const UnitState &state : m_enumeration->StatesOf(combination.take))
            if (Keeps(combination.take, state.needs, combination)) {
                kept.push_back(combination);
                break;
            }
    }
    m_admitted.clear();
    for (const Combination &combination : kept) {
        // Drops a combination if a different kept one lies at or below it. Several can remain when
        // none of them lies below another.
        const bool narrower = std::any_of(kept.begin(), kept.end(), [&](const Combination &other) {
            return !(other == combination) && other.AtOrBelow(combination);
        });
        if (!narrower)
            m_admitted.push_back(combination);
    }
    if (m_admitted.empty()) {
        m_broken = "no history accounts for the reads";
        return;
    }
    // Saved before m_lastRestartShown moves on below; ClearAfterRestart needs the old value to
    // tell which restarts are new.
    m_restartBefore = m_lastRestartShown;
    // Start words read before the echo of a "tx" are read with its answer, and shown by the
    // restart read that follows it.
    const bool restartReadNext = read.kind == Read::Kind::TxAnswer && next && next->kind == Read::Kind::Restart && next->line == read.line;
    m_shown = !restartReadNext && ShowsRestart(read);

    for (Report &report : m_reports) {
        if (report.run != m_run || (report.state != Report::State::Undecided && report.state != Report::State::Held))
            continue;
        const std::set<int> owners = OwnersOf(report.read.id);
        if (owners.empty()) {
            m_broken = "a report read with no owner in the histories that count";
            return;
        }
        // A line "MES Cleared" still takes a delivery report: the unit may have sent its message
        // just before the restart lost the INFO 81.
        if (!IsDelivery(report.read.kind))
            for (const int owner : owners)
                if (m_lines.at(std::size_t(m_enumeration->LineOfMessage(owner))).status == MesCleared)
                    m_questions.insert(OpenQuestion::ReportOnMesClearedLine);
        // Also reached by a held report once later reads leave a single owner.
        if (owners.size() == 1) {
            Place(report, m_enumeration->LineOfMessage(*owners.begin()));
            continue;
        }
        // Told once; while the report stays held through later reads nothing more is said.
        if (!report.told) {
            std::vector<int> lines;
            for (const int owner : owners) {
                const int line = m_enumeration->LineOfMessage(owner);
                lines.push_back(line);
                if (!m_lines.at(std::size_t(line)).present)
                    m_questions.insert(OpenQuestion::HeldNamingDeletedLine);
            }
            std::sort(lines.begin(), lines.end());
            report.state = Report::State::Held;
            report.told = true;
            Tell(report, Telling::Kind::Held, lines);
        }
        const bool anyLineLeft = std::any_of(owners.begin(), owners.end(), [this](int owner) {
            return m_lines.at(std::size_t(m_enumeration->LineOfMessage(owner))).present;
        });
        // A report with several possible owners waits no longer when all their lines are deleted,
        // a restart is shown or the run ends.
        if (!anyLineLeft || m_shown || read.kind == Read::Kind::RunEnd) {
            report.state = Report::State::GivenUp;
            Tell(report, Telling::Kind::GivenUp);
        }
    }
    // Runs after the reports are placed, so an outcome placed from this answer has already moved
    // its line out of Initiated or Sending.
    if (read.kind == Read::Kind::Answer)
        ClearAfterAnswer();
    if (m_shown) {
        ClearAfterRestart(read);
        m_lastRestartShown = m_read;
    }
    // No line stays Initiated into a new run, whatever its Ref.No.
    if (read.kind == Read::Kind::RunStart)
        for (ExpectedLine &line : m_lines)
            if (line.present && line.status == Initiated)
                line.status = PcCleared;
    Cap();
}

// The two kinds of line are judged in opposite ways: a waiting one is cleared if no counted
// history has the unit hold its message, a sending one as soon as a single counted history has
// lost the outcome or the message unseen. With three histories of which one still holds the
// message, a waiting line stays.
void ExpectedEnds::ClearAfterAnswer()
{
    for (int line = 0; line < int(m_lines.size()); ++line) {
        ExpectedLine &shown = m_lines[std::size_t(line)];
        const int message = m_enumeration->MessageOfLine(line);
        if (!shown.present || message < 0 || m_enumeration->IsLetGo(message))
            continue;
        const bool waiting = shown.status == Initiated && shown.refNo == None;
        const bool sending = shown.status == Sending;
        if (!waiting && !sending)
            continue;
        bool held = false;
        bool outcomeUnseen = false;
        for (std::size_t habit = 0; habit < HistoryEnumeration::HabitCount; ++habit)
            for (const UnitState &state : m_enumeration->StatesOf(TakeHabit(habit))) {
                if (!Counted(TakeHabit(habit), state))
                    continue;
                const UnitMessage &unit = state.messages.at(std::size_t(message));
                held = held || unit.HeldByUnit();
                outcomeUnseen = outcomeUnseen || unit.outcomeLost || unit.lostUnseen;
            }
        if ((waiting && !held) || (sending && outcomeUnseen))
            shown.status = PcCleared;
    }
}

// Turns a line to MES Cleared if in all counted histories the message was accepted before the
// restart and no outcome was read. PC Cleared lines are looked at too, so one cleared earlier can
// still become MES Cleared.
void ExpectedEnds::ClearAfterRestart(const Read &read)
{
    for (int line = 0; line < int(m_lines.size()); ++line) {
        ExpectedLine &shown = m_lines[std::size_t(line)];
        const int message = m_enumeration->MessageOfLine(line);
        if (!shown.present || message < 0 || m_enumeration->IsLetGo(message)
            || (shown.status != Initiated && shown.status != Sending && shown.status != PcCleared))
            continue;
        bool beforeLatest = true;
        bool beforeEarliest = true;
        bool heldAfter = false;
        bool notOutcomeHeldAbout = false;
        for (std::size_t habit = 0; habit < HistoryEnumeration::HabitCount; ++habit)
            for (const UnitState &state : m_enumeration->StatesOf(TakeHabit(habit))) {
                if (!Counted(TakeHabit(habit), state))
                    continue;
                const UnitMessage &unit = state.messages.at(std::size_t(message));
                heldAfter = heldAfter || unit.HeldByUnit();
                // Its outcome was read (placed, or held until the restart gave it up): not lost.
                const bool outcomeRead = unit.fate == UnitMessage::Fate::Ended && !unit.outcomeLost;
                for (const Report &report : m_reports)
                    if ((report.state == Report::State::Held || report.state == Report::State::GivenUp) && !IsOutcome(report.read.kind)
                        && report.read.id < int(state.owners.size()) && state.owners[std::size_t(report.read.id)] == message)
                        notOutcomeHeldAbout = true;
                if (read.kind == Read::Kind::Restart) {
                    // Such a read points at one restart, so latest and earliest are the same and
                    // raise no question.
                    beforeLatest = beforeLatest && !outcomeRead && unit.Accepted() && unit.acceptedEpoch < state.lastSeenRestartEpoch;
                    beforeEarliest = beforeLatest;
                    continue;
                }
                // Finds the epoch before the first restart not yet shown. With restarts at 3, 8
                // and 11, Epoch() at 3 and the last one shown at 5, earliest becomes 1. A message
                // accepted in epoch 1 then lies before both new restarts, one accepted in epoch 2
                // before the last alone, and for that one the two answers differ.
                int earliest = 0;
                while (earliest < state.Epoch() && state.restartSlots[std::size_t(earliest)] <= m_restartBefore)
                    ++earliest;
                beforeLatest = beforeLatest && !outcomeRead && unit.Accepted() && unit.acceptedEpoch < state.Epoch();
                beforeEarliest = beforeEarliest && !outcomeRead && unit.Accepted() && unit.acceptedEpoch <= earliest;
            }
        if (beforeLatest != beforeEarliest)
            m_questions.insert(OpenQuestion::ClearedAtWhichRestart);
        // Read as an outcome, such a report would keep the message from being lost in that history.
        if (beforeLatest && notOutcomeHeldAbout)
            m_questions.insert(OpenQuestion::HeldReportNotOutcomeAtRestart);
        if (beforeLatest)
            shown.status = MesCleared;
        else if (!heldAfter && (shown.status == Initiated || shown.status == Sending))
            shown.status = PcCleared;   // the program lost track of it
    }
}

// A message is open if some history still holds it, has it taken with a number whose value is 0,
// or differs from the first history in whether it was taken or in the number. All enumerated
// histories are asked here, not just the counted ones.
bool ExpectedEnds::TakeOpen(int message) const
{
    bool first = true;
    bool taken = false;
    int number = 0;
    for (std::size_t habit = 0; habit < HistoryEnumeration::HabitCount; ++habit)
        for (const UnitState &state : m_enumeration->StatesOf(TakeHabit(habit))) {
            const UnitMessage &unit = state.messages.at(std::size_t(message));
            if (unit.fate == UnitMessage::Fate::Held)
                return true;
            const int value = unit.taken ? state.Value(unit.number) : 0;
            if (unit.taken && value == 0)
                return true;
            if (first) {
                first = false;
                taken = unit.taken;
                number = value;
            } else if (unit.taken != taken || value != number) {
                return true;
            }
        }
    return false;
}

// Lets go of messages, lowest index first, until no more than m_options.cap are open. With a cap
// of 3 and messages 2, 5, 6 and 9 open, 2 is let go. Each round marks one message that the next
// count leaves out, so the loop ends.
void ExpectedEnds::Cap()
{
    for (;;) {
        std::vector<int> open;
        for (int message = 0; message < m_enumeration->MessageCount(); ++message)
            if (!m_enumeration->IsLetGo(message) && TakeOpen(message))
                open.push_back(message);
        if (int(open.size()) <= m_options.cap)
            return;
        // The possible owners of a held report can include the message about to go, so all held
        // reports are given up first.
        for (Report &report : m_reports)
            if (report.state == Report::State::Held) {
                report.state = Report::State::GivenUp;
                Tell(report, Telling::Kind::GivenUp);
            }
        const int message = open.front();
        for (const UnitState &state : m_enumeration->StatesOf(TakeHabit::OneAtATime))
            if (state.messages.at(std::size_t(message)).fate == UnitMessage::Fate::Taken && state.FirstHeldUntaken() >= 0)
                m_questions.insert(OpenQuestion::WaitingBehindLetGo);
        m_enumeration->LetGo(message);
        const int line = m_enumeration->LineOfMessage(message);
        m_letGoLines.push_back(line);
        ExpectedLine &shown = m_lines.at(std::size_t(line));
        // A line that already shows an outcome keeps it.
        if (shown.status == Initiated || shown.status == Sending)
            shown.status = PcCleared;
    }
}

// The line of a message let go may still match such a report. Exactly one match places it; none or
// several leave it about no message, because choosing among several would be a guess.
void ExpectedEnds::AboutNoMessage(Report &report)
{
    const ReadReport &read = report.read;
    std::vector<int> named;
    for (const int line : m_letGoLines) {
        const ExpectedLine &shown = m_lines.at(std::size_t(line));
        if (!shown.present)
            continue;
        bool names = false;
        switch (read.kind) {
        case ReportKind::DeliveryFailed:
        case ReportKind::Delivered:
            // Reference and LES must both match; a negative LES on a matching reference raises the
            // question in either case.
            if (shown.refNo == std::to_string(read.reference)) {
                if (read.les < 0)
                    m_questions.insert(OpenQuestion::LetGoLineByDeliveryNoLes);
                names = read.les == m_reads.lines.at(std::size_t(line)).les;
            }
            break;
        case ReportKind::Taken:
            names = read.fileLine == line;
            break;
        case ReportKind::Failed:
        case ReportKind::Sent: {
            if (read.number <= 0 || shown.refNo != OutName(read.number))
                break;
            // No history that counts has the unit restart since the line got the name.
            names = true;
            for (std::size_t habit = 0; habit < HistoryEnumeration::HabitCount; ++habit)
                for (const UnitState &state : m_enumeration->StatesOf(TakeHabit(habit)))
                    if (Counted(TakeHabit(habit), state) && state.LastRestartSlot() > m_outNameRead.at(std::size_t(line)))
                        names = false;
            break;
        }
        }
        if (names)
            named.push_back(line);
    }
    if (named.size() > 1)
        m_questions.insert(OpenQuestion::LetGoLinesSeveral);
    if (named.size() == 1) {
        Place(report, named.front());
        return;
    }
    report.state = Report::State::AboutNoMessage;
    Tell(report, Telling::Kind::AboutNoMessage);
}

void ExpectedEnds::Place(Report &report, int line)
{
    // A deleted line is not brought back: the report is told and no placing is noted.
    if (!m_lines.at(std::size_t(line)).present) {
        report.state = Report::State::AboutDeletedLine;
        Tell(report, Telling::Kind::AboutDeletedLine, {line});
        return;
    }
    const bool letGo = std::find(m_letGoLines.begin(), m_letGoLines.end(), line) != m_letGoLines.end();
    // Noted before Apply, so a repeat appears among the placings too.
    m_placings.push_back({report.read.id, line, m_read, letGo});
    if (Apply(line, report.read)) {
        report.state = Report::State::Placed;
        return;
    }
    report.state = Report::State::Repeat;
    Tell(report, Telling::Kind::Repeat);
}

// Changes the line as the report says and returns whether anything changed; false makes Place tell
// a repeat. A second Sent report on a line already Delivered changes nothing, as that status no
// longer awaits an outcome.
bool ExpectedEnds::Apply(int line, const ReadReport &report)
{
    ExpectedLine &shown = m_lines.at(std::size_t(line));
    const ExpectedLine before = shown;
    // A PC Cleared line without a Ref.No. can still be taken, so a late report moves it on to
    // Sending; a MES Cleared one cannot.
    const bool awaitsTake = (shown.status == Initiated || shown.status == PcCleared) && shown.refNo == None;
    // Searching with rfind from position 0 is a test for the prefix: a PC Cleared line named
    // OUT.001 still gets its outcome, one whose Ref.No. is already 4711 does not.
    const bool awaitsOutcome = shown.status == Sending
        || ((shown.status == Initiated || shown.status == PcCleared) && (shown.refNo == None || shown.refNo.rfind("OUT.", 0) == 0));
    switch (report.kind) {
    case ReportKind::Taken:
        if (awaitsTake) {
            shown.refNo = OutName(report.number);
            shown.status = Sending;
            m_outNameRead.at(std::size_t(line)) = m_read;
        }
        break;
    case ReportKind::Failed:
        if (awaitsOutcome) {
            shown.status = Failed;
            // Without a number the failed line keeps the Ref.No. it had.
            if (report.number > 0)
                shown.refNo = OutName(report.number);
        }
        break;
    case ReportKind::Sent:
        if (awaitsOutcome) {
            shown.refNo = std::to_string(report.reference);
            shown.status = m_reads.lines.at(std::size_t(line)).confirm ? "ConfReq" : "Delivered";
        }
        break;
    case ReportKind::DeliveryFailed:
    case ReportKind::Delivered: {
        // Delivery reports have no condition on the status, so they change a MES Cleared or Failed
        // line as well. A failed delivery with code 12 gives "Failed. Error code: '12'".
        std::string status = report.kind == ReportKind::Delivered ? "Conf.Ok" : Failed;
        if (report.failureCode > 0)
            status += ". Error code: '" + std::to_string(report.failureCode) + "'";
        shown.refNo = std::to_string(report.reference);
        shown.status = status;
        break;
    }
    }
    return !(shown == before);
}

void ExpectedEnds::Tell(const Report &report, Telling::Kind kind, std::vector<int> lines)
{
    m_tellings.push_back({report.read.id, kind, std::move(lines)});
}
}
