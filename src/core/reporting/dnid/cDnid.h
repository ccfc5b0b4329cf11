#pragma once

#include "DnidRecord.h"

#include <QList>
#include <QString>

// The transceiver's DNID table as its last listing for the DNID window showed it. The
// listing's header ends in "Rd"; each following line of exactly 58 characters is one DNID:
//
//   provider 1-27, enabled flag 28-29, LES 31-33, DNID 35-40, member 43-45,
//   sub-address 49, channel 55, random 58
//
// and the first line of another length ends the table.
class cDnid
{
public:
    static constexpr int RecordLength = 58;

    // Replaces the table by the records of the listing.
    void SaveData(const QString &listing, const QString &lineEnd);

    bool HasDnids() const { return !m_records.isEmpty(); }
    int DnidCount() const { return int(m_records.size()); }
    QList<DnidRecord> DnidList() const { return m_records; }

    // The line that enables or disables a DNID: "st -d E" or "st -d D", then LES, DNID,
    // member and sub-address as plain numbers separated by commas.
    static QString SwitchCommand(const DnidRecord &record, bool enable);

private:
    QList<DnidRecord> m_records;
};
