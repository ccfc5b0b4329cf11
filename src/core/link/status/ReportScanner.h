#pragma once

#include "TransceiverReport.h"

#include <QList>
#include <QString>

// Finds the INFO or ERROR records in the reply to the status poll. A record starts with its
// keyword at the start of a line and ends before the line end of the next record or the
// line end in front of the prompt. A record whose end cannot be told (no prompt after it)
// is not read: the scan stops there and says so, and the caller logs a summary entry.
class ReportScanner
{
public:
    enum class Keyword
    {
        Info,
        Error
    };

    struct Result
    {
        QList<TransceiverReport> Records;
        bool Unread = false;   // records were left unread
    };

    // lineEnd: the transceiver's line ending (CR LF while none is known); lastPrompt: the
    // prompt that ended the reply, empty when none is known (the record is then one line).
    static Result Scan(const QString &reply, Keyword keyword, const QString &lineEnd, const QString &lastPrompt);

    // The code and text of a record that starts with its keyword.
    static TransceiverReport Parse(const QString &record);
};
