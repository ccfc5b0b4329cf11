/*
 * Cuts texts into columns, fields and lines and cleans them for display or storage. The functions
 * are independent of each other except where one builds on another: CleanGridText goes through
 * CleanStatusText to the STX/ETX and line break removal, and FileLines copies what FileLineViews
 * finds. Most return a new text, but PadLeft also changes its argument, and the views from
 * FileLineViews are valid only while the text they point into lives unchanged.
 */
#include "TextHelpers.h"

#include <QStringList>

namespace TextHelpers
{
namespace
{
constexpr QChar Cr = u'\r';
constexpr QChar Lf = u'\n';
constexpr QChar Stx = QChar(2);
constexpr QChar Etx = QChar(3);
}

QString Columns(const QString &line, int first, int last)
{
    if (first < 1 || last < first)
        return {};
    // Columns 3 to 5 become position 2 and length 3.
    return line.mid(first - 1, last - first + 1);
}

QString TrimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    // Stopping at first keeps a text of blanks alone from giving a negative length; it comes out
    // empty.
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

QString GetField(int n, const QString &delimiter, const QString &text)
{
    if (n < 1)
        return QString();
    if (delimiter.size() != 1)
        return n == 1 ? text : QString();
    // Sections count from 0, so field 2 of "a|b|c" is section 1, "b".
    return text.section(delimiter[0], n - 1, n - 1);
}

QString GetLine(int n, const QString &text, const QString &lineEnd)
{
    if (n < 1)
        return QString();
    QString line;
    if (lineEnd.isEmpty()) {
        if (n == 1)
            line = text;
    } else {
        // The line endings LF, CR LF and CR CR LF cannot overlap themselves, so a plain split
        // finds the same lines as a scan from the left.
        const QStringList lines = text.split(lineEnd);
        if (n <= lines.size())
            line = lines[n - 1];
    }
    // Removes strays the split leaves behind, such as the CR before each LF when lineEnd is LF
    // alone.
    line.remove(Cr);
    line.remove(Lf);
    return line;
}

int CountLines(const QString &text)
{
    return static_cast<int>(text.count(Cr)) + 1;
}

QString RemoveChar(const QString &text, const QString &character)
{
    if (character.size() != 1)
        return text;
    return QString(text).remove(character[0]);
}

QString RemoveSpaces(const QString &text)
{
    return QString(text).remove(u' ');
}

QString RemoveColons(const QString &text)
{
    return QString(text).remove(u':');
}

QString RemoveStxEtx(const QString &text)
{
    return QString(text).remove(Stx).remove(Etx);
}

QString LineBreaksToBlanks(const QString &text)
{
    // The pair must go first, or each CR LF would become two blanks.
    return QString(text).replace(CrLf, QStringLiteral(" ")).replace(Cr, u' ').replace(Lf, u' ');
}

QString IndexField(const QString &text, QChar separator)
{
    QString field = text;
    for (QChar &c : field)
        if (c == separator || c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u' ';
    return field;
}

QString CleanStatusText(const QString &text)
{
    return LineBreaksToBlanks(RemoveStxEtx(text));
}

QString CleanGridText(const QString &text)
{
    return CleanStatusText(text);
}

QStringList FileLines(const QString &text)
{
    QStringList lines;
    for (const QStringView line : FileLineViews(text))
        lines.append(line.toString());
    return lines;
}

QList<QStringView> FileLineViews(QStringView text)
{
    QList<QStringView> lines = text.split(u'\n');
    for (QStringView &line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    // Splitting gives at least one entry, so last() is valid even for an empty text. Only one
    // empty entry is dropped: "a\n\n" keeps "a" and one empty line.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString NormaliseCrLf(const QString &text)
{
    QString result;
    result.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool hasNext = i + 1 < text.size();
        if (c == Cr) {
            result += CrLf;
            // Skips the second half of a pair so that it is not counted as another break. Pairs
            // are taken from the left, so LF CR LF is an LF CR and a lone LF, giving two line
            // breaks.
            if (hasNext && text[i + 1] == Lf)
                ++i;
        } else if (c == Lf) {
            result += CrLf;
            if (hasNext && text[i + 1] == Cr)
                ++i;
        } else {
            result += c;
        }
    }
    return result;
}

QString LfToCrLf(const QString &text)
{
    // An existing CR LF first grows to CR CR LF; the second replacement brings it back to CR LF.
    return QString(text).replace(Lf, CrLf).replace(QStringLiteral("\r\r"), QStringLiteral("\r"));
}

QString DropLastChar(const QString &text)
{
    return text.isEmpty() ? text : text.chopped(1);
}

QString PadLeft(QString &text, int length, const QString &fill)
{
    // Without this check an empty fill would never lengthen the text and the loop would not end.
    if (!fill.isEmpty())
        while (text.size() < length)
            text.prepend(fill);
    return text;
}
}
