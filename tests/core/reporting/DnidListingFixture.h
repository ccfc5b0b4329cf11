#pragma once

#include <QByteArray>
#include <QList>

// A DNID listing as the transceiver prints it after "st -d": a header ending in "Rd", one
// line of 58 characters per DNID and the closing count. The DNID stands in columns 35-39 and
// column 40 stays blank, where both readers of the listing find it.
inline QByteArray DnidLine(const QByteArray &provider, int enabled, const QByteArray &les, const QByteArray &dnid,
                           const QByteArray &member)
{
    return provider.leftJustified(27, ' ') + QByteArray::number(enabled).rightJustified(2, ' ') + ' ' + les + ' ' +
           dnid.rightJustified(5, ' ') + "   " + member + "   " + '0' + "     " + '1' + "  " + '0';
}

inline QList<QByteArray> DnidListing(const QList<QByteArray> &lines)
{
    QList<QByteArray> listing{"Name                     En LES DNID    Mem   Sa     Ch  Rd"};
    listing += lines;
    listing.append(QByteArray::number(lines.size()) + " DNID(s) stored");
    return listing;
}
