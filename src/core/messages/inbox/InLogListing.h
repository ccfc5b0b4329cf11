#pragma once

#include "InLogEntry.h"
#include "ListingParse.h"

#include <QString>

// The transceiver's In Log, the reply to "st -r": every line that names an "IN." file is one
// reception, read by fixed columns (LES 1-3, priority 8, presentation 10, size 28-32,
// reference 34-41, routing 45-52, file name 54-59).
namespace InLogListing
{
ListingParse<InLogEntry> ParseInLog(const QString &reply);
}
