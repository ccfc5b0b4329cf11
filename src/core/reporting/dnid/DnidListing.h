#pragma once

#include "DnidRecord.h"

#include <QList>
#include <QString>

// The transceiver's "st -d" listing. Its header ends in "Rd"; each following line of exactly
// 58 characters is one DNID:
//
//   provider 1-27, enabled flag 28-29, LES 31-33, DNID 35-40, member 43-45,
//   sub-address 49, channel 55, random 58
//
// and the first line of another length ends the table.
namespace DnidListing
{
inline constexpr int RecordLength = 58;

// The DNIDs in listing order; none without the header.
QList<DnidRecord> Records(const QString &listing, const QString &lineEnd);
}
