/*
 * Measures what is shown or enumerated against a history whose true course is known. The
 * constructor replays the history under its unit's own habit, then once under each of the four
 * take habits, and the other methods look their answers up in those runs. KeptAt, BreaksOf and
 * Among judge by the state after one given read, while OwnerOf and TransmittedShownCleared use the
 * last state and so need a history with at least one read. The history is held by reference and
 * must outlive the Truth.
 */
#include "TruthChecks.h"

#include <cstdio>

namespace ReportReference
{
namespace
{
// Empty text does not count as digits, which keeps an empty refNo out of the reference branch of
// BreaksOf.
bool AllDigits(const std::string &text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The comparison is one-sided: e may leave its number or reference open and still match, while the
// fates, epochs and lost flags must be equal.
bool SameFate(const UnitState &enumerated, const UnitMessage &e, const UnitState &truth, const UnitMessage &t)
{
    if (e.fate != t.fate || e.taken != t.taken || e.outcome != t.outcome || e.delivery != t.delivery || e.acceptedEpoch != t.acceptedEpoch
        || e.outcomeEpoch != t.outcomeEpoch || e.lostUnseen != t.lostUnseen || e.outcomeLost != t.outcomeLost)
        return false;
    // Numbers are compared by the value each state resolves them to, as the two states count
    // separately. An enumerated value of 0 is accepted against whatever the true number is.
    if (e.taken && enumerated.Value(e.number) != 0 && enumerated.Value(e.number) != truth.Value(t.number))
        return false;
    // A negative enumerated reference fits each true one; otherwise both must be the same number.
    return e.reference < 0 || e.reference == t.reference;
}
}

Truth::Truth(const TrueHistory &history) : m_history(history), m_run(ReplayTruth(history, history.unit.take))
{
    // A replay that ends in an error without breaking its habit is marked at its read count. With
    // 6 reads made before the error, the mark is 6, so KeptAt still accepts that habit for reads 0
    // to 5.
    for (std::size_t habit = 0; habit < m_habitBrokenAt.size(); ++habit) {
        const TruthRun run = ReplayTruth(history, TakeHabit(habit));
        m_habitBrokenAt[habit] = run.brokenAt >= 0 ? run.brokenAt : run.error.empty() ? -1 : int(run.reads.reads.size());
    }
}

// One fitting combination is enough. Its take habit must not have broken at or before the read: a
// habit broken at read 4 still counts at read 3 but not at read 4. The needs come from the replay
// under the unit's own habit, whichever habit the combination names.
bool Truth::KeptAt(int read, const std::vector<Combination> &combinations) const
{
    const std::uint8_t needs = m_run.afterRead.at(std::size_t(read)).needs;
    for (const Combination &combination : combinations) {
        const int brokenAt = m_habitBrokenAt[std::size_t(combination.take)];
        if ((brokenAt < 0 || brokenAt > read) && Keeps(combination.take, needs, combination))
            return true;
    }
    return false;
}

// A report id is the index into owners, so an id outside the reports read gives -1 instead of an
// access out of range.
int Truth::OwnerOf(int report) const
{
    const auto &owners = m_run.afterRead.back().owners;
    return report >= 0 && report < int(owners.size()) ? owners[std::size_t(report)] : -1;
}

// Gathers all the breaks of one line instead of stopping at the first, since its refNo and its
// status are separate claims. A line that is not present claims nothing and gives an empty result.
std::vector<std::string> Truth::BreaksOf(int read, int line, const ExpectedLine &shown, const std::vector<int> &restartShownAt) const
{
    std::vector<std::string> breaks;
    if (!shown.present)
        return breaks;
    const auto broken = [&](const std::string &what) { breaks.push_back(DescribeLine(line, shown) + ": " + what); };
    const UnitState &unit = m_run.afterRead.at(std::size_t(read));
    if (m_run.reads.reads.at(std::size_t(read)).kind == Read::Kind::RunStart && shown.status == "Initiated")
        broken("\"Initiated\" across a start");
    // Lines and messages are numbered apart: a line whose "tx" never went out has no message, so
    // it is judged here, before the message lookup below.
    const int message = m_run.messageOfLine.at(std::size_t(line));
    if (message < 0) {
        if (shown.refNo != "<None>" || (shown.status != "Initiated" && shown.status != "PC Cleared"))
            broken("a line whose \"tx\" never went out shows a report");
        return breaks;
    }
    const UnitMessage &truth = unit.messages.at(std::size_t(message));
    const bool sent = truth.outcome == UnitMessage::Outcome::Sent;
    // The name must be "OUT." and three digits, seven characters in all. "OUT.007" gives "007",
    // which stoi reads as 7 to compare with the unit's number. Testing the size and digits first
    // keeps stoi from throwing on other text.
    if (shown.refNo.rfind("OUT.", 0) == 0) {
        if (!truth.taken || shown.refNo.size() != 7 || !AllDigits(shown.refNo.substr(4))
            || std::stoi(shown.refNo.substr(4)) != unit.Value(truth.number))
            broken("an OUT name the unit did not give it");
    } else if (AllDigits(shown.refNo)) {
        // Compared as text, so a reference of 123 fits "123" but not "0123".
        if (!sent || std::to_string(truth.reference) != shown.refNo)
            broken("a reference not its own");
    } else if (shown.refNo == "TX-Error" && truth.fate != UnitMessage::Fate::Refused) {
        broken("refused, and the unit did not refuse it");
    }
    const std::string &status = shown.status;
    if ((status == "Delivered" || status == "ConfReq") && !sent)
        broken("shown sent, and the unit did not send it");
    if (status.rfind("Conf.Ok", 0) == 0 && truth.delivery != UnitMessage::Delivery::Delivered)
        broken("shown delivered, and no delivery was reported for it");
    if (status.rfind("Failed", 0) == 0) {
        // Which failure is meant depends on the refNo beside it: with "TX-Error" a refusal, with a
        // reference number a failed delivery, with anything else a failed outcome.
        const bool fits = shown.refNo == "TX-Error" ? truth.fate == UnitMessage::Fate::Refused
            : AllDigits(shown.refNo)               ? truth.delivery == UnitMessage::Delivery::Failed
                                                   : truth.outcome == UnitMessage::Outcome::Failed;
        if (!fits)
            broken("shown failed, and it did not fail so");
    }
    if (status == "Sending" && truth.fate == UnitMessage::Fate::Lost && truth.acceptedEpoch >= 0 && truth.acceptedEpoch < unit.Epoch()) {
        // restartSlots is indexed by the epoch a restart ended. For a message accepted in epoch 0
        // with restartSlots[0] at 5, a restart shown at read 6 makes "Sending" at read 8 a break,
        // but one shown at read 4 came before the loss and does not.
        const int lostAt = unit.restartSlots[std::size_t(truth.acceptedEpoch)];
        for (const int shownAt : restartShownAt)
            if (shownAt >= lostAt && shownAt <= read) {
                broken("\"Sending\" after the reads showed the restart that lost it");
                break;
            }
    }
    return breaks;
}

// Looks for one enumerated state that agrees with the truth in everything compared, and returns at
// the first. When none agrees, the returned text names the read.
std::string Truth::Among(int read, const HistoryEnumeration &enumeration) const
{
    const UnitState &truth = m_run.afterRead.at(std::size_t(read));
    const TakeHabit habit = m_history.unit.take;
    for (const UnitState &state : enumeration.StatesOf(habit)) {
        // A reference nobody read stands for every reference, the true one too, which may need
        // references given again.
        const bool needsAlike = (state.needs | NeedsReferenceAgain) == (truth.needs | NeedsReferenceAgain)
            && (!(state.needs & NeedsReferenceAgain) || (truth.needs & NeedsReferenceAgain));
        // These cheap tests come first, and the equal sizes they demand let the loops below index
        // both states together. Readiness is compared under LateStart alone.
        if (!Keeps(habit, state.needs, m_history.unit) || !needsAlike || state.restartSlots != truth.restartSlots
            || state.pending.size() != truth.pending.size() || state.messages.size() != truth.messages.size()
            || (habit == TakeHabit::LateStart && state.ready != truth.ready))
            continue;
        bool same = true;
        // Pending reports must agree in order as well as in kind and message.
        for (std::size_t at = 0; same && at < state.pending.size(); ++at)
            same = state.pending[at].kind == truth.pending[at].kind && state.pending[at].message == truth.pending[at].message;
        // Messages the enumeration has let go are not compared, so a difference in their fate does
        // not rule a state out.
        for (std::size_t message = 0; same && message < state.messages.size(); ++message)
            same = enumeration.IsLetGo(int(message)) || SameFate(state, state.messages[message], truth, truth.messages[message]);
        // A negative enumerated owner leaves the report's maker open and passes; a named owner
        // must be the true one.
        for (std::size_t report = 0; same && report < state.owners.size() && report < truth.owners.size(); ++report)
            same = state.owners[report] < 0 || state.owners[report] == truth.owners[report];
        if (same)
            return {};
    }
    return "after read " + std::to_string(read) + " no history the reference holds of the unit's own habit is the true one";
}

// Expects lines indexed like the history's lines. Lines without a message are skipped before their
// -1 could be used as an index.
int Truth::TransmittedShownCleared(const std::vector<ExpectedLine> &lines) const
{
    const UnitState &unit = m_run.afterRead.back();
    int count = 0;
    for (int line = 0; line < int(lines.size()); ++line) {
        const int message = m_run.messageOfLine.at(std::size_t(line));
        const ExpectedLine &shown = lines[std::size_t(line)];
        if (message >= 0 && shown.present && unit.messages.at(std::size_t(message)).outcome == UnitMessage::Outcome::Sent
            && (shown.status == "PC Cleared" || shown.status == "MES Cleared"))
            ++count;
    }
    return count;
}
}
