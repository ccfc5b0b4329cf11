#pragma once

#include <QString>
#include <QtGlobal>

// The habits a transceiver shows in how it takes and reports the messages it is given, each
// with levels from narrow to wide, and the combinations of one level of each. A unit keeps one
// combination all its life; the program knows only which combinations explain what it read.
namespace UnitHabits
{
// When the unit takes a message it accepted: the moment it hears the "tx" (AtTx); so, except
// that after each start it takes nothing until it is ready and then all it holds at once
// (LateStart); the moment the message taken before it has its outcome, or at the "tx" when none
// waits for one (OneAtATime); any time after the "tx", in order (Later).
enum class Take : quint8
{
    AtTx,
    LateStart,
    OneAtATime,
    Later
};
constexpr int TakeLevels = 4;

// What a history needs besides its take habit, one bit each: a take without its INFO 82, a
// restart after which the count began at OUT.001, one after which it went on, a reference
// given to a second message of the same LES after a restart.
enum Need : quint8
{
    TakeUnreported = 1,
    CountedFrom001 = 2,
    CountedOn = 4,
    ReferenceAgain = 8
};

// A set of combinations, one bit each: 4 take levels x 2 INFO 82 levels x 3 count levels
// (from OUT.001, going on, either) x 2 reference levels.
using Combinations = quint64;
constexpr int CombinationCount = 48;

constexpr int Combination(Take take, bool reportsLeftOut, int count, bool referencesAgain)
{
    return ((int(take) * 2 + int(reportsLeftOut)) * 3 + count) * 2 + int(referencesAgain);
}
constexpr Take TakeOf(int combination)
{
    return Take(combination / 12);
}

// Every combination under which a history of the take habit take with these needs is possible.
Combinations AllowedBy(Take take, quint8 needs);
// The narrowest combinations of a set: none of the set lies below them.
Combinations Narrowest(Combinations combinations);
// The narrowest combinations of a history of the take habit take with these needs.
inline Combinations NarrowestFor(Take take, quint8 needs)
{
    return Narrowest(AllowedBy(take, needs));
}
// For the logs: "later, INFO 82 left out, count from OUT.001 or on, references never again".
QString Describe(Combinations combinations);
}
