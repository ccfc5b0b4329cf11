#pragma once

#include "text/TextCodec.h"

#include <QString>

// Appends text in the code page to the log fileName in the data folder, followed by CR LF
// when newLine is true. A log that cannot be written never interrupts the caller: failures
// are ignored.
void WriteLogLine(const QString &dataFolder, const QString &text, const QString &fileName, bool newLine, CodePage page);
