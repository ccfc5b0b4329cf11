#pragma once

#include <QString>

class ICommandSender;

// Whether the listing "ls <file>" that follows an upload shows the file with the size that
// was sent. The transceiver lists in one of two layouts: the size followed by " bytes"
// after the time of day, or, where the listing ends in "... bytes free", the size as a
// column before the date. fileName is not looked at: the listing names only that file.
// A reply of any other shape counts as a faulty upload.
bool CheckUploadedFileSize(const QString &reply, const QString &fileName, qint64 size);

// A faulty upload is not left on the transceiver, where a later "tx" could send it.
void DeleteTransceiverFile(ICommandSender &commands, const QString &fileName);
