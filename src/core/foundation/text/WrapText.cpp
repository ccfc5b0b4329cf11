#include "WrapText.h"

#include "TextHelpers.h"

namespace
{
using TextHelpers::CrLf;

bool IsBlankOrEmpty(QStringView text)
{
    for (QChar c : text)
        if (c != u' ')
            return false;
    return true;
}

// Whether the text's own line break at position cr (1-based) ends a sentence: nothing but
// blanks stands between the last full stop before it and the break.
bool EndsSentence(const QString &s, qsizetype cr)
{
    const qsizetype stop = s.lastIndexOf(u'.', cr - 1) + 1;   // 1-based, 0 when none
    return IsBlankOrEmpty(QStringView(s).mid(stop, cr - 1 - stop));
}
}

QString WrapText(const QString &text, int width)
{
    // A line of at least one character, so every cut makes progress.
    const qsizetype limit = width < 1 ? 1 : qsizetype(width) + 1;
    QString s = TextHelpers::TrimBlanks(text);
    QString result;
    QString line;          // words accepted for the line being built
    bool wrapped = false;  // the last line break was made by wrapping

    // Where the next CR is, 0-based; searched again only once the text before it is used
    // up, so a long text without line breaks is not searched to its end for every word.
    qsizetype nextCr = s.indexOf(u'\r');
    const auto consume = [&s, &nextCr](qsizetype count) {
        s.remove(0, count);
        if (nextCr >= count)
            nextCr -= count;
        else if (nextCr >= 0)
            nextCr = s.indexOf(u'\r');
    };

    for (;;) {
        // Positions are 1-based, 0 meaning "none".
        const qsizetype sp = s.indexOf(u' ') + 1;
        const qsizetype cr = nextCr + 1;
        const qsizetype lf = (cr > 0 && cr < s.size() && s[cr] == u'\n') ? 1 : 0;

        if (cr > 0 && line.size() + cr <= limit) {
            if (line.size() + cr >= limit - 10 || !wrapped || EndsSentence(s, cr)) {
                result += line + s.left(cr + lf);
                line.clear();
                wrapped = false;
            } else {
                // The joined line keeps a blank between its last word and the next one.
                line += s.left(cr - 1);
                if (!line.endsWith(u' '))
                    line += u' ';
            }
            consume(cr + lf);
            continue;
        }
        if (sp == 0)
            break;
        if (line.size() + sp <= limit) {
            line += s.left(sp);
            consume(sp);
            continue;
        }
        if (sp <= limit) {
            result += line + CrLf;
            line.clear();
            wrapped = true;
            continue;
        }
        // A word longer than a line: cut off one line's worth. What follows the cut is
        // appended directly, so the next line is counted from the end of the cut.
        if (cr > 0 && cr < sp) {
            if (!line.isEmpty())
                result += line + CrLf;
            result += s.left(limit);
        } else {
            result += line + CrLf + s.left(limit);
            wrapped = true;
        }
        line.clear();
        consume(limit);
    }

    if (line.isEmpty())
        return result + s + CrLf;
    result += line;
    if (s.size() + line.size() > limit)
        result += CrLf;
    return result + s + CrLf;
}
