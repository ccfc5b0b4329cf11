#include "InboxIndexLine.h"

#include "text/Conversions.h"

QString InboxIndexLine::DateText(const QDateTime &fileDate)
{
    return Conversions::FormatDate(fileDate, QStringLiteral("yy-mm-dd hh:mm"));
}

QString InboxIndexLine::Text() const
{
    const QStringList parts{TransceiverFile,
                            Les,
                            QString::number(Priority),
                            QString::number(Presentation),
                            DateText(FileDate),
                            QString::number(Size),
                            Reference,
                            Routing,
                            ReadMark,
                            DiskFile};
    return parts.join(u':');
}
