#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The MD5 digest (RFC 1321) of a text in the 32-character form that the shore side of
// remote configuration computes: lower-case hexadecimal, except that a byte below 16 is "0"
// and one upper-case digit ("0A" to "0F"). The form is part of the packet format.
namespace MD5Driver
{
// One byte per character in Windows-1252; nothing when a character has no such byte.
std::optional<QString> MD5Hex(const QString &text);
QString DigestToHex(const QByteArray &digest);
}
