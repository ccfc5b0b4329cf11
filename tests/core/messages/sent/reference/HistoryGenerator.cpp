/*
 * Draws random histories by playing a program against a unit whose state moves by UnitRules. A
 * Drawing holds one history: Draw picks the program's actions, each action lets the unit act in
 * between through Acts, and each change of the state goes with a step added by Emit, so the two
 * have to be kept in agreement. Draw ends when the lines and the status polls are used up. All
 * histories of a HistoryGenerator share one random engine, so each depends on the seed and on
 * those drawn before it.
 */
#include "HistoryGenerator.h"

#include "UnitState.h"

#include <map>

namespace ReportReference
{
namespace
{
using Kind = Step::Kind;

// Good for one history, as Draw moves m_history out. It keeps references to the random engine and
// the limits, which have to outlive it.
class Drawing
{
public:
    Drawing(std::mt19937_64 &random, const GeneratorLimits &limits, const Combination &unit)
        : m_random(random), m_limits(limits), m_rules(unit.take, m_places)
    {
        m_history.unit = unit;
        m_history.firstNumber = Chance(0.2) ? Between(995, 999) : Between(1, 999);
        // Each message in flight while output goes unread multiplies the histories.
        m_mostMessages = Between(std::min(2, limits.mostMessages), limits.mostMessages);
        // With the default limits a history allowed three messages gets one time of unread output,
        // and one allowed two gets two.
        m_mostUnread = m_mostMessages == limits.mostMessages ? std::min(limits.mostUnread, limits.mostUnreadWithMostMessages) : limits.mostUnread;
        m_unit.count = {-1, std::int16_t(m_history.firstNumber)};
    }

    TrueHistory Draw();

private:
    bool Chance(double p) { return std::bernoulli_distribution(p)(m_random); }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    void Emit(const Step &step);
    void TakeDue();
    void Restart(bool seen);
    void TakeFirstHeld();
    void EndOne(int message);
    void DeliverOne(int message);
    // The unit ends what it holds and delivers what was asked, and a whole answer reads it.
    void Settle();
    void PollWhole();
    // Up to most events of the unit; window: restarts nobody sees may come.
    void Acts(bool window, int most, double restart = 0.15);
    void Send();
    void Poll();
    void EndRun();
    bool LinesLeft() const { return m_lines < m_mostMessages; }
    // Another time of unread output may come.
    bool Unread() const { return m_unread < m_mostUnread; }

