#include "EgcListModel.h"

#include "egc/EgcIndexLine.h"
#include "egc/IEgcWindows.h"

#include "l10n/EgcCodeNames.h"
#include "text/Conversions.h"
#include "text/TextHelpers.h"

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

std::optional<ListRow> EgcListModel::RowOf(const QString &line)
{
    using namespace EgcIndexLine;
    // The line is split into views: a copy of every part would cost more than the row.
    const QList<QStringView> parts = QStringView(line).split(u':');
    if (parts.size() < PartCount)
        return std::nullopt;
    ListRow row;
    row.cells = {parts[DiskFile].toString(),
                 parts[TransceiverFile].toString(),
                 parts[Les].toString(),
                 EgcCodeNames::ConvertEGCServiceNo(NumberOf(parts[Service])),
                 EgcCodeNames::ConvertEGCPriorityNo(NumberOf(parts[Priority])),
                 EgcCodeNames::ConvertEGCLanguage(NumberOf(parts[Presentation])),
                 parts[Hour] == UnknownDate ? UnknownDate : TextHelpers::Joined(parts[Hour], u':', parts[Minute]),
                 parts[Size].toString(),
                 parts[MsgSeq].toString(),
                 parts[Flags].toString()};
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
    return ReadIndexRows(egcDir, IndexFileName, [](const QString &line) { return RowOf(line); });
}
