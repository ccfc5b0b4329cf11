/*
 * Writes, compares and takes apart index lines as plain text. Text and CompletedFromLog both take
 * the date and time from DateTimeText, whose result holds a separator of its own and so fills two
 * parts of the line. The reading functions cut at every separator and find their values by Column,
 * so the order of the fields in Text and the numbers in Column must change together.
 */
#include "EgcIndexLine.h"

#include "files/DataFolders.h"
#include "text/LesHelpers.h"

#include <QRegularExpression>

namespace
{
QString Field(const QString &text)
{
    return MessageIndexFile::Field(text);
}
}

const MessageIndexFile::Shape &EgcIndexLine::Shape()
{
    static const MessageIndexFile::Shape shape{DataFolders::EgcIndexName, PartCount, ReadMark, Extension};
    return shape;
}

// Both results hold exactly one separator. "Unknown:" leaves the minute part empty, which keeps
// the line at twelve parts.
QString EgcIndexLine::DateTimeText(const EgcLogEntry &egc)
{
    // The log's date and time were read as a date and "hh:mm": the time's colon is the only one.
    if (!egc.HasDateTime())
        return UnknownDate + MessageIndexFile::Separator;
    return Field(egc.Date) + u' ' + Field(egc.Time.left(2)) + MessageIndexFile::Separator + Field(egc.Time.mid(3));
}

QString EgcIndexLine::Text(const EgcLogEntry &egc, const QString &diskFile)
{
    QString les = QString::number(egc.LES);
    // Eleven fields give twelve parts, since DateTimeText counts for two.
    const QStringList fields{Field(egc.FileName),
                             LesHelpers::FormatLesCode(les),
                             QString::number(egc.Service),
                             QString::number(egc.Priority),
                             QString::number(egc.Presentation),
                             DateTimeText(egc),
                             QString::number(egc.Size),
                             QString::number(egc.MsgSeq),
                             Field(egc.Flags),
                             MessageIndexFile::UnreadMark,
                             Field(diskFile)};
    return MessageIndexFile::Join(fields);
}

bool EgcIndexLine::SameReception(const QString &stored, const QString &line)
{
    const QStringList a = stored.split(MessageIndexFile::Separator);
    const QStringList b = line.split(MessageIndexFile::Separator);
    if (a.size() != PartCount || b.size() != PartCount)
        return false;
    // Stops before the read mark, so a broadcast the user has read since still matches, whatever
    // its stored file is called.
    for (int part = TransceiverFile; part < ReadMark; ++part) {
        if (a[part] == b[part])
            continue;
        bool aNumber = false;
        bool bNumber = false;
        // "044" and "44" are both 44 and match. The two flags are needed because toInt gives 0 for
        // "Unk", which would otherwise equal "000".
        if (part != Les || a[part].toInt(&aNumber) != b[part].toInt(&bNumber) || !aNumber || !bNumber)
            return false;
    }
    return true;
}

std::optional<QStringList> EgcIndexLine::WholeParts(const QString &line)
{
    QStringList parts = line.split(MessageIndexFile::Separator);
    // Only short lines are refused; one with extra parts passes, and its first twelve are still
    // found by Column.
    if (parts.size() < PartCount)
        return std::nullopt;
    return parts;
}

QString EgcIndexLine::DateTimeOf(const QStringList &parts)
{
    return parts.value(Hour) + MessageIndexFile::Separator + parts.value(Minute);
}

QString EgcIndexLine::StartOf(const QString &line)
{
    // The separator closes the name, so a longer name with the same beginning does not match.
    return line.section(MessageIndexFile::Separator, 0, 0) + MessageIndexFile::Separator;
}

QString EgcIndexLine::CompletedFromLog(QStringList parts, const EgcLogEntry &egc)
{
    // Cuts off what a longer line holds after the twelfth part.
    parts.resize(PartCount);
    parts[Les] = QString::number(egc.LES);
    parts[Service] = QString::number(egc.Service);
    parts[Priority] = QString::number(egc.Priority);
    parts[Presentation] = QString::number(egc.Presentation);
    const QString dateTime = DateTimeText(egc);
    // "2026-12-13 09:41" gives "2026-12-13 09" and "41"; "Unknown:" gives "Unknown" and an empty
    // minute.
    parts[Hour] = dateTime.section(MessageIndexFile::Separator, 0, 0);
    parts[Minute] = dateTime.section(MessageIndexFile::Separator, 1);
    parts[Size] = QString::number(egc.Size);
    parts[MsgSeq] = QString::number(egc.MsgSeq);
    parts[Flags] = Field(egc.Flags);
    return MessageIndexFile::Join(parts);
}

std::optional<QDateTime> EgcIndexLine::ReadDateTime(const QString &text)
{
    static const QRegularExpression Pattern(
        QStringLiteral("\\A\\s*(\\d{4})-(\\d{1,2})-(\\d{1,2}) +(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*\\z"));
    const QRegularExpressionMatch match = Pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    // Without seconds the sixth capture is empty, and toInt makes it 0.
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt());
    // The pattern checks digits only: "2026-02-30 10:00" gets this far and is refused here.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}
