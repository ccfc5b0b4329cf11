#pragma once

#include "InFileEntry.h"
#include "ListingParse.h"

#include <QString>

#include <QStringList>

// The transceiver's listing of its received-message files. Each line is read on its own: a
// line that cannot be read is passed over, so one damaged line never keeps the other messages
// from being fetched. errorNumber tells why the first such line could not be read.
namespace InFileListing
{
struct Parsed : ListingParse<InFileEntry>
{
    QStringList damagedLines;
};

Parsed ParseInFileList(const QString &reply);
}
