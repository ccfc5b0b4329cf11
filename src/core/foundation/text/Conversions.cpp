/*
 * Reads numbers out of free text, narrows them to whole-number types and writes dates by a
 * pattern. LeadingNumber tries a quick path for plain digits before the full reading, and its
 * double goes through ToWholeNumber, which rounds and checks the range, on the way to a narrower
 * type. IsNumeric is a separate and stricter test of the whole text. Failure shows in two ways:
 * the To functions give nothing, the Leading functions give 0.
 */
#include "Conversions.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace Conversions
{
namespace
{
// A CR is not among them: it ends the number like any other character.
bool IsSkippedBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

// Hexadecimal ("&H") and octal ("&O") literals; digits beyond a 32-bit value are ignored.
double RadixNumber(QStringView digits, int radix)
{
    qint64 value = 0;
    for (QChar c : digits) {
        const int d = HexDigitValue(c);
        // The same digit reader serves both radixes, so an 8 ends an octal number and a G a
        // hexadecimal one.
        if (d < 0 || d >= radix)
            break;
        value = value * radix + d;
        // Stopping here keeps value far below the qint64 limit, however many digits follow.
        if (value > std::numeric_limits<quint32>::max())
            break;
    }
    return static_cast<double>(value);
}

bool IsAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// The value of a text of plain digits and blanks, as LeadingNumber reads it; nothing for any
// other text. Most fields of the index files are such, and long lists read them by the
// hundred thousand, so they are read here without building any text.
std::optional<double> PlainDigits(QStringView text)
{
    constexpr int ExactDigits = 15;   // a double holds every whole number of this many digits
    qint64 value = 0;
    int digits = 0;
    for (const QChar c : text) {
        if (IsSkippedBlank(c))
            continue;
        // The count rises only for a digit, leading zeros included; a sixteenth sends the text to
        // the full reading in LeadingNumber.
        if (!IsAsciiDigit(c) || ++digits > ExactDigits)
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    // An empty or blank text has no digits and gives nothing here; LeadingNumber then ends at 0.
    return digits > 0 ? std::optional<double>(static_cast<double>(value)) : std::nullopt;
}
}

double LeadingNumber(QStringView text)
{
    if (const std::optional<double> plain = PlainDigits(text))
        return *plain;
    // Blanks are dropped everywhere, not just at the ends, so "1 234 km" becomes "1234km" and
    // reads as 1234.
    QString compact;
    compact.reserve(text.size());
    for (QChar c : text)
        if (!IsSkippedBlank(c))
            compact.append(c);

    // The prefix must come first: after a sign, "&" is not a digit and the text reads as 0.
    if (compact.startsWith(u'&') && compact.size() > 1) {
        const QChar kind = compact.at(1).toUpper();
        if (kind == u'H')
            return RadixNumber(compact.mid(2), 16);
        if (kind == u'O')
            return RadixNumber(compact.mid(2), 8);
    }

    // Take the longest prefix that reads as a decimal number.
    qsizetype i = 0;
    const qsizetype n = compact.size();
    if (i < n && (compact[i] == u'+' || compact[i] == u'-'))
        ++i;
    const qsizetype digitsStart = i;
    while (i < n && compact[i].isDigit() && compact[i].unicode() < 128)
        ++i;
    if (i < n && compact[i] == u'.') {
        ++i;
        while (i < n && compact[i].isDigit() && compact[i].unicode() < 128)
            ++i;
    }
    // No digit was found: the text is empty, starts with something else, or holds only a sign, a
    // point or both.
    if (i == digitsStart || (i == digitsStart + 1 && compact[digitsStart] == u'.'))
        return 0.0;
    qsizetype end = i;
    // The exponent counts only when a digit follows it. "12dozen" keeps end after the 12 and gives
    // 12, while "1.5d3" is taken whole and gives 1500.
    if (i < n && (compact[i] == u'e' || compact[i] == u'E' || compact[i] == u'd' || compact[i] == u'D')) {
        qsizetype j = i + 1;
        if (j < n && (compact[j] == u'+' || compact[j] == u'-'))
            ++j;
        const qsizetype expStart = j;
        while (j < n && compact[j].isDigit() && compact[j].unicode() < 128)
            ++j;
        if (j > expStart)
            end = j;
    }
    QString number = compact.left(end);
    for (qsizetype k = 0; k < number.size(); ++k)
        if (number[k] == u'd' || number[k] == u'D')
            number[k] = u'e';
    bool ok = false;
    const double value = number.toDouble(&ok);
    // A number too large for a double, such as "1e999", gives 0 and not infinity.
    return ok && std::isfinite(value) ? value : 0.0;
}

// Unlike LeadingNumber it refuses inner blanks, tabs, "&H" literals and a "d" exponent: "1 2" and
// "1e" are not numeric, though LeadingNumber reads 12 and 1 from them.
bool IsNumeric(QStringView text)
{
    // " *[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)? *", the whole text
    const qsizetype n = text.size();
    qsizetype i = 0;
    const auto skipDigits = [&] {
        const qsizetype from = i;
        while (i < n && IsAsciiDigit(text[i]))
            ++i;
        return i - from;
    };
    while (i < n && text[i] == u' ')
        ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    // Digits before and after the point are counted together, so "5." and ".5" pass and "." alone
    // does not.
    qsizetype digits = skipDigits();
    if (i < n && text[i] == u'.') {
        ++i;
        digits += skipDigits();
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        if (skipDigits() == 0)
            return false;
    }
    while (i < n && text[i] == u' ')
        ++i;
    // Anything left after the trailing spaces makes the text fail.
    return i == n;
}

int HexDigitValue(QChar digit)
{
    const char16_t u = digit.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

double RoundHalfEven(double value)
{
    // 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);   // the default rounding mode is to nearest, ties to even
}

std::optional<qint64> ToWholeNumber(double value, qint64 minimum, qint64 maximum)
{
    // NaN must go here, since both range comparisons below are false for it and it would reach the
    // cast.
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = RoundHalfEven(value);
    // The range is tested after rounding and before the cast, because casting a double that does
    // not fit is undefined. For a 16-bit maximum, 32767.4 rounds to 32767 and passes, while
    // 32767.5 rounds to 32768 and gives nothing.
    if (rounded < static_cast<double>(minimum) || rounded > static_cast<double>(maximum))
        return std::nullopt;
    return static_cast<qint64>(rounded);
}

std::optional<qint16> ToInteger(double value)
{
    const auto v = ToWholeNumber(value, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    return v ? std::optional<qint16>(static_cast<qint16>(*v)) : std::nullopt;
}

std::optional<qint32> ToLong(double value)
{
    const auto v = ToWholeNumber(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    return v ? std::optional<qint32>(static_cast<qint32>(*v)) : std::nullopt;
}

std::optional<quint8> ToByte(double value)
{
    // -0.5 rounds to zero and passes; 255.5 rounds to 256 and does not.
    const auto v = ToWholeNumber(value, 0, 255);
    return v ? std::optional<quint8>(static_cast<quint8>(*v)) : std::nullopt;
}

qint16 LeadingInteger(QStringView text)
{
    // Out of range gives 0, not the nearest limit: "40000" reads as 0.
    return ToInteger(LeadingNumber(text)).value_or(0);
}

qint32 LeadingLong(QStringView text)
{
    return ToLong(LeadingNumber(text)).value_or(0);
}

int FullYear(int twoDigitYear, int pivot)
{
    // The pivot itself belongs to the 1900s: with a pivot of 30, 29 gives 2029 and 30 gives 1930.
    return twoDigitYear < pivot ? 2000 + twoDigitYear : 1900 + twoDigitYear;
}

// Walks the pattern in runs of one repeated letter, whatever its case, and the length of a run
// picks the form. In "yyyy-mm-dd hh:mm:ss" the first "mm" follows the year and is the month; the
// second follows "hh" and is the minutes.
QString FormatDate(const QDateTime &when, const QString &pattern)
{
    const QDate date = when.date();
    const QTime time = when.time();
    QString out;
    bool afterHour = false;   // an "m" straight after an hour token is minutes
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i].toLower();
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run].toLower() == c)
            ++run;
        switch (c.unicode()) {
        case u'y':
            // One or two letters give the year's last two digits, three or more the full year:
            // 2005 becomes "05" or "2005".
            out += run >= 3 ? QString::number(date.year()).rightJustified(4, u'0')
                            : QString::number(date.year() % 100).rightJustified(2, u'0');
            afterHour = false;
            break;
        case u'm':
            // Three or more letters are a month name even after an hour.
            if (afterHour && run <= 2) {
                out += run == 2 ? QString::number(time.minute()).rightJustified(2, u'0')
                                : QString::number(time.minute());
            } else if (run >= 4) {
                // Month names come from the program's default locale, so this text varies with the
                // language; the numeric forms do not.
                out += QLocale().standaloneMonthName(date.month(), QLocale::LongFormat);
            } else if (run == 3) {
                out += QLocale().standaloneMonthName(date.month(), QLocale::ShortFormat);
            } else {
                out += run == 2 ? QString::number(date.month()).rightJustified(2, u'0')
                                : QString::number(date.month());
            }
            // Minutes use up the hour context, so a second "mm" after "hh:mm" is the month again.
            afterHour = false;
            break;
        case u'd':
            out += run >= 2 ? QString::number(date.day()).rightJustified(2, u'0') : QString::number(date.day());
            afterHour = false;
            break;
        case u'h':
            out += run >= 2 ? QString::number(time.hour()).rightJustified(2, u'0') : QString::number(time.hour());
            afterHour = true;
            break;
        case u'n':
            out += run >= 2 ? QString::number(time.minute()).rightJustified(2, u'0') : QString::number(time.minute());
            afterHour = false;
            break;
        case u's':
            out += run >= 2 ? QString::number(time.second()).rightJustified(2, u'0') : QString::number(time.second());
            afterHour = false;
            break;
        default:
            // Copied from the pattern itself, not from the lowered letter, so a literal such as
            // "T" keeps its case.
            out += pattern.mid(i, run);
            // separators keep the hour context alive ("hh:mm")
            break;
        }
        i += run;
    }
    return out;
}
}
