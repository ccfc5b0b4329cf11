/*
 * Converts the fixed positions between the rows of the window and the one-line text that is stored
 * and sent, and checks the degrees. FillRows splits what PositionText joins, but gaps close up on
 * the way: complete rows 0 and 2 come back as rows 0 and 1. Neither of the two checks ranges; that
 * is left to Validate.
 */
#include "FixedPositions.h"

#include "text/Conversions.h"

#include <QStringList>

namespace
{
constexpr int MaxLatitude = 90;
constexpr int MaxLongitude = 180;

// The letter item of a list: one of the two letters it offers, or the blank item.
QString Hemisphere(const QString &field, const char *first, const char *second)
{
    const QString letter = field.trimmed();
    // The match is case-sensitive: "n" becomes the blank item, which makes the row incomplete for
    // PositionText.
    return letter == QLatin1String(first) || letter == QLatin1String(second) ? letter : QString();
}

bool InRange(const QString &degrees, int maximum)
{
    const double value = Conversions::LeadingNumber(degrees);
    // Both ends are allowed, so 0 and 90 pass as a latitude.
    return value >= 0 && value <= maximum;
}
}

void FixedPositions::FillRows(const QString &stored, std::array<FixedPosition, EgcSetupValues::FixedPositionRows> &rows)
{
    // The letters of a row without an item stay; its empty degrees are enough to keep it out of
    // PositionText.
    for (FixedPosition &row : rows) {
        row.latitude.clear();
        row.longitude.clear();
    }
    const QString value = stored.trimmed();
    // Empty parts are kept, so two blanks in a row use up a row: the item after them lands one row
    // further down.
    const QStringList items = value.isEmpty() ? QStringList() : value.split(u' ');
    for (qsizetype j = 0; j < items.size() && j < qsizetype(rows.size()); ++j) {
        const QStringList fields = items.at(j).split(u',');
        FixedPosition &row = rows[j];
        // A field past the end reads as empty: "12,N" leaves the longitude and its letter blank.
        row.latitude = fields.value(0);
        row.northSouth = Hemisphere(fields.value(1), "N", "S");
        row.longitude = fields.value(2);
        row.eastWest = Hemisphere(fields.value(3), "E", "W");
    }
}

QString FixedPositions::PositionText(const std::array<FixedPosition, EgcSetupValues::FixedPositionRows> &rows)
{
    QString text;
    for (const FixedPosition &row : rows) {
        if (row.latitude.isEmpty() || row.northSouth.isEmpty() || row.longitude.isEmpty() || row.eastWest.isEmpty())
            continue;
        // The check above guarantees that front() has a character to take. A row of 12, N, 45, W
        // adds " 12,N,45,W".
        text += u' ' + row.latitude + u',' + row.northSouth.front() + u',' + row.longitude + u',' + row.eastWest.front();
    }
    return text;
}

std::optional<FixedPositions::Failure>
FixedPositions::Validate(const std::array<FixedPosition, EgcSetupValues::FixedPositionRows> &rows)
{
    // Two separate loops put latitudes first: with a bad longitude in row 0 and a bad latitude in
    // row 3, row 3 is reported.
    for (int row = 0; row < int(rows.size()); ++row)
        if (!InRange(rows[row].latitude, MaxLatitude))
            return Failure{row, true, MaxLatitude};
    for (int row = 0; row < int(rows.size()); ++row)
        if (!InRange(rows[row].longitude, MaxLongitude))
            return Failure{row, false, MaxLongitude};
    return std::nullopt;
}
