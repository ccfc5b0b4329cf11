#pragma once

#include <QString>

// The stored form of the configuration and transmit passwords: a salted, slow one-way digest
// (PBKDF2 with HMAC-SHA-256 over the password's UTF-8 bytes and a random salt), written as
// "pbkdf2-sha256$<iterations>$<salt in hex>$<digest in hex>". Nothing in it gives the
// password back; a typed text is checked by digesting it the same way. The empty password is
// stored as the empty text, which means that no password is set.
namespace PasswordDigest
{
QString Make(const QString &password);
// False for a stored value that is not of this form (edited by hand): it matches nothing.
bool Matches(const QString &stored, const QString &typed);
// Whether stored is of this form; the empty text is not.
bool IsDigest(const QString &stored);
}
