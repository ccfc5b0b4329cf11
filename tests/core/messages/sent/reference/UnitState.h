#pragma once

#include "InlineList.h"
#include "UnitHabits.h"

#include <cstdint>
#include <string>
#include <vector>

// The transceiver as a state that its events move on, by its rules and one take habit: what it
// heard, holds, took under which number, which outcome and delivery report each message got,
// the reports made and not yet printed, its count, its restarts. The true history of a
// generated unit and every history the enumeration tries go through the same rules.
namespace ReportReference
{
// An OUT number: a known one (counter < 0, value 1..999), or value steps after the first
// number of a count nobody has named yet (counter: which such count).
struct OutNumber
{
    std::int8_t counter = -1;
    std::int16_t value = 1;

    bool operator==(const OutNumber &) const = default;
};

// 1..999, after 999 comes 1.
inline int WrapOutNumber(int number)
{
    return ((number - 1) % 999 + 999) % 999 + 1;
}

enum class ReportKind : std::uint8_t
{
    Taken,            // INFO 82
    Failed,           // INFO 80
    Sent,             // INFO 81
    DeliveryFailed,   // INFO 140
    Delivered         // INFO 141
};

int CodeOf(ReportKind kind);
bool IsOutcome(ReportKind kind);
bool IsDelivery(ReportKind kind);

struct UnitMessage
{
    enum class Fate : std::uint8_t
    {
        Written,   // its "tx" is written and not heard yet
        Unheard,   // never heard
        Refused,
        Held,      // accepted, not taken
        Taken,     // taken, no outcome yet
        Ended,     // its outcome is made
        Lost       // held (taken or not) when the unit restarted
    };
    enum class Outcome : std::uint8_t
    {
        None,
        Failed,
        Sent
    };
    enum class Delivery : std::uint8_t
    {
        None,
        Failed,
        Delivered
    };

    Fate fate = Fate::Written;
    bool taken = false;            // it was taken: number holds
    bool lostUnseen = false;       // lost in a restart nobody saw
    bool outcomeLost = false;      // its outcome report will never be read
    Outcome outcome = Outcome::None;
    Delivery delivery = Delivery::None;
    std::int8_t acceptedEpoch = -1;   // the restarts before its acceptance; -1 while not accepted
    std::int8_t outcomeEpoch = -1;
    OutNumber number;
    std::int32_t reference = -1;   // of its INFO 81; -1 while nobody read it

    bool Accepted() const { return acceptedEpoch >= 0; }
    // Accepted and without its outcome, taken or not, and not lost.
    bool HeldByUnit() const { return fate == Fate::Held || fate == Fate::Taken; }
    bool operator==(const UnitMessage &) const = default;
};

// A report made and not printed yet.
struct MadeReport
{
    ReportKind kind = ReportKind::Taken;
    std::int8_t message = 0;
    // As the true unit printed it: an INFO 82 naming the file, an INFO 80/81 naming its OUT
    // number, an INFO 140/141 naming the LES; and a failure code (0: none).
    bool namesMore = false;
    std::int16_t failureCode = 0;

    bool operator==(const MadeReport &) const = default;
};

// What every state shares: the messages' LES, by heard order.
struct MessagePlaces
{
    std::vector<int> les;
};

// The most a state holds: a history with more is beyond the reference.
inline constexpr std::size_t MostMessages = 16;
inline constexpr std::size_t MostReportsRead = 48;
inline constexpr std::size_t MostRestarts = 16;
inline constexpr std::size_t MostUnknownCounts = 4;

struct UnitState
{
    InlineList<UnitMessage, MostMessages> messages;
    OutNumber count;
    // The first number of each count nobody has named yet; 0 while unknown.
    InlineList<std::int16_t, MostUnknownCounts> firstNumbers;
    // The slot of each restart, in order; their number is the epoch.
    InlineList<std::int16_t, MostRestarts> restartSlots;
    std::int8_t lastSeenRestartEpoch = -1;
    bool ready = false;          // LateStart: ready since the last start
    std::uint8_t needs = 0;      // bits of Need
    std::uint8_t takesDue = 0;   // takes that must come at this moment
    // Since the last restart in this time between reads the unit made delivery reports or
    // printed, and nothing else.
    bool justRestarted = false;
    InlineList<MadeReport, MostReportsRead / 2> pending;
    // The message each report read belongs to, by report id; -1 for one set aside.
    InlineList<std::int8_t, MostReportsRead> owners;

    int Epoch() const { return int(restartSlots.size()); }
    int LastRestartSlot() const { return restartSlots.empty() ? 0 : restartSlots.back(); }
    // The number's value, or 0 while its count is unknown.
    int Value(OutNumber number) const;
    // The first message held and not taken, -1 when none.
    int FirstHeldUntaken() const;
    bool AnyTakenWithoutOutcome() const;
    // Everything of the state, as bytes: two states are alike when their keys are.
    void WriteKey(std::string &key) const;
    bool operator==(const UnitState &) const = default;
};

// The rules, under one take habit. Each gives false, and leaves the state in any way, when the
// event is not allowed.
class UnitRules
{
public:
    UnitRules(TakeHabit habit, const MessagePlaces &places) : m_habit(habit), m_places(places) {}

    TakeHabit Habit() const { return m_habit; }

    // A new "tx" is written: its message, next in heard order.
    static void Written(UnitState &state);
    bool Hear(UnitState &state, int message, bool accepted) const;
    // The first message held and not taken is taken now.
    bool Take(UnitState &state, bool with82, bool namesFile = false) const;
    bool Ready(UnitState &state) const;
    // reference: -1 for one nobody knows yet.
    bool Outcome(UnitState &state, int message, bool sent, int reference, bool namesFile = false) const;
    bool Delivery(UnitState &state, int message, bool delivered, bool namesLes = false, int failureCode = 0) const;
    bool Restart(UnitState &state, bool from001, bool seen, int slot) const;
    // A poll the unit carries out: what was made is printed, and read only when read.
    static void Print(UnitState &state, bool read);
    // The message's reference becomes reference: false when the references habit allows it
    // under no combination (another message of its LES has it with no restart between).
    bool BindReference(UnitState &state, int message, int reference) const;
    // The message's number is number: false when it has another.
    static bool BindNumber(UnitState &state, int message, int number);

private:
    void TakeNow(UnitState &state, int message, bool with82, bool namesFile) const;

    TakeHabit m_habit;
    const MessagePlaces &m_places;
};
}
