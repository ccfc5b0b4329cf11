/*
 * Turns the reply to "st -e" into receptions. DecodeEgcLog finds the echo, cuts the text after it
 * into lines and picks those shaped like a reception; ReadEntry converts their columns, with
 * LoggedDate and LoggedTime bringing date and time to one form. A line of another shape is skipped
 * without a trace, while one of the right shape with an unreadable column is kept in damagedLines
 * for the caller to report.
 */
#include "EgcLogListing.h"

#include "engine/FileListing.h"

#include "text/Conversions.h"
#include "text/TextHelpers.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>
#include <limits>

namespace
{
constexpr int Columns = 12;
constexpr int ShortDateLength = 8;

// A column as a whole number of the field's width; false when it is no number or too large.
template <typename Number>
bool ReadNumber(const QString &column, Number &field)
{
    if (!Conversions::IsNumeric(column))
        return false;
    const auto value = Conversions::ToWholeNumber(Conversions::LeadingNumber(column), std::numeric_limits<Number>::min(),
                                                  std::numeric_limits<Number>::max());
    // A service of 40000 does not fit a qint16, which ends at 32767, so the whole line is refused
    // instead of storing a wrapped number.
    if (!value)
        return false;
    field = static_cast<Number>(*value);
    return true;
}

// The reception a line of twelve columns records; false when a column cannot be read.
bool ReadEntry(const QStringList &columns, EgcLogEntry &entry)
{
    // "44 31 2 0 26-12-13 09:41 42 2001 0 0 +M EGC.005" gives LES 44, size 42 and sequence number
    // 2001. On false the entry may be partly filled, and the caller drops it.
    entry.Date = EgcLogListing::LoggedDate(columns[4]);
    entry.Time = EgcLogListing::LoggedTime(columns[5]);
    entry.Flags = columns[10];
    entry.FileName = columns[11];
    return ReadNumber(columns[0], entry.LES) && ReadNumber(columns[1], entry.Service) && ReadNumber(columns[2], entry.Priority)
           && ReadNumber(columns[3], entry.Presentation) && ReadNumber(columns[6], entry.Size)
           && ReadNumber(columns[7], entry.MsgSeq) && ReadNumber(columns[8], entry.Column9)
           && ReadNumber(columns[9], entry.Column10) && !entry.Date.isEmpty() && !entry.Time.isEmpty();
}
}

QString EgcLogListing::LoggedDate(const QString &column)
{
    if (column.size() == ShortDateLength) {
        const auto date = FileListing::ListedDate(column);
        return date ? date->toString(QStringLiteral("yyyy-MM-dd")) : QString();
    }
    static const QRegularExpression Pattern(QStringLiteral("\\A(\\d{4})-(\\d{1,2})-(\\d{1,2})\\z"));
    const QRegularExpressionMatch match = Pattern.match(column);
    const QDate date = match.hasMatch() ? QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()) : QDate();
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString EgcLogListing::LoggedTime(const QString &column)
{
    static const QRegularExpression Pattern(QStringLiteral("\\A(\\d{1,2}):(\\d{2})\\z"));
    const QRegularExpressionMatch match = Pattern.match(column);
    // "25:10" fits the pattern but is no valid time; like a text that does not match, it gives the
    // empty string that ReadEntry refuses.
    const QTime time = match.hasMatch() ? QTime(match.captured(1).toInt(), match.captured(2).toInt()) : QTime();
    return time.isValid() ? time.toString(QStringLiteral("hh:mm")) : QString();
}

EgcLogListing::Decoded EgcLogListing::DecodeEgcLog(const QString &reply)
{
    Decoded decoded;
    static const QRegularExpression Echo(QStringLiteral("st -e\\r*\\n"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch echo = Echo.match(reply);
    // echoFound stays false here, which lets the caller tell a reply that is no log from a log
    // without receptions.
    if (!echo.hasMatch())
        return decoded;
    decoded.echoFound = true;
    // Whatever the line ending, each line ends in LF; the text after the last one is the prompt.
    QStringList lines = reply.mid(echo.capturedEnd()).split(u'\n');
    // split returns at least one element, so there is one to remove even when nothing follows the
    // echo.
    lines.removeLast();
    for (QString line : lines) {
        while (line.endsWith(u'\r'))
            line.chop(1);
        const QStringList columns = TextHelpers::TrimBlanks(line).split(u' ', Qt::SkipEmptyParts);
        // The count is tested first because it guards the access to the twelfth column.
        if (columns.size() != Columns || !columns[11].startsWith(QStringLiteral("EGC.")))
            continue;
        EgcLogEntry entry;
        if (ReadEntry(columns, entry))
            decoded.entries.append(entry);
        else
            decoded.damagedLines.append(line);
    }
    return decoded;
}
