#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// The number and date conversions the stored files and the transceiver's replies were
// written with. Every parser and writer uses these; none re-implements them.
namespace Conversions
{
// The leading number of a text, as the classic BASIC Val reads it: blanks, tabs and line
// feeds are skipped anywhere, then an optional sign, digits, an optional fraction and an
// optional exponent; "12abc" is 12, "abc" and "" are 0, "&H1F" is 31.
double LeadingNumber(QStringView text);

// Whether the whole text, blanks around it aside, reads as a decimal number: an optional
// sign, digits with an optional fraction and an optional exponent ("12", " -1.5 ", "1e3";
// not "", "12abc" or "1 2").
bool IsNumeric(QStringView text);

// The value of a hexadecimal digit (0-9, A-F, a-f); -1 for any other character.
int HexDigitValue(QChar digit);

// Rounds half to even (2.5 -> 2, 3.5 -> 4), as every conversion of a value to a whole
// number does in the stored formats.
double RoundHalfEven(double value);

// A whole number in a given range after rounding half to even; nothing when it does not
// fit (the original raised "Overflow" there).
std::optional<qint64> ToWholeNumber(double value, qint64 minimum, qint64 maximum);
std::optional<qint16> ToInteger(double value);   // 16-bit
std::optional<qint32> ToLong(double value);      // 32-bit
std::optional<quint8> ToByte(double value);      // 0..255

// The leading number of a text as a 16-bit value, 0 when it does not fit.
qint16 LeadingInteger(QStringView text);
qint32 LeadingLong(QStringView text);

// Completes a two-digit year: years below the pivot are 20yy, the others 19yy.
// The pivot differs between the transceiver's logs (70), its clock (80) and older index
// lines (81), so every caller names its own.
int FullYear(int twoDigitYear, int pivot);

// Formats a date with a classic Format pattern: y, m, d, h, n and s tokens in any case,
// "m" right after an hour token meaning minutes; "yyyy", "yy", "mm"/"m", "mmmm" (the
// month's full name), "mmm", "dd"/"d", "hh"/"h", "nn"/"n", "ss"/"s"; other characters
// are copied. "yy-mm-dd hh:mm" and "yyyy-mm-dd hh:nn:ss" give what the index files and
// logs hold.
QString FormatDate(const QDateTime &when, const QString &pattern);
}
