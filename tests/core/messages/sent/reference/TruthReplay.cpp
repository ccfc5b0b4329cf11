/*
 * Turns a history's steps into the reads the program gets and a copy of the unit's state after
 * each. Unit events change the state through UnitRules and gather in the current slot until a
 * program step, or a restart the program sees, closes it with a read. Two kinds of failure are
 * kept apart: Error means that the steps do not fit together, Broken that the take habit being
 * played does not allow them. Either one stops the replay, and the reads made so far stay in the
 * result.
 */
#include "TruthReplay.h"

#include <stdexcept>

namespace ReportReference
{
namespace
{
using Kind = Step::Kind;

class TruthPlayer
{
public:
    // m_run is declared before m_rules, so its places already exist when the rules are constructed
    // with them. Keep the members in that order.
    TruthPlayer(const TrueHistory &history, TakeHabit habit) : m_history(history), m_rules(habit, m_run.places)
    {
        m_state.count = {-1, std::int16_t(history.firstNumber)};
    }

    TruthRun Play();

private:
    void ProgramStep(const Step &step);
    void UnitEvent(const Step &step);
    // Ends the slot with read: what happened in it must fit the read.
    void Close(Read read);
    // The first error stays, because later ones in the same step may merely follow from it.
    void Error(const std::string &why)
    {
        if (m_run.error.empty())
            m_run.error = why;
    }
    // The unit did what its take habit does not allow.
    void Broken(const std::string &why)
    {
        // The read that will close the current slot has the index reads.size(), so that is where
        // the break is recorded. With 3 reads made, a bad take now gives brokenAt 3.
        if (m_run.brokenAt < 0) {
            m_run.brokenAt = int(m_run.reads.reads.size());
            m_run.broken = why;
        }
    }
    bool Failed() const { return !m_run.error.empty() || m_run.brokenAt >= 0; }
    int MessageOf(int line) const
    {
        return line >= 0 && line < int(m_run.messageOfLine.size()) ? m_run.messageOfLine[std::size_t(line)] : -1;
    }
    // The index the next read will get, which is also the number of the slot now open.
    int Slot() const { return int(m_run.reads.reads.size()); }
    ReadReport Printed(const MadeReport &made);

