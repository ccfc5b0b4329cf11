/*
 * Checks the typed position fields and joins them into one transceiver command. Validate goes from
 * single fields to their combinations and returns at the first failure, so the later sums work on
 * digits within range. Command does no range checks of its own and relies on Validate having
 * passed the same fields.
 */
#include "PositionEntry.h"

#include "session/CommandLine.h"

#include "l10n/Localisation.h"
#include "text/Conversions.h"
#include "text/TextHelpers.h"

#include <QStringList>

#include <algorithm>

namespace
{
using Conversions::LeadingLong;

// Keys for Localisation::LoadResString; several of the texts are fragments that Validate joins
// around the typed values.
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

// An empty text passes, so a field left blank is not refused here. Only the ASCII digits count,
// which also rules out signs and decimal points.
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
    // The row order decides which field is reported when several are wrong. Minutes may be 60
    // here, because the combined check below decides whether hundredths push them over.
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
        // Only this problem sets withCancel; the message is put together as its text, "0", the
        // joining word and the maximum.
        if (LeadingLong(check.text) > check.maximum)
            return Problem{texts.LoadResString(check.message) + QLatin1Char('0') + texts.LoadResString(And) +
                               QString::number(check.maximum),
                           title, QLatin1String(check.field), true};
    }
    // The empty string in the list lets a missing hemisphere pass; lower-case letters do not
    // match.
    if (!QStringList{QString(), QStringLiteral("N"), QStringLiteral("S")}.contains(f.NSHem))
        return Problem{texts.LoadResString(HemisphereLetters), title, QStringLiteral("NSHem"), false};
    if (!QStringList{QString(), QStringLiteral("E"), QStringLiteral("W")}.contains(f.EWHem))
        return Problem{texts.LoadResString(HemisphereLetters), title, QStringLiteral("EWHem"), false};

    // Latitude, then longitude: the whole angle first, then its minutes.
    const struct
    {
        const QString &deg, &min, &hund, &hem;
        const char *degField, *minField;
        int maximum, angleIs, angleRange, minutesAre;
    } coordinates[] = {
        {f.LatDegText, f.LatMinText, f.LatHundText, f.NSHem, "LatDegText", "LatMinText", 90, LatitudeIs,
         LatitudeDegrees, LatitudeMinutesAre},
        {f.LonDegText, f.LonMinText, f.LonHundText, f.EWHem, "LonDegText", "LonMinText", 180, LongitudeIs,
         LongitudeDegrees, LongitudeMinutesAre},
    };
    for (const auto &c : coordinates) {
        const QString minutes = Minutes(c.min, c.hund) + QStringLiteral("' ") + c.hem + TextHelpers::CrLf;
        // A degree has 60 minutes or 6000 hundredths of a minute. 90 degrees with 0 minutes gives
        // exactly 90 and passes, while one hundredth more is refused, as is 89 degrees 60.01
        // minutes.
        if (LeadingLong(c.deg) + LeadingLong(c.min) / 60.0 + LeadingLong(c.hund) / 6000.0 > c.maximum)
            return Problem{texts.LoadResString(c.angleIs) + c.deg + QStringLiteral("° ") + minutes +
                               texts.LoadResString(c.angleRange),
                           title, QLatin1String(c.degField), false};
        // Catches what the whole angle lets through: 45 degrees 60.01 minutes is well below 90
        // degrees but has too many minutes, while 60.00 is accepted.
        if (LeadingLong(c.min) + LeadingLong(c.hund) / 100.0 > 60)
            return Problem{texts.LoadResString(c.minutesAre) + minutes + texts.LoadResString(WithinSixtyMinutes), title,
                           QLatin1String(c.minField), false};
    }
    return std::nullopt;
}

QString PositionEntry::Command(const Fields &f)
{
    // The values carry no names on the line, so their order alone tells them apart; course comes
    // before speed here, the reverse of the order in which Validate checks them.
    return CommandLine(QStringLiteral("se -p"))
        .List({f.LatDegText, f.LatMinText, f.LatHundText, f.NSHem, f.LonDegText, f.LonMinText, f.LonHundText, f.EWHem,
               f.CourseText, f.SpeedText},
              u',')
        .Text();
}
