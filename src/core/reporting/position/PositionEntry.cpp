#include "PositionEntry.h"

#include "l10n/Localisation.h"
#include "text/Conversions.h"

#include <QStringList>

#include <algorithm>

namespace
{
using Conversions::LeadingLong;

enum TextId
{
    And = 2610,
    SpeedRange = 2611,
    ValidationError = 2612,
    LatDegRange = 2615,
    LatMinRange = 2616,
    LatHundRange = 2617,
    LonDegRange = 2618,
    LonMinRange = 2619,
    LonHundRange = 2620,
    LatitudeIs = 2624,
    LatitudeDegrees = 2625,
    LatitudeMinutesAre = 2626,
    WithinSixtyMinutes = 2627,
    LongitudeIs = 2628,
    LongitudeDegrees = 2629,
    LongitudeMinutesAre = 2630,
    CourseRange = 2903,
    OnlyDigits = 3192,
    HemisphereLetters = 3193
};

bool DigitsOnly(const QString &text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// Hundredths of a minute always show two digits, so "60.01" is never read as 60.1.
QString Minutes(const QString &minutes, const QString &hundredths)
{
    return minutes + QLatin1Char('.') + QStringLiteral("%1").arg(LeadingLong(hundredths), 2, 10, QLatin1Char('0'));
}
}

std::optional<PositionEntry::Problem> PositionEntry::Validate(const Fields &f, const Localisation &texts)
{
    const QString title = texts.LoadResString(ValidationError);
    const struct
    {
        const QString &text;
        const char *field;
        int maximum;
        int message;
    } checks[] = {
        {f.LatDegText, "LatDegText", 90, LatDegRange},   {f.LatMinText, "LatMinText", 60, LatMinRange},
        {f.LatHundText, "LatHundText", 99, LatHundRange}, {f.LonDegText, "LonDegText", 180, LonDegRange},
        {f.LonMinText, "LonMinText", 60, LonMinRange},   {f.LonHundText, "LonHundText", 99, LonHundRange},
        {f.SpeedText, "SpeedText", 200, SpeedRange},     {f.CourseText, "CourseText", 360, CourseRange},
    };
    for (const auto &check : checks) {
        if (!DigitsOnly(check.text))
            return Problem{texts.LoadResString(OnlyDigits), title, QLatin1String(check.field), false};
        if (LeadingLong(check.text) > check.maximum)
            return Problem{texts.LoadResString(check.message) + QLatin1Char('0') + texts.LoadResString(And) +
                               QString::number(check.maximum),
                           title, QLatin1String(check.field), true};
    }
    if (!QStringList{QString(), QStringLiteral("N"), QStringLiteral("S")}.contains(f.NSHem))
        return Problem{texts.LoadResString(HemisphereLetters), title, QStringLiteral("NSHem"), false};
    if (!QStringList{QString(), QStringLiteral("E"), QStringLiteral("W")}.contains(f.EWHem))
        return Problem{texts.LoadResString(HemisphereLetters), title, QStringLiteral("EWHem"), false};

    const auto degrees = [](const QString &deg, const QString &min, const QString &hund) {
        return LeadingLong(deg) + LeadingLong(min) / 60.0 + LeadingLong(hund) / 6000.0;
    };
    const auto minutes = [](const QString &min, const QString &hund) {
        return LeadingLong(min) + LeadingLong(hund) / 100.0;
    };
    const auto position = [](const QString &deg, const QString &min, const QString &hund, const QString &hem) {
        return deg + QStringLiteral("° ") + Minutes(min, hund) + QStringLiteral("' ") + hem;
    };
    const QString crLf = QStringLiteral("\r\n");
    if (degrees(f.LatDegText, f.LatMinText, f.LatHundText) > 90)
        return Problem{texts.LoadResString(LatitudeIs) + position(f.LatDegText, f.LatMinText, f.LatHundText, f.NSHem) +
                           crLf + texts.LoadResString(LatitudeDegrees),
                       title, QStringLiteral("LatDegText"), false};
    if (minutes(f.LatMinText, f.LatHundText) > 60)
        return Problem{texts.LoadResString(LatitudeMinutesAre) + Minutes(f.LatMinText, f.LatHundText) +
                           QStringLiteral("' ") + f.NSHem + crLf + texts.LoadResString(WithinSixtyMinutes),
                       title, QStringLiteral("LatMinText"), false};
    if (degrees(f.LonDegText, f.LonMinText, f.LonHundText) > 180)
        return Problem{texts.LoadResString(LongitudeIs) + position(f.LonDegText, f.LonMinText, f.LonHundText, f.EWHem) +
                           crLf + texts.LoadResString(LongitudeDegrees),
                       title, QStringLiteral("LonDegText"), false};
    if (minutes(f.LonMinText, f.LonHundText) > 60)
        return Problem{texts.LoadResString(LongitudeMinutesAre) + Minutes(f.LonMinText, f.LonHundText) +
                           QStringLiteral("' ") + f.EWHem + crLf + texts.LoadResString(WithinSixtyMinutes),
                       title, QStringLiteral("LonMinText"), false};
    return std::nullopt;
}

QString PositionEntry::Command(const Fields &f)
{
    return QStringLiteral("se -p ") + QStringList{f.LatDegText, f.LatMinText, f.LatHundText, f.NSHem,
                                                  f.LonDegText, f.LonMinText, f.LonHundText, f.EWHem,
                                                  f.CourseText, f.SpeedText}
                                          .join(QLatin1Char(','));
}
