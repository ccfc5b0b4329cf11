#pragma once

#include <QString>

#include <optional>

class Localisation;

// A position typed by hand, checked and turned into the transceiver's "se -p " line.
namespace PositionEntry
{
struct Fields
{
    QString LatDegText, LatMinText, LatHundText, NSHem;
    QString LonDegText, LonMinText, LonHundText, EWHem;
    QString CourseText, SpeedText;
};

// The first check a position fails: the message, its title, the field to take the focus and
// whether the operator may cancel instead of going back to that field.
struct Problem
{
    QString text;
    QString title;
    QString field;   // the control's name, such as "LatDegText"
    bool withCancel = false;
};

// Digits only in every number field, a hemisphere of N or S and of E or W (or none), each
// value in its range, and latitude and longitude as a whole no further than 90 and 180
// degrees. Pasted text is checked as typed text is.
std::optional<Problem> Validate(const Fields &fields, const Localisation &texts);

// "se -p " and the ten values as typed, separated by commas; empty (which the queue refuses)
// when one holds a blank or a control character, as no valid entry does.
QString Command(const Fields &fields);
}
