#pragma once

#include "EnidRecord.h"

#include <QList>
#include <QString>

class cErrorLog;

// The transceiver's ENID list from its last "st -g" reply. After the title line
// "EGC Network ID list" each line holds the provider and the ENID, each between STX and ETX,
// and "disabled" after the ENID when it is; the first line without STX ends the list.
class cENID
{
public:
    explicit cENID(const cErrorLog &errorLog) : m_errorLog(errorLog) {}

    // Replaces the list by the records of the whole reply; damaged lines are logged and skipped.
    void SaveData(const QString &reply, const QString &lineEnd);

    bool HasEnids() const { return !m_records.isEmpty(); }
    int EnidCount() const { return int(m_records.size()); }
    QList<EnidRecord> EnidList() const { return m_records; }

private:
    const cErrorLog &m_errorLog;
    QList<EnidRecord> m_records;
};
