/*
 * Builds a distress alert's entry and turns an entry into its line of the index. Text() lists the
 * members in the order the Field enum numbers them, so moving one there shifts the field for every
 * reader of the file.
 */
#include "OutboxIndexLine.h"

#include "text/Conversions.h"
#include "text/TextHelpers.h"

#include <QStringList>

namespace
{
const QString SearchAndRescue = QStringLiteral("SEARCH & RESCUE");
const QString DistressAlertText = QStringLiteral("Distress Alert");
}

OutboxIndexLine OutboxIndexLine::DistressAlert(const QString &les, const QDateTime &time, const QString &status)
{
    OutboxIndexLine line;
    line.FileName = DistressAlertFileName;
    line.Destination = QStringLiteral("MRCC");
    line.Les = les;
    line.Network = DistressAlertText;
    line.Date = Conversions::FormatDate(time, QStringLiteral("yy-mm-dd"));
    // Minutes are "nn" in this format, since "mm" is the month, as in the date above.
    line.Time = Conversions::FormatDate(time, QStringLiteral("hh:nn"));
    line.Size = QStringLiteral("-");
    line.RefNo = OutboxStatus::DistressAlertRefNo;
    line.Status = status;
    // These four have no default, so left unset they would be written as empty fields.
    line.Day = line.Month = line.Hour = line.Minute = QStringLiteral("0");
    line.ToNames = SearchAndRescue;
    line.Subject = SearchAndRescue;
    return line;
}

QString OutboxIndexLine::Text() const
{
    QStringList fields{FileName,   Destination, Les,  Network, Date,   Time,    Size,    RefNo,    Status,   Confirmation, Print,
                       Reserved11, Reserved12,  Day,  Month,   Hour,   Minute,  ToNames, CcNames,  BccNames, Subject};
    for (QString &field : fields)
        field = FieldText(field);
    return fields.join(Separator);
}

QString OutboxIndexLine::FieldText(const QString &value)
{
    return TextHelpers::IndexField(value, Separator);
}
