/*
 * Trimming comes first, so "a;b; " still ends in an empty element, while a blank text gives an
 * empty list instead of one empty string.
 */
#include "SplitList.h"

#include "text/TextHelpers.h"

QStringList SplitList(const QString &text, const QString &delimiter)
{
    const QString trimmed = TextHelpers::TrimBlanks(text);
    return trimmed.isEmpty() ? QStringList() : trimmed.split(delimiter);
}