    const TrueHistory &m_history;
    TruthRun m_run;
    UnitRules m_rules;
    UnitState m_state;
    bool m_running = true;
    // Set from the "tx" until its answer is read; -1 when no "tx" is waiting.
    int m_txLine = -1;             // the line whose "tx" waits for its answer
    bool m_heard = false;
    // A restart was seen after the "tx" was written but before the unit heard it. Its read is held
    // back until the answer has been read.
    bool m_seenBeforeHear = false;
    bool m_unseenRestart = false;  // in this slot
    int m_prints = 0;              // in this slot
    bool m_killDue = false;        // a line whose "tx" never goes out: the program ends next
    std::vector<bool> m_deleted;
};

// Plays the steps until the first failure. The failing step still gets its entry in
// readsAfterStep; the steps after it get none.
TruthRun TruthPlayer::Play()
{
    const std::vector<Step> &steps = m_history.steps;
    for (std::size_t at = 0; at < steps.size() && !Failed(); ++at) {
        if (steps[at].IsUnitEvent())
            UnitEvent(steps[at]);
        else
            ProgramStep(steps[at]);
        m_run.readsAfterStep.push_back(int(m_run.reads.reads.size()));
    }
    // These checks catch what no later step can close: unit events without a read after them, a
    // "tx" without an answer, and a line still waiting for the kill.
    if (!Failed()) {
        if (!steps.empty() && steps.back().IsUnitEvent())
            Error("the history ends with what the unit did after the last read");
        if (m_txLine >= 0)
            Error("a \"tx\" with no answer read");
        if (m_killDue)
            Error("a line whose \"tx\" never goes out, and the program goes on");
    }
    // m_run is a member, so without the move it would be copied. The player is spent afterwards.
    return std::move(m_run);
}

// Fills in just what the report would tell the program. The ids rise by one per report, and the
// Poll step adds an owner for each in the same loop, so the id finds the owner.
ReadReport TruthPlayer::Printed(const MadeReport &made)
{
    const UnitMessage &message = m_state.messages[std::size_t(made.message)];
    ReadReport report;
    report.id = m_run.reads.reportCount++;
    report.kind = made.kind;
    // An outcome gives the OUT number only when namesMore is set; a take report always does.
    if (made.kind == ReportKind::Taken || (IsOutcome(made.kind) && made.namesMore))
        report.number = m_state.Value(message.number);
    // The file is named by line, so messageOfLine is searched backwards from message to line.
    if (made.kind == ReportKind::Taken && made.namesMore)
        for (std::size_t line = 0; line < m_run.messageOfLine.size(); ++line)
            if (m_run.messageOfLine[line] == made.message)
                report.fileLine = int(line);
    if (made.kind == ReportKind::Sent || IsDelivery(made.kind))
        report.reference = message.reference;
    if (IsDelivery(made.kind)) {
        if (made.namesMore)
            report.les = m_run.places.les.at(std::size_t(made.message));
        report.failureCode = made.failureCode;
    }
    return report;
}

// Checks the slot before the read is added, so that Broken still records this read's index. The
// read and the state are then pushed together, which keeps reads[i] and afterRead[i] about the
// same moment.
void TruthPlayer::Close(Read read)
{
    if (m_state.takesDue > 0)
        Broken("a take due was not made");
    if (m_unseenRestart && !read.OpensWindow())
        Error("a restart nobody saw while output was read");
    if (m_prints > 0 && read.kind != Read::Kind::AnswerLost && read.kind != Read::Kind::RunStart)
        Error("a poll printed to nobody where no answer was lost");
    if (m_prints > 1)
        Error("two polls printed in one lost answer");
    // Between a "tx" and its answer no other read may come, not even one for a restart.
    if (m_txLine >= 0 && !(read.kind == Read::Kind::TxAnswer && read.line == m_txLine))
        Error("a \"tx\" not followed by its answer");
    // These flags describe a single slot and are cleared before the state is copied for this read.
    m_unseenRestart = false;
    m_prints = 0;
    m_state.justRestarted = false;
    m_run.reads.reads.push_back(std::move(read));
    m_run.afterRead.push_back(m_state);
}

void TruthPlayer::ProgramStep(const Step &step)
{
    // After a LineOnly step nothing but a kill is accepted, not even a normal close.
    if (m_killDue && step.kind != Kind::Kill) {
        Error("a line whose \"tx\" never goes out, and the program goes on");
        return;
    }
    if (!m_running && step.kind != Kind::Start) {
        Error("the program does something while it is down");
        return;
    }
    Read read;
    read.line = step.line;
    switch (step.kind) {
    case Kind::Tx:
    case Kind::LineOnly:
        // The line must be the next index: with A and B written, the next one has to be 2, which
        // is C.
        if (step.line != int(m_run.reads.lines.size())) {
            Error("lines are written in the order of their names");
            return;
        }
        m_run.reads.lines.push_back({LineFile(step.line), step.les, step.confirm});
        m_deleted.push_back(false);
        if (step.kind == Kind::LineOnly) {
            m_run.messageOfLine.push_back(-1);
            m_killDue = true;
            read.kind = Read::Kind::LineOnly;
            Close(read);
            return;
        }
        // Taken before Written runs, so it is the index the new message will get. If A is a
        // LineOnly and B a "tx", messageOfLine is {-1, 0}. places.les grows here too, so it is
        // indexed by message and not by line.
        m_run.messageOfLine.push_back(int(m_state.messages.size()));
        m_run.places.les.push_back(step.les);
        read.kind = Read::Kind::Tx;
        UnitRules::Written(m_state);
        Close(read);
        // Set after Close, which would otherwise refuse the read of the "tx" itself for not being
        // an answer.
        m_txLine = step.line;
        m_heard = false;
        m_seenBeforeHear = false;
        return;
    case Kind::TxAnswer: {
        if (step.line != m_txLine) {
            Error("an answer to a \"tx\" not written");
            return;
        }
        UnitMessage &message = m_state.messages[std::size_t(MessageOf(step.line))];
        // Accepted needs a message heard and not refused; Refused needs one heard and refused.
        // Unknown fits all of these cases and an unheard message too, except where a restart was
        // seen and the message was never heard after it.
        const bool accepted = m_heard && message.fate != UnitMessage::Fate::Refused;
        if ((step.answer == Step::Answer::Accepted && !accepted) || (step.answer == Step::Answer::Refused && (!m_heard || accepted))
            || (m_seenBeforeHear && !m_heard)) {
            Error("the answer read does not fit what the unit heard");
            return;
        }
        // Reaching the answer without a Hear step settles that the unit did not hear the "tx".
        if (!m_heard)
            message.fate = UnitMessage::Fate::Unheard;
        read.kind = Read::Kind::TxAnswer;
        read.answer = step.answer == Step::Answer::Accepted ? Read::TxAnswer::Accepted
            : step.answer == Step::Answer::Refused          ? Read::TxAnswer::Refused
                                                            : Read::TxAnswer::Unknown;
        Close(read);
        // Cleared before the restart below is closed, as Close allows no read but the answer while
        // a "tx" waits.
        m_txLine = -1;
        // The restart seen before the hear now gets its own read, placed after the answer and tied
        // to the same line.
        if (m_seenBeforeHear) {
            Read restart;
            restart.kind = Read::Kind::Restart;
            restart.line = step.line;
            Close(restart);
        }
        return;
    }
    case Kind::Poll:
        if (step.poll == Step::PollRead::Whole) {
            if (m_rules.Habit() == TakeHabit::LateStart && !m_state.ready)
                Broken("a whole answer before the unit was ready");
            read.kind = Read::Kind::Answer;
            // The reports and their owners are taken from pending before UnitRules::Print is
            // applied to the state.
            for (const MadeReport &made : m_state.pending) {
                read.reports.push_back(Printed(made));
                m_state.owners.push_back(made.message);
            }
            UnitRules::Print(m_state, true);
        } else {
            // A read echo proves that the poll was carried out, so the slot needs exactly one
            // Print event. An unread poll may have none or one, and Close refuses two.
            if (step.poll == Step::PollRead::Cut && m_prints != 1)
                Error("an answer whose echo was read, and the unit printed nothing");
            read.kind = Read::Kind::AnswerLost;
            read.printed = step.poll == Step::PollRead::Cut;
        }
        Close(read);
        return;
    case Kind::Dark:
        read.kind = Read::Kind::Dark;
        Close(read);
        return;
    case Kind::Kill:
    case Kind::Close:
        // Changes can be left unwritten only for an answer that is the very last read, with
        // nothing between it and the end of the program.
        if (!step.written && (m_run.reads.reads.empty() || m_run.reads.reads.back().kind != Read::Kind::Answer)) {
            Error("an answer left unwritten that is not the last read");
            return;
        }
        // To the runs after, an answer whose changes never reached the disk was printed and not read.
        if (!step.written)
            for (const ReadReport &report : m_run.reads.reads.back().reports)
                if (IsOutcome(report.kind))
                    m_state.messages[std::size_t(m_state.owners.at(std::size_t(report.id)))].outcomeLost = true;
        read.kind = Read::Kind::RunEnd;
        read.killed = step.kind == Kind::Kill;
        read.written = step.written;
        Close(read);
        m_running = false;
        m_killDue = false;
        return;
    case Kind::Start:
        if (m_running) {
            Error("the program starts while it runs");
            return;
        }
        // Closes the slot in which the program was down, so unseen restarts and a poll printed to
        // nobody may be part of it if Close's rules allow them.
        read.kind = Read::Kind::RunStart;
        Close(read);
        m_running = true;
        return;
    case Kind::Delete:
        // A line must have been written and can be deleted once. Deleting it leaves its message
        // untouched, so the unit may still report on it.
        if (step.line < 0 || step.line >= int(m_deleted.size()) || m_deleted[std::size_t(step.line)]) {
            Error("a deletion of no line");
            return;
        }
        m_deleted[std::size_t(step.line)] = true;
        read.kind = Read::Kind::Deleted;
        Close(read);
        return;
    default:
        return;
    }
}

void TruthPlayer::UnitEvent(const Step &step)
{
    const int message = MessageOf(step.line);
    switch (step.kind) {
    case Kind::Hear:
        // Valid once per "tx", and only while that "tx" waits for its answer.
        if (step.line < 0 || step.line != m_txLine || m_heard) {
            Error("a hear outside its \"tx\"");
            return;
        }
        m_heard = true;
        // What UnitRules refuses here counts as a broken habit and not as an error, so the same
        // steps may still pass under another habit.
        if (!m_rules.Hear(m_state, message, step.yes))
            Broken("heard while a take was due");
        return;
    case Kind::Take:
        // Takes follow the order in which messages were heard under every habit, so a take out of
        // turn is an error and not a break.
        if (message < 0 || m_state.FirstHeldUntaken() != message) {
            Error("a take out of heard order");
            return;
        }
        if (!m_rules.Take(m_state, step.with82, step.namesFile))
            Broken("a take at a moment the habit does not take");
        return;
    case Kind::Ready:
        // Other habits ignore this step, which lets one history be replayed under all four.
        if (m_rules.Habit() == TakeHabit::LateStart && !m_rules.Ready(m_state))
            Error("ready when already ready");
        return;
    case Kind::Outcome:
        if (message < 0 || m_state.messages[std::size_t(message)].fate != UnitMessage::Fate::Taken) {
            Error("an outcome of a message not taken");
            return;
        }
        if (step.yes && step.reference < 0) {
            Error("an INFO 81 without a reference");
            return;
        }
        // A failed outcome passes -1 for the reference, whatever the step holds.
        if (!m_rules.Outcome(m_state, message, step.yes, step.yes ? step.reference : -1, step.namesMore))
            Broken("an outcome while a take was due, or a reference given twice with no restart between");
        return;
    case Kind::Delivery:
        if (message < 0 || !m_rules.Delivery(m_state, message, step.yes, step.namesMore, step.failureCode)) {
            Error("a delivery report with no INFO 81 before, or a second one");
            return;
        }
        return;
    case Kind::Restart:
        // Once the unit has heard the "tx", its answer has to be read first, and a program that is
        // down sees nothing.
        if (step.seen && ((m_txLine >= 0 && m_heard) || !m_running)) {
            Error("a restart seen after the echo of a \"tx\", or while the program is down");
            return;
        }
        if (!m_rules.Restart(m_state, step.from001, step.seen, Slot())) {
            Error("two restarts with nothing between, or one while a take was due");
            return;
        }
        // An unseen restart makes no read. The flag leaves it to Close to refuse a read that does
        // not open a window.
        if (!step.seen) {
            m_unseenRestart = true;
            return;
        }
        // Close would refuse a restart read while a "tx" waits, so the TxAnswer step adds it
        // later.
        if (m_txLine >= 0) {
            m_seenBeforeHear = true;
            return;
        }
        {
            Read read;
            read.kind = Read::Kind::Restart;
            Close(read);
        }
        return;
    case Kind::Print:
        ++m_prints;
        UnitRules::Print(m_state, false);
        return;
    default:
        return;
    }
}
}

// A std::length_error discards the partial run: the result has the error alone, with no reads or
// states and brokenAt at -1.
TruthRun ReplayTruth(const TrueHistory &history, TakeHabit habit)
{
    try {
        return TruthPlayer(history, habit).Play();
    } catch (const std::length_error &) {
        TruthRun beyond;
        beyond.error = "more messages, reports or restarts than the reference holds";
        return beyond;
    }
}

// Errors come before habit breaks, and the combination is tested last, since needs are meaningful
// only for a history that played to its end. They are taken from the last state; a history without
// steps needs nothing and keeps any combination.
std::string WhyNotTrue(const TrueHistory &history)
{
    const TruthRun run = ReplayTruth(history, history.unit.take);
    if (!run.error.empty())
        return run.error;
    if (run.brokenAt >= 0)
        return run.broken;
    const std::uint8_t needs = run.afterRead.empty() ? 0 : run.afterRead.back().needs;
    if (!Keeps(history.unit.take, needs, history.unit))
        return "the unit does what its combination does not allow";
    return {};
}
}
