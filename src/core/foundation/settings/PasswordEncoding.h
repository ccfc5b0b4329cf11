#pragma once

#include <QString>
#include <optional>

// The forms under which the passwords are kept in the per-user settings. They keep a
// password from being read at a glance and nothing more: anyone with the settings can turn
// them back, so they are not encryption. Stored values depend on them exactly.
//
// A character's 8-bit code is its Windows-1252 byte. A password with a character outside
// Windows-1252 cannot be stored so as to be given back, and its encoding gives nothing;
// a stored value that no encoder can have produced (edited by hand) decodes to nothing.
namespace PasswordEncoding
{
// Configuration and transmit passwords: two symbols per character, the high half of its
// code first, each half written as one symbol of the program's own 16-symbol alphabet.
std::optional<QString> EncodePassword(const QString &password);
std::optional<QString> DecodePassword(const QString &stored);

// Remote password: each code inverted bit by bit and written as two upper-case
// hexadecimal digits.
std::optional<QString> HexEncodeInverted(const QString &password);
std::optional<QString> HexDecodeInverted(const QString &stored);
}
