/*
 * Turns stored EGC entries into ten-cell list rows and gives sample texts for sizing the columns.
 * RowOf adds the cells in the order of Captions, so the captions, the cells, TypicalValues and the
 * column numbers in the header must change together. Names go into the row untranslated; the base
 * model translates them for display.
 */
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
    // The safety broadcasts most often stored: navigational, meteorological and coastal
    // warnings, search and rescue, relayed distress alerts.
    case 3: {
        QStringList names;
        for (const int service : {31, 13, 4, 24, 34, 14})
            names.append(ShownNames::Shown(EgcCodeNames::ConvertEGCServiceNo(service), Texts()));
        return names;
    }
    case 4: return PriorityNames();
    case 5: return PresentationNames();
    // Sequence numbers run to six digits.
    default:
        // The blank places stand for columns 3 to 5, answered above; they keep the later samples
        // at their own index. A column past 9 gives one empty string.
        return {QList<QString>{"26121301.egc", "EGC.999", "044", {}, {}, {}, "2026-12-13 09:41", "12345", "123456", "+M"}.value(column)};
    }
}

ListRow EgcListModel::RowOf(const EgcEntry &entry)
{
    ListRow row;
    PackedCells &cells = row.cells;
    // Four texts are counted by length, and a flat 64 is left for the other six cells.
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
