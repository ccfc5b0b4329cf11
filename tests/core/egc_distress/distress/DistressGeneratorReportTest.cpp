/*
 * Feeds hand-built replies to the report reader and checks what it writes to its three targets:
 * the typed values, the display texts and the ocean and LES in the configuration. Report builds
 * the seven lines of a good report, Lines wraps them in echo and prompt with a chosen line ending,
 * and Reader holds the targets together with a temporary data folder. A failure case typically
 * changes or drops a single line, so that the outcome and the values left behind can be tied to
 * that one change.
 */
#include "distress/DistressGeneratorReport.h"
#include "distress/DistressGeneratorValues.h"

#include "settings/CConfiguration.h"

#include "support/TempDataFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace
{
using DistressGeneratorReport::Outcome;

// Being an aggregate, it lets a test write {Report()} for a CRLF reply, or add a second member to
// choose another line ending.
struct Lines
{
    QStringList lines;
    QString lineEnd = QStringLiteral("\r\n");

    // The echo, the lines and the prompt, as the reply reaches its reader.
    QString Reply() const { return QStringLiteral("se -g") + lineEnd + lines.join(lineEnd) + lineEnd + QStringLiteral("can0:/$ "); }
};

// Tests replace and remove lines by index, so the order matters: 0 header, 1 LES, 2 nature, 3
// position, 4 time, 5 course, 6 speed.
QStringList Report(const QString &les = QStringLiteral("044"), const QString &position = QStringLiteral("55 40 12 N 012 35 50 E"),
                   const QString &time = QStringLiteral("14:05"), const QString &speed = QStringLiteral("12 knots"))
{
    return {QStringLiteral("Parameters for Distress Alert Generator:"), QStringLiteral("Current LES/NCS Id: ") + les,
            QStringLiteral("Nature of Distress: E"), QStringLiteral("Position          : ") + position,
            QStringLiteral("Time of Position  : ") + time, QStringLiteral("Course            : 270 deg/true"),
            QStringLiteral("Speed             : ") + speed};
}

// The targets outlive a single Read, so a second Read on the same Reader shows what an earlier
// report leaves behind.
struct Reader
{
    DistressGeneratorReport::Result Read(const Lines &reply)
    {
        return DistressGeneratorReport::Read(reply.Reply(), reply.lineEnd, data.Path(), values, display, configuration);
    }
    QStringList Position() const
    {
        return {values.LatDeg, values.LatMin, values.LatHund, values.NordSyd,
                values.LonDeg, values.LonMin, values.LonHund, values.OestVest};
    }

    TempDataFolder data;
    DistressGeneratorValues values;
    LandMobileDisplayValues display;
    CConfiguration configuration;
};
}

TEST(DistressGeneratorReport, EveryFieldIsReadForEachLineEnding)
{
    for (const char *lineEnd : {"\n", "\r\n", "\r\r\n"}) {
        // In hex the ending can be seen in a failure message: CRLF appears as 0d0a.
        SCOPED_TRACE(QByteArray(lineEnd).toHex().constData());
        Reader r;
        EXPECT_EQ(r.Read({Report(), QLatin1String(lineEnd)}).outcome, Outcome::Read);
        EXPECT_EQ(r.values.Nature, QStringLiteral("E"));
        EXPECT_EQ(r.Position(), (QStringList{"55", "40", "12", "N", "012", "35", "50", "E"}));
        EXPECT_EQ((QStringList{r.values.TOPHour, r.values.TOPMin, r.values.Course, r.values.Speed}),
                  (QStringList{"14", "05", "270", "12"}));
        // The hundreds of the LES give the ocean: 044 belongs to ocean 0 and is stored as the
        // number 44. The display keeps all three digits, and shows no name because the data folder
        // has no list file.
        EXPECT_EQ(r.configuration.LastOcean(), 0);
        EXPECT_EQ(r.configuration.GetDistressGenLes(0), 44);
        EXPECT_EQ(r.display.Combo1, QStringLiteral("044"));
        EXPECT_EQ(r.display.UpdatedLabel, QStringLiteral("Updated at: 14:05"));
        EXPECT_EQ((QStringList{r.display.LatDegText, r.display.OestVestText, r.display.CourseText, r.display.SpeedText}),
                  (QStringList{"55", "E", "270", "12"}));
    }
}

