#include "WriteLogLine.h"

#include "files/AppendToFile.h"
#include "files/FileLookup.h"
#include "text/TextCodec.h"

void WriteLogLine(const QString &dataFolder, const QString &text, const QString &fileName, bool newLine)
{
    QByteArray bytes = TextCodec::Encode(text);
    if (newLine)
        bytes += QByteArrayLiteral("\r\n");
    AppendBytesToFile(FileLookup::ResolveIgnoringCase(dataFolder, fileName), bytes);
}
