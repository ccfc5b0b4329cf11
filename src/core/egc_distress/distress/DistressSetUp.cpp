/*
 * Prepares the choices of the distress set-up window, checks what was entered and builds the "se
 * -g" line from it. LesLists offers the stations and ChosenLes turns a chosen item back into an
 * id, so both depend on items that begin with the id. ValidateFields checks each field and then
 * the two totals, and DistressGeneratorCommand relies on that having passed, as it checks nothing
 * itself.
 */
#include "DistressSetUp.h"

#include "files/LesListFiles.h"
#include "l10n/Localisation.h"
#include "settings/CConfiguration.h"
#include "text/Conversions.h"
#include "text/LesHelpers.h"
#include "text/TextHelpers.h"

#include <QHash>

namespace
{
enum TextId
{
    AutomaticLes = 2211,
    CourseRange = 2609,
    And = 2610,
    SpeedRange = 2611,
    ValidationError = 2612,
    HourRange = 2613,
    MinutesRange = 2614,
    LatDegreesRange = 2615,
    LatMinutesRange = 2616,
    LatHundredthsRange = 2617,
    LonDegreesRange = 2618,
    LonMinutesRange = 2619,
    LonHundredthsRange = 2620,
    LatitudeIs = 2624,
    LatitudeLimit = 2625,
    LongitudeIs = 2628,
    LongitudeLimit = 2629,
    CourseAnd = 2856
};

// The values that tell the transceiver to take its position from the GPS.
const QStringList GpsPosition{"S", "127", "63", "0", "W", "255", "63", "0", "23", "59", "359", "180"};

// A number outside the 16-bit range becomes 0, which LesLists never matches with a stored LES.
qint64 WholeValue(const QString &id)
{
    return Conversions::ToWholeNumber(Conversions::RoundHalfEven(Conversions::LeadingNumber(id)), -32768, 32767).value_or(0);
}

// One row of the table: the member pointer picks the text out of an Entry, and name goes into the
// notice to tell which field failed.
struct FieldCheck
{
    QString DistressSetUp::Entry::*field;
    const char *name;
    // The highest value allowed, itself included; the lowest is 0 for every row.
    int upper;
    int message;
    // The text between the two limits in the message; the course has one of its own.
    int and_;
};

// The order in which OK checks the fields.
const FieldCheck FieldChecks[] = {
    {&DistressSetUp::Entry::LatDegText, "LatDegText", 90, LatDegreesRange, And},
    {&DistressSetUp::Entry::LatMinText, "LatMinText", 59, LatMinutesRange, And},
    {&DistressSetUp::Entry::LatHundText, "LatHundText", 99, LatHundredthsRange, And},
    {&DistressSetUp::Entry::LonDegText, "LonDegText", 180, LonDegreesRange, And},
    {&DistressSetUp::Entry::LonMinText, "LonMinText", 59, LonMinutesRange, And},
    {&DistressSetUp::Entry::LonHundText, "LonHundText", 99, LonHundredthsRange, And},
    {&DistressSetUp::Entry::SpeedText, "SpeedText", 200, SpeedRange, And},
    {&DistressSetUp::Entry::CourseText, "CourseText", 360, CourseRange, CourseAnd},
    {&DistressSetUp::Entry::TOPMinText, "TOPMinText", 59, MinutesRange, And},
    {&DistressSetUp::Entry::TOPHourText, "TOPHourText", 23, HourRange, And},
};

double Value(const QString &text)
{
    return Conversions::LeadingNumber(text);
}

// The latitude or longitude as a whole: degrees, minutes and hundredths of a minute.
std::optional<DistressSetUp::Notice> CheckTotal(const QString &deg, const QString &min, const QString &hund,
                                                const QString &side, double limit, const QString &is,
                                                const QString &mustBe, const QString &field, const QString &title)
{
    // Fields that pass one by one can still exceed the limit together: 90 degrees and 30 minutes
    // make 90.5. A hundredth of a minute is 1/6000 degree, so 89 59.99 gives about 89.9998 and
    // passes, while exactly 90 is still allowed.
    if (Value(deg) + Value(min) / 60 + Value(hund) / 6000 <= limit)
        return std::nullopt;
    return DistressSetUp::Notice{is + deg + QStringLiteral("\u00b0 ") + min + u'.' + hund + QStringLiteral("' ") + side
                                     + TextHelpers::CrLf + mustBe,
                                 title, PromptButtons::Ok, field};
}

QHash<QString, QString> StationNames(const CConfiguration &configuration, quint8 ocean, IUserPrompt *prompt,
                                     const Localisation &texts)
{
    QHash<QString, QString> names;
    const auto list = LesListFiles::ReadDefaultLesFile(configuration.DataPath(), ocean, prompt, texts);
    // A list that cannot be read gives no names, and the stations are then offered by id alone.
    for (const LesEntry &entry : list.value_or(QList<LesEntry>{}))
        names.insert(entry.Id, entry.Name);
    return names;
}
}

