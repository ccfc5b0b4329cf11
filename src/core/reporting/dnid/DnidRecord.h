#pragma once

#include <QString>

// One DNID of the transceiver, as its "st -d" listing shows it.
struct DnidRecord
{
    QString Provider;
    qint16 Les = 0;
    qint32 Dnid = 0;
    quint8 Member = 0;
    quint8 SubAddress = 0;
    quint8 Channel = 0;
    quint8 Random = 0;
    quint8 Enabled = 0;   // 1 enabled

    bool operator==(const DnidRecord &) const = default;
};
