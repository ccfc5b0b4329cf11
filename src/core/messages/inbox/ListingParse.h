#pragma once

#include <QList>

// What a parser of a transceiver listing read: its entries, or the error number that stopped
// it (13 for a field that is no number or no date, 6 for a value too large for its field).
// Like the transceiver's own lists, entries always hold at least one element: when no line
// qualified, element 0 has empty texts, no date and size 0.
template <typename Entry>
struct ListingParse
{
    QList<Entry> entries{Entry{}};
    int errorNumber = 0;

    bool Failed() const { return errorNumber != 0; }
    // The element to fill next: element 0 first, then one more each time.
    Entry &Next()
    {
        if (m_started)
            entries.append(Entry{});
        m_started = true;
        return entries.back();
    }

private:
    bool m_started = false;
};
