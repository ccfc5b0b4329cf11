/*
 * Decodes form data in one pass, so a character produced by an escape is not decoded again: "%2B"
 * gives a plus sign, not a blank.
 */
#include "UrlDecode.h"

#include "Conversions.h"

QString UrlDecode(const QString &text, CodePage page)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'+') {
            result += u' ';
            continue;
        }
        // Both digits must lie inside the text, so a "%4" at its end is copied as it stands.
        if (c == u'%' && i + 2 < text.size()) {
            const int high = Conversions::HexDigitValue(text[i + 1]);
            const int low = Conversions::HexDigitValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                // "%41" gives 4 * 16 + 1 = 65, the letter A.
                result += TextCodec::Decode(QByteArray(1, static_cast<char>(high * 16 + low)), page);
                i += 2;
                continue;
            }
        }
        result += c;
    }
    return result;
}
