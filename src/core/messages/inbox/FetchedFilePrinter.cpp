/*
 * Cuts the first line off a reply and prints the rest.
 */
#include "FetchedFilePrinter.h"

#include "engine/ReplyFormat.h"

void FetchedFilePrinter::Print_Fetched_File(const QString &text)
{
    const QString &lineEnd = m_format.LineEnd();
    // An empty line end would be found at 0, so it counts as not found and the text prints whole.
    const qsizetype firstLineEnd = lineEnd.isEmpty() ? -1 : text.indexOf(lineEnd);
    PrintStoredText(firstLineEnd < 0 ? text : text.mid(firstLineEnd + lineEnd.size()));
}
