#pragma once

#include <QString>

// What a transmission may carry from outside: an address from the address book, a web form
// or a remote packet ends up in the message file's address lines or its e-mail header, and
// a destination parameter on the transmit command line. A control character there would
// start a header line or a command line of its own.
namespace SendableAddress
{
// A character below 32, or DEL.
bool HasControlCharacter(const QString &text);
// One address fits its network type: an e-mail address (one "@" between a name and a domain,
// no blank, ",", ";", "<" or ">", so no line-break marker either) for e-mail; digits, with a leading "+" allowed, for every other type.
bool IsSendable(quint8 network, const QString &address);
// Digits only; empty is allowed (no member or prefix).
bool IsMemberOrPrefix(const QString &text);
}