namespace DistressSetUp
{
int NatureIndex(const QString &letter)
{
    // Compares upper and lower case as different. An empty, longer or unknown text selects the
    // first nature, so the result can always be used as an index into NatureLetters.
    const qsizetype index = letter.size() == 1 ? NatureLetters.indexOf(letter.at(0)) : -1;
    return index < 0 ? 0 : static_cast<int>(index);
}

std::array<LesList, 4> LesLists(const CConfiguration &configuration, int productType, IUserPrompt *prompt,
                                const Localisation &texts)
{
    const bool everyOcean = productType == 4 || productType == 5;
    std::array<LesList, 4> lists;
    for (quint8 ocean = 0; ocean < 4; ++ocean) {
        LesList &list = lists[ocean];
        // Product types 4 and 5 set a station for each ocean, the others only for the last one.
        // For those, a last ocean above 3 leaves all four lists hidden.
        list.shown = everyOcean || ocean == configuration.LastOcean();
        // The automatic choice is item 0 in every list, hidden ones included, so no list is empty.
        list.items.append(texts.LoadResString(AutomaticLes));
        if (!list.shown)
            continue;
        list.selected = 0;
        const QStringList ids = configuration.AvailableLESs(ocean).split(u',');
        const QHash<QString, QString> names = StationNames(configuration, ocean, prompt, texts);
        // 0 stands for the automatic choice; DistressGenerator::SetUp stores it when no station is
        // chosen.
        const qint16 stored = configuration.GetDistressGenLes(ocean);
        for (const QString &id : ids) {
            const qint64 value = WholeValue(id);
            if (!LesHelpers::IsValidLesCode(static_cast<int>(value)))
                continue;
            // The id comes first because ChosenLes reads it back from there. An id without a name
            // still gets its item, ending after the comma and blank.
            list.items.append(id + QStringLiteral(", ") + names.value(id));
            // Compares numbers, not texts, so "044" matches a stored 44. With two stations listed
            // and the second one stored, the list has three items and selected becomes 2. Once
            // set, it is not moved by a duplicate.
            if (stored != 0 && value == stored && list.selected == 0)
                list.selected = static_cast<int>(list.items.size()) - 1;
        }
    }
    return lists;
}

std::optional<Notice> ValidateFields(const Entry &entry, const Localisation &texts)
{
    const QString title = texts.LoadResString(ValidationError);
    // Stops at the first field that fails, so the operator gets one notice at a time, in the order
    // of the table.
    for (const FieldCheck &check : FieldChecks) {
        // An empty field would go to the transceiver as an empty value between two commas.
        const QString &text = entry.*check.field;
        const double value = Value(text);
        if (!TextHelpers::TrimBlanks(text).isEmpty() && value >= 0 && value <= check.upper)
            continue;
        return Notice{texts.LoadResString(check.message) + u'0' + texts.LoadResString(check.and_)
                          + QString::number(check.upper),
                      title, PromptButtons::OkCancel, QString::fromLatin1(check.name)};
    }
    // Comes after the single checks, so the sum is built only from parts that are filled in and
    // within their own limits.
    if (auto latitude = CheckTotal(entry.LatDegText, entry.LatMinText, entry.LatHundText, entry.NordSydText, 90,
                                   texts.LoadResString(LatitudeIs), texts.LoadResString(LatitudeLimit),
                                   QStringLiteral("LatDegText"), title))
        return latitude;
    return CheckTotal(entry.LonDegText, entry.LonMinText, entry.LonHundText, entry.OestVestText, 180,
                      texts.LoadResString(LongitudeIs), texts.LoadResString(LongitudeLimit), QStringLiteral("LonDegText"),
                      title);
}

CommandLine DistressGeneratorCommand(const QString &les, const Entry &entry)
{
    // The index picks one letter, the reverse of NatureIndex; an index outside NatureLetters would
    // send an empty value.
    QStringList values{les, NatureLetters.mid(entry.natureIndex, 1)};
    if (entry.useGps) {
        // Has twelve values in the same order as the typed ones below, so the line carries
        // fourteen either way. They go out unchecked, as SetUp skips ValidateFields for GPS.
        values += GpsPosition;
    } else {
        using TextHelpers::RemoveSpaces;
        // The side goes before its degrees here, while the report prints it after the hundredths.
        // A position of 55 40 12 N 12 35 50 E is therefore sent as N, 55, 40, 12, E, 12, 35, 50,
        // followed by hour, minute, course and speed.
        values += {RemoveSpaces(entry.NordSydText), RemoveSpaces(entry.LatDegText), RemoveSpaces(entry.LatMinText),
                   RemoveSpaces(entry.LatHundText), RemoveSpaces(entry.OestVestText), RemoveSpaces(entry.LonDegText),
                   RemoveSpaces(entry.LonMinText), RemoveSpaces(entry.LonHundText), entry.TOPHourText, entry.TOPMinText,
                   entry.CourseText, entry.SpeedText};
    }
    return CommandLine(QStringLiteral("se -g")).List(values, u',');
}

std::optional<QString> ChosenLes(const QString &listText)
{
    // "044, Name" gives "044". The automatic item gives nothing as long as its text does not begin
    // with three digits, a rule for every translation of it; the caller then uses its own default.
    const QString les = listText.left(3);
    if (!Conversions::IsNumeric(les))
        return std::nullopt;
    return les;
}
}
