#pragma once

#include "TextCodec.h"

#include <QByteArray>
#include <optional>

// Stored bytes moved from one single-byte code page to another a byte at a time, by the
// converters of TextCodec: a byte stands for the same letter before and after.
namespace CodePageRecode
{
// The bytes in the other code page; none when a byte's letter has no byte there.
std::optional<QByteArray> Recode(const QByteArray &bytes, CodePage from, CodePage to);

// Bytes of which each is in the old code page or already in the new one (a file whose rewrite
// was cut off part way), all in the new one; none when a byte is neither, or could be a
// letter of the old page and another of the new. Between Windows Cyrillic and Windows-1252
// no byte is such: a letter both pages hold has the same byte in both, but for "€".
std::optional<QByteArray> Repair(const QByteArray &bytes, CodePage from, CodePage to);

// The way back: bytes in the old code page, some of them perhaps moved to the new one by a
// change from it, all in the old one. A byte no change from the old page writes is an old
// byte and stays, a letter the new page cannot hold among them; none when a byte could be
// either.
std::optional<QByteArray> Restore(const QByteArray &bytes, CodePage from, CodePage to);

// Whether the bytes hold one that a change from the old code page moves: an old letter the
// new page writes with another byte.
bool HoldsBytesToMove(const QByteArray &bytes, CodePage from, CodePage to);
// Whether the bytes hold one that a change from the old code page writes in place of another:
// a sign that it went through them.
bool HoldsMovedBytes(const QByteArray &bytes, CodePage from, CodePage to);
}
