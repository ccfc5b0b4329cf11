#pragma once

#include "DnidRecord.h"

#include <QList>
#include <QString>

// The transceiver's DNID table as its last listing for the DNID window showed it.
class cDnid
{
public:
    // Replaces the table by the records of the listing (DnidListing).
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
