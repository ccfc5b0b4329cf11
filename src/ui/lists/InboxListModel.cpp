#include "InboxListModel.h"

#include "inbox/IReceivedMessageWindows.h"

#include "l10n/EgcCodeNames.h"
#include "text/Conversions.h"

namespace
{
// The column captions, left to right.
const QList<int> Captions{2666, 2667, 306, 300, 307, 2668, 305, 2669, 321};

// A field that reads as a 16-bit number once its blanks are trimmed.
std::optional<qint16> NumberField(QStringView field)
{
    if (!Conversions::IsNumeric(field))
        return std::nullopt;
    return Conversions::ToInteger(Conversions::LeadingNumber(field));
}
}

InboxListModel::InboxListModel(const Localisation &texts, QObject *parent)
    : ListModel(texts, Captions, parent)
{
}

std::optional<ListRow> InboxListModel::RowOf(QStringView line)
{
    // The line is split into views and the row built from them: a copy of every part would
    // cost more than the row. No part holds a colon, the separator.
    const QList<QStringView> parts = line.split(u':');
    const auto field = [&parts](int number) { return parts.value(number); };
    const std::optional<qint16> priority = NumberField(field(2));
    const std::optional<qint16> presentation = NumberField(field(3));
    if (!priority || !presentation)
        return std::nullopt;
    ListRow row;
    PackedCells &cells = row.cells;
    cells.Reserve(line.size() + 32);
    cells.Add(field(10));
    cells.Add(field(0));
    cells.AppendWithout(field(1), u' ').EndCell();
    cells.Add(EgcCodeNames::ConvertEGCPriorityNo(*priority));
    cells.Add(EgcCodeNames::ConvertEGCLanguage(*presentation));
    cells.Append(field(4)).Append(u':').Append(field(5)).EndCell();
    cells.AppendWithout(field(6), u' ').EndCell();
    cells.AppendWithout(field(7), u' ').EndCell();
    cells.Add(field(8));
    row.bold = field(9).contains(u"no", Qt::CaseInsensitive);
    row.red = field(2) == u"2" || field(2) == u"3";
    return row;
}

ListRow InboxListModel::RowOf(const InboxListRow &stored)
{
    return {stored.cells, true, stored.red};
}

IndexRows InboxListModel::Read(const QString &inboxDir)
{
    return ReadIndexRows(inboxDir, IndexFileName, [](QStringView line) { return RowOf(line); });
}
