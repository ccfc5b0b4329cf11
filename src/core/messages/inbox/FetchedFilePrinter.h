#pragma once

#include "NoTextPrinter.h"

#include <QString>

class AppRoot;
class ReplyFormat;

// Prints fetched texts (received messages, EGCs, reports) on the PC's printer. A failure is
// told to the user.
class FetchedFilePrinter
{
public:
    FetchedFilePrinter(AppRoot &root, const ReplyFormat &format) : m_root(root), m_format(format), m_printer(&m_noPrinter) {}

    // Null puts back the printer that refuses every text.
    void SetPrinter(ITextPrinter *printer) { m_printer = printer ? printer : &m_noPrinter; }

    // A reply or report: its first line is the echo and does not go to the printer.
    void Print_Fetched_File(const QString &text);
    // A stored text, whole.
    void PrintStoredText(const QString &text);

private:
    AppRoot &m_root;
    const ReplyFormat &m_format;
    NoTextPrinter m_noPrinter;
    ITextPrinter *m_printer;
};
