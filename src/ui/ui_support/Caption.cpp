/*
 * Looks the caption up by id, taking an empty result as missing and reading the design caption as
 * Latin-1.
 */
#include "Caption.h"

#include "l10n/Localisation.h"

QString Caption(const Localisation &texts, int id, const char *designCaption)
{
    const QString text = texts.LoadResString(id);
    return text.isEmpty() ? QString::fromLatin1(designCaption) : text;
}
