#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// A set of byte strings kept end to end in one buffer: the enumeration asks it of every state it
// reaches whether it reached one alike before.
namespace ReportReference
{
class KeySet
{
public:
    // True when the key was not in the set; it is then.
    bool Insert(std::string_view key);
    std::size_t Size() const { return m_starts.size() - 1; }
    // Empty again, keeping the memory for the next use.
    void Clear();

private:
    std::string_view KeyAt(std::uint32_t index) const;
    void Grow();

    std::vector<char> m_bytes;
    std::vector<std::uint32_t> m_starts{0};   // of each key, and the end of the last
    // The index of a key in the low half, the use it was made in (m_use) in the high half; a slot
    // of an earlier use is empty.
    std::vector<std::uint64_t> m_slots;
    std::uint64_t m_use = 1;
};
}
