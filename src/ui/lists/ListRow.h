#pragma once

#include "text/PackedCells.h"

// One row of a message list as the operator sees it: the cell texts, bold while unread and
// red for urgent and distress traffic.
struct ListRow
{
    PackedCells cells;
    bool bold = false;
    bool red = false;
};
