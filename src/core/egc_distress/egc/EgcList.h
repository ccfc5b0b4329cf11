#pragma once

#include "EgcEntry.h"

#include "files/IndexListing.h"

// The stored broadcasts as the main window lists them: one entry per line of the EGC index,
// in file order; the window formats, sorts and shows them.
using EgcList = IndexListing<EgcEntry>;

// Reads the index in egcDir; a missing one is created empty.
EgcList LoadEgcList(const QString &egcDir);
