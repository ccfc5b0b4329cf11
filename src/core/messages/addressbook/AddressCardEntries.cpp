/*
 * Puts one working entry back to the starting values of its type: the common values first, then
 * the telex and Inmarsat-C exceptions, which must come last.
 */
#include "AddressCardEntries.h"

#include "sending/RecipientTypes.h"

void AddressCardEntries::ResetAddressCardEntry(int networkType)
{
    if (networkType < 0 || networkType >= Count)
        return;
    AddressBookEntry &entry = m_entries[networkType];
    entry.Address.clear();
    entry.NetworkType = networkType;
    entry.Presentation = Presentation::SevenBit;
    entry.MemberOrPrefix.clear();
    if (networkType == Network::Telex)
        entry.Presentation = Presentation::FiveBit;
    if (networkType == Network::InmarsatC)
        entry.Address = QStringLiteral("58");
}
