/*
 * Packs the month, day and counter of a dated out-file name into one number written in base 36,
 * and cuts any other name to its first and last six characters.
 */
#include "ModemFileName.h"

#include <QRegularExpression>

namespace
{
constexpr qint64 FirstLongCounter = 100;
constexpr qint64 CountersPerDay = 4'000'000;
constexpr int FoldedDigits = 6;
// Six base-36 digits whose first is a letter: from "a00000" on.
constexpr qint64 FirstLetterCode = 10LL * 36 * 36 * 36 * 36 * 36;
constexpr qint64 DaysOfYear = 12 * 31;
}

QString ModemFileName(const QString &outFileName)
{
    static const QRegularExpression dated(QStringLiteral("^(\\d\\d)(\\d\\d)(\\d\\d)(\\d{3,9})(\\.[^.]*)$"));
    const QRegularExpressionMatch match = dated.match(outFileName);
    const qint64 month = match.captured(2).toLongLong();
    const qint64 day = match.captured(3).toLongLong();
    const qint64 counter = match.captured(4).toLongLong();
    if (!match.hasMatch() || month < 1 || month > 12 || day < 1 || day > 31 || counter < FirstLongCounter
        || counter - FirstLongCounter >= CountersPerDay)
        return outFileName.left(6) + outFileName.right(6);
    // Each month counts as 31 days, so every date gets its own number without a calendar: 14
    // December gives 11 * 31 + 13 = 354.
    const qint64 dayOfYear = (month - 1) * 31 + day - 1;
    // Even the highest code, on 31 December, fits in six base-36 digits; a seventh would make the
    // name longer than eight characters.
    static_assert(FirstLetterCode + DaysOfYear * CountersPerDay <= 36LL * 36 * 36 * 36 * 36 * 36);
    const qint64 code = FirstLetterCode + dayOfYear * CountersPerDay + counter - FirstLongCounter;
    return match.captured(1) + QString::number(code, 36).rightJustified(FoldedDigits, u'0') + match.captured(5);
}
