/*
 * Keeps distinct histories in a deque and finds them by linear probing in a table of indices; the
 * hashes kept alongside let the table grow without hashing again.
 */
#include "VisitedWorlds.h"

const UnitWorld *VisitedWorlds::Add(UnitWorld &&world)
{
    // Growing first keeps at least half the slots empty, so the probe below always meets a 0 and
    // ends.
    if ((m_worlds.size() + 1) * 2 > m_slots.size())
        Grow();
    const size_t key = KeyOf(world);
    const size_t mask = m_slots.size() - 1;
    size_t slot = key & mask;
    for (; m_slots[slot] != 0; slot = (slot + 1) & mask) {
        const size_t at = m_slots[slot] - 1;
        if (m_keys[at] == key && m_worlds[at] == world)
            return nullptr;
    }
    m_slots[slot] = quint32(m_worlds.size() + 1);
    m_keys.push_back(key);
    m_worlds.push_back(std::move(world));
    return &m_worlds.back();
}

void VisitedWorlds::Grow()
{
    m_slots.assign(m_slots.empty() ? 16 : m_slots.size() * 2, 0);
    const size_t mask = m_slots.size() - 1;
    for (size_t at = 0; at < m_keys.size(); ++at) {
        size_t slot = m_keys[at] & mask;
        while (m_slots[slot] != 0)
            slot = (slot + 1) & mask;
        m_slots[slot] = quint32(at + 1);
    }
}
