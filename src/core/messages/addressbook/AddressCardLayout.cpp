/*
 * Keeps one fixed row of card texts and switches per network type; ForType returns a pointer into
 * that table, or null for a type outside it, which callers use as their range check.
 */
#include "AddressCardLayout.h"

#include <array>

namespace
{
// The row's position is the network type, so rows must stay in this order.
const std::array<AddressCardLayout, 9> Layouts = {{
    {2158, "E-Mail", 2907, "E-Mail Address:", true, true, false, false},
    {2149, "Telex", 2908, "Telex No.:", false, true, false, true},
    {2150, "Fax", 2909, "Telefax No.:", true, true, false, true},
    {2153, "Inm-C Mobile", 2910, "Inmarsat-C Mobile No.:", true, true, false, true},
    {2160, "PSTN Modem", 2911, "Telephone No.:", true, true, false, true},
    {2152, "Special Access Code", 2912, "Special Access Code Service:", true, true, false, false},
    {2159, "DNID", 2913, "DNID No.:", true, false, true, false},
    {2151, "X.25", 2914, "X.25 No.:", true, true, false, true},
    {2928, "SMS", 2965, "SMS Mobile phone number:", false, true, false, false},
}};
}

const AddressCardLayout *AddressCardLayout::ForType(int networkType)
{
    if (networkType < 0 || networkType >= static_cast<int>(Layouts.size()))
        return nullptr;
    return &Layouts[networkType];
}
