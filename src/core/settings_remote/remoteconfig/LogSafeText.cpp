/*
 * Copies a text for the log, replacing control characters and the Unicode line and paragraph
 * separators with visible escapes and keeping the rest.
 */
#include "LogSafeText.h"

QString LogSafeText::Escape(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        // The three named escapes must be tested first, since CR, LF and tab are control
        // characters too and would otherwise come out as hex.
        if (code == u'\r')
            escaped += QStringLiteral("\\r");
        else if (code == u'\n')
            escaped += QStringLiteral("\\n");
        else if (code == u'\t')
            escaped += QStringLiteral("\\t");
        else if (c.category() == QChar::Other_Control || code == 0x2028 || code == 0x2029)
            escaped += QStringLiteral("\\x") + QString::number(code, 16).rightJustified(2, u'0');
        else
            escaped += c;
    }
    return escaped;
}
