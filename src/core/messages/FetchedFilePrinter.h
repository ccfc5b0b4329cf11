#pragma once

#include "NoTextPrinter.h"

#include <QString>

class AppRoot;
class ReplyFormat;

// Prints a fetched text (a received message, an EGC, a report) on the PC's printer without
// its first line, which for a reply is the echo of the command. A failure is told to the user.
class FetchedFilePrinter
{
public:
    FetchedFilePrinter(AppRoot &root, const ReplyFormat &format) : m_root(root), m_format(format), m_printer(&m_noPrinter) {}

    // Null puts back the printer that refuses every text.
    void SetPrinter(ITextPrinter *printer) { m_printer = printer ? printer : &m_noPrinter; }

    void Print_Fetched_File(const QString &text);

private:
    AppRoot &m_root;
    const ReplyFormat &m_format;
    NoTextPrinter m_noPrinter;
    ITextPrinter *m_printer;
};
