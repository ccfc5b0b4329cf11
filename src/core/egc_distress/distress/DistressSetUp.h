#pragma once

#include "desktop/UserPrompt.h"
#include "session/CommandLine.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class CConfiguration;
class IUserPrompt;
class Localisation;

// What the maritime distress generator set-up window shows and sends: the nature letters,
// the LES lists per ocean region, the checks of a typed position and the command lines.
namespace DistressSetUp
{
// The natures of distress by option index, as sent and reported.
inline const QString NatureLetters = QStringLiteral("UEFCGLSDARP");
constexpr int PiracyIndex = 10;
// The option of a reported letter (exact case); "Undesignated" for any other text.
int NatureIndex(const QString &letter);

struct LesList
{
    bool shown = false;   // otherwise "LES automatically selected by mobile" stands in its place
    QStringList items;    // the automatic item first, then "044, Name" per valid station
    int selected = -1;    // -1: none
};

// The four lists, oceans 0..3. Product types 4 and 5 set the LES of every region; the others
// only that of the region last logged into. A list offers the region's available stations
// whose codes are valid, and selects the distress-generator LES kept for the region, or the
// automatic item.
std::array<LesList, 4> LesLists(const CConfiguration &configuration, int productType, IUserPrompt *prompt,
                                const Localisation &texts);

// The window's fields as the operator left them.
struct Entry
{
    int natureIndex = 0;
    bool useGps = false;
    QString LatDegText, LatMinText, LatHundText, NordSydText;
    QString LonDegText, LonMinText, LonHundText, OestVestText;
    QString TOPHourText, TOPMinText, CourseText, SpeedText;
    std::array<QString, 4> lesTexts;   // the text of each region's list
};

// A message box the OK press shows at once; field, when set, gets the focus with its
// text selected after the box's OK.
struct Notice
{
    QString text;
    QString title;
    PromptButtons buttons = PromptButtons::Ok;
    QString field;
};

// The checks of a typed position in their order; the first that fails.
std::optional<Notice> ValidateFields(const Entry &entry, const Localisation &texts);

// The setting line: "se -g ", the LES, the nature letter and the position, time, course and
// speed, or with the GPS option values that no position can have. Refused when a typed value
// holds a blank or a control character, which would add to the line or start another.
CommandLine DistressGeneratorCommand(const QString &les, const Entry &entry);

// The LES of a region's list: its first three characters when they are a number.
std::optional<QString> ChosenLes(const QString &listText);

struct Outcome
{
    bool sent = false;              // the window closes
    std::optional<Notice> notice;   // otherwise what the operator is told; the window stays
};
}
