/*
 * Cuts the distress generator report out of a reply and takes it apart by fixed columns. Read
 * first looks for an ERROR line, then isolates the block from header to speed, and hands that
 * block to one reader for each part. The readers write straight into the values, the display texts
 * and the configuration, and a reader that returns false ends the run as Unreadable without
 * undoing what was written before it.
 */
#include "DistressGeneratorReport.h"

#include "DistressGeneratorValues.h"

#include "settings/CConfiguration.h"
#include "text/Conversions.h"
#include "text/LesHelpers.h"
#include "text/TextHelpers.h"

#include <QStringList>

namespace
{
using namespace DistressGeneratorReport;

// A value starts in column 21, 20 characters after its key.
constexpr int ValueOffset = 20;
// Header, keys and units match in upper or lower case; the search for ERROR in ErrorLine is exact.
constexpr Qt::CaseSensitivity AnyCase = Qt::CaseInsensitive;

Result Unreadable()
{
    return {Outcome::Unreadable, {}};
}

// The ERROR line that follows a line ending, if any.
std::optional<Result> ErrorLine(const QString &reply, const QString &lineEnd)
{
    const qsizetype e = reply.indexOf(lineEnd + QStringLiteral("ERROR"));
    if (e < 0)
        return std::nullopt;
    const qsizetype start = e + lineEnd.size();
    const qsizetype end = reply.indexOf(lineEnd, start);
    // Without a closing line ending the text may be cut off, so a fixed one stands in. That one
    // cannot begin with "ERROR 550", so even an unfinished 550 line counts as an ErrorLine.
    const QString text = end < 0 ? QStringLiteral("Unknown error occurred") : reply.mid(start, end - start);
    if (text.startsWith(QStringLiteral("ERROR 550")))
        return Result{Outcome::IgnoredError, text};
    return Result{Outcome::ErrorLine, text};
}

// Where a key is found in the block, as the report's reader counts it: a key that is not
// there counts as found just before the block, so its value is read from column 20 of the
// block's first line.
qsizetype ValueStart(const QString &block, const QString &key)
{
    return block.indexOf(key, 0, AnyCase) + ValueOffset;
}

bool ReadLes(const QString &block, const QString &lineEnd, const QString &dataFolder, LandMobileDisplayValues &display,
             CConfiguration &configuration)
{
    const QString current = QStringLiteral("Current LES/NCS Id:");
    // Both keys are 19 characters long and followed by one blank, so the same ValueOffset serves
    // either wording.
    const QString key = block.contains(lineEnd + current, AnyCase) ? current : QStringLiteral("LES/NCS Id        :");
    const qsizetype d = block.indexOf(lineEnd + key, 0, AnyCase);
    if (d < 0)
        return false;
    const qsizetype lineStart = d + lineEnd.size();
    // With CR LF and a match at 50, the line starts at 52 and the value at 72.
    const qsizetype start = lineStart + ValueOffset;
    const qsizetype end = block.indexOf(lineEnd, lineStart);
    // Covers a line too short to hold a value and also a missing line ending, where end is -1.
    if (end < start)
        return false;
    QString les = TextHelpers::TrimBlanks(block.mid(start, end - start));
    // Text instead of a number means that no station is set: the window asks for a choice, the
    // configuration stays as it was, and the rest of the report is still read.
    if (!Conversions::IsNumeric(les)) {
        display.Combo1 = QStringLiteral("Please choose LES");
        return true;
    }
    const std::optional<qint16> n = Conversions::ToInteger(Conversions::RoundHalfEven(Conversions::LeadingNumber(les)));
    if (!n)
        return false;
    const quint8 region = LesHelpers::OceanRegionOfLes(*n);
    // A number outside the ocean regions is no failure either; the configuration and the LES shown
    // before both stay.
    if (region == LesHelpers::NoOceanRegion)
        return true;
    // The region has to be known first, as it is also the slot under which the LES is stored.
    configuration.SetLastOcean(region);
    configuration.SetDistressGenLes(region, *n);
    display.Combo1 = LesHelpers::GetLesCodeAndName(les, dataFolder).text;
    return true;
}

void ReadNature(const QString &block, const QString &lineEnd, DistressGeneratorValues &values)
{
    const qsizetype n = block.indexOf(lineEnd + QStringLiteral("Nature of Distress:"), 0, AnyCase);
    // The match begins at the line ending, so its length is added as well: with CR LF and a match
    // at 80 the letter is read at 102.
    values.Nature = block.mid(n + lineEnd.size() + ValueOffset, 1);
}

// Without a time of position the time of the report before stays.
bool ReadTimeOfPosition(const QString &block, DistressGeneratorValues &values, LandMobileDisplayValues &display)
{
    const qsizetype t = block.indexOf(QStringLiteral("Time of Position"), 0, AnyCase);
    if (t < 0)
        return true;
    const QString printed = block.mid(t + ValueOffset, 5);
    QString time = printed;
    // A short time such as "9:05" lets the five characters run into the line ending. Without CR
    // and LF it splits into "9" and "05", and the hour is then padded to "09".
    time.remove(u'\r').remove(u'\n');
    const qsizetype colon = time.indexOf(u':');
    // Fails before anything is assigned, so the earlier time stays complete.
    if (colon < 0)
        return false;
    const auto twoDigits = [](const QString &part) { return part.size() == 1 ? QStringLiteral("0") + part : part; };
    values.TOPHour = twoDigits(time.left(colon));
    values.TOPMin = twoDigits(time.mid(colon + 1));
    display.UpdatedLabel = QStringLiteral("Updated at: ") + printed;
    return true;
}

// Eight tokens, however many blanks stand between them. Anything else is no position: the
// fields are emptied and the read fails, so an empty position is never shown as read.
bool ReadPosition(const QString &block, const QString &lineEnd, DistressGeneratorValues &values,
                  LandMobileDisplayValues &display)
{
    // Takes the first "Position" in the block, so the Position line must stand before "Time of
    // Position", which contains the same word.
    const qsizetype a = ValueStart(block, QStringLiteral("Position"));
    const qsizetype end = block.indexOf(lineEnd, a);
    if (end < 0)
        return false;
    QStringList tokens = block.mid(a, end - a).split(u' ', Qt::SkipEmptyParts);
    const bool whole = tokens.size() == 8;
    if (!whole)
        tokens = QStringList(8, QString());
    // Both arrays follow the printed order, degrees, minutes, hundredths, side, first for latitude
    // and then for longitude. "55 40 12 N 12 35 50 E" thus puts "N" in NordSyd and "12" in LonDeg;
    // changing the order of one array alone would make values and display disagree.
    QString *fields[] = {&values.LatDeg, &values.LatMin, &values.LatHund, &values.NordSyd,
                         &values.LonDeg, &values.LonMin, &values.LonHund, &values.OestVest};
    QString *shown[] = {&display.LatDegText, &display.LatMinText, &display.LatHundText, &display.NordSydText,
                        &display.LonDegText, &display.LonMinText, &display.LonHundText, &display.OestVestText};
    for (int i = 0; i < 8; ++i)
        *fields[i] = *shown[i] = tokens.at(i);
    return whole;
}

bool ReadCourseAndSpeed(const QString &block, DistressGeneratorValues &values, LandMobileDisplayValues &display)
{
    const qsizetype c1 = ValueStart(block, QStringLiteral("Course"));
    const qsizetype c2 = block.indexOf(QStringLiteral(" deg/true"), 0, AnyCase);
    // Also catches a missing unit, where c2 is -1. An empty course, with c2 equal to c1, is
    // accepted.
    if (c2 < c1)
        return false;
    values.Course = display.CourseText = block.mid(c1, c2 - c1);

    const qsizetype s1 = ValueStart(block, QStringLiteral("Speed"));
    const qsizetype s2 = block.indexOf(QStringLiteral(" knots"), 0, AnyCase);
    // When the unit starts right at the value column there is no number to take, and "0" is used
    // instead of failing the report.
    values.Speed = display.SpeedText = s2 > s1 ? block.mid(s1, s2 - s1) : QStringLiteral("0");
    return true;
}
}

