#include "SentItemsList.h"

#include "OutboxStatus.h"
#include "StoredOutboxLine.h"
#include "cOutBox.h"

#include "text/TextHelpers.h"

#include <algorithm>
#include <numeric>

namespace
{
// The names as typed, colons left out: To, then Cc, then Bcc, with a "," only between lists
// that hold names.
void AppendAddresses(PackedCells &cells, const StoredOutboxLine &line)
{
    bool first = true;
    for (const QStringView names : {line.ToNames(), line.CcNames(), line.BccNames()}) {
        if (names.count(u':') == names.size())
            continue;
        if (!first)
            cells.Append(u',');
        cells.AppendWithout(names, u':');
        first = false;
    }
    cells.EndCell();
}

SentItemsRow RowOf(QStringView text, const Localisation &texts)
{
    const StoredOutboxLine line(text);
    SentItemsRow row;
    row.distressAlert = line.IsDistressAlert();
    PackedCells &cells = row.cells;
    cells.Reserve(text.size() + 32);
    cells.AppendWithout(line.FileName(), u':').EndCell();
    AppendAddresses(cells, line);
    cells.AppendWithout(line.Destination(), u':').EndCell();
    cells.AppendWithout(line.Les(), u' ').EndCell();
    cells.Add(line.Network());
    cells.Append(line.Date()).Append(u' ').Append(line.Time()).EndCell();
    cells.Add(line.Time());
    cells.AppendWithout(line.Size(), u' ').EndCell();
    cells.AppendWithout(line.RefNo(), u' ').EndCell();
    cells.Add(OutboxStatus::Shown(line.Status().toString(), texts));
    return row;
}
}

QList<SentItemsRow> LoadSentItems(cOutBox &outbox, const Localisation &texts)
{
    const QString index = outbox.ReadSentItems();
    const QList<QStringView> lines = TextHelpers::FileLineViews(index);
    // Room for every row at once: a row is moved whole whenever the list grows.
    QList<SentItemsRow> rows;
    rows.reserve(lines.size());
    for (const QStringView line : lines)
        if (!line.isEmpty())
            rows.append(RowOf(line, texts));
    // By name, last first, without regard to case: each name folded once.
    QStringList names;
    names.reserve(rows.size());
    for (const SentItemsRow &row : std::as_const(rows))
        names.append(row.cells.At(0).toString().toCaseFolded());
    QList<int> positions(rows.size());
    std::iota(positions.begin(), positions.end(), 0);
    std::stable_sort(positions.begin(), positions.end(), [&names](int a, int b) { return names[b] < names[a]; });
    QList<SentItemsRow> sorted;
    sorted.reserve(rows.size());
    for (const int position : std::as_const(positions))
        sorted.append(std::move(rows[position]));
    return sorted;
}
