#pragma once

#include "desktop/StoredTextPrinter.h"

#include <QString>

class ReplyFormat;

// Prints fetched texts (received messages, EGCs, reports) on the PC's printer. A failure is
// told to the user.
class FetchedFilePrinter : public StoredTextPrinter
{
public:
    FetchedFilePrinter(const ReplyFormat &format, const Localisation &texts, cErrorQueue &messages)
        : StoredTextPrinter(texts, messages), m_format(format)
    {
    }

    // A reply or report: its first line is the echo and does not go to the printer.
    void Print_Fetched_File(const QString &text);

private:
    const ReplyFormat &m_format;
};
