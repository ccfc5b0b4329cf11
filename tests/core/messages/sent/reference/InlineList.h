#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <stdexcept>
#include <type_traits>

// A list of at most N plain items kept inside its owner: the enumeration copies a unit's state for
// every event it tries, and a copy is then one copy of the bytes in use, with nothing made or
// freed. More than N items is an error (std::length_error): the history is beyond what the
// reference enumerates.
namespace ReportReference
{
template <class T, std::size_t N>
class InlineList
{
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    using value_type = T;

    InlineList() = default;
    InlineList(const InlineList &other) : m_size(other.m_size) { std::memcpy(m_bytes, other.m_bytes, m_size * sizeof(T)); }
    InlineList &operator=(const InlineList &other)
    {
        m_size = other.m_size;
        std::memmove(m_bytes, other.m_bytes, m_size * sizeof(T));
        return *this;
    }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    T *begin() { return Items(); }
    T *end() { return Items() + m_size; }
    const T *begin() const { return Items(); }
    const T *end() const { return Items() + m_size; }
    T &operator[](std::size_t at) { return Items()[at]; }
    const T &operator[](std::size_t at) const { return Items()[at]; }
    T &at(std::size_t at)
    {
        if (at >= m_size)
            throw std::out_of_range("InlineList");
        return Items()[at];
    }
    const T &at(std::size_t at) const
    {
        if (at >= m_size)
            throw std::out_of_range("InlineList");
        return Items()[at];
    }
    T &back() { return Items()[m_size - 1]; }
    const T &back() const { return Items()[m_size - 1]; }

    void push_back(const T &item)
    {
        if (m_size == N)
            throw std::length_error("InlineList");
        new (m_bytes + m_size * sizeof(T)) T(item);
        ++m_size;
    }
    void clear() { m_size = 0; }
    void resize(std::size_t size, const T &item)
    {
        if (size > N)
            throw std::length_error("InlineList");
        for (std::size_t at = m_size; at < size; ++at)
            new (m_bytes + at * sizeof(T)) T(item);
        m_size = size;
    }
    template <class Predicate>
    void erase_if(Predicate predicate)
    {
        m_size = std::size_t(std::remove_if(begin(), end(), predicate) - begin());
    }

    bool operator==(const InlineList &other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

private:
    T *Items() { return std::launder(reinterpret_cast<T *>(m_bytes)); }
    const T *Items() const { return std::launder(reinterpret_cast<const T *>(m_bytes)); }

    alignas(T) unsigned char m_bytes[N * sizeof(T)];
    std::size_t m_size = 0;
};
}
