#include "InboxIndexLine.h"

#include "text/Conversions.h"
#include "text/TextHelpers.h"

QString InboxIndexLine::DateText(const QDateTime &fileDate)
{
    return Conversions::FormatDate(fileDate, QStringLiteral("yy-mm-dd hh:mm"));
}

QString InboxIndexLine::Text() const
{
    // Text from the transceiver never changes the shape of the line.
    const auto field = [](const QString &text) { return TextHelpers::IndexField(text, u':'); };
    const QStringList parts{field(TransceiverFile),
                            field(Les),
                            QString::number(Priority),
                            QString::number(Presentation),
                            DateText(FileDate),
                            QString::number(Size),
                            field(Reference),
                            field(Routing),
                            field(ReadMark),
                            field(DiskFile)};
    return parts.join(u':');
}

QString InboxIndexLine::IdentityOf(const QString &lineText)
{
    return lineText.section(u':', 0, ReadMarkPart - 1) + u':';
}
