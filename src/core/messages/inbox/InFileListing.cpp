#include "InFileListing.h"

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
    const auto date = InFileListing::ListedDate(Columns(line, layout.dateFirst, layout.dateFirst + 7));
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

void ParseBytesFree(const QString &reply, ListingParse<InFileEntry> &result)
{
    // Lines end in whatever the unit uses (LF, CR LF, CR CR LF); the columns read stop short of
    // any CR.
    for (const QString &line : reply.split(u'\n')) {
        // The prompt "can0:/$ " has its colon in column 5; a file line has the time's.
        if (line.indexOf(u':') < 7)
            continue;
        InFileEntry &entry = result.Next();
        entry.Prefix = TrimBlanks(Columns(line, 1, 8));
        const QString number = TrimBlanks(Columns(line, 10, 12));
        if (!number.isEmpty())
            entry.Number = number;
        result.errorNumber = ReadSize(Columns(line, 18, 22), entry.Size);
        if (!result.Failed())
            result.errorNumber = ReadFileDate(line, BytesFreeLayout, entry.FileDate);
        if (result.Failed())
            return;
    }
}

void ParseBytes(const QString &reply, ListingParse<InFileEntry> &result)
{
    constexpr int PointColumn = 14;
    constexpr int SizeFirst = 52;
    for (const QString &line : reply.split(u'\n')) {
        const int bytesAt = static_cast<int>(line.indexOf(QStringLiteral(" bytes"))) + 1;
        if (bytesAt <= 8)
            continue;
        InFileEntry &entry = result.Next();
        entry.Prefix = TrimBlanks(Columns(line, 1, PointColumn - 1));
        if (line.indexOf(u'.') + 1 == PointColumn)
            entry.Number = Columns(line, PointColumn + 1, PointColumn + 3);
        result.errorNumber = ReadFileDate(line, BytesLayout, entry.FileDate);
        if (!result.Failed())
            result.errorNumber = ReadSize(Columns(line, SizeFirst, bytesAt - 1), entry.Size);
        if (result.Failed())
            return;
    }
}
}

std::optional<QDate> InFileListing::ListedDate(const QString &text)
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

ListingParse<InFileEntry> InFileListing::ParseInFileList(const QString &reply)
{
    ListingParse<InFileEntry> result;
    if (reply.contains(QStringLiteral(" bytes free")))
        ParseBytesFree(reply, result);
    else
        ParseBytes(reply, result);
    return result;
}
