/*
 * Builds the text lines for the editor's Insert commands from a position record, a mobile number,
 * a clock time or the vessel's stored values. Captions and units come from the string table by id,
 * and the values are put between them. The functions keep no state; the caller passes the record,
 * the time and the texts each time.
 */
#include "EditorInsertTexts.h"

#include "session/PositionRecord.h"

#include "l10n/Localisation.h"
#include "text/TextHelpers.h"

namespace EditorInsertTexts
{
namespace
{
// These ids must match the string table, because LoadResString finds the captions by number alone.
enum TextId
{
    MobileNo = 2711,
    LocalTime = 2712,
    VesselName = 2873,
    VesselType = 2874,
    Flag = 2875,
    Destination = 2876,
    Cargo = 2877,
    Comment = 2878,
    North = 2892,
    South = 2893,
    East = 2894,
    West = 2895,
    Position = 2896,
    PositionNotAvailable = 2897,
    Speed = 2898,
    KnotsCourse = 2899,
    Degrees = 2900,
    SpeedNotAvailable = 2901
};

using TextHelpers::CrLf;

QString Hundredths(quint8 value)
{
    // Pads to two digits in base 10: 5 becomes "05" and 45 stays "45".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString Line(const Localisation &texts, int id, const QString &value)
{
    return texts.LoadResString(id) + value + CrLf;
}
}

QString PositionLine(const PositionRecord &p, const Localisation &texts)
{
    // Without a valid fix the numbers are not looked at, and one complete line says so.
    if (!p.Valid)
        return texts.LoadResString(PositionNotAvailable) + CrLf;
    // The hemisphere comes from a flag, not from a sign. Degrees 55, minutes 41, fraction 5 and
    // South false give "55,41.05" followed by the text for north.
    return texts.LoadResString(Position) + QString::number(p.LatDeg) + u',' + QString::number(p.LatMin) + u'.'
        + Hundredths(p.LatMinFrac) + (p.South ? texts.LoadResString(South) : texts.LoadResString(North)) + QStringLiteral(" , ")
        + QString::number(p.LonDeg) + u',' + QString::number(p.LonMin) + u'.' + Hundredths(p.LonMinFrac)
        + (p.West ? texts.LoadResString(West) : texts.LoadResString(East)) + CrLf;
}

QString SpeedCourseLine(const PositionRecord &p, const Localisation &texts)
{
    // Speed and course depend on the same Valid flag as the position, so both lines turn to "not
    // available" together.
    if (!p.Valid)
        return texts.LoadResString(SpeedNotAvailable) + CrLf;
    return texts.LoadResString(Speed) + QString::number(p.Speed) + texts.LoadResString(KnotsCourse)
        + QString::number(p.Course) + texts.LoadResString(Degrees) + CrLf;
}

QString MobileNumberLine(qint32 mobileNumber, const Localisation &texts)
{
    return Line(texts, MobileNo, QString::number(mobileNumber));
}

QString LocalTimeLine(const QDateTime &now, const QLocale &locale, const Localisation &texts)
{
    // The pattern fixes the order and the 24-hour clock whatever the locale; the locale supplies
    // the month name.
    return Line(texts, LocalTime, locale.toString(now, QStringLiteral("dd. MMMM yyyy HH:mm")));
}

QString VesselNameLine(const Vessel &vessel, const Localisation &texts)
{
    // An empty result, without even a line end, lets the caller tell that there is nothing to
    // insert.
    return vessel.name.isEmpty() ? QString() : Line(texts, VesselName, vessel.name);
}

QStringList VesselLines(const Vessel &vessel, const Localisation &texts)
{
    // The table sets the order of the lines. It holds references to the vessel's strings, not
    // copies, and is used only within this call.
    const std::pair<const QString &, int> rows[] = {{vessel.name, VesselName},        {vessel.type, VesselType},
                                                    {vessel.flag, Flag},              {vessel.destination, Destination},
                                                    {vessel.cargo, Cargo},            {vessel.comment, Comment}};
    QStringList lines;
    for (const auto &[value, id] : rows)
        if (!value.isEmpty())
            lines.append(Line(texts, id, value));
    return lines;
}
}
