/*
 * Turns a line of the inbox index into a row of the inbox list. Parse splits the line, refuses it
 * unless priority and presentation are numbers, and takes the other parts over as text. Of sends a
 * new line through its own text, so a row added on reception equals one loaded from the index.
 */
#include "InboxEntry.h"

#include "InboxIndexLine.h"

#include "text/Conversions.h"

namespace
{
using Line = InboxIndexLine;

// A part that reads as a 16-bit number once its blanks are trimmed.
std::optional<qint16> NumberPart(QStringView part)
{
    // Tested first because the conversion below takes only the leading number of the part.
    if (!Conversions::IsNumeric(part))
        return std::nullopt;
    return Conversions::ToInteger(Conversions::LeadingNumber(part));
}

bool IsUrgentOrDistress(QStringView priority)
{
    return priority == u"2" || priority == u"3";
}

QString WithoutBlanks(QStringView part)
{
    return part.toString().remove(u' ');
}
}

std::optional<InboxEntry> InboxEntry::Parse(QStringView line)
{
    const QList<QStringView> parts = MessageIndexFile::Parts(line);
    // value() gives an empty view for a number past the end, so a short line needs no length
    // check.
    const auto part = [&parts](Line::Part number) { return parts.value(number); };
    const std::optional<qint16> priority = NumberPart(part(Line::PriorityPart));
    const std::optional<qint16> presentation = NumberPart(part(Line::PresentationPart));
    if (!priority || !presentation)
        return std::nullopt;
    InboxEntry entry;
    entry.DiskFile = part(Line::DiskFilePart).toString();
    entry.TransceiverFile = part(Line::TransceiverFilePart).toString();
    entry.Les = WithoutBlanks(part(Line::LesPart));
    entry.Priority = *priority;
    entry.Presentation = *presentation;
    // The split also cut the time of day: "26-12-13 09" and "41" become "26-12-13 09:41" again.
    entry.Date = part(Line::DatePart).toString() + MessageIndexFile::Separator + part(Line::MinutePart).toString();
    entry.Size = WithoutBlanks(part(Line::SizePart));
    entry.Reference = WithoutBlanks(part(Line::ReferencePart));
    entry.Routing = part(Line::RoutingPart).toString();
    entry.Unread = part(Line::ReadMarkPart).contains(MessageIndexFile::UnreadMark, Qt::CaseInsensitive);
    entry.Red = IsUrgentOrDistress(part(Line::PriorityPart));
    return entry;
}

std::optional<InboxEntry> InboxEntry::Of(const InboxIndexLine &line)
{
    return Parse(line.Text());
}
