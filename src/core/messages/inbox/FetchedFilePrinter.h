#pragma once

#include "NoTextPrinter.h"

#include <QString>

class Localisation;
class ReplyFormat;
class cErrorQueue;

// Prints fetched texts (received messages, EGCs, reports) on the PC's printer. A failure is
// told to the user.
class FetchedFilePrinter
{
public:
    FetchedFilePrinter(const ReplyFormat &format, const Localisation &texts, cErrorQueue &messages)
        : m_format(format), m_texts(texts), m_messages(messages), m_printer(&m_noPrinter)
    {
    }

    // Null puts back the printer that refuses every text.
    void SetPrinter(ITextPrinter *printer) { m_printer = printer ? printer : &m_noPrinter; }

    // A reply or report: its first line is the echo and does not go to the printer.
    void Print_Fetched_File(const QString &text);
    // A stored text, whole.
    void PrintStoredText(const QString &text);

private:
    const ReplyFormat &m_format;
    const Localisation &m_texts;
    cErrorQueue &m_messages;
    NoTextPrinter m_noPrinter;
    ITextPrinter *m_printer;
};
