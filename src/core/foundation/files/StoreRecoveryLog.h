#pragma once

#include "IndexedFolder.h"

class cErrorLog;

// Writes to the error log what the start put right in a folder of stored texts after a crash:
// each store it completed or took back, and a failure to do so.
void LogStoreRecovery(cErrorLog &errorLog, const QString &folder, const IndexedFolder::Recovery &recovery);
