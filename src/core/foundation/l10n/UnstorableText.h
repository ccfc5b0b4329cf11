#pragma once

#include "text/TextCodec.h"

#include <QString>
#include <QStringList>

class Localisation;

// What the crew types is kept in files of one code page, that of the interface's language
// (Windows Cyrillic in Russian, Windows-1252 otherwise), where a letter without a byte of its
// own would come back as "?". Such a letter is refused when the crew saves, never written.
namespace UnstorableText
{
// The letters of the texts that the code page cannot hold, each once, separated by blanks;
// empty when every letter fits.
QString Letters(const QStringList &typed, CodePage page);
// The letters of a text each once, in the order they come, separated by blanks, as a message
// to the crew names them.
QString LetterList(const QString &letters);
// The message that says nothing was saved and names those letters; empty when every letter
// fits.
QString Refusal(const Localisation &texts, const QStringList &typed, CodePage page);
}
