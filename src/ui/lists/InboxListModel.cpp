/*
 * Turns inbox entries into nine-cell rows and gives sample texts for sizing the columns. RowOf
 * adds the cells in the order of Captions, and DateColumn, PriorityColumn and IsNameColumn rely on
 * that order.
 */
#include "InboxListModel.h"

#include "inbox/InboxEntry.h"

#include "l10n/EgcCodeNames.h"

namespace
{
// The column captions, left to right.
const QList<int> Captions{2666, 2667, 306, 300, 307, 2668, 305, 2669, 321};
}

InboxListModel::InboxListModel(const Localisation &texts, QObject *parent)
    : ListModel(texts, Captions, parent)
{
}

QStringList InboxListModel::TypicalValues(int column) const
{
    switch (column) {
    case 3: return PriorityNames();
    case 4: return PresentationNames();
    // Columns 3 and 4 are blank because the cases above answer them; without the blanks the date
    // sample would slip from 5 to 3.
    default: return {QList<QString>{"26121301.in", "IN.999", "044", {}, {}, "26-12-13 09:41", "123456", "1234567", "ROUTING"}.value(column)};
    }
}

ListRow InboxListModel::RowOf(const InboxEntry &entry)
{
    ListRow row;
    PackedCells &cells = row.cells;
    cells.Reserve(entry.DiskFile.size() + entry.TransceiverFile.size() + entry.Date.size() + entry.Routing.size() + 64);
    cells.Add(entry.DiskFile);
    cells.Add(entry.TransceiverFile);
    cells.Add(entry.Les);
    // The name is stored untranslated: ShowsUrgentOrDistress compares this cell with names from
    // the same conversion.
    cells.Add(EgcCodeNames::ConvertEGCPriorityNo(entry.Priority));
    cells.Add(EgcCodeNames::ConvertEGCLanguage(entry.Presentation));
    cells.Add(entry.Date);
    cells.Add(entry.Size);
    cells.Add(entry.Reference);
    cells.Add(entry.Routing);
    row.bold = entry.Unread;
    row.red = entry.Red;
    return row;
}
