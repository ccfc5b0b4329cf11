/*
 * Sends a text to whichever printer is set and turns a returned error into a message box.
 */
#include "StoredTextPrinter.h"

#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "logs/ErrorReport.h"

namespace
{
constexpr int EgcMightNotBePrinted = 2834;
}

void StoredTextPrinter::PrintStoredText(const QString &text)
{
    // m_printer is never null, as SetPrinter swaps null for the refusing printer, so it needs no
    // test.
    if (const auto error = m_printer->PrintText(text)) {
        m_messages.PostMessageBox(ErrorReport::Plain(QStringLiteral("Print_Fetched_File"), *error) + QStringLiteral("\r\n")
                                      + m_texts.LoadResString(EgcMightNotBePrinted),
                                  QStringLiteral("Error ") + QString::number(error->number));
    }
}
