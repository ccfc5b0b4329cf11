#include "UnitWorld.h"

#include <bit>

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

// Histories are hashed by the million while an answer is read: a multiply and a rotate for
// each 64-bit word, the words packed from the fields, with one mix at the end.
class WordHash
{
public:
    void Add(quint64 word) { m_hash = (std::rotl(m_hash, 5) ^ word) * 0x9e3779b97f4a7c15ull; }
    void Add(qint32 high, qint32 low) { Add(quint64(quint32(high)) << 32 | quint32(low)); }
    size_t Value() const
    {
        quint64 hash = m_hash;
        hash ^= hash >> 33;
        hash *= 0xff51afd7ed558ccdull;
        hash ^= hash >> 33;
        return size_t(hash);
    }

private:
    quint64 m_hash = 0;
};

void Add(WordHash &hash, qint32 id, const MessageState &state)
{
    hash.Add(quint64(state.stage) | quint64(state.flags) << 8 | quint64(quint16(state.number)) << 16 | quint64(quint32(id)) << 32);
    hash.Add(state.rank, state.since);
    hash.Add(state.reference, state.referenceAt);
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
    WordHash hash;
    hash.Add(quint64(quint16(next)) | quint64(restartUnshown) << 16 | quint64(ready) << 17 | quint64(quint32(rank)) << 32);
    hash.Add(lastDark, lostBefore);
    hash.Add(referenceMark, qint32(hears.size()));
    for (const Hear &hear : hears)
        hash.Add(hear.id, hear.answer);
    hash.Add(qint32(takenNow.size()), qint32(owners.size()));
    for (const qint32 id : takenNow)
        hash.Add(quint32(id));
    for (const auto &[report, id] : owners)
        hash.Add(report, id);
    for (const auto &[id, state] : own)
        Add(hash, id, Joinable(state));
    return hash.Value();
}
