/*
 * Loads the sent-items text into the list, cuts it into line views, reads each non-empty one into
 * its fields and orders the entries by message file name, highest first.
 */
#include "SentItemsList.h"

#include "cOutBox.h"

#include "text/TextHelpers.h"

#include <algorithm>
#include <numeric>

SentItemsList LoadSentItems(cOutBox &outbox)
{
    SentItemsList list;
    // Stored in the list before it is split, since every entry is a view into this text.
    list.m_text = outbox.ReadSentItems();
    const QList<QStringView> lines = TextHelpers::FileLineViews(list.m_text);
    QList<StoredOutboxLine> read;
    read.reserve(lines.size());
    for (const QStringView line : lines)
        if (!line.isEmpty())
            read.append(StoredOutboxLine(line));
    // By name, last first, without regard to case or colons: each name folded once.
    QStringList names;
    names.reserve(read.size());
    for (const StoredOutboxLine &line : std::as_const(read))
        names.append(line.FileName().toString().remove(u':').toCaseFolded());
    QList<qsizetype> positions(read.size());
    std::iota(positions.begin(), positions.end(), 0);
    // "-" sorts below digits and letters, so it lands last; equal names keep their file order.
    std::stable_sort(positions.begin(), positions.end(), [&names](qsizetype a, qsizetype b) { return names[b] < names[a]; });
    list.m_entries.reserve(read.size());
    for (const qsizetype position : std::as_const(positions))
        list.m_entries.append(read[position]);
    return list;
}
