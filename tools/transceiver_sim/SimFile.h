#pragma once

#include <QByteArray>
#include <QDateTime>

// One file in the transceiver's file system.
struct SimFile
{
    QByteArray name;
    QByteArray content;
    QDateTime stamp;   // UTC
    // The size the listing gives, when the unit lists fewer bytes than it types out.
    qsizetype listedSize = -1;

    qsizetype ListedSize() const { return listedSize >= 0 ? listedSize : content.size(); }
};
