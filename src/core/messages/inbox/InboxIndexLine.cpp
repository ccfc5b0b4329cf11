/*
 * Writes the text of an index line and picks parts out of such a line. Text and the Part numbers
 * must keep the same order, since readers find a field by its position alone.
 */
#include "InboxIndexLine.h"

#include "files/DataFolders.h"
#include "text/Conversions.h"

const MessageIndexFile::Shape &InboxIndexLine::Shape()
{
    static const MessageIndexFile::Shape shape{DataFolders::InboxIndexName, PartCount, ReadMarkPart, Extension};
    return shape;
}

QString InboxIndexLine::DateText(const QDateTime &fileDate)
{
    return Conversions::FormatDate(fileDate, QStringLiteral("yy-mm-dd hh:mm"));
}

QString InboxIndexLine::Text() const
{
    // Text from the transceiver never changes the shape of the line.
    const auto field = [](const QString &text) { return MessageIndexFile::Field(text); };
    // Ten fields make 11 parts, because DateText brings a ":" of its own: the minutes become part
    // 5 and the size part 6.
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
    return MessageIndexFile::Join(parts);
}

QString InboxIndexLine::DateTimeOf(const QStringList &parts)
{
    return parts.value(DatePart) + MessageIndexFile::Separator + parts.value(MinutePart);
}

QString InboxIndexLine::IdentityOf(const QString &lineText)
{
    // Parts 0 to 8, as in "IN.007:044:0:0:26-12-13 09:41:980:51::". The closing separator keeps
    // routing "A" from matching the start of "AB".
    return lineText.section(MessageIndexFile::Separator, 0, ReadMarkPart - 1) + MessageIndexFile::Separator;
}
