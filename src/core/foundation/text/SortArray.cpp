/*
 * Sorts by swapping rows a gap apart until a pass makes no swap, then halves the gap.
 */
#include "SortArray.h"

#include <algorithm>
#include <utility>

void SortArray(SortableTable &table, int keyColumn, bool ascending)
{
    const qsizetype lastRow = table.size() - 1;
    const auto key = [&](qsizetype row) { return table[row].value(keyColumn); };
    // Ten rows give gaps 4, 2 and 1. The minimum of 1 ensures a final pass over neighbours, which
    // is what guarantees the order.
    for (qsizetype gap = std::max<qsizetype>(lastRow / 2, 1); gap >= 1; gap /= 2) {
        bool swapped = true;
        while (swapped) {
            swapped = false;
            for (qsizetype j = 0; j + gap <= lastRow; ++j) {
                const int order = key(j).compare(key(j + gap));
                // Strict comparisons matter: swapping equal keys would keep swapped true forever.
                if (ascending ? order > 0 : order < 0) {
                    std::swap(table[j], table[j + gap]);
                    swapped = true;
                }
            }
        }
    }
}
