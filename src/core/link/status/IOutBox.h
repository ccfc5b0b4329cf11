#pragma once

#include <QString>

// The sent-items operations the transceiver's reports drive. A line of "OUT.IDX" carries,
// among others, the out-file name, the LES, the Ref.No. ("<None>" until the transceiver
// names the message) and the status ("Initiated" when written).
class IOutBox
{
public:
    virtual ~IOutBox() = default;

    // Changes the lines whose Ref.No. is refNo, whose LES number is that of les unless les
    // is empty, and whose status is oldStatus unless oldStatus is empty: the Ref.No. becomes
    // newRefNo unless that is empty, the status newStatus. Only the first such line unless
    // all. Gives the number of lines changed.
    virtual int UpdateOutBox(const QString &les, const QString &refNo, const QString &oldStatus, const QString &newRefNo,
                             const QString &newStatus, bool all) = 0;
    // The same for every line whose out-file name is file, whatever all says: the name is
    // the key.
    virtual int UpdateOutBoxFile(const QString &file, const QString &newRefNo, const QString &newStatus, bool all) = 0;
    // Field valueField of the first line whose field keyField is key; "not found" when none.
    virtual QString GetIndexValue(int keyField, const QString &key, int valueField) = 0;
    // A line for a distress alert with its status (1 sending, 2 acknowledged, 3 failed).
    virtual void AddDistressAlert(quint8 alertStatus) = 0;
};
