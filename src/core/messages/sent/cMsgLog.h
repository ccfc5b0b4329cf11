#pragma once

#include <QString>

// Removing one entry from a message index when the user deletes it from a list: "out"
// (sent items), "in" (inbox) or "egc" in their folders, as indexName & ".idx".
namespace cMsgLog
{
// Removes the first line whose file-name field is entry exactly: field 0 of a sent-items
// line, the last field of an inbox or EGC line. A name merely contained in another line
// (the distress alert's "-" is in every date) removes nothing. The index is rewritten whole,
// so a failure leaves it as it was. True when a line was removed.
bool DeleteFromMsgLog(const QString &entry, const QString &folder, const QString &indexName);
}
