/*
 * Turns the listing text into DNID records and builds the command that switches one of them.
 * Parsing finds the header, then steps from line end to line end and cuts each row by fixed
 * columns, so the row length is checked before any column is read.
 */
#include "cDnid.h"

#include "text/Conversions.h"
#include "text/TextHelpers.h"

namespace
{
// A column's number, blanks ignored; text that does not begin with a digit gives 0.
qint64 Number(const QString &line, int first, int last)
{
    return Conversions::LeadingLong(TextHelpers::Columns(line, first, last));
}

// Columns count from 1 and include both ends, as in the table layout of the class.
DnidRecord Record(const QString &line)
{
    DnidRecord r;
    r.Provider = TextHelpers::TrimBlanks(TextHelpers::Columns(line, 1, 27));
    // A flag other than 0 or 1 never comes from the transceiver; anything but 1 counts as disabled.
    r.Enabled = Number(line, 28, 29) == 1 ? 1 : 0;
    r.Les = qint16(Number(line, 31, 33));
    r.Dnid = qint32(Number(line, 35, 40));
    r.Member = quint8(Number(line, 43, 45));
    r.SubAddress = quint8(Number(line, 49, 49));
    r.Channel = quint8(Number(line, 55, 55));
    r.Random = quint8(Number(line, 58, 58));
    return r;
}
}

void cDnid::SaveData(const QString &listing, const QString &lineEnd)
{
    m_records.clear();
    // Without a line end no row can be told from the next; the table, already cleared, stays
    // empty.
    if (lineEnd.isEmpty())
        return;
    const qsizetype header = listing.indexOf(QStringLiteral("Rd") + lineEnd, 0, Qt::CaseInsensitive);
    if (header < 0)
        return;
    // Skips the two letters "Rd" and the line end: a header match at 100 with CR LF puts the first
    // row at 104.
    qsizetype start = header + 2 + lineEnd.size();
    for (;;) {
        const qsizetype end = listing.indexOf(lineEnd, start);
        // A row counts only when a line end follows it, so an unfinished last row is dropped.
        if (end < 0 || end - start != RecordLength)
            return;
        m_records.append(Record(listing.mid(start, RecordLength)));
        start = end + lineEnd.size();
    }
}

QString cDnid::SwitchCommand(const DnidRecord &record, bool enable)
{
    // LES 1, DNID 12345, member 7 and sub-address 0 give "st -d E1,12345,7,0" when enabling.
    return QStringLiteral("st -d %1%2,%3,%4,%5")
        .arg(enable ? QLatin1Char('E') : QLatin1Char('D'))
        .arg(record.Les)
        .arg(record.Dnid)
        .arg(record.Member)
        .arg(record.SubAddress);
}