TEST(DistressGeneratorReport, TheStationIsNamedFromItsOceansList)
{
    Reader r;
    // LES 102 belongs to ocean 1, and its name is looked up in this list, whose entries are a
    // number, a bar and a name.
    QFile list(r.data.File(QStringLiteral("LES_AORE.DAT")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("101|Southbury\r\n102|Burum\r\n");
    list.close();
    // The blanks around 102 must fall away, or the number would not match its entry in the list.
    EXPECT_EQ(r.Read({Report(QStringLiteral(" 102 "))}).outcome, Outcome::Read);
    EXPECT_EQ(r.display.Combo1, QStringLiteral("102, Burum"));
    EXPECT_EQ(r.configuration.LastOcean(), 1);
    EXPECT_EQ(r.configuration.GetDistressGenLes(1), 102);
}

TEST(DistressGeneratorReport, TheOlderLesKeyIsReadWhenTheCurrentOneIsMissing)
{
    Reader r;
    QStringList lines = Report();
    // This replaces the only other LES line, so 305 can come from nowhere else; it is stored under
    // ocean 3.
    lines[1] = QStringLiteral("LES/NCS Id        : 305");
    EXPECT_EQ(r.Read({lines}).outcome, Outcome::Read);
    EXPECT_EQ(r.configuration.GetDistressGenLes(3), 305);
}

TEST(DistressGeneratorReport, ALesOutsideTheRegionsStoresNothingAndOneThatIsNoNumberAsksForAChoice)
{
    const struct
    {
        QString les;
        QString combo;
    } cases[] = {{QStringLiteral("450"), QStringLiteral("earlier")}, {QStringLiteral("abc"), QStringLiteral("Please choose LES")}};
    for (const auto &c : cases) {
        Reader r;
        // A text set beforehand tells the two cases apart: 450 is a number without an ocean and
        // leaves it alone, while abc replaces it with the request to choose.
        r.display.Combo1 = QStringLiteral("earlier");
        EXPECT_EQ(r.Read({Report(c.les)}).outcome, Outcome::Read);
        EXPECT_EQ(r.display.Combo1, c.combo);
        EXPECT_EQ(r.configuration.LastOcean(), CConfiguration::NoOcean);
        EXPECT_EQ(r.values.Nature, QStringLiteral("E")) << "the rest is read";
    }
}

TEST(DistressGeneratorReport, ThePositionIsReadWhateverTheSpacingAndOtherwiseTheReadFails)
{
    const QStringList eight{"55", "40", "12", "N", "012", "35", "50", "E"};
    const struct
    {
        QString position;
        Outcome outcome;
        QStringList read;
    } cases[] = {
        {QStringLiteral("55 40 12 N  012 35 50 E"), Outcome::Read, eight},
        {QStringLiteral("55  40   12 N 012 35 50  E  "), Outcome::Read, eight},
        {QStringLiteral("55 40 12 N 012 35 50"), Outcome::Unreadable, QStringList(8, QString())},
        {QStringLiteral("55 40 12 N 012 35 50 E 7"), Outcome::Unreadable, QStringList(8, QString())},
        {QString(), Outcome::Unreadable, QStringList(8, QString())},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.position.toStdString());
        Reader r;
        // The old text shows that a position which cannot be read blanks what was held before.
        // Exactly eight parts are needed: seven, nine and none at all fail alike.
        r.values.LatDeg = QStringLiteral("old");
        EXPECT_EQ(r.Read({Report(QStringLiteral("044"), c.position)}).outcome, c.outcome);
        EXPECT_EQ(r.Position(), c.read);
        EXPECT_EQ(r.display.LatDegText, c.read.first());
    }
}

TEST(DistressGeneratorReport, TheTimeOfPosition)
{
    Reader r;
    r.Read({Report(QStringLiteral("044"), QStringLiteral("55 40 12 N 012 35 50 E"), QStringLiteral("9:05"))});
    // The stored hour is padded to two digits, 9 to 09, whereas the label keeps the time as
    // reported.
    EXPECT_EQ(r.values.TOPHour, QStringLiteral("09"));
    EXPECT_EQ(r.values.TOPMin, QStringLiteral("05"));
    EXPECT_EQ(r.display.UpdatedLabel, QStringLiteral("Updated at: 9:05\r")) << "the five characters as they stand";

    // Without its line the time of the report before stays.
    QStringList lines = Report();
    lines.removeAt(4);
    // The same Reader serves both reads, so 09 can only come from the first report. The course,
    // which stands after the missing line, is still read.
    EXPECT_EQ(r.Read({lines}).outcome, Outcome::Read);
    EXPECT_EQ(r.values.TOPHour, QStringLiteral("09"));
    EXPECT_EQ(r.values.Course, QStringLiteral("270"));
}

TEST(DistressGeneratorReport, ASpeedWithNothingBeforeKnotsIsZero)
{
    Reader r;
    EXPECT_EQ(r.Read({Report(QStringLiteral("044"), QStringLiteral("55 40 12 N 012 35 50 E"), QStringLiteral("14:05"),
                             QStringLiteral("knots"))})
                  .outcome,
              Outcome::Read);
    EXPECT_EQ(r.values.Speed, QStringLiteral("0"));
}

TEST(DistressGeneratorReport, ErrorLines)
{
    // The second reply stops before its line ends, so a general text takes the place of the cut
    // one. Code 550 has an outcome of its own, yet its text is still handed back.
    const struct
    {
        QString reply;
        Outcome outcome;
        QString text;
    } cases[] = {
        {QStringLiteral("se -g\r\nERROR 100: Parameter error\r\ncan0:/$ "), Outcome::ErrorLine,
         QStringLiteral("ERROR 100: Parameter error")},
        {QStringLiteral("se -g\r\nERROR 100: cut"), Outcome::ErrorLine, QStringLiteral("Unknown error occurred")},
        {QStringLiteral("se -g\r\nERROR 550: Busy\r\ncan0:/$ "), Outcome::IgnoredError, QStringLiteral("ERROR 550: Busy")},
    };
    for (const auto &c : cases) {
        Reader r;
        // These replies are complete texts; passed through Lines they would get a second echo and
        // prompt.
        const auto result = DistressGeneratorReport::Read(c.reply, QStringLiteral("\r\n"), r.data.Path(), r.values,
                                                          r.display, r.configuration);
        EXPECT_EQ(result.outcome, c.outcome) << c.reply.toStdString();
        EXPECT_EQ(result.errorText, c.text);
        EXPECT_EQ(r.values.Nature, QString());
    }
}

TEST(DistressGeneratorReport, AReportThatLacksAPartCannotBeRead)
{
    const auto without = [](int line) {
        QStringList lines = Report();
        lines.removeAt(line);
        return lines;
    };
    QStringList noColon = Report();
    // A time line that is present but has no colon fails the read, although a report without any
    // time line is accepted.
    noColon[4] = QStringLiteral("Time of Position  : 14.05");
    // 99999 does not fit in 16 bits, whose highest value is 65535, and fails the whole read. That
    // differs from 450, which is a usable number outside the regions and merely leaves the LES
    // unstored.
    const struct
    {
        const char *what;
        QStringList lines;
    } cases[] = {
        {"header", without(0)},
        {"knots", without(6)},
        {"LES line", without(1)},
        {"course", without(5)},
        {"time without a colon", noColon},
        {"a LES beyond 16 bits", Report(QStringLiteral("99999"))},
        {"nothing", {QStringLiteral("Illegal argument")}},
    };
    for (const auto &c : cases) {
        Reader r;
        EXPECT_EQ(r.Read({c.lines}).outcome, Outcome::Unreadable) << c.what;
    }
}

TEST(DistressGeneratorReport, WhatEarlierPartsReadStaysWhenALaterOneFails)
{
    Reader r;
    QStringList lines = Report();
    // Only deg/true is missing, so the failure comes after the LES, nature and position have been
    // stored. Nothing is rolled back: after Unreadable a caller can hold a mix of new and earlier
    // values.
    lines[5] = QStringLiteral("Course            : 270");
    EXPECT_EQ(r.Read({lines}).outcome, Outcome::Unreadable);
    EXPECT_EQ(r.configuration.GetDistressGenLes(0), 44);
    EXPECT_EQ(r.values.Nature, QStringLiteral("E"));
    EXPECT_EQ(r.values.LatDeg, QStringLiteral("55"));
    EXPECT_EQ(r.values.Course, QString());
}
