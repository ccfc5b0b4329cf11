#pragma once

#include <QString>

class UserSettings;

// How often the fetch of a transceiver file has come back short, per file number, kept in
// the per-user settings so that a file that never arrives whole is not asked for forever,
// not even across runs. One list per kind: ";12,3;7,1" holds file 12 with 3 failures and
// file 7 with 1.
class RxErrorCounters
{
public:
    enum Kind : quint8
    {
        EgcFiles = 1,
        MessageFiles = 2
    };

    explicit RxErrorCounters(UserSettings &settings);

    // The stored list of a kind; empty for a kind without a list.
    QString ReadRxErrorList(quint8 kind) const;
    // False, and nothing written, for a kind without a list; false also when the list could
    // not be stored.
    bool WriteRxErrorList(quint8 kind, const QString &list);

    // 0 for a file without an item, a file number below 1 or a damaged count.
    quint8 GetRxErrorCount(quint8 kind, qint16 fileNo) const;
    // One more failed fetch; the count stops at 255. A damaged item starts again at 1.
    // False for a file number below 1 or a kind without a list.
    bool IncRxErrorCount(quint8 kind, qint16 fileNo);
    // The file's item removed (the list is written back even without one). False for a file
    // number below 1 or a kind without a list.
    bool ClearRxErrorCount(quint8 kind, qint16 fileNo);

private:
    UserSettings &m_settings;
};
