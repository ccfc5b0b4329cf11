/*
 * Encodes the text and its optional line end first, then appends them in one call; the file name
 * is matched without regard to case.
 */
#include "WriteLogLine.h"

#include "files/AppendToFile.h"
#include "files/FileLookup.h"

void WriteLogLine(const QString &dataFolder, const QString &text, const QString &fileName, bool newLine, CodePage page)
{
    QByteArray bytes = TextCodec::Encode(text, page);
    if (newLine)
        bytes += QByteArrayLiteral("\r\n");
    AppendBytesToFile(FileLookup::ResolveIgnoringCase(dataFolder, fileName), bytes);
}
