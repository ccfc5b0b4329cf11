#include "EgcListModel.h"

#include "egc/EgcEntry.h"

#include "l10n/EgcCodeNames.h"
#include "l10n/ShownNames.h"

namespace
{
// The column captions, left to right.
const QList<int> Captions{2666, 2667, 306, 320, 300, 307, 2668, 305, 2669, 321};
}

EgcListModel::EgcListModel(const Localisation &texts, QObject *parent)
    : ListModel(texts, Captions, parent)
{
}

QStringList EgcListModel::TypicalValues(int column) const
{
    switch (column) {
    // Navigational warnings, the broadcasts most often stored.
    case 3: return {ShownNames::Shown(EgcCodeNames::ConvertEGCServiceNo(31), Texts())};
    case 4: return PriorityNames();
    case 5: return PresentationNames();
    default:
        return {QList<QString>{"26121301.egc", "EGC.999", "044", {}, {}, {}, "2026-12-13 09:41", "12345", "12345", "+M"}.value(column)};
    }
}

ListRow EgcListModel::RowOf(const EgcEntry &entry)
{
    ListRow row;
    PackedCells &cells = row.cells;
    cells.Reserve(entry.DiskFile.size() + entry.TransceiverFile.size() + entry.DateTime.size() + entry.Flags.size() + 64);
    cells.Add(entry.DiskFile);
    cells.Add(entry.TransceiverFile);
    cells.Add(entry.Les);
    cells.Add(EgcCodeNames::ConvertEGCServiceNo(entry.Service));
    cells.Add(EgcCodeNames::ConvertEGCPriorityNo(entry.Priority));
    cells.Add(EgcCodeNames::ConvertEGCLanguage(entry.Presentation));
    cells.Add(entry.DateTime);
    cells.Add(entry.Size);
    cells.Add(entry.MsgSeq);
    cells.Add(entry.Flags);
    row.bold = entry.Unread;
    row.red = entry.Red;
    return row;
}
