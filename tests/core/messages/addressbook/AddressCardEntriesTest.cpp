/*
 * Checks that an address card's entries, one for each network type from 0 to 8, reset to their own
 * defaults without touching one another.
 */
#include "addressbook/AddressCardEntries.h"

#include <gtest/gtest.h>

TEST(AddressCardEntries, ANewEntryOfEachTypeHasItsDefaults)
{
    const struct
    {
        int networkType;
        int presentation;
        const char *address;
    } cases[] = {
        {0, 1, ""}, {1, 0, ""}, {2, 1, ""}, {3, 1, "58"}, {4, 1, ""}, {5, 1, ""}, {6, 1, ""}, {7, 1, ""}, {8, 1, ""},
    };
    AddressCardEntries card;
    for (const auto &c : cases) {
        // A reference into the card, so the reset shows through it. It is first filled with values
        // unlike the defaults; the name is expected to survive.
        AddressBookEntry &entry = card.Entries()[c.networkType];
        entry = {"Kept name", 4, 2, "old address", "12"};
        card.ResetAddressCardEntry(c.networkType);
        EXPECT_EQ(entry, (AddressBookEntry{"Kept name", c.networkType, c.presentation, c.address, ""})) << c.networkType;
    }
}

TEST(AddressCardEntries, ResettingOneTypeLeavesTheOthersAndATypeOutsideIsIgnored)
{
    AddressCardEntries card;
    for (AddressBookEntry &entry : card.Entries())
        entry = {"Name", 0, 2, "address", "01"};
    // This has to be a copy: a reference would compare the entries with themselves.
    const auto before = card.Entries();

    card.ResetAddressCardEntry(-1);
    card.ResetAddressCardEntry(9);
    EXPECT_EQ(card.Entries(), before);

    card.ResetAddressCardEntry(3);
    for (int type = 0; type < AddressCardEntries::Count; ++type)
        if (type != 3) {
            EXPECT_EQ(card.Entries()[type], before[type]) << type;
        }
}
