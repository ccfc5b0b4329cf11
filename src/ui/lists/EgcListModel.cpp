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
int NumberOf(const QString &part)
{
    return Conversions::LeadingInteger(part.trimmed());
}
}

EgcListModel::EgcListModel(const Localisation &texts, QObject *parent)
    : ListModel(texts, Captions, parent)
{
}

std::optional<ListRow> EgcListModel::RowOf(const QString &line)
{
    using namespace EgcIndexLine;
    const QStringList parts = line.split(u':');
    if (parts.size() < PartCount)
        return std::nullopt;
    ListRow row;
    row.cells = {parts[DiskFile],
                 parts[TransceiverFile],
                 parts[Les],
                 EgcCodeNames::ConvertEGCServiceNo(NumberOf(parts[Service])),
                 EgcCodeNames::ConvertEGCPriorityNo(NumberOf(parts[Priority])),
                 EgcCodeNames::ConvertEGCLanguage(NumberOf(parts[Presentation])),
                 parts[Hour] == UnknownDate ? UnknownDate : parts[Hour] + u':' + parts[Minute],
                 parts[Size],
                 parts[MsgSeq],
                 parts[Flags]};
    row.bold = parts[ReadMark].contains(QStringLiteral("no"), Qt::CaseInsensitive);
    row.red = parts[Priority] == QStringLiteral("2") || parts[Priority] == QStringLiteral("3");
    return row;
}

ListRow EgcListModel::RowOf(const EgcListRow &stored)
{
    return {stored.cells, true, stored.red};
}

IndexRows EgcListModel::Read(const QString &egcDir)
{
    return ReadIndexRows(egcDir, IndexFileName, [](const QString &line) { return RowOf(line); });
}