    std::mt19937_64 &m_random;
    const GeneratorLimits &m_limits;
    TrueHistory m_history;
    MessagePlaces m_places;
    UnitRules m_rules;
    UnitState m_unit;
    // Indexed by message, as are m_confirm and the LESs in m_places, while m_deleted is indexed by
    // line.
    std::vector<int> m_lineOfMessage;
    std::vector<bool> m_confirm;
    std::vector<bool> m_deleted;
    std::map<int, int> m_nextReference;
    std::map<int, int> m_firstReference;
    int m_mostMessages = 0;
    int m_mostUnread = 0;
    int m_lines = 0;
    int m_runs = 1;
    int m_polls = 0;
    int m_unread = 0;
    bool m_running = true;
    bool m_lastWasWholeAnswer = false;
};

void Drawing::Emit(const Step &step)
{
    m_history.steps.push_back(step);
    // What the unit does after a whole answer leaves that answer the last thing read; a step of
    // any other kind replaces it.
    if (!step.IsUnitEvent())
        m_lastWasWholeAnswer = step.kind == Kind::Poll && step.poll == Step::PollRead::Whole;
}

void Drawing::TakeDue()
{
    // Relies on each take lowering takesDue, and on a held message being there for each take due.
    while (m_unit.takesDue > 0)
        TakeFirstHeld();
}

void Drawing::Restart(bool seen)
{
    Step restart;
    restart.kind = Kind::Restart;
    restart.seen = seen;
    restart.from001 = m_history.unit.count == CountHabit::From001 || (m_history.unit.count == CountHabit::Either && Chance(0.5));
    m_rules.Restart(m_unit, restart.from001, seen, 0);
    // The references start over for every LES together: one that gave 4711 and 4712 gives 4711
    // again. Otherwise they run on over the restart.
    if (m_history.unit.references == ReferenceHabit::AgainAfterRestart && Chance(0.6))
        m_nextReference = m_firstReference;
    Emit(restart);
    // Its start words are a read after the last answer.
    if (seen)
        m_lastWasWholeAnswer = false;
}

// Needs a held message not yet taken: FirstHeldUntaken gives a negative number when there is none,
// and at() throws on it.
void Drawing::TakeFirstHeld()
{
    Step take;
    take.kind = Kind::Take;
    // Looked up before the rule is applied below, as the take changes which message is the first
    // untaken one.
    take.line = m_lineOfMessage.at(std::size_t(m_unit.FirstHeldUntaken()));
    take.with82 = !(m_history.unit.takenReport == TakenReportHabit::SometimesLeftOut && Chance(0.35));
    take.namesFile = take.with82 && Chance(0.2);
    m_rules.Take(m_unit, take.with82, take.namesFile);
    Emit(take);
}

void Drawing::EndOne(int message)
{
    Step outcome;
    outcome.kind = Kind::Outcome;
    outcome.line = m_lineOfMessage[std::size_t(message)];
    outcome.yes = Chance(0.8);
    outcome.namesMore = Chance(0.85);
    if (outcome.yes) {
        const int les = m_places.les[std::size_t(message)];
        if (!m_firstReference.count(les)) {
            // Drawn once for an LES, from 4711 to 5211 in tens. Two LESs can draw the same start,
            // so a reference alone need not tell them apart.
            m_firstReference[les] = 4711 + 10 * Between(0, 50);
            m_nextReference[les] = m_firstReference[les];
        }
        if (!m_nextReference.count(les))
            m_nextReference[les] = m_firstReference[les];
        outcome.reference = m_nextReference[les]++;
    }
    m_rules.Outcome(m_unit, message, outcome.yes, outcome.yes ? outcome.reference : -1, outcome.namesMore);
    Emit(outcome);
}

void Drawing::DeliverOne(int message)
{
    Step delivery;
    delivery.kind = Kind::Delivery;
    delivery.line = m_lineOfMessage[std::size_t(message)];
    delivery.yes = Chance(0.7);
    delivery.namesMore = Chance(0.8);
    delivery.failureCode = Chance(0.1) ? 12 : 0;
    m_rules.Delivery(m_unit, message, delivery.yes, delivery.namesMore, delivery.failureCode);
    Emit(delivery);
}

void Drawing::Acts(bool window, int most, double restart)
{
    const int count = Between(0, most);
    for (int act = 0; act < count; ++act) {
        // Gathered anew for each act, since the act before may have ended a message or delivered
        // one.
        std::vector<int> taken;
        std::vector<int> sent;
        for (int message = 0; message < int(m_unit.messages.size()); ++message) {
            const UnitMessage &each = m_unit.messages[std::size_t(message)];
            if (each.fate == UnitMessage::Fate::Taken)
                taken.push_back(message);
            if (each.outcome == UnitMessage::Outcome::Sent && each.delivery == UnitMessage::Delivery::None)
                sent.push_back(message);
        }
        if (window && !m_unit.justRestarted && Chance(restart)) {
            Restart(false);
            continue;
        }
        // Choice 3 does nothing, and neither does a choice that no message or habit fits, so a
        // round can pass without an event.
        const int choice = Between(0, 3);
        if (choice == 0 && m_history.unit.take == TakeHabit::Later && m_unit.FirstHeldUntaken() >= 0) {
            TakeFirstHeld();
        } else if (choice == 0 && m_history.unit.take == TakeHabit::LateStart && !m_unit.ready) {
            m_rules.Ready(m_unit);
            Emit({.kind = Kind::Ready});
        } else if (choice == 1 && !taken.empty()) {
            EndOne(taken[std::size_t(Between(0, int(taken.size()) - 1))]);
        } else if (choice == 2 && !sent.empty()) {
            const int message = sent[std::size_t(Between(0, int(sent.size()) - 1))];
            // Mostly for the messages that asked for a delivery confirmation.
            if (Chance(m_confirm.at(std::size_t(message)) ? 0.7 : 0.15))
                DeliverOne(message);
        }
        TakeDue();
    }
}

void Drawing::Send()
{
    // Messages in flight together multiply the histories: with the most messages, those before
    // the last have ended by its "tx".
    if (m_lines + 1 == m_limits.mostMessages && m_mostMessages == m_limits.mostMessages)
        Settle();
    const int line = m_lines++;
    Step tx;
    tx.kind = Kind::Tx;
    tx.line = line;
    // About 70 in 100 go to LES 21, 21 to 44 and 9 to 102, as the second draw is made only when
    // the first fails.
    tx.les = Chance(0.7) ? 21 : Chance(0.7) ? 44 : 102;
    tx.confirm = Chance(0.4);
    Emit(tx);
    // Each of these lists gets one entry for a "tx", in the order Written adds messages to the
    // unit, so one message number fits them all.
    m_places.les.push_back(tx.les);
    m_lineOfMessage.push_back(line);
    m_confirm.push_back(tx.confirm);
    m_deleted.push_back(false);
    UnitRules::Written(m_unit);
    const int message = int(m_unit.messages.size()) - 1;
    const double answer = std::uniform_real_distribution<double>(0, 1)(m_random);
    Step reply;
    reply.kind = Kind::TxAnswer;
    reply.line = line;
    // 65 in 100 are accepted, 10 refused and 25 unknown; once no unread time is left, the unknown
    // ones become accepted.
    reply.answer = answer < 0.65 ? Step::Answer::Accepted : answer < 0.75 ? Step::Answer::Refused : Step::Answer::Unknown;
    if (reply.answer == Step::Answer::Unknown && !Unread())
        reply.answer = Step::Answer::Accepted;
    const bool unknown = reply.answer == Step::Answer::Unknown;
    m_unread += unknown ? 1 : 0;
    Acts(unknown, 1);
    const bool restartBefore = Chance(0.06);
    if (restartBefore && !m_unit.justRestarted)
        Restart(true);
    // An answer that was read means the unit heard the "tx", and a seen restart names the "tx" it
    // came before, so that one is heard too. Otherwise a lost answer leaves 35 in 100 unheard.
    const bool heard = reply.answer != Step::Answer::Unknown || restartBefore || Chance(0.65);
    if (heard) {
        const bool accepted = reply.answer == Step::Answer::Accepted || (unknown && Chance(0.8));
        m_rules.Hear(m_unit, message, accepted);
        Emit({.kind = Kind::Hear, .line = line, .yes = accepted});
        TakeDue();
    }
    Acts(unknown, 1, 0.4);
    // Added last, as what the unit did above came before the program had its answer.
    Emit(reply);
}

void Drawing::Settle()
{
    // Each round does one event and looks again, since a take gives a message to end and an
    // outcome can leave one awaiting its delivery report. The loop stops when none of the four
    // kinds of event is left.
    for (;;) {
        std::vector<int> taken;
        std::vector<int> awaited;
        for (int message = 0; message < int(m_unit.messages.size()); ++message) {
            const UnitMessage &each = m_unit.messages[std::size_t(message)];
            if (each.fate == UnitMessage::Fate::Taken)
                taken.push_back(message);
            if (each.outcome == UnitMessage::Outcome::Sent && each.delivery == UnitMessage::Delivery::None && m_confirm[std::size_t(message)])
                awaited.push_back(message);
        }
        if (m_history.unit.take == TakeHabit::Later && m_unit.FirstHeldUntaken() >= 0) {
            TakeFirstHeld();
        } else if (m_history.unit.take == TakeHabit::LateStart && !m_unit.ready) {
            m_rules.Ready(m_unit);
            Emit({.kind = Kind::Ready});
        } else if (!taken.empty()) {
            EndOne(taken.front());
        } else if (!awaited.empty()) {
            DeliverOne(awaited.front());
        } else {
            break;
        }
        TakeDue();
    }
    PollWhole();
}

void Drawing::PollWhole()
{
    ++m_polls;
    Acts(false, 2);
    // An answer read whole comes from a unit that is ready, so a late start is over here at the
    // latest.
    if (m_history.unit.take == TakeHabit::LateStart && !m_unit.ready) {
        m_rules.Ready(m_unit);
        Emit({.kind = Kind::Ready});
        TakeDue();
    }
    // The Poll step stands for this print; a Print step is written only where the answer was not
    // read whole.
    UnitRules::Print(m_unit, true);
    Emit({.kind = Kind::Poll, .poll = Step::PollRead::Whole});
}

void Drawing::Poll()
{
    const double kind = std::uniform_real_distribution<double>(0, 1)(m_random);
    if (kind < 0.65 || !Unread()) {
        PollWhole();
        return;
    }
    ++m_polls;
    ++m_unread;
    Step poll;
    poll.kind = Kind::Poll;
    poll.poll = kind < 0.85 ? Step::PollRead::Cut : Step::PollRead::Unread;
    Acts(true, 1);
    if (poll.poll == Step::PollRead::Cut || Chance(0.5)) {
        UnitRules::Print(m_unit, false);
        Emit({.kind = Kind::Print});
    }
    Acts(true, 1);
    Emit(poll);
}

void Drawing::EndRun()
{
    // A line without its "tx" is written just before the program dies, which is why the end below
    // then has to be a kill.
    if (LinesLeft() && Chance(0.15)) {
        Step line;
        line.kind = Kind::LineOnly;
        line.line = m_lines++;
        line.les = 21;
        Emit(line);
        // Only the list by line grows, as the unit has no message for this line; from here on line
        // and message numbers differ.
        m_deleted.push_back(false);
    }
    Step end;
    const bool lineOnly = !m_history.steps.empty() && m_history.steps.back().kind == Kind::LineOnly;
    end.kind = Chance(0.7) || lineOnly ? Kind::Kill : Kind::Close;
    // Changes stay unwritten only in a kill with a whole answer as the last thing read, and then
    // in half the cases.
    end.written = !(end.kind == Kind::Kill && m_lastWasWholeAnswer && Chance(0.5));
    Emit(end);
    m_running = false;
    Acts(true, 2, 0.45);
    if (m_runs < m_limits.mostRuns) {
        // The unit may carry out a status poll the ended program wrote, its answer read by nobody.
        if (Chance(0.2)) {
            UnitRules::Print(m_unit, false);
            Emit({.kind = Kind::Print});
            Acts(true, 1, 0.45);
        }
        ++m_runs;
        Emit({.kind = Kind::Start});
        m_running = true;
    }
}

TrueHistory Drawing::Draw()
{
    while (m_running) {
        const double action = std::uniform_real_distribution<double>(0, 1)(m_random);
        if (!LinesLeft() && m_polls >= m_limits.mostPolls)
            break;
        // A draw whose own action is not possible falls to a later one that is: with no lines
        // left, 0.2 polls; with the polls used up, 0.5 gives a dark time while one is left, and a
        // restart after that.
        if (action < 0.35 && LinesLeft()) {
            Send();
        } else if (action < 0.7 && m_polls < m_limits.mostPolls) {
            Poll();
        } else if (action < 0.77 && Unread()) {
            ++m_unread;
            Acts(true, 2, 0.5);
            Emit({.kind = Kind::Dark});
        } else if (action < 0.81) {
            Acts(false, 1);
            if (!m_unit.justRestarted)
                Restart(true);
        } else if (action < 0.85 && m_lines > 0) {
            const int line = Between(0, m_lines - 1);
            if (!m_deleted[std::size_t(line)]) {
                m_deleted[std::size_t(line)] = true;
                Emit({.kind = Kind::Delete, .line = line});
            }
        } else if (action < 0.95 && m_runs < m_limits.mostRuns && Unread()) {
            ++m_unread;
            EndRun();
        }
    }
    // The unit's last doings come before a last read.
    if (m_history.steps.empty() || m_history.steps.back().IsUnitEvent())
        Emit({.kind = m_running ? Kind::Dark : Kind::Start});
    return std::move(m_history);
}
}

HistoryGenerator::HistoryGenerator(std::uint64_t seed, GeneratorLimits limits, int firstCombination)
    : m_random(seed), m_limits(limits), m_combination(firstCombination)
{
}

TrueHistory HistoryGenerator::Next()
{
    // After the last combination comes the first again, so the habits go in turn while the rest is
    // random. The first one given must not be negative, or the index would be too.
    const Combination unit = AllCombinations()[std::size_t(m_combination++ % CombinationCount)];
    return Drawing(m_random, m_limits, unit).Draw();
}
}
