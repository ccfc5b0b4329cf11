/*
 * Prepares the choices for setting up a program and turns the operator's entry into command lines.
 * ParseDnidRows builds fixed-width rows, and Commands later cuts the chosen rows at those same
 * columns, so the two must change together. CorrectTimes has to run before Commands, which
 * converts the time fields through Units without checking their range.
 */
#include "PuProgramSetUp.h"

#include "text/Conversions.h"
#include "text/TextHelpers.h"

#include <algorithm>

namespace
{
using Conversions::LeadingLong;

QString Padded(const QString &text, int length)
{
    QString value = TextHelpers::RemoveSpaces(text);
    return TextHelpers::PadLeft(value, length, QStringLiteral("0"));
}

// The hundreds digit is the ocean: 44 gives 0 (West), 344 gives 3 (Indian). The limit of 399 keeps
// the result inside the four-element arrays.
int Ocean(const QString &les)
{
    bool ok = false;
    const int value = les.toInt(&ok);
    if (!ok || value <= 0 || value >= 400)
        return -1;
    return value / 100;
}

void Correct(QString &field, int highest)
{
    const int value = LeadingLong(field);
    if (value < 0 || value > highest)
        field = QStringLiteral("00");
}

// "00" is the default and means not set, so a start of 00:00 counts as no start time.
bool Set(const QString &field)
{
    return !field.isEmpty() && field != QLatin1String("00");
}
}

std::array<QStringList, 4> PuProgramSetUp::ParseDnidRows(const QString &listing, const QString &lineEnd)
{
    std::array<QStringList, 4> oceans;
    if (listing.isEmpty() || lineEnd.isEmpty())
        return oceans;
    const int lines = int(listing.count(lineEnd)) + 1;
    // The header line and the closing line hold no DNID.
    for (int i = 2; i <= lines - 1; ++i) {
        const QString line = TextHelpers::GetLine(i, listing, lineEnd);
        const QString les = Padded(TextHelpers::Columns(line, 31, 33), 3);
        const int ocean = Ocean(les);
        if (ocean < 0)
            continue;
        // The provider is filled up to 25 characters so that the numbers always begin at offsets
        // 26, 30 and 36, where Commands looks for them.
        oceans[ocean].append(TextHelpers::Columns(line, 1, 25).leftJustified(25) + QLatin1Char(' ') + les +
                             QLatin1Char(' ') + Padded(TextHelpers::Columns(line, 35, 39), 5) + QLatin1Char(' ') +
                             Padded(TextHelpers::Columns(line, 43, 45), 3));
    }
    return oceans;
}

void PuProgramSetUp::CorrectTimes(Entry &entry)
{
    // Each field is judged alone: 24:30 becomes 00:30, not 00:00.
    Correct(entry.startHour, 23);
    Correct(entry.startMinute, 59);
    Correct(entry.intervalHour, 23);
    Correct(entry.intervalMinute, 59);
}

int PuProgramSetUp::Units(int hours, int minutes)
{
    // In hundredths of a second, so that a half unit is exact.
    const int hundredths = (minutes * 60 + hours * 3600) * 100;
    constexpr int Unit = 864;
    const int whole = hundredths / Unit;
    const int twiceRest = 2 * (hundredths % Unit);
    // 9 minutes are 62.5 units and stay at 62, 27 minutes are 187.5 and become 188; one hour is
    // 416.67 and becomes 417.
    return twiceRest > Unit || (twiceRest == Unit && whole % 2 == 1) ? whole + 1 : whole;
}

QStringList PuProgramSetUp::Commands(const Entry &entry, int index)
{
    QStringList groups;
    bool indian = false;
    for (std::size_t ocean = 0; ocean < entry.chosen.size(); ++ocean) {
        const QString &chosen = entry.chosen[ocean];
        // Zero-based offsets of LES, DNID and member. A row that is too short gives an empty
        // piece, which the test below must refuse by itself because all_of accepts an empty range.
        const QStringList numbers{chosen.mid(26, 3), chosen.mid(30, 5), chosen.mid(36, 3)};
        // The entries are lines of the transceiver's DNID listing, cut at fixed columns: one
        // whose columns are not numbers (a damaged line) is passed over, so nothing from it
        // can end the quoted list or the command line.
        if (chosen.isEmpty() || !std::all_of(numbers.cbegin(), numbers.cend(), [](const QString &number) {
                return std::all_of(number.cbegin(), number.cend(), [](QChar c) { return c.isDigit(); }) && !number.isEmpty();
            }))
            continue;
        groups.append(numbers.join(QLatin1Char(',')));
        // Overwritten by each accepted group. As the Indian Ocean comes last, it ends true exactly
        // when that group was accepted.
        indian = ocean == 3;
    }
    if (groups.isEmpty())
        return {};
    QString joined = groups.join(QLatin1Char(' '));
    // The transceiver takes a blank after every group but the Indian one.
    if (!indian)
        joined += QLatin1Char(' ');
    const QString program = QStringLiteral(" %1").arg(index);
    // The floor applies after rounding: 2 minutes give 14 units and are raised to 20, 3 minutes
    // give 21 and stay.
    const int interval =
        std::max(ShortestInterval, Units(LeadingLong(entry.intervalHour), LeadingLong(entry.intervalMinute)));
    QStringList commands{QStringLiteral("pg -o \"%1\"").arg(joined)};
    // Program 0 with a one-hour interval and a 06:00 start gives "pg -p 0,417,2500". No "pg -i"
    // follows, since that would start the program at once.
    if (!entry.immediately && (Set(entry.startHour) || Set(entry.startMinute))) {
        const int start = Units(LeadingLong(entry.startHour), LeadingLong(entry.startMinute));
        commands.append(QStringLiteral("pg -p%1,%2,%3").arg(program).arg(interval).arg(start));
        return commands;
    }
    commands.append(QStringLiteral("pg -p%1,%2").arg(program).arg(interval));
    commands.append(QStringLiteral("pg -i%1,P").arg(program));
    return commands;
}
