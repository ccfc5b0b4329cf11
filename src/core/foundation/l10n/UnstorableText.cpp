#include "UnstorableText.h"

#include "Localisation.h"

#include "text/FormatMsg.h"

namespace
{
enum TextId
{
    LettersNotSaved = 4320
};
}

namespace UnstorableText
{
QString Letters(const QStringList &typed, CodePage page)
{
    const QString missing = TextCodec::Unencodable(typed.join(QString()), page);
    QStringList letters;
    for (qsizetype i = 0; i < missing.size(); ++i) {
        // A letter beyond the 16-bit range is a pair of code units, named whole.
        const qsizetype length = missing[i].isHighSurrogate() && i + 1 < missing.size() ? 2 : 1;
        letters.append(missing.mid(i, length));
        i += length - 1;
    }
    return letters.join(u' ');
}

QString Refusal(const Localisation &texts, const QStringList &typed, CodePage page)
{
    const QString letters = Letters(typed, page);
    return letters.isEmpty() ? QString() : FormatMsg(texts.LoadResString(LettersNotSaved), {letters});
}
}
