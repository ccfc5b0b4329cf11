#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

struct PositionRecord;
class Localisation;

// The lines the editor's Insert commands put at the caret, each ended by CR LF, in the
// interface language. Numbers are plain decimal, except the hundredths of a minute of a
// position, which always take two digits ("55,41.05N"), so that 41.05 is never read as 41.5.
namespace EditorInsertTexts
{
// "Position: 55,41.05N , 12,30.45E", or "Position: not available" without a valid fix.
QString PositionLine(const PositionRecord &position, const Localisation &texts);
// "Speed: 12 knots, Course: 123 deg.", or "Speed: not available" without a valid fix.
QString SpeedCourseLine(const PositionRecord &position, const Localisation &texts);
QString MobileNumberLine(qint32 mobileNumber, const Localisation &texts);
// "Local Time: 05. December 2026 14:07", the month named in the locale's language.
QString LocalTimeLine(const QDateTime &now, const QLocale &locale, const Localisation &texts);

// The vessel's values in the order name, type, flag, destination, cargo, comment.
struct Vessel
{
    QString name;
    QString type;
    QString flag;
    QString destination;
    QString cargo;
    QString comment;
};
// "Vessel name: " and the name; empty while no name is stored.
QString VesselNameLine(const Vessel &vessel, const Localisation &texts);
// One line per stored value, in the order above; empty values are left out.
QStringList VesselLines(const Vessel &vessel, const Localisation &texts);
}
