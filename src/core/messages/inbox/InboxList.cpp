/*
 * Loads the inbox list by handing InboxEntry's parser to the general index reader.
 */
#include "InboxList.h"

#include "InboxIndexLine.h"

InboxList LoadInboxList(const QString &inboxDir)
{
    return ListIndex<InboxEntry>(inboxDir, InboxIndexLine::Shape(), [](QStringView line) { return InboxEntry::Parse(line); });
}
