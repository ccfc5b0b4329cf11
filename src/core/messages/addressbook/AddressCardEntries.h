#pragma once

#include "AddressBookEntry.h"

#include <array>

// The address card's working entries, one per network type 0..8: what the card shows for a
// type while the user switches between types, until the entry is stored.
class AddressCardEntries
{
public:
    static constexpr int Count = 9;

    // The defaults of a new entry of that type: no address, seven bits, no member number or
    // prefix; a telex at five bits, and an Inmarsat-C number begun with "58", the first digits
    // of every mobile number. The name stays. A type outside 0..8 is ignored.
    void ResetAddressCardEntry(int networkType);

    std::array<AddressBookEntry, Count> &Entries() { return m_entries; }
    const std::array<AddressBookEntry, Count> &Entries() const { return m_entries; }

private:
    std::array<AddressBookEntry, Count> m_entries;
};
