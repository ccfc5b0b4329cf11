/*
 * Compares the size sent with the transceiver's listing, cutting off the echoed command and then
 * reading the size after or before the first colon, depending on the layout, and can also send the
 * command that deletes the file there.
 */
#include "UploadCheck.h"

#include "session/ICommandSender.h"
#include "session/CommandLine.h"

#include "text/Conversions.h"

namespace
{
// In the "bytes free" layout the size column starts after the name and extension; a
// match further left would be part of the name.
constexpr qsizetype SizeColumnStart = 16;

bool SizeBeforeBytes(const QString &listing, qint64 size)
{
    const qsizetype colon = listing.indexOf(u':');
    if (colon < 0)
        return false;
    const qsizetype bytes = listing.indexOf(QStringLiteral(" bytes"), colon);
    if (bytes < 0)
        return false;
    const qsizetype blank = listing.lastIndexOf(u' ', bytes - 1);
    return Conversions::LeadingNumber(listing.mid(blank + 1, bytes - blank - 1)) == static_cast<double>(size);
}

bool SizeColumn(const QString &listing, qint64 size)
{
    const qsizetype colon = listing.indexOf(u':');
    if (colon < 0)
        return false;
    const QString column = u' ' + QString::number(size) + u' ';
    // The match, blanks included, must end by the colon: size 1234 gives 6 characters, so with the
    // colon at 40 the search starts at 35 and goes left. A negative start would make lastIndexOf
    // count from the end of the listing.
    const qsizetype lastStart = colon - column.size() + 1;
    if (lastStart < 0)
        return false;
    return listing.lastIndexOf(column, lastStart) >= SizeColumnStart;
}
}

bool CheckUploadedFileSize(const QString &reply, const QString &, qint64 size)
{
    const qsizetype echoEnd = reply.indexOf(u'\n');
    if (echoEnd < 0)
        return false;
    const QString listing = reply.mid(echoEnd + 1);
    return listing.contains(QStringLiteral(" bytes free")) ? SizeColumn(listing, size) : SizeBeforeBytes(listing, size);
}

void DeleteTransceiverFile(ICommandSender &commands, const QString &fileName)
{
    CommandLine(QStringLiteral("delete")).Word(fileName).SendTo(commands, true, false);
}
