#pragma once

#include "InboxEntry.h"

#include "files/IndexListing.h"

// The received messages as the main window lists them: one entry per line of the inbox
// index, in file order; the window formats, sorts and shows them.
using InboxList = IndexListing<InboxEntry>;

// Reads the index in inboxDir; a missing one is created empty.
InboxList LoadInboxList(const QString &inboxDir);
