#include "SentItemsList.h"

#include "OutboxIndexLine.h"
#include "OutboxStatus.h"
#include "cOutBox.h"

#include "text/TextHelpers.h"

#include <algorithm>
#include <numeric>

namespace
{
using Line = OutboxIndexLine;

// Whether text reads expected once every colon is left out.
bool ReadsWithoutColons(QStringView text, QStringView expected)
{
    qsizetype matched = 0;
    for (const QChar c : text) {
        if (c == u':')
            continue;
        if (matched == expected.size() || c != expected[matched])
            return false;
        ++matched;
    }
    return matched == expected.size();
}

// The names as typed, colons left out: To, then Cc, then Bcc, with a "," only between lists
// that hold names.
void AppendAddresses(PackedCells &cells, const QList<QStringView> &fields)
{
    bool first = true;
    for (const int field : {Line::ToNamesField, Line::CcNamesField, Line::BccNamesField}) {
        const QStringView names = fields.value(field);
        if (names.count(u':') == names.size())
            continue;
        if (!first)
            cells.Append(u',');
        cells.AppendWithout(names, u':');
        first = false;
    }
    cells.EndCell();
}

SentItemsRow RowOf(QStringView line, const Localisation &texts)
{
    // The line is split into views and the row built from them: a long sent-items list has a
    // hundred thousand lines of twenty-odd fields, and a copy of each would cost more than
    // the row.
    const QList<QStringView> fields = line.split(Line::Separator);
    const auto field = [&fields](int number) { return fields.value(number); };
    SentItemsRow row;
    row.distressAlert = ReadsWithoutColons(field(Line::ToNamesField), u"SEARCH & RESCUE");
    PackedCells &cells = row.cells;
    cells.Reserve(line.size() + 32);
    cells.AppendWithout(field(Line::FileNameField), u':').EndCell();
    AppendAddresses(cells, fields);
    cells.AppendWithout(field(Line::DestinationField), u':').EndCell();
    cells.AppendWithout(field(Line::LesField), u' ').EndCell();
    cells.Add(field(Line::NetworkField));
    cells.Append(field(Line::DateField)).Append(u' ').Append(field(Line::TimeField)).EndCell();
    cells.Add(field(Line::TimeField));
    cells.AppendWithout(field(Line::SizeField), u' ').EndCell();
    cells.AppendWithout(field(Line::RefNoField), u' ').EndCell();
    cells.Add(OutboxStatus::Shown(field(Line::StatusField).toString(), texts));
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
