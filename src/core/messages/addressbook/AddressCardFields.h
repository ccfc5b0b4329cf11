#pragma once

#include <QString>

// What the address card shows: the name, the selected destination (network type 0..8) and
// format (presentation 0..2), the address, the DNID member number, and the two-digit prefix
// with its check box.
struct AddressCardFields
{
    QString Name;
    int NetworkType = 0;
    int Presentation = 1;
    QString Address;
    QString MemberNo;
    bool PrefixTicked = false;
    QString Prefix;

    bool operator==(const AddressCardFields &) const = default;
};
