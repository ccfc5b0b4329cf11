#include "FileListing.h"

#include "logs/RuntimeError.h"
#include "text/Conversions.h"
#include "text/TextHelpers.h"

#include <QRegularExpression>

using TextHelpers::Columns;
using TextHelpers::TrimBlanks;

namespace
{
constexpr int CenturyPivot = 70;

struct Layout
{
    int dateFirst;
    int hourFirst;
    int minuteFirst;
};
constexpr Layout BytesFreeLayout{25, 35, 38};
constexpr Layout BytesLayout{37, 47, 50};

// A listed size: the error number when the text is no number or too large.
int ReadSize(const QString &text, qint32 &size)
{
    const QString trimmed = TrimBlanks(text);
    if (!Conversions::IsNumeric(trimmed))
        return RuntimeError::TypeMismatch;
    const auto value = Conversions::ToLong(Conversions::LeadingNumber(trimmed));
    if (!value)
        return RuntimeError::Overflow;
    size = *value;
    return 0;
}

// The date, hour and minute columns of a line: the error number when they give no time.
int ReadFileDate(const QString &line, const Layout &layout, QDateTime &fileDate)
{
    const auto date = FileListing::ListedDate(Columns(line, layout.dateFirst, layout.dateFirst + 7));
    if (!date)
        return RuntimeError::TypeMismatch;
    const auto hour = Conversions::ToLong(Conversions::LeadingNumber(TrimBlanks(Columns(line, layout.hourFirst, layout.hourFirst + 1))));
    const auto minute =
        Conversions::ToLong(Conversions::LeadingNumber(TrimBlanks(Columns(line, layout.minuteFirst, layout.minuteFirst + 1))));
    if (!hour || !minute)
        return RuntimeError::Overflow;
    // The transceiver's clock has no time zone; UTC here only keeps daylight saving out of the sum.
    fileDate = QDateTime(*date, QTime(0, 0), Qt::UTC).addSecs(qint64(*hour) * 3600 + qint64(*minute) * 60);
    return 0;
}

// The line as the transceiver printed it, without its line ending.
QString LineText(const QString &line)
{
    qsizetype end = line.size();
    while (end > 0 && line[end - 1] == u'\r')
        --end;
    return line.left(end);
}

FileListing::FileLine ReadBytesFreeLine(const QString &line)
{
    FileListing::FileLine read{{}, 0, LineText(line)};
    read.file.Prefix = TrimBlanks(Columns(line, 1, 8));
    const QString number = TrimBlanks(Columns(line, 10, 12));
    if (!number.isEmpty())
        read.file.Number = number;
    read.errorNumber = ReadSize(Columns(line, 18, 22), read.file.Size);
    if (!read.Failed())
        read.errorNumber = ReadFileDate(line, BytesFreeLayout, read.file.FileDate);
    return read;
}

FileListing::FileLine ReadBytesLine(const QString &line, int bytesAt)
{
    constexpr int PointColumn = 14;
    constexpr int SizeFirst = 52;
    FileListing::FileLine read{{}, 0, LineText(line)};
    read.file.Prefix = TrimBlanks(Columns(line, 1, PointColumn - 1));
    if (line.indexOf(u'.') + 1 == PointColumn)
        read.file.Number = Columns(line, PointColumn + 1, PointColumn + 3);
    read.errorNumber = ReadFileDate(line, BytesLayout, read.file.FileDate);
    if (!read.Failed())
        read.errorNumber = ReadSize(Columns(line, SizeFirst, bytesAt - 1), read.file.Size);
    return read;
}
}

QList<FileListing::FileLine> FileListing::ReadFileLines(const QString &reply)
{
    const bool bytesFree = reply.contains(QStringLiteral(" bytes free"));
    QList<FileLine> lines;
    // Lines end in whatever the unit uses (LF, CR LF, CR CR LF); the columns read stop short of
    // any CR.
    for (const QString &line : reply.split(u'\n')) {
        if (bytesFree) {
            // The prompt "can0:/$ " has its colon in column 5; a file line has the time's.
            if (line.indexOf(u':') >= 7)
                lines.append(ReadBytesFreeLine(line));
            continue;
        }
        const int bytesAt = static_cast<int>(line.indexOf(QStringLiteral(" bytes"))) + 1;
        if (bytesAt > 8)
            lines.append(ReadBytesLine(line, bytesAt));
    }
    return lines;
}

std::optional<QDate> FileListing::ListedDate(const QString &text)
{
    const QString date = TrimBlanks(text);
    const QString century = Conversions::LeadingNumber(date.left(2)) < CenturyPivot ? QStringLiteral("20") : QStringLiteral("19");
    static const QRegularExpression Pattern(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    const QRegularExpressionMatch match = Pattern.match(century + date);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate read(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    if (!read.isValid())
        return std::nullopt;
    return read;
}
