/*
 * Compares the lines that EditorInsertTexts builds for position, speed, time, mobile number and
 * vessel data with their exact bytes, line end included. Fix supplies a valid position record, and
 * a default-built record stands for a position that is not known. Values that are missing give
 * either a 'not available' line or no line, depending on the kind of line.
 */
#include "compose_text/EditorInsertTexts.h"

#include "session/PositionRecord.h"

#include "l10n/Localisation.h"

#include <gtest/gtest.h>

namespace
{
PositionRecord Fix(quint8 latMin, quint8 latHund, bool south, quint8 lonMin, quint8 lonHund, bool west)
{
    PositionRecord p;
    p.LatDeg = 55;
    p.LatMin = latMin;
    p.LatMinFrac = latHund;
    p.South = south;
    p.LonDeg = 12;
    p.LonMin = lonMin;
    p.LonMinFrac = lonHund;
    p.West = west;
    p.Course = 123;
    p.Speed = 12;
    // Without this the record counts as having no position, and both the position and the speed
    // line say 'not available'.
    p.Valid = true;
    return p;
}
}

TEST(EditorInsertTexts, TheLinesAreExactToTheByte)
{
    Localisation texts(Localisation::BuiltInTables());
    const PositionRecord none;
    const struct
    {
        QString line;
        // UTF-8 bytes. The French month is split after \xa9 because the hex escape would otherwise
        // swallow the 'c' that follows. Hundredths are padded to two digits but minutes are not: 7
        // and 9 give '7.09'.
        QByteArray bytes;
    } cases[] = {
        {EditorInsertTexts::PositionLine(Fix(41, 5, false, 30, 45, false), texts), "Position: 55,41.05N , 12,30.45E\r\n"},
        {EditorInsertTexts::PositionLine(Fix(0, 0, true, 7, 9, true), texts), "Position: 55,0.00S , 12,7.09W\r\n"},
        {EditorInsertTexts::PositionLine(Fix(59, 99, false, 59, 10, true), texts), "Position: 55,59.99N , 12,59.10W\r\n"},
        {EditorInsertTexts::PositionLine(none, texts), "Position: not available\r\n"},
        {EditorInsertTexts::SpeedCourseLine(Fix(41, 5, false, 30, 45, false), texts), "Speed: 12 knots, Course: 123 deg.\r\n"},
        {EditorInsertTexts::SpeedCourseLine(none, texts), "Speed: not available\r\n"},
        {EditorInsertTexts::MobileNumberLine(492012345, texts), "Mobile No.: 492012345\r\n"},
        {EditorInsertTexts::LocalTimeLine(QDateTime(QDate(2026, 3, 5), QTime(7, 4)), QLocale(QLocale::English), texts),
         "Local Time: 05. March 2026 07:04\r\n"},
        {EditorInsertTexts::LocalTimeLine(QDateTime(QDate(2026, 12, 14), QTime(23, 59)), QLocale(QLocale::French), texts),
         "Local Time: 14. d\xc3\xa9""cembre 2026 23:59\r\n"},
        {EditorInsertTexts::VesselNameLine({QStringLiteral("Nordlys"), {}, {}, {}, {}, {}}, texts), "Vessel name: Nordlys\r\n"},
        {EditorInsertTexts::VesselNameLine({}, texts), ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.line.toUtf8(), c.bytes);
}

TEST(EditorInsertTexts, VesselDataHasALineForEachStoredValueInItsOrder)
{
    Localisation texts(Localisation::BuiltInTables());
    // Name and flag are set and the rest stays empty, so two lines come out with no gap for the
    // missing values.
    EditorInsertTexts::Vessel nameAndFlag;
    nameAndFlag.name = QStringLiteral("Nordlys");
    nameAndFlag.flag = QStringLiteral("NO");
    EXPECT_EQ(EditorInsertTexts::VesselLines(nameAndFlag, texts),
              (QStringList{"Vessel name: Nordlys\r\n", "Flag: NO\r\n"}));

    // Filled by position, in the order name, type, flag, destination, cargo, comment, which is
    // also the order of the lines.
    const EditorInsertTexts::Vessel all{"Nordlys", "Trawler", "NO", "Tromso", "Fish", "Ice class 1A"};
    EXPECT_EQ(EditorInsertTexts::VesselLines(all, texts),
              (QStringList{"Vessel name: Nordlys\r\n", "Vessel type: Trawler\r\n", "Flag: NO\r\n", "Destination: Tromso\r\n",
                           "Cargo: Fish\r\n", "Comment: Ice class 1A\r\n"}));
    // Nothing stored gives an empty list, just as the single name line above becomes an empty
    // string.
    EXPECT_TRUE(EditorInsertTexts::VesselLines({}, texts).isEmpty());
}
