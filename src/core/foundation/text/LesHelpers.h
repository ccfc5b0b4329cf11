#pragma once

#include "logs/RuntimeError.h"

#include <QString>
#include <optional>

// Land Earth Station codes: three decimal digits whose value gives the ocean region
// (below 100 West Atlantic 0, below 200 East Atlantic 1, below 300 Pacific 2, below 400
// Indian 3, else none 4), and the per-ocean list files of station names in the data folder.
namespace LesHelpers
{
constexpr quint8 NoOceanRegion = 4;

// The list file of an ocean region 0..3 ("les_aorw.dat", "les_aore.dat", "les_por.dat",
// "les_ior.dat"); empty for any other region.
QString LesListFileName(quint8 region);

// Trims blanks; a text that is not a number, or a number below 0, becomes "Unk"; a shorter
// number gets leading zeros to three characters; a longer one stays ("1234"). The result is
// also left in code.
QString FormatLesCode(QString &code);

// The ocean region of a code; negative codes count as West Atlantic (0).
quint8 OceanRegionOfLes(int code);

// Whether a station can exist under the code: its last two digits are 1..64 and it lies in
// an ocean region. Negative codes are not valid.
bool IsValidLesCode(int code);

struct LesCodeAndName
{
    QString text;                       // "002, Name", or the code as it was passed
    std::optional<RuntimeError> error;  // the region's list file could not be read
};

// The code, ", " and the station's name from its ocean's list file, for display. A code of
// value above 0 is rewritten in code to three digits (with its value rounded); a code that
// is 0, not a number, outside the regions or not in the list gives the code as passed. The
// list file is found in dataFolder without regard to the case of its name.
LesCodeAndName GetLesCodeAndName(QString &code, const QString &dataFolder);
}
