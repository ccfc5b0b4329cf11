#pragma once

#include "InFileEntry.h"
#include "ListingParse.h"

#include <QString>

// The transceiver's listing of its received-message files. A line that cannot be read stops
// the reading: the whole listing is then refused.
namespace InFileListing
{
ListingParse<InFileEntry> ParseInFileList(const QString &reply);
}
