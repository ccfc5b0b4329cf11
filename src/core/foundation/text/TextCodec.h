#pragma once

#include <QByteArray>
#include <QString>

// The single-byte code pages of the link and the stored files. Bytes are converted to
// text only here, at the edge; every byte value survives a round trip.
enum class CodePage
{
    Windows1252,   // the default for the link and every stored file
    Windows1251,   // Cyrillic (Windows)
    Dos866         // Cyrillic (DOS), as some transceivers print it
};

namespace TextCodec
{
QString Decode(const QByteArray &bytes, CodePage page = CodePage::Windows1252);
// A character the code page has no byte for becomes "?".
QByteArray Encode(const QString &text, CodePage page = CodePage::Windows1252);
// The characters of text the code page has no byte for, each once, in the order they come.
QString Unencodable(const QString &text, CodePage page);
}
