#pragma once

#include "transceiver_sim/SimNetworkIds.h"

#include <QByteArray>
#include <QList>

// A DNID listing as the transceiver prints it after "st -d", for scripted replies: a header
// ending in "Rd", one line of 58 characters per DNID and the closing count. The DNID stands in
// columns 35-39 and column 40 stays blank, where both readers of the listing find it.
inline QByteArray DnidLine(const QByteArray &provider, int enabled, const QByteArray &les, const QByteArray &dnid,
                           const QByteArray &member)
{
    return SimNetworkIds::DnidLine({provider, enabled == 1, les.toInt(), dnid.toInt(), member.toInt()});
}

inline QList<QByteArray> DnidListing(const QList<QByteArray> &lines)
{
    QList<QByteArray> listing{SimNetworkIds::DnidHeader};
    listing += lines;
    listing.append(QByteArray::number(lines.size()) + " DNID(s) stored");
    return listing;
}
