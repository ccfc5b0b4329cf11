#pragma once

#include <QString>
#include <QStringList>

#include <array>

// Setting up one position-report program from the transceiver's DNID listing: at most one
// DNID per ocean, a start time and a report interval. Times count in units of 1/10000 of a
// day (8.64 s).
//
// The listing's data lines are read by their columns here: provider 1-25, LES 31-33, DNID
// 35-39, member 43-45. An ocean's entry reads provider (25), LES (3), DNID (5) and member (3),
// each after one blank, so the values stand in columns 27-29, 31-35 and 37-39.
namespace PuProgramSetUp
{
inline constexpr int ShortestInterval = 20;

// The entries of the listing per ocean (West, East, Pacific, Indian), in listing order; a line
// whose LES is not 1 to 399 belongs to no ocean.
std::array<QStringList, 4> ParseDnidRows(const QString &listing, const QString &lineEnd);

struct Entry
{
    std::array<QString, 4> chosen;   // an ocean's chosen entry; empty when none is chosen
    QString startHour = QStringLiteral("00");
    QString startMinute = QStringLiteral("00");
    QString intervalHour = QStringLiteral("01");
    QString intervalMinute = QStringLiteral("00");
    bool immediately = false;
};

// A time field out of range becomes "00"; the entry shows the corrected fields.
void CorrectTimes(Entry &entry);

// Hours and minutes as units, half a unit going to the even neighbour.
int Units(int hours, int minutes);

// The lines that program index (0 to 3) sends after CorrectTimes: "pg -o" with the oceans'
// groups, "pg -p" with interval and, when one is set, start, and "pg -i" to start at once.
// Empty when no ocean is chosen; an entry whose columns are not numbers counts as not chosen.
QStringList Commands(const Entry &entry, int index);
}
