#include "EgcEntry.h"

#include "EgcIndexLine.h"

#include "l10n/EgcCodeNames.h"
#include "text/Conversions.h"

namespace
{
// The leading whole number of a part, blanks trimmed; 0 without digits.
int NumberOf(QStringView part)
{
    return Conversions::LeadingInteger(part.trimmed());
}
}

std::optional<EgcEntry> EgcEntry::Parse(QStringView line)
{
    namespace Part = EgcIndexLine;
    const QList<QStringView> parts = MessageIndexFile::Parts(line);
    if (parts.size() < Part::PartCount)
        return std::nullopt;
    EgcEntry entry;
    entry.DiskFile = parts[Part::DiskFile].toString();
    entry.TransceiverFile = parts[Part::TransceiverFile].toString();
    entry.Les = parts[Part::Les].toString();
    entry.Service = NumberOf(parts[Part::Service]);
    entry.Priority = NumberOf(parts[Part::Priority]);
    entry.Presentation = NumberOf(parts[Part::Presentation]);
    entry.DateTime = parts[Part::Hour] == Part::UnknownDate
                         ? Part::UnknownDate
                         : parts[Part::Hour].toString() + MessageIndexFile::Separator + parts[Part::Minute].toString();
    entry.Size = parts[Part::Size].toString();
    entry.MsgSeq = parts[Part::MsgSeq].toString();
    entry.Flags = parts[Part::Flags].toString();
    entry.Unread = parts[Part::ReadMark].contains(MessageIndexFile::UnreadMark, Qt::CaseInsensitive);
    entry.Red = parts[Part::Priority] == u"2" || parts[Part::Priority] == u"3";
    return entry;
}

EgcEntry EgcEntry::Of(const EgcLogEntry &egc, const QString &diskFile)
{
    // The line is whole whatever the log held: its fields never carry the separator.
    EgcEntry entry = *Parse(EgcIndexLine::Text(egc, diskFile));
    // The new row tells what the log did not give the way the transfer names it: the date and
    // time as the line holds them, "Unknown:" included, and "Unknown" for the sequence number.
    entry.DateTime = EgcIndexLine::DateTimeText(egc);
    entry.MsgSeq = EgcCodeNames::ConvertEGCData(egc.MsgSeq);
    return entry;
}
