/*
 * Names the letters a code page cannot hold and builds the refusal from them. Refusal calls
 * Letters, which joins the texts and passes what cannot be encoded to LetterList. An empty list
 * means that everything fits and gives an empty refusal.
 */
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
    return LetterList(TextCodec::Unencodable(typed.join(QString()), page));
}

QString LetterList(const QString &letters)
{
    QStringList each;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        // A letter beyond the 16-bit range is a pair of code units, named whole.
        const qsizetype length = letters[i].isHighSurrogate() && i + 1 < letters.size() ? 2 : 1;
        const QString letter = letters.mid(i, length);
        if (!each.contains(letter))
            each.append(letter);
        // Steps over the second half of a pair; the loop itself adds the other one.
        i += length - 1;
    }
    return each.join(u' ');
}

QString Refusal(const Localisation &texts, const QStringList &typed, CodePage page)
{
    const QString letters = Letters(typed, page);
    return letters.isEmpty() ? QString() : FormatMsg(texts.LoadResString(LettersNotSaved), {letters});
}
}
