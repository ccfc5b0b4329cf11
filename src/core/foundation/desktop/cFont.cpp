#include "cFont.h"

#include <algorithm>

int cFont::SetSize(int size)
{
    // Needs Sizes in ascending order: 13 gives 14, 5 gives 8, and 100, beyond the list, gives 72.
    const auto at = std::lower_bound(Sizes.begin(), Sizes.end(), size);
    m_index = at == Sizes.end() ? int(Sizes.size()) - 1 : int(at - Sizes.begin());
    return Size();
}

void cFont::Increase()
{
    if (m_index < int(Sizes.size()) - 1)
        ++m_index;
}

void cFont::Decrease()
{
    if (m_index > 0)
        --m_index;
}
