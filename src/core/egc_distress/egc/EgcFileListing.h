#pragma once

#include "EgcFileListEntry.h"

#include <QList>
#include <QString>
#include <QStringList>

// The transceiver's listing of its EGC files, in either layout the units print. Each line is
// read on its own: a line that cannot be read is passed over, so one damaged line never keeps
// the other broadcasts, a distress relay among them, from being fetched.
namespace EgcFileListing
{
struct Decoded
{
    QList<EgcFileListEntry> files;   // in fetch order: by date and time, then by number
    QStringList damagedLines;
};

Decoded DecodeEGCFileList(const QString &reply);
}
