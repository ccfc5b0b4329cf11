#pragma once

#include "AddressBookEntry.h"

#include <QString>
#include <QStringList>

// One line of "address.dat": name, network type name, presentation ("5", "7" or "8"),
// address and, only when there is one, the member number or prefix, separated by ":".
namespace AddressBookLine
{
inline constexpr QChar Separator = u':';

// "Email", "Telex", "Fax", "InmC", "PSTN", "SAC", "DNID", "X25", "SMS" for 0..8; empty for
// any other code.
QString NetworkTypeName(int code);
// The code of a name of the list above, compared exactly; 0 (e-mail) for any other text.
int NetworkTypeFromName(const QString &name);
// "5", "7", "8" for 0..2; empty for any other code.
QString PresentationName(int code);
// 0..2 for "5", "7", "8"; 0 for any other text.
int PresentationFromName(const QString &text);

// Every ":" starts a new field: a text holding one ends there and its rest moves on.
QStringList Fields(const QString &line);
// The entry of a line's fields. A line short of fields leaves the rest of the entry as a new
// entry has it; fields after the fifth are ignored.
AddressBookEntry Parse(const QString &line);
QString Format(const AddressBookEntry &entry);
// The fields joined by ":"; a last field that is empty is left out with its ":".
QString Join(const QStringList &fields);

// Whether a text can be one field: it holds no ":" and no control character (a line break
// among them), so it can neither shift the fields of its line nor start another line.
bool CanHold(const QString &field);
// Whether an entry can be stored: it has a name that is not blank, its name, address and
// member number or prefix can each be one field, and its network type and presentation have
// names in the file.
bool CanHold(const AddressBookEntry &entry);
}
