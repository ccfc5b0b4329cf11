#include "SentItemsList.h"

#include "OutboxIndexLine.h"
#include "OutboxStatus.h"
#include "cOutBox.h"

#include "text/TextHelpers.h"

#include <algorithm>

namespace
{
using Line = OutboxIndexLine;
using TextHelpers::RemoveColons;
using TextHelpers::RemoveSpaces;

// The names as typed: To, then Cc, then Bcc, with a "," only between lists that hold names.
QString Addresses(const QString &line)
{
    QStringList parts;
    for (const int field : {Line::ToNamesField, Line::CcNamesField, Line::BccNamesField}) {
        const QString names = RemoveColons(TextHelpers::GetField(field + 1, Line::Separator, line));
        if (!names.isEmpty())
            parts.append(names);
    }
    return parts.join(u',');
}

SentItemsRow RowOf(const QString &line, const Localisation &texts)
{
    const auto field = [&line](int number) { return TextHelpers::GetField(number + 1, Line::Separator, line); };
    SentItemsRow row;
    row.distressAlert = RemoveColons(field(Line::ToNamesField)) == QStringLiteral("SEARCH & RESCUE");
    row.cells = {RemoveColons(field(Line::FileNameField)),
                 Addresses(line),
                 RemoveColons(field(Line::DestinationField)),
                 RemoveSpaces(field(Line::LesField)),
                 field(Line::NetworkField),
                 field(Line::DateField) + u' ' + field(Line::TimeField),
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
    std::stable_sort(rows.begin(), rows.end(), [](const SentItemsRow &a, const SentItemsRow &b) {
        return a.cells.first().compare(b.cells.first(), Qt::CaseInsensitive) > 0;
    });
    return rows;
}
