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
using TextHelpers::RemoveColons;
using TextHelpers::RemoveSpaces;

// The names as typed: To, then Cc, then Bcc, with a "," only between lists that hold names.
QString Addresses(const QList<QStringView> &fields)
{
    QString addresses;
    for (const int field : {Line::ToNamesField, Line::CcNamesField, Line::BccNamesField}) {
        const QString names = RemoveColons(fields.value(field).toString());
        if (names.isEmpty())
            continue;
        if (!addresses.isEmpty())
            addresses += u',';
        addresses += names;
    }
    return addresses;
}

SentItemsRow RowOf(const QString &line, const Localisation &texts)
{
    // Split once into views: a long sent-items list has a hundred thousand lines of twenty-odd
    // fields, and a copy of each would cost more than the row.
    const QList<QStringView> fields = QStringView(line).split(Line::Separator);
    const auto field = [&fields](int number) { return fields.value(number).toString(); };
    SentItemsRow row;
    row.distressAlert = RemoveColons(field(Line::ToNamesField)) == QStringLiteral("SEARCH & RESCUE");
    row.cells = {RemoveColons(field(Line::FileNameField)),
                 Addresses(fields),
                 RemoveColons(field(Line::DestinationField)),
                 RemoveSpaces(field(Line::LesField)),
                 field(Line::NetworkField),
                 TextHelpers::Joined(fields.value(Line::DateField), u' ', fields.value(Line::TimeField)),
                 field(Line::TimeField),
                 RemoveSpaces(field(Line::SizeField)),
                 RemoveSpaces(field(Line::RefNoField)),
                 OutboxStatus::Shown(field(Line::StatusField), texts)};
    return row;
}
}

QList<SentItemsRow> LoadSentItems(cOutBox &outbox, const Localisation &texts)
{
    QList<SentItemsRow> rows;
    for (const QString &line : outbox.ReadSentItems())
        if (!line.isEmpty())
            rows.append(RowOf(line, texts));
    // By name, last first, without regard to case: each name folded once.
    QStringList names;
    names.reserve(rows.size());
    for (const SentItemsRow &row : std::as_const(rows))
        names.append(row.cells.first().toCaseFolded());
    QList<int> positions(rows.size());
    std::iota(positions.begin(), positions.end(), 0);
    std::stable_sort(positions.begin(), positions.end(), [&names](int a, int b) { return names[b] < names[a]; });
    QList<SentItemsRow> sorted;
    sorted.reserve(rows.size());
    for (const int position : std::as_const(positions))
        sorted.append(std::move(rows[position]));
    return sorted;
}
