#pragma once

#include <array>

// The message text size, stepped through the sizes the editor and the viewer offer: a size
// asked for is rounded up to the next size of the list, and Increase and Decrease move one
// step, stopping at either end.
class cFont
{
public:
    static constexpr std::array<int, 16> Sizes{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

    int MinSize() const { return Sizes.front(); }
    int MaxSize() const { return Sizes.back(); }
    int Size() const { return Sizes[m_index]; }
    // Returns the size applied, which the caller takes over.
    int SetSize(int size);
    void Increase();
    void Decrease();

private:
    int m_index = 3;   // 11
};
