/*
 * Appends encoded text to a log, reusing a file whose name differs only in case, so one log does
 * not become two.
 */
#include "WriteLogLine.h"

#include "AppendToFile.h"
#include "FileLookup.h"
#include "TextCodec.h"

void WriteLogLine(const QString &dataFolder, const QString &text, const QString &fileName, bool newLine)
{
    QByteArray bytes = TextCodec::Encode(text);
    if (newLine)
        bytes += QByteArrayLiteral("\r\n");
    AppendBytesToFile(FileLookup::ResolveIgnoringCase(dataFolder, fileName), bytes);
}
