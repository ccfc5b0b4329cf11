/*
 * Moves the state of a unit from event to event and refuses events its rules do not allow. A
 * message is written, heard, taken and ended; hearing one, becoming ready or ending one can make
 * takes due, and until Take has worked these off, hearing, outcomes, delivery reports and restarts
 * are refused. Reports made on the way wait in pending until Print or Restart empties it. The bind
 * functions fit numbers and references to what the state already holds, and WriteKey turns the
 * state into bytes.
 */
#include "UnitState.h"

namespace ReportReference
{
int CodeOf(ReportKind kind)
{
    switch (kind) {
    case ReportKind::Taken:
        return 82;
    case ReportKind::Failed:
        return 80;
    case ReportKind::Sent:
        return 81;
    case ReportKind::DeliveryFailed:
        return 140;
    case ReportKind::Delivered:
        return 141;
    }
    // Reached only by a value outside the enumeration.
    return 0;
}

bool IsOutcome(ReportKind kind)
{
    return kind == ReportKind::Failed || kind == ReportKind::Sent;
}

bool IsDelivery(ReportKind kind)
{
    return kind == ReportKind::DeliveryFailed || kind == ReportKind::Delivered;
}

int UnitState::Value(OutNumber number) const
{
    if (number.counter < 0)
        return number.value;
    const int first = firstNumbers.at(std::size_t(number.counter));
    // An unknown first number gives 0, which is no OUT number. Otherwise the steps are added and
    // wrapped: first 998 and 3 steps make 1001, which becomes 2.
    return first == 0 ? 0 : WrapOutNumber(first + number.value);
}

int UnitState::FirstHeldUntaken() const
{
    for (std::size_t at = 0; at < messages.size(); ++at)
        if (messages[at].fate == UnitMessage::Fate::Held)
            return int(at);
    return -1;
}

bool UnitState::AnyTakenWithoutOutcome() const
{
    for (const UnitMessage &message : messages)
        if (message.fate == UnitMessage::Fate::Taken)
            return true;
    return false;
}

void UnitState::WriteKey(std::string &key) const
{
    // Room for the largest key, cut to the bytes written at the end. Each message takes 10 values
    // of two bytes; the other single values are 12, within the 16 allowed for. One message and
    // empty lists reserve 52 bytes and use 44. A field added to the state must be written below
    // and counted here, or unlike states get the same key.
    key.resize(2 * (16 + 10 * messages.size() + firstNumbers.size() + restartSlots.size() + 2 * pending.size()) + owners.size());
    char *at = key.data();
    const auto put = [&at](int value) {
        *at++ = char(value & 0xff);
        *at++ = char((value >> 8) & 0xff);
    };
    put(int(messages.size()));
    for (const UnitMessage &message : messages) {
        // Fate needs three bits, as its highest value is 6, so the flags from bit 4 up do not
        // touch it.
        put(int(message.fate) | (message.taken << 4) | (message.lostUnseen << 5) | (message.outcomeLost << 6));
        put(int(message.outcome) | (int(message.delivery) << 4));
        put(message.acceptedEpoch);
        put(message.outcomeEpoch);
        put(message.number.counter);
        put(message.number.value);
        // A reference has 32 bits and put writes 16, so it goes in two halves; -1 becomes ffff
        // twice.
        put(message.reference & 0xffff);
        put((message.reference >> 16) & 0xffff);
        put(0);
        put(0);
    }
    put(count.counter);
    put(count.value);
    // The length goes before the entries, so lists of different lengths cannot run together into
    // the same bytes.
    put(int(firstNumbers.size()));
    for (const std::int16_t first : firstNumbers)
        put(first);
    put(int(restartSlots.size()));
    for (const std::int16_t slot : restartSlots)
        put(slot);
    put(lastSeenRestartEpoch);
    put(ready | (justRestarted << 1));
    put(needs);
    put(takesDue);
    put(int(pending.size()));
    for (const MadeReport &report : pending) {
        // The message index has bits 4 to 11, which is ample for the 16 messages a state can hold.
        put(int(report.kind) | (report.message << 4) | (report.namesMore << 12));
        put(report.failureCode);
    }
    put(int(owners.size()));
    put(0);
    for (const std::int8_t owner : owners)
        *at++ = char(owner);
    key.resize(std::size_t(at - key.data()));
}

void UnitRules::Written(UnitState &state)
{
    state.messages.push_back({});
}

bool UnitRules::Hear(UnitState &state, int message, bool accepted) const
{
    if (state.takesDue > 0 || message < 0 || message >= int(state.messages.size()))
        return false;
    UnitMessage &heard = state.messages[std::size_t(message)];
    if (heard.fate != UnitMessage::Fate::Written)
        return false;
    // Even a refused message counts as something done since the restart, so another restart is
    // allowed again.
    state.justRestarted = false;
    if (!accepted) {
        heard.fate = UnitMessage::Fate::Refused;
        return true;
    }
    // Under OneAtATime a message heard while another is taken and not ended just stays held;
    // Outcome makes its take due later.
    const bool busy = state.AnyTakenWithoutOutcome();
    heard.fate = UnitMessage::Fate::Held;
    heard.acceptedEpoch = std::int8_t(state.Epoch());
    switch (m_habit) {
    case TakeHabit::AtTx:
        state.takesDue = 1;
        break;
    case TakeHabit::LateStart:
        // Before the unit is ready the message is only held, and Ready makes the takes of all held
        // messages due together.
        state.takesDue = state.ready ? 1 : 0;
        break;
    case TakeHabit::OneAtATime:
        state.takesDue = busy ? 0 : 1;
        break;
    case TakeHabit::Later:
        break;
    }
    return true;
}

void UnitRules::TakeNow(UnitState &state, int message, bool with82, bool namesFile) const
{
    UnitMessage &taken = state.messages[std::size_t(message)];
    taken.fate = UnitMessage::Fate::Taken;
    taken.taken = true;
    taken.number = state.count;
    // A known number wraps here, 999 to 1. For an unknown count the value is the steps from its
    // first number, and Value wraps only after adding the two.
    if (state.count.counter < 0)
        state.count.value = std::int16_t(WrapOutNumber(state.count.value + 1));
    else
        ++state.count.value;
    if (with82)
        state.pending.push_back({ReportKind::Taken, std::int8_t(message), namesFile, 0});
    else
        state.needs |= NeedsTakenReportLeftOut;
}

bool UnitRules::Take(UnitState &state, bool with82, bool namesFile) const
{
    // Only under Later may a take come when none is due.
    if (state.takesDue == 0 && m_habit != TakeHabit::Later)
        return false;
    const int message = state.FirstHeldUntaken();
    if (message < 0)
        return false;
    state.justRestarted = false;
    TakeNow(state, message, with82, namesFile);
    // Under Later takesDue is 0 here, and counting down an unsigned 0 would give 255 and block the
    // events that follow.
    if (state.takesDue > 0)
        --state.takesDue;
    return true;
}

bool UnitRules::Ready(UnitState &state) const
{
    if (m_habit != TakeHabit::LateStart || state.ready || state.takesDue > 0)
        return false;
    state.ready = true;
    std::uint8_t held = 0;
    for (const UnitMessage &message : state.messages)
        held += message.fate == UnitMessage::Fate::Held ? 1 : 0;
    // With two messages held, two takes are due, and Take must succeed twice before the next
    // event.
    state.takesDue = held;
    // Ready with nothing to take changes nothing a second restart would not undo.
    if (held > 0)
        state.justRestarted = false;
    return true;
}

bool UnitRules::Outcome(UnitState &state, int message, bool sent, int reference, bool namesFile) const
{
    if (state.takesDue > 0 || message < 0 || message >= int(state.messages.size()))
        return false;
    UnitMessage &ended = state.messages[std::size_t(message)];
    if (ended.fate != UnitMessage::Fate::Taken)
        return false;
    state.justRestarted = false;
    ended.fate = UnitMessage::Fate::Ended;
    ended.outcome = sent ? UnitMessage::Outcome::Sent : UnitMessage::Outcome::Failed;
    // Must be set before BindReference, which compares this epoch with those of other messages.
    ended.outcomeEpoch = std::int8_t(state.Epoch());
    // An unknown reference, -1, must not be bound: it would equal the -1 of another sent message
    // of the same LES and be refused as given twice.
    if (sent && reference >= 0 && !BindReference(state, message, reference))
        return false;
    state.pending.push_back({sent ? ReportKind::Sent : ReportKind::Failed, std::int8_t(message), namesFile, 0});
    // The ended message is no longer Taken, so the unit is free for the next one held.
    if (m_habit == TakeHabit::OneAtATime && state.FirstHeldUntaken() >= 0)
        state.takesDue = 1;
    return true;
}

bool UnitRules::Delivery(UnitState &state, int message, bool delivered, bool namesLes, int failureCode) const
{
    if (state.takesDue > 0 || message < 0 || message >= int(state.messages.size()))
        return false;
    UnitMessage &reported = state.messages[std::size_t(message)];
    // Restart leaves the outcome of an ended message alone, so its delivery report can still come
    // after a restart, but only once. justRestarted stays as it is, as Restart relies on.
    if (reported.outcome != UnitMessage::Outcome::Sent || reported.delivery != UnitMessage::Delivery::None)
        return false;
    reported.delivery = delivered ? UnitMessage::Delivery::Delivered : UnitMessage::Delivery::Failed;
    state.pending.push_back({delivered ? ReportKind::Delivered : ReportKind::DeliveryFailed, std::int8_t(message), namesLes,
                             std::int16_t(failureCode)});
    return true;
}

bool UnitRules::Restart(UnitState &state, bool from001, bool seen, int slot) const
{
    // A second restart after nothing but delivery reports and prints leaves the unit as one
    // restart after them does.
    if (state.takesDue > 0 || state.justRestarted)
        return false;
    // Ended messages keep their fate. A lost one keeps its taken flag and number, so BindNumber
    // still works for it.
    for (UnitMessage &message : state.messages)
        if (message.HeldByUnit()) {
            message.fate = UnitMessage::Fate::Lost;
            message.lostUnseen = !seen;
        }
    // Must run before pending is cleared, as the list is what tells which outcomes were made but
    // not printed. Delivery reports are dropped without a mark.
    for (const MadeReport &report : state.pending)
        if (IsOutcome(report.kind))
            state.messages[std::size_t(report.message)].outcomeLost = true;
    state.pending.clear();
    if (from001) {
        state.count = {-1, 1};
        state.needs |= NeedsCountFrom001;
    } else {
        state.needs |= NeedsCountGoesOn;
    }
    state.restartSlots.push_back(std::int16_t(slot));
    // Comes after the slot is added, so the epoch counts this restart: if the first restart is
    // seen, the value is 1.
    if (seen)
        state.lastSeenRestartEpoch = std::int8_t(state.Epoch());
    state.ready = false;
    state.justRestarted = true;
    return true;
}

void UnitRules::Print(UnitState &state, bool read)
{
    // A print nobody reads loses its outcome reports for good, just as a restart does. Either way
    // nothing stays pending.
    if (!read)
        for (const MadeReport &report : state.pending)
            if (IsOutcome(report.kind))
                state.messages[std::size_t(report.message)].outcomeLost = true;
    state.pending.clear();
}

bool UnitRules::BindReference(UnitState &state, int message, int reference) const
{
    UnitMessage &bound = state.messages[std::size_t(message)];
    // A reference once bound does not change; binding the same one again is fine.
    if (bound.reference >= 0)
        return bound.reference == reference;
    const int les = m_places.les.at(std::size_t(message));
    for (std::size_t other = 0; other < state.messages.size(); ++other) {
        const UnitMessage &given = state.messages[other];
        if (int(other) == message || given.outcome != UnitMessage::Outcome::Sent || given.reference != reference
            || m_places.les.at(other) != les)
            continue;
        // The same reference for two messages of one LES: only given again after a restart.
        if (given.outcomeEpoch == bound.outcomeEpoch)
            return false;
        state.needs |= NeedsReferenceAgain;
    }
    bound.reference = reference;
    return true;
}

bool UnitRules::BindNumber(UnitState &state, int message, int number)
{
    const UnitMessage &named = state.messages[std::size_t(message)];
    // A message not taken still has the default number, which would look like a known 001.
    if (!named.taken)
        return false;
    if (named.number.counter < 0)
        return named.number.value == number;
    std::int16_t &first = state.firstNumbers[std::size_t(named.number.counter)];
    if (first == 0) {
        // The first number named settles the whole count by going back the steps: number 2 after 3
        // steps gives -1, which wraps to 998. Later numbers of that count must then agree with it.
        first = std::int16_t(WrapOutNumber(number - named.number.value));
        return true;
    }
    return WrapOutNumber(first + named.number.value) == number;
}
}
