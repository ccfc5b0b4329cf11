#pragma once

#include <QString>

class CConfiguration;
struct DistressGeneratorValues;
struct LandMobileDisplayValues;

// The reader of the transceiver's distress generator report, the reply to "se -g": after the
// echo, a block that begins with a line "Parameters for Distress..." and ends with the Speed
// line, each key padded to 18 characters, ":" in column 19 and the value from column 21:
//
//   Current LES/NCS Id: 044          (or "LES/NCS Id        :")
//   Nature of Distress: E
//   Position          : 55 40 12 N 12 35 50 E
//   Time of Position  : 14:05
//   Course            : 270 deg/true
//   Speed             : 12 knots
namespace DistressGeneratorReport
{
enum class Outcome
{
    Read,
    ErrorLine,      // the transceiver answered "ERROR ..." instead
    IgnoredError,   // "ERROR 550": nothing is to be done about it
    Unreadable      // the report lacks a part it must have
};

struct Result
{
    Outcome outcome = Outcome::Read;
    QString errorText;   // the ERROR line, or "Unknown error occurred" when it has no end
};

// Reads the report into values and display. A numeric LES of an ocean region becomes the
// region last logged into and that region's distress-generator LES; the station's name comes
// from the region's LES list in dataFolder. The parts are read in the report's order and each
// writes its fields at once, so a report that fails late keeps what its earlier parts gave.
Result Read(const QString &reply, const QString &lineEnd, const QString &dataFolder, DistressGeneratorValues &values,
            LandMobileDisplayValues &display, CConfiguration &configuration);
}