namespace DistressGeneratorReport
{
Result Read(const QString &reply, const QString &lineEnd, const QString &dataFolder, DistressGeneratorValues &values,
            LandMobileDisplayValues &display, CConfiguration &configuration)
{
    // An empty line ending would be found at every position, so each value would end where it
    // starts.
    if (lineEnd.isEmpty())
        return Unreadable();
    if (const std::optional<Result> error = ErrorLine(reply, lineEnd))
        return *error;

    // Everything from the line ending before the header through the one after "knots".
    const qsizetype p = reply.indexOf(lineEnd + QStringLiteral("Parameters for Distress"), 0, AnyCase);
    // Searches from the header on, so that "knots" in earlier text does not end the block.
    const qsizetype k = p < 0 ? -1 : reply.indexOf(QStringLiteral("knots"), p, AnyCase);
    if (k < 0)
        return Unreadable();
    // The 5 is the length of "knots". With p at 30, k at 200 and CR LF the block has 177
    // characters; later searches stay inside it and cannot match the echo or a following reply.
    const QString block = reply.mid(p, k + 5 + lineEnd.size() - p);

    if (!ReadLes(block, lineEnd, dataFolder, display, configuration))
        return Unreadable();
    ReadNature(block, lineEnd, values);
    // The order matters on failure: the time is read before the position, so a bad position leaves
    // the new time in place, while course and speed keep the values of the report before.
    if (!ReadTimeOfPosition(block, values, display) || !ReadPosition(block, lineEnd, values, display)
        || !ReadCourseAndSpeed(block, values, display))
        return Unreadable();
    return {};
}
}
