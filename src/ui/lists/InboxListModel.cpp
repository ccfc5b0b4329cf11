#include "InboxListModel.h"

#include "inbox/IReceivedMessageWindows.h"

#include "l10n/EgcCodeNames.h"
#include "text/Conversions.h"
#include "text/TextHelpers.h"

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

std::optional<ListRow> InboxListModel::RowOf(const QString &line)
{
    using TextHelpers::RemoveColons;
    using TextHelpers::RemoveSpaces;
    // The line is split into views: a copy of every part would cost more than the row.
    const QList<QStringView> parts = QStringView(line).split(u':');
    const auto field = [&parts](int number) { return parts.value(number).toString(); };
    const std::optional<qint16> priority = NumberField(parts.value(2));
    const std::optional<qint16> presentation = NumberField(parts.value(3));
    if (!priority || !presentation)
        return std::nullopt;
    ListRow row;
    row.cells = {RemoveColons(field(10)),
                 RemoveColons(field(0)),
                 RemoveSpaces(field(1)),
                 EgcCodeNames::ConvertEGCPriorityNo(*priority),
                 EgcCodeNames::ConvertEGCLanguage(*presentation),
                 TextHelpers::Joined(parts.value(4), u':', parts.value(5)),
                 RemoveSpaces(field(6)),
                 RemoveSpaces(field(7)),
                 RemoveColons(field(8))};
    row.bold = RemoveColons(field(9)).contains(QStringLiteral("no"), Qt::CaseInsensitive);
    row.red = parts.value(2) == u"2" || parts.value(2) == u"3";
    return row;
}

ListRow InboxListModel::RowOf(const InboxListRow &stored)
{
    return {stored.cells, true, stored.red};
}

IndexRows InboxListModel::Read(const QString &inboxDir)
{
    return ReadIndexRows(inboxDir, IndexFileName, [](const QString &line) { return RowOf(line); });
}
