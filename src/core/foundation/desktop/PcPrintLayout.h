#pragma once

#include <QString>

#include <optional>

class UserSettings;

// How a text is laid out for the PC's printer when the user prints it: top empty lines
// before it and every line indented by left blanks, as "PCPrnTopMargin" (default 3) and
// "PCPrnLeftMargin" (default 5) of section "Settings" say.
namespace PcPrintLayout
{
struct Margins
{
    int top = 3;
    int left = 5;
};

// Both values rounded to whole numbers; nothing when one is negative or beyond 32767, which
// no page can hold: such a print fails and says so.
std::optional<Margins> ReadMargins(const UserSettings &user);

// The text as it goes to paper: top empty lines, then its lines (ended by CR LF, LF or CR),
// each one that holds anything behind left blanks, joined by CR LF.
QString LaidOut(const QString &text, Margins margins);
}
