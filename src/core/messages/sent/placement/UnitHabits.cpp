/*
 * Works out which combinations of habits a history leaves possible and which of those are
 * narrowest. A set is a bit mask with one bit per combination number: AllowedBy builds a mask,
 * Narrowest thins it by comparing pairs with AtOrBelow, and Describe words it for the logs.
 */
#include "UnitHabits.h"

#include <QStringList>

namespace UnitHabits
{
namespace
{
enum Count
{
    From001,
    GoesOn,
    Either
};

bool TakeAtOrBelow(Take narrow, Take wide)
{
    // The levels are only partly ordered: AtTx lies below LateStart and Later, but neither AtTx
    // nor LateStart compares with OneAtATime.
    return narrow == wide || wide == Take::Later || (narrow == Take::AtTx && wide == Take::LateStart);
}

bool CountAtOrBelow(int narrow, int wide)
{
    return narrow == wide || wide == Either;
}

bool AtOrBelow(int a, int b)
{
    // Undoes the packing of Combination: 32 gives take 32 / 12 = 2, left out 5 % 2 = 1, count 16 %
    // 3 = 1 and again 0.
    const int countA = (a / 2) % 3;
    const int countB = (b / 2) % 3;
    const bool leftOutA = (a / 6) % 2;
    const bool leftOutB = (b / 6) % 2;
    return TakeAtOrBelow(TakeOf(a), TakeOf(b)) && (!leftOutA || leftOutB) && CountAtOrBelow(countA, countB)
        && (!(a % 2) || (b % 2));
}
}

Combinations AllowedBy(Take take, quint8 needs)
{
    Combinations allowed = 0;
    for (int t = 0; t < TakeLevels; ++t) {
        if (!TakeAtOrBelow(take, Take(t)))
            continue;
        for (int leftOut = (needs & TakeUnreported) ? 1 : 0; leftOut < 2; ++leftOut)
            for (int count = From001; count <= Either; ++count) {
                // A need rules out the opposite count level; with both count needs only Either
                // remains.
                if ((needs & CountedFrom001) && count == GoesOn)
                    continue;
                if ((needs & CountedOn) && count == From001)
                    continue;
                for (int again = (needs & ReferenceAgain) ? 1 : 0; again < 2; ++again)
                    allowed |= Combinations(1) << Combination(Take(t), leftOut, count, again);
            }
    }
    return allowed;
}

Combinations Narrowest(Combinations combinations)
{
    Combinations narrowest = 0;
    for (int c = 0; c < CombinationCount; ++c) {
        if (!(combinations >> c & 1))
            continue;
        bool below = false;
        // Combinations that do not compare all stay: of 0, 2 and 4, which differ just in the
        // count, 4 (either) goes and 0 and 2 remain.
        for (int other = 0; other < CombinationCount && !below; ++other)
            below = other != c && (combinations >> other & 1) && AtOrBelow(other, c);
        if (!below)
            narrowest |= Combinations(1) << c;
    }
    return narrowest;
}

QString Describe(Combinations combinations)
{
    static const char *const takes[] = {"at the tx", "late start", "one at a time", "later"};
    static const char *const counts[] = {"count from OUT.001", "count goes on", "count either"};
    QStringList described;
    for (int c = 0; c < CombinationCount; ++c)
        if (combinations >> c & 1)
            described.append(QStringLiteral("%1, INFO 82 %2, %3, references %4")
                                 .arg(QLatin1String(takes[int(TakeOf(c))]),
                                      (c / 6) % 2 ? QStringLiteral("sometimes left out") : QStringLiteral("always"),
                                      QLatin1String(counts[(c / 2) % 3]),
                                      c % 2 ? QStringLiteral("given again after a restart") : QStringLiteral("never given again")));
    return described.join(QStringLiteral("; "));
}
}
