#pragma once

#include <QByteArray>
#include <QList>

// What the unit's replies share: the characters that frame a value in a report, and the
// line a command with options it does not take prints.
namespace SimText
{
inline constexpr char Stx = '\x02';
inline constexpr char Etx = '\x03';
inline constexpr char IllegalArgument[] = "Illegal argument";

// The whole reply to a command whose options are refused.
inline QList<QByteArray> Refused()
{
    return {IllegalArgument};
}

// A setting that is on or off, as "1" or "0".
inline QByteArray Flag(bool on)
{
    return on ? "1" : "0";
}

// A number right-aligned in width characters, filled with fill.
inline QByteArray Digits(int value, int width, char fill)
{
    return QByteArray::number(value).rightJustified(width, fill);
}
}
