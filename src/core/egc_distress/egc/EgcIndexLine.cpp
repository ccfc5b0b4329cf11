#include "EgcIndexLine.h"

#include "text/LesHelpers.h"
#include "text/TextHelpers.h"

#include <QRegularExpression>

namespace
{
QString Field(const QString &text)
{
    return TextHelpers::IndexField(text, u':');
}
}

QString EgcIndexLine::DateTimeText(const EgcLogEntry &egc)
{
    // The log's date and time were read as a date and "hh:mm": the time's colon is the only one.
    if (!egc.HasDateTime())
        return QStringLiteral("Unknown:");
    return Field(egc.Date) + u' ' + Field(egc.Time.left(2)) + u':' + Field(egc.Time.mid(3));
}

QString EgcIndexLine::Text(const EgcLogEntry &egc, const QString &diskFile)
{
    QString les = QString::number(egc.LES);
    const QStringList fields{Field(egc.FileName),
                             LesHelpers::FormatLesCode(les),
                             QString::number(egc.Service),
                             QString::number(egc.Priority),
                             QString::number(egc.Presentation),
                             DateTimeText(egc),
                             QString::number(egc.Size),
                             QString::number(egc.MsgSeq),
                             Field(egc.Flags),
                             QStringLiteral("No"),
                             Field(diskFile)};
    return fields.join(u':');
}

bool EgcIndexLine::SameReception(const QString &stored, const QString &line)
{
    const QStringList a = stored.split(u':');
    const QStringList b = line.split(u':');
    if (a.size() != PartCount || b.size() != PartCount)
        return false;
    for (int part = TransceiverFile; part < ReadMark; ++part) {
        if (a[part] == b[part])
            continue;
        bool aNumber = false;
        bool bNumber = false;
        if (part != Les || a[part].toInt(&aNumber) != b[part].toInt(&bNumber) || !aNumber || !bNumber)
            return false;
    }
    return true;
}

std::optional<QDateTime> EgcIndexLine::ReadDateTime(const QString &text)
{
    static const QRegularExpression Pattern(
        QStringLiteral("\\A\\s*(\\d{4})-(\\d{1,2})-(\\d{1,2}) +(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*\\z"));
    const QRegularExpressionMatch match = Pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt());
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}
