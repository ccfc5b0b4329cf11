#include "FetchedFilePrinter.h"

#include "engine/ReplyFormat.h"

#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "logs/ErrorReport.h"
#include "system/ITextPrinter.h"

namespace
{
constexpr int EgcMightNotBePrinted = 2834;
}

void FetchedFilePrinter::Print_Fetched_File(const QString &text)
{
    const QString &lineEnd = m_format.LineEnd();
    const qsizetype firstLineEnd = lineEnd.isEmpty() ? -1 : text.indexOf(lineEnd);
    PrintStoredText(firstLineEnd < 0 ? text : text.mid(firstLineEnd + lineEnd.size()));
}

void FetchedFilePrinter::PrintStoredText(const QString &text)
{
    if (const auto error = m_printer->PrintText(text)) {
        m_messages.PostMessageBox(ErrorReport::Plain(QStringLiteral("Print_Fetched_File"), *error) + QStringLiteral("\r\n")
                                               + m_texts.LoadResString(EgcMightNotBePrinted),
                                           QStringLiteral("Error ") + QString::number(error->number));
    }
}
