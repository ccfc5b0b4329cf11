/*
 * Holds the prepared distress alert as text and prints it in the unit's report formats. Set(),
 * SetAlert() and AnswerAlertQuestion() change the same fields that the report methods read, so a
 * change shows in the next report. The stations of the four regions are kept apart from the
 * alert's own station.
 */
#include "SimDistressGenerator.h"

#include "SimText.h"
#include "TransceiverStatus.h"

namespace {
using SimText::Etx;
using SimText::Stx;

// The maritime words a unit reports for each nature letter.
QByteArray NatureWords(const QByteArray &letter)
{
    static const QList<std::pair<char, const char *>> words{
        {'U', "Unspecified"}, {'E', "Explosion"},  {'F', "Flooding"},          {'C', "Collision"},
        {'G', "Grounding"},   {'L', "Listing"},    {'S', "Sinking"},           {'D', "Disabled and adrift"},
        {'A', "Abandoning ship"}, {'R', "Require assistance"}};
    // The letter must match exactly, in upper case; an empty, longer or unlisted one falls through
    // to "Unspecified".
    for (const auto &[code, word] : words) {
        if (letter == QByteArray(1, code))
            return word;
    }
    return "Unspecified";
}

// Keys are padded to 18 characters, then ": " and the value from column 21.
QByteArray Line(const char *key, const QByteArray &value)
{
    return QByteArray(key).leftJustified(18) + ": " + value;
}
}

QList<QByteArray> SimDistressGenerator::Report(const TransceiverStatus &status) const
{
    // Only the printed station is replaced: with tdmOrigin 44 the report shows "044", while les
    // keeps "0" or "401".
    const bool chosenByUnit = les == "0" || les == "401";
    const QByteArray station = chosenByUnit ? QByteArray::number(status.tdmOrigin).rightJustified(3, '0') : les;
    return {"Parameters for Distress Alert Generator:",
            Line("Current LES/NCS Id", station),
            Line("Nature of Distress", nature),
            Line("Position", position),
            Line("Time of Position", timeOfPosition),
            Line("Course", course + " deg/true"),
            Line("Speed", speed + " knots")};
}

bool SimDistressGenerator::Set(const QByteArray &values, const TransceiverStatus &status, const QDateTime &now)
{
    // Empty values count too, so thirteen commas are needed whatever stands between them.
    const QList<QByteArray> v = values.split(',');
    if (v.size() != 14)
        return false;
    // The order is station, nature, N or S, three latitude values, E or W, three longitude values,
    // hour, minute, course, speed. Station and nature are taken whichever position is used below.
    les = v[0];
    nature = v[1];
    // Latitude 91 or longitude 181 selects the position, course and speed in status, timed at now.
    // Text that is no number counts as 0 here and so is stored as given.
    if (v[3].toInt() > 90 || v[7].toInt() > 180) {
        position = status.position;
        timeOfPosition = now.toString(QStringLiteral("hh:mm")).toLatin1();
        course = QByteArray::number(status.course);
        speed = QByteArray::number(status.speed);
        return true;
    }
    // The hemisphere letters move behind their numbers: "N,55,40,12,E,12,30,45" becomes "55 40 12
    // N 12 30 45 E".
    position = v[3] + ' ' + v[4] + ' ' + v[5] + ' ' + v[2] + ' ' + v[7] + ' ' + v[8] + ' ' + v[9] + ' ' + v[6];
    timeOfPosition = v[10] + ':' + v[11];
    course = v[12];
    speed = v[13];
    return true;
}

bool SimDistressGenerator::SetAlert(const QByteArray &values)
{
    const QList<QByteArray> v = values.split(',');
    // Exactly four values are required because AllOceans() indexes regions 0 to 3 without checking
    // the length.
    if (v.size() == 4) {
        oceanLes = v;
        return true;
    }
    // The first of the three values is not stored; les stays as it was.
    if (v.size() == 3 && v[1] == "n" && v[2].size() == 1) {
        nature = v[2];
        return true;
    }
    return false;
}

QList<QByteArray> SimDistressGenerator::AlertNature() const
{
    return {"Land Station number      :  " + les, "Nature of distress       : Maritime " + NatureWords(nature)};
}

QList<QByteArray> SimDistressGenerator::AllOceans() const
{
    QList<QByteArray> lines;
    switch (layout) {
    case AllOceansLayout::LandMobile:
        lines.append("Land Mobile");
        for (int region = 0; region < 4; ++region)
            lines.append("ocean " + QByteArray::number(region) + " LES  : " + oceanLes[region] + Etx);
        break;
    case AllOceansLayout::Maritime:
        lines.append("Alert LES");
        for (int region = 0; region < 4; ++region)
            lines.append("ocean " + QByteArray::number(region) + "   : " + Stx + oceanLes[region] + Etx);
        break;
    case AllOceansLayout::List:
        lines.append(Line("LES IDs", oceanLes.join(", ")));
        break;
    }
    return lines;
}

QByteArray SimDistressGenerator::AlertQuestion(int answered) const
{
    static const QList<QByteArray> questions{"Land Station number: ", "Position from GPS, press Enter: ",
                                             "Nature of distress: "};
    // value() gives an empty text for an index outside 0 to 2, where operator[] would not be
    // allowed.
    return questions.value(answered);
}

void SimDistressGenerator::AnswerAlertQuestion(int question, const QByteArray &answer)
{
    // Question 1 is only a confirmation, so its answer changes nothing.
    if (question == 0)
        les = answer;
    else if (question == 2)
        nature = answer;
}

QList<QByteArray> SimDistressGenerator::LatestDistress() const
{
    return {"Latest Distress      : " + latestAlert + Etx, "Latest Distress test : " + latestTest + Etx};
}
