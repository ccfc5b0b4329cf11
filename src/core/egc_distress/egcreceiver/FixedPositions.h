#pragma once

#include "EgcSetupValues.h"

#include <QString>

#include <optional>

// The fixed positions in the form of the "fx" argument, as the registry value "Fixed
// Positions" keeps them: for each complete row a blank, the latitude degrees, ",", "N" or
// "S", ",", the longitude degrees, ",", "E" or "W".
namespace FixedPositions
{
// Fills the rows from a stored value: item j of the blank-separated value fills row j, and
// every degree box of the other rows is emptied. Items beyond the fifth have no row and are
// left out; a missing field reads as empty.
void FillRows(const QString &stored, std::array<FixedPosition, EgcSetupValues::FixedPositionRows> &rows);

// The position text of the complete rows, in row order; incomplete rows are left out.
QString PositionText(const std::array<FixedPosition, EgcSetupValues::FixedPositionRows> &rows);

// The first degree box out of range: every latitude is checked before any longitude.
struct Failure
{
    int row = 0;
    bool latitude = true;
    int upperBound = 90;
};
std::optional<Failure> Validate(const std::array<FixedPosition, EgcSetupValues::FixedPositionRows> &rows);
}
