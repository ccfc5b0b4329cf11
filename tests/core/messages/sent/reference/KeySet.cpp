/*
 * Keys are found through an open-addressing table of their indexes, a power of two in size and
 * probed one slot on from the hash at each clash. A slot counts only while its high half equals
 * m_use, so Clear empties the table by one increment.
 */
#include "KeySet.h"

#include <functional>

namespace ReportReference
{
std::string_view KeySet::KeyAt(std::uint32_t index) const
{
    return {m_bytes.data() + m_starts[index], std::size_t(m_starts[index + 1] - m_starts[index])};
}

void KeySet::Clear()
{
    m_bytes.clear();
    m_starts.assign(1, 0);
    ++m_use;
}

void KeySet::Grow()
{
    std::vector<std::uint64_t> slots(m_slots.empty() ? 1024 : m_slots.size() * 2, 0);
    const std::size_t mask = slots.size() - 1;
    for (std::uint32_t index = 0; index < Size(); ++index) {
        std::size_t at = std::hash<std::string_view>{}(KeyAt(index)) & mask;
        while (slots[at] >> 32 == m_use)
            at = (at + 1) & mask;
        slots[at] = m_use << 32 | index;
    }
    m_slots = std::move(slots);
}

bool KeySet::Insert(std::string_view key)
{
    // At most half the slots fill, so a probe always meets an empty one: with 512 keys in 1024
    // slots the next call doubles them.
    if (2 * (Size() + 1) > m_slots.size())
        Grow();
    const std::size_t mask = m_slots.size() - 1;
    std::size_t at = std::hash<std::string_view>{}(key) & mask;
    for (; m_slots[at] >> 32 == m_use; at = (at + 1) & mask)
        if (KeyAt(std::uint32_t(m_slots[at])) == key)
            return false;
    m_slots[at] = m_use << 32 | Size();
    m_bytes.insert(m_bytes.end(), key.begin(), key.end());
    m_starts.push_back(std::uint32_t(m_bytes.size()));
    return true;
}
}
