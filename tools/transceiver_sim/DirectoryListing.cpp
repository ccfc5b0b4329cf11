/*
 * Formats a file list as the fixed-column text of either listing style: one line per file, then a
 * count line, which carries the free space only in the BytesFree style.
 */
#include "DirectoryListing.h"

namespace {
QByteArray Date(const SimFile &f)
{
    return f.stamp.toString(QStringLiteral("yy-MM-dd")).toLatin1();
}

QByteArray Time(const SimFile &f)
{
    return f.stamp.toString(QStringLiteral("hh:mm")).toLatin1();
}

QByteArray BytesFreeLine(const SimFile &f)
{
    // Split at the first point; both parts are padded and cut, so "message12.text" becomes
    // "message1 tex" and the later columns stay put.
    const qsizetype dot = f.name.indexOf('.');
    const QByteArray base = dot < 0 ? f.name : f.name.left(dot);
    const QByteArray extension = dot < 0 ? QByteArray() : f.name.mid(dot + 1);
    return base.leftJustified(8, ' ', true) + ' ' + extension.leftJustified(3, ' ', true) + "     "
           + QByteArray::number(f.ListedSize()).rightJustified(5) + "  " + Date(f) + "  " + Time(f);
}

QByteArray BytesLine(const SimFile &f)
{
    // 17 columns of name and 19 blanks put the date at column 37; the time ends at 51, so the size
    // field starts at 52.
    return f.name.rightJustified(17) + QByteArray(19, ' ') + Date(f) + "  " + Time(f)
           + QByteArray::number(f.ListedSize()).rightJustified(8) + " bytes";
}
}

QList<QByteArray> DirectoryListing::Render(ListingStyle style, const QList<SimFile> &files, qint64 freeBytes)
{
    QList<QByteArray> lines;
    for (const SimFile &f : files)
        lines.append(style == ListingStyle::BytesFree ? BytesFreeLine(f) : BytesLine(f));
    const QByteArray count = QByteArray::number(files.size()).rightJustified(8) + " file(s)";
    lines.append(style == ListingStyle::BytesFree
                     ? count + QByteArray::number(freeBytes).rightJustified(12) + " bytes free"
                     : count);
    return lines;
}
