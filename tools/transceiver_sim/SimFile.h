#pragma once

#include <QByteArray>
#include <QDateTime>

// One file in the transceiver's file system.
struct SimFile
{
    QByteArray name;
    QByteArray content;
    QDateTime stamp;   // UTC
};
