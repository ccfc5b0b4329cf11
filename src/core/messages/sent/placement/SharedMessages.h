#pragma once

#include "MessageState.h"

#include <QHash>
#include <QtGlobal>

#include <map>
#include <set>
#include <unordered_map>
#include <vector>

// The messages every history has in the same state, kept once for all of them, with the ways a
// report finds the ones it may be about: a unit holding thousands of messages costs each history
// nothing for those, only for the few on which the histories differ.
class SharedMessages
{
public:
    const MessageState *Find(qint32 id) const
    {
        const auto found = m_states.find(id);
        return found == m_states.end() ? nullptr : &found->second;
    }
    void Set(qint32 id, const MessageState &state, qint64 les);
    void Erase(qint32 id);
    qsizetype Size() const { return qsizetype(m_states.size()); }
    const std::unordered_map<qint32, MessageState> &All() const { return m_states; }

    // The messages taken under number and still waiting for their outcome.
    const std::set<qint32> *TakenAs(int number) const;
    // The messages sent with this reference from this LES, and those from any LES with it.
    const std::set<qint32> *SentWith(qint64 les, qint32 reference) const;
    const std::set<qint32> *SentWith(qint32 reference) const;
    // The messages a delivery report of any reference may be about: sent with no reference
    // read, or lost in a restart that may have come just after they were sent.
    const std::set<qint32> &SentUnread() const { return m_sentUnread; }
    // The messages waiting for their outcome, by the read after which they were taken.
    const std::multimap<qint32, qint32> &TakenSince() const { return m_takenSince; }
    // When the references held were given, as counts of the references read before each.
    const std::multiset<qint32> &ReferencesGivenAt() const { return m_referencesGivenAt; }

private:
    void Index(qint32 id, const MessageState &state, qint64 les);
    void Unindex(qint32 id, const MessageState &state, qint64 les);

    std::unordered_map<qint32, MessageState> m_states;
    std::unordered_map<qint32, qint64> m_les;
    std::unordered_map<int, std::set<qint32>> m_takenAs;
    std::map<std::pair<qint64, qint32>, std::set<qint32>> m_sentWith;
    std::unordered_map<qint32, std::set<qint32>> m_sentWithAnyLes;
    std::set<qint32> m_sentUnread;
    std::multimap<qint32, qint32> m_takenSince;
    std::multiset<qint32> m_referencesGivenAt;
};
