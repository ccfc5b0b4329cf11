#pragma once

#include <QString>

// One EGC network id of the transceiver, as its "st -g" reply lists it.
struct EnidRecord
{
    qint32 Enid = 0;
    QString Provider;
    quint8 Enabled = 0;   // 1 enabled

    bool operator==(const EnidRecord &) const = default;
};
