#include "InboxStore.h"

#include "InboxIndexLine.h"

namespace
{
// The fields that name the message itself; the read mark and the file name follow them.
constexpr int IdentityFields = 9;
}

bool InboxStore::HoldsMessage(const InboxIndexLine &line) const
{
    // The fields that name the message start the line and end with the separator before the
    // read mark.
    return m_folder.HoldsRecentLine(line.Text().section(u':', 0, IdentityFields - 1) + u':');
}

IndexReadMark::Result InboxStore::MarkRead(const QString &diskFile) const
{
    // The read mark is the part right after the fields of the message.
    return IndexReadMark::MarkRead(IndexPath(), diskFile, IdentityFields);
}
