#include "UnitWorld.h"

#include <QHashFunctions>

namespace
{
// Two ways of losing a message (never accepted, or lost in a restart, sent just before it or
// not) lead to the same future but for what the lost line shows: the histories join there.
MessageState Joinable(MessageState state)
{
    if (state.stage == MessageState::Gone)
        state.flags = 0;
    return state;
}

size_t HashOf(const MessageState &state, size_t seed)
{
    return qHashMulti(seed, quint8(state.stage), state.flags, state.number, state.rank, state.since, state.reference, state.referenceAt);
}
}

bool UnitWorld::Working(const SharedMessages &shared) const
{
    for (const auto &[id, state] : own)
        if (state.stage == MessageState::Taken)
            return true;
    for (auto at = shared.TakenSince().upper_bound(lostBefore); at != shared.TakenSince().end(); ++at)
        if (!Owns(at->second))
            return true;
    return false;
}

bool UnitWorld::SameWay(const UnitWorld &other) const
{
    if (next != other.next || rank != other.rank || lastDark != other.lastDark || lostBefore != other.lostBefore
        || referenceMark != other.referenceMark
        || restartUnshown != other.restartUnshown || ready != other.ready || hears != other.hears || takenNow != other.takenNow
        || owners != other.owners || own.size() != other.own.size())
        return false;
    for (size_t i = 0; i < own.size(); ++i)
        if (own[i].first != other.own[i].first || !(Joinable(own[i].second) == Joinable(other.own[i].second)))
            return false;
    return true;
}

size_t UnitWorld::Hash() const
{
    size_t seed = qHashMulti(0, next, rank, lastDark, lostBefore, referenceMark, restartUnshown, ready);
    for (const Hear &hear : hears)
        seed = qHashMulti(seed, hear.id, quint8(hear.answer));
    for (const qint32 id : takenNow)
        seed = qHash(id, seed);
    for (const auto &[report, id] : owners)
        seed = qHashMulti(seed, report, id);
    for (const auto &[id, state] : own)
        seed = HashOf(Joinable(state), qHash(id, seed));
    return seed;
}
