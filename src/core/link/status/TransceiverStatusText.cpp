/*
 * Keeps a running text of reports; one that reaches 6001 characters loses its oldest 1000.
 */
#include "TransceiverStatusText.h"

#include "text/TextHelpers.h"

void TransceiverStatusText::Append(const QString &report)
{
    m_text += TextHelpers::LfToCrLf(TextHelpers::RemoveStxEtx(report)) + QStringLiteral("\r\n\r\n");
    if (m_text.size() > MaxLength)
        m_text.remove(0, TrimLength);
}
