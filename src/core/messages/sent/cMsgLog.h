#pragma once

#include "logs/RuntimeError.h"

#include <QString>
#include <optional>

// Removing one entry from a message index when the user deletes it from a list: "in"
// (inbox) or "egc" in their folders, as indexName & ".idx". The sent items keep their own
// index (cOutBox).
namespace cMsgLog
{
// Removes the first line whose file-name field, the last of an inbox or EGC line, is entry
// exactly. A name merely contained in another line removes nothing. The index is rewritten
// whole, so a failure leaves it as it was. True when a line was removed.
bool DeleteFromMsgLog(const QString &entry, const QString &folder, const QString &indexName);

// Deletes a stored message the user removes from a list: its index line first, as
// DeleteFromMsgLog finds it, and then its file, so the index never names a file that is
// gone. A file or line already missing is no error.
std::optional<RuntimeError> DeleteMessage(const QString &entry, const QString &folder, const QString &indexName);

enum class MarkOutcome
{
    Marked,
    FileMissing,   // nothing changed: the index keeps its read mark
    Failed         // the index stays as it was
};
struct MarkResult
{
    MarkOutcome outcome = MarkOutcome::Marked;
    std::optional<RuntimeError> error;
};
// Marks a received message ("in") or an EGC ("egc") unread while its stored file exists:
// every line of the index that ends with entry, letter case ignored, gets "No" as its read
// mark and exactly the parts of its kind (11 for the inbox, 12 for the EGC index; missing
// ones empty, extra ones dropped). The index is rewritten whole.
MarkResult MarkUnread(const QString &entry, const QString &folder, const QString &indexName);
}
