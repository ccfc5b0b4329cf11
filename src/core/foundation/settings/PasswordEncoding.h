#pragma once

#include <QString>
#include <optional>

// The form under which the remote password is handed over: it keeps the password from being
// read at a glance and nothing more, so it is not encryption.
//
// A character's 8-bit code is its Windows-1252 byte. A password with a character outside
// Windows-1252 cannot be stored so as to be given back, and its encoding gives nothing;
// a stored value that no encoder can have produced (edited by hand) decodes to nothing.
namespace PasswordEncoding
{
// Remote password: each code inverted bit by bit and written as two upper-case
// hexadecimal digits.
std::optional<QString> HexEncodeInverted(const QString &password);
std::optional<QString> HexDecodeInverted(const QString &stored);
}
