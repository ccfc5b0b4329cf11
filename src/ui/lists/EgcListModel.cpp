#include "EgcListModel.h"

#include "egc/EgcIndexLine.h"
#include "egc/IEgcWindows.h"

#include "l10n/EgcCodeNames.h"
#include "text/Conversions.h"

namespace
{
// The column captions, left to right.
const QList<int> Captions{2666, 2667, 306, 320, 300, 307, 2668, 305, 2669, 321};

const QString UnknownDate = QStringLiteral("Unknown");

// The leading whole number of a part, blanks trimmed; 0 without digits.
int NumberOf(QStringView part)
{
    return Conversions::LeadingInteger(part.trimmed());
}
}

EgcListModel::EgcListModel(const Localisation &texts, QObject *parent)
    : ListModel(texts, Captions, parent)
{
}

std::optional<ListRow> EgcListModel::RowOf(QStringView line)
{
    using namespace EgcIndexLine;
    // The line is split into views and the row built from them: a copy of every part would
    // cost more than the row.
    const QList<QStringView> parts = line.split(u':');
    if (parts.size() < PartCount)
        return std::nullopt;
    ListRow row;
    PackedCells &cells = row.cells;
    cells.Reserve(line.size() + 48);
    cells.Add(parts[DiskFile]);
    cells.Add(parts[TransceiverFile]);
    cells.Add(parts[Les]);
    cells.Add(EgcCodeNames::ConvertEGCServiceNo(NumberOf(parts[Service])));
    cells.Add(EgcCodeNames::ConvertEGCPriorityNo(NumberOf(parts[Priority])));
    cells.Add(EgcCodeNames::ConvertEGCLanguage(NumberOf(parts[Presentation])));
    if (parts[Hour] == UnknownDate)
        cells.Add(UnknownDate);
    else
        cells.Append(parts[Hour]).Append(u':').Append(parts[Minute]).EndCell();
    cells.Add(parts[Size]);
    cells.Add(parts[MsgSeq]);
    cells.Add(parts[Flags]);
    row.bold = parts[ReadMark].contains(u"no", Qt::CaseInsensitive);
    row.red = parts[Priority] == u"2" || parts[Priority] == u"3";
    return row;
}

ListRow EgcListModel::RowOf(const EgcListRow &stored)
{
    return {stored.cells, true, stored.red};
}

IndexRows EgcListModel::Read(const QString &egcDir)
{
    return ReadIndexRows(egcDir, IndexFileName, [](QStringView line) { return RowOf(line); });
}
