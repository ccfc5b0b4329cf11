#pragma once

#include <QString>

// One recipient of the address book: a name, the network type (0..8) and presentation
// (0 five-bit, 1 seven-bit, 2 eight-bit) it is reached by, its address, and the DNID's member
// number or a two-digit prefix for some networks. A new entry is an e-mail entry at five bits
// with every text empty.
struct AddressBookEntry
{
    QString Name;
    int NetworkType = 0;
    int Presentation = 0;
    QString Address;
    QString MemberOrPrefix;

    bool operator==(const AddressBookEntry &) const = default;
};
