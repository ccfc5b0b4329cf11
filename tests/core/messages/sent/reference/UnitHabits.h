#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The habits a transceiver may have in taking, naming and reporting the messages it is given,
// each with its levels from narrow to wide, and the combinations of one level of each.
namespace ReportReference
{
// When the unit takes a message it accepted.
enum class TakeHabit : std::uint8_t
{
    AtTx,         // the moment it hears the "tx"
    LateStart,    // as AtTx, but after a start nothing until it is ready, then all it holds at once
    OneAtATime,   // at the "tx" when nothing taken waits for its outcome, else at the outcome before
    Later         // any moment after it heard it
};

// Whether every take is reported by an INFO 82.
enum class TakenReportHabit : std::uint8_t
{
    Always,
    SometimesLeftOut
};

// Where the unit's count of OUT numbers goes after a restart.
enum class CountHabit : std::uint8_t
{
    From001,
    GoesOn,
    Either
};

// Whether an LES reference number comes back for another message after a restart.
enum class ReferenceHabit : std::uint8_t
{
    NeverAgain,
    AgainAfterRestart
};

struct Combination
{
    TakeHabit take = TakeHabit::AtTx;
    TakenReportHabit takenReport = TakenReportHabit::Always;
    CountHabit count = CountHabit::From001;
    ReferenceHabit references = ReferenceHabit::NeverAgain;

    bool operator==(const Combination &) const = default;
    // Each level at or below the other's.
    bool AtOrBelow(const Combination &other) const;
    // A number from 0 to 47 that names the combination.
    int Index() const;
    std::string Describe() const;
};

bool AtOrBelow(TakeHabit narrow, TakeHabit wide);
bool AtOrBelow(CountHabit narrow, CountHabit wide);

inline constexpr int CombinationCount = 48;
// Every combination, in the order of their Index.
const std::array<Combination, CombinationCount> &AllCombinations();

// What a history needs beside its take habit: bits of Need.
enum Need : std::uint8_t
{
    NeedsTakenReportLeftOut = 1,
    NeedsCountFrom001 = 2,
    NeedsCountGoesOn = 4,
    NeedsReferenceAgain = 8
};
// A history of that take habit with those needs keeps the combination.
bool Keeps(TakeHabit take, std::uint8_t needs, const Combination &combination);

std::string Describe(TakeHabit habit);
std::string Describe(TakenReportHabit habit);
std::string Describe(CountHabit habit);
std::string Describe(ReferenceHabit habit);
// The combination Describe wrote; false when the text is not one.
bool ParseCombination(const std::string &text, Combination &combination);
}
