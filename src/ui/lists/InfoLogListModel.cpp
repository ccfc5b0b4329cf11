/*
 * Turns info-log entries into four-cell rows and decides which of them stand out. An entry
 * concerns distress by its code or by its text, and that one finding makes the row both bold and
 * red. The type is stored as an untranslated name and translated by the base model when shown.
 */
#include "InfoLogListModel.h"

#include "l10n/ShownNames.h"
#include "logs/InfoLogEntry.h"
#include "logs/cInfoLog.h"
#include "text/Conversions.h"
#include "text/TextHelpers.h"

#include <algorithm>
#include <array>

namespace
{
// The column captions, left to right.
const QList<int> Captions{323, 324, 325, 326};

// The report codes that concern distress traffic.
constexpr std::array<int, 13> DistressCodes{20, 21, 22, 160, 161, 162, 233, 313, 325, 363, 473, 552, 553};
const QString SearchAndRescue = QStringLiteral("SEARCH&RESCUE");

// Any severity other than 1, 2 and 4 reads "Unknown", so an odd value in the log still gives a
// row.
QString SeverityName(quint8 severity)
{
    switch (severity) {
    case 1: return QStringLiteral("Info");
    case 2: return QStringLiteral("Error");
    case 4: return QStringLiteral("Brevanto Info");
    default: return QStringLiteral("Unknown");
    }
}
}

InfoLogListModel::InfoLogListModel(const Localisation &texts, QObject *parent) : ListModel(texts, Captions, parent)
{
}

ListRow InfoLogListModel::RowOf(const InfoLogEntry &entry)
{
    const QString text = TextHelpers::CleanGridText(entry.Text);
    // Either test is enough: code 140 is not in DistressCodes, yet its row is marked when the
    // cleaned text contains "Search&Rescue". Letter case does not count, but the "&" must be
    // there.
    const bool distress = std::find(DistressCodes.begin(), DistressCodes.end(), entry.Code) != DistressCodes.end()
        || text.contains(SearchAndRescue, Qt::CaseInsensitive);
    ListRow row{{}, distress, distress};
    row.cells.Add(Conversions::FormatDate(entry.Time, cInfoLog::TimeFormat));
    row.cells.Add(SeverityName(entry.Severity));
    row.cells.Add(QString::number(entry.Code));
    row.cells.Add(text);
    return row;
}

QStringList InfoLogListModel::TypicalValues(int column) const
{
    switch (column) {
    case TypeColumn: {
        QStringList names;
        for (const int severity : {1, 2, 4})
            names.append(ShownNames::Shown(SeverityName(severity), Texts()));
        return names;
    }
    // The blank keeps the place of the type column, which the case above answers.
    default: return {QList<QString>{"2026-12-13 09:41:42", {}, "140", "Message to LES 044 delivered, reference number 1234567"}.value(column)};
    }
}

bool InfoLogListModel::IsNumberColumn(int column) const
{
    // The cell holds the code as text, so without this 140 would sort before 20; by value 20 comes
    // first.
    return column == NumberColumn;
}
