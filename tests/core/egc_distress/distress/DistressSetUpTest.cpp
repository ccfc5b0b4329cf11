/*
 * Checks the parts of the distress set-up that work without a transceiver: the field checks and
 * their notices, the setting line, the nature letters and the LES lists. Good gives an entry that
 * passes the checks, and With changes one field of it through a member pointer, so a case fails
 * for the one reason it names. Texts supplies the built-in wording, against which complete
 * messages are compared. Only the test of the LES lists needs a file, which it writes to a
 * temporary folder.
 */
#include "distress/DistressSetUp.h"

#include "l10n/Localisation.h"
#include "settings/CConfiguration.h"

#include "support/TempDataFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace
{
using namespace DistressSetUp;

const Localisation &Texts()
{
    // Built on first use and shared by the tests; being static, it outlives the reference that is
    // returned.
    static const Localisation texts(Localisation::BuiltInTables());
    return texts;
}

Entry Good()
{
    Entry e;
    e.LatDegText = QStringLiteral("55");
    e.LatMinText = QStringLiteral("40");
    e.LatHundText = QStringLiteral("12");
    e.NordSydText = QStringLiteral("N");
    e.LonDegText = QStringLiteral("12");
    e.LonMinText = QStringLiteral("35");
    e.LonHundText = QStringLiteral("50");
    e.OestVestText = QStringLiteral("E");
    e.TOPHourText = QStringLiteral("14");
    e.TOPMinText = QStringLiteral("05");
    e.CourseText = QStringLiteral("270");
    e.SpeedText = QStringLiteral("12");
    return e;
}

Entry With(QString Entry::*field, const QString &value)
{
    Entry e = Good();
    e.*field = value;
    return e;
}
}

TEST(DistressSetUp, EachCheckShowsItsBoxAndTheFirstFailingOneWins)
{
    // Each number is the first one past its limit, such as 91 where 90 is allowed or 24 where 23
    // is. The remaining cases cover an empty field and one holding only a blank.
    const struct
    {
        Entry entry;
        QString field;
        QString text;
    } cases[] = {
        {With(&Entry::LatDegText, "91"), "LatDegText", "Error: Latitude degrees field must contain a value between 0 and 90"},
        {With(&Entry::LatMinText, "60"), "LatMinText", "Error: Latitude minutes field must contain a value between 0 and 59"},
        {With(&Entry::LatHundText, "100"), "LatHundText", "Error: Latitude minutes/100 field must contain a value between 0 and 99"},
        {With(&Entry::LonDegText, "181"), "LonDegText", "Error: Longitude degrees field must contain a value between 0 and 180"},
        {With(&Entry::LonMinText, "60"), "LonMinText", "Error: Longitude minutes field must contain a value between 0 and 59"},
        {With(&Entry::LonHundText, "100"), "LonHundText", "Error: Longitude minutes/100 field must contain a value between 0 and 99"},
        {With(&Entry::SpeedText, "201"), "SpeedText", "Error: Speed field must contain a value between 0 and 200"},
        {With(&Entry::CourseText, "361"), "CourseText", "Error: Course field must contain a value between0 and 360"},
        {With(&Entry::TOPMinText, "60"), "TOPMinText", "Error: Minutes field must contain a value between 0 and 59"},
        {With(&Entry::TOPHourText, "24"), "TOPHourText", "Error: Hour field must contain a value between 0 and 23"},
        // An empty field is refused like one out of range: it names the field.
        {With(&Entry::LatMinText, ""), "LatMinText", "Error: Latitude minutes field must contain a value between 0 and 59"},
        {With(&Entry::SpeedText, " "), "SpeedText", "Error: Speed field must contain a value between 0 and 200"},
        {With(&Entry::TOPHourText, ""), "TOPHourText", "Error: Hour field must contain a value between 0 and 23"},
    };
    for (const auto &c : cases) {
        const std::optional<Notice> notice = ValidateFields(c.entry, Texts());
        ASSERT_TRUE(notice) << c.field.toStdString();
        EXPECT_EQ(notice->field, c.field);
        EXPECT_EQ(notice->text, c.text);
        EXPECT_EQ(notice->title, QStringLiteral("Validation error"));
        // A field out of range offers OK and Cancel, whereas the notice for a position beyond the
        // pole or the date line has OK alone.
        EXPECT_EQ(notice->buttons, PromptButtons::OkCancel);
    }
    // Latitude degrees and course both out of range: only the latitude's box.
    Entry both = With(&Entry::LatDegText, "91");
    both.CourseText = QStringLiteral("999");
    EXPECT_EQ(ValidateFields(both, Texts())->field, QStringLiteral("LatDegText"));
}

TEST(DistressSetUp, TheLimitsThemselvesPass)
{
    Entry limits = Good();
    limits.CourseText = QStringLiteral("360");
    limits.SpeedText = QStringLiteral("200");
    limits.LatDegText = QStringLiteral("90");
    // At 90 degrees the minutes and hundredths must both be zero, or the position would lie beyond
    // the pole. One digit or two makes no difference: 0 and 00 both pass.
    limits.LatMinText = QStringLiteral("0");
    limits.LatHundText = QStringLiteral("00");
    limits.TOPHourText = QStringLiteral("23");
    EXPECT_FALSE(ValidateFields(limits, Texts()));
}

TEST(DistressSetUp, APositionBeyondThePoleOrTheDateLineIsRefused)
{
    Entry north = Good();
    north.LatDegText = QStringLiteral("90");
    north.LatMinText = QStringLiteral("0");
    // Each field is within its own range here. Only together do they exceed the limit, by one
    // hundredth of a minute, so this check has to look at the three as one value.
    north.LatHundText = QStringLiteral("01");
    std::optional<Notice> notice = ValidateFields(north, Texts());
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text, QStringLiteral("Error: Latitude is 90\u00b0 0.01' N\r\nIt must be between 0 and 90 degrees"));
    EXPECT_EQ(notice->field, QStringLiteral("LatDegText"));
    EXPECT_EQ(notice->buttons, PromptButtons::Ok);

    Entry east = Good();
    east.LonDegText = QStringLiteral("180");
    east.LonMinText = QStringLiteral("1");
    east.LonHundText = QStringLiteral("0");
    notice = ValidateFields(east, Texts());
    ASSERT_TRUE(notice);
    // The minutes are the two typed texts joined by a dot, without padding: 0 and 01 give 0.01
    // above, and 1 and 0 give 1.0 here.
    EXPECT_EQ(notice->text, QStringLiteral("Error: Longitude is 180\u00b0 1.0' E\r\nIt must be between 0 and 180 degrees"));
    EXPECT_EQ(notice->field, QStringLiteral("LonDegText"));
}

TEST(DistressSetUp, TheSettingLine)
{
    Entry typed = Good();
    typed.natureIndex = 3;
    // Blanks inside a field are dropped, so this goes out as 55. The empty hemisphere set next
    // keeps its place between two commas, so the values after it do not shift. The longitude goes
    // out as typed, 12 and not 012.
    typed.LatDegText = QStringLiteral(" 5 5");
    typed.NordSydText = QString();
    EXPECT_EQ(DistressGeneratorCommand(QStringLiteral("044"), typed).Text(),
              QStringLiteral("se -g 044,C,,55,40,12,E,12,35,50,14,05,270,12"));
    // With GPS only the LES and the nature letter of the same entry remain; the rest of the line
    // is fixed text.
    typed.useGps = true;
    EXPECT_EQ(DistressGeneratorCommand(QStringLiteral("0"), typed).Text(), QStringLiteral("se -g 0,C,S,127,63,0,W,255,63,0,23,59,359,180"));
}

TEST(DistressSetUp, TheNatureOfAReport)
{
    // Only a single capital letter is recognised. A lower-case letter, an empty text and two
    // letters all fall back to index 0, the same as U.
    const struct
    {
        QString letter;
        int index;
    } cases[] = {{"U", 0}, {"E", 1}, {"D", 7}, {"P", 10}, {"p", 0}, {"", 0}, {"EF", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(NatureIndex(c.letter), c.index) << c.letter.toStdString();
}

TEST(DistressSetUp, TheLesLists)
{
    TempDataFolder data;
    // The name is in small letters here and in capitals in the report's test, so the list has to
    // be found under either spelling.
    QFile list(data.File(QStringLiteral("les_aore.dat")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("102|Burum\r\n104|Eik\r\n");
    list.close();
    CConfiguration configuration;
    configuration.SetDataPath(data.Path());
    configuration.SetLastOcean(1);
    // Of these five, 000 and 165 are not offered. 111 is, although the file has no name for it,
    // and so appears as a number with nothing after the comma.
    configuration.SetavailableLESs(1, QStringLiteral("000,102,165,104,111"));
    configuration.SetDistressGenLes(1, 104);
    const QString automatic = QStringLiteral("LES automatically selected by mobile");

    // Another product type: the ocean logged into alone.
    std::array<LesList, 4> lists = LesLists(configuration, 2, nullptr, Texts());
    EXPECT_EQ(lists[1].items, (QStringList{automatic, "102, Burum", "104, Eik", "111, "}));
    // The automatic item takes index 0, so 104, the second station in the list, is index 2.
    EXPECT_EQ(lists[1].selected, 2);
    for (int ocean : {0, 2, 3}) {
        EXPECT_FALSE(lists[ocean].shown);
        EXPECT_EQ(lists[ocean].items, QStringList{automatic});
        // A list that is not shown has no selection, marked by -1, though it still holds the
        // automatic item.
        EXPECT_EQ(lists[ocean].selected, -1);
    }

    // Product type 5: every ocean; an empty list offers the automatic item, selected.
    lists = LesLists(configuration, 5, nullptr, Texts());
    for (int ocean : {0, 2, 3}) {
        EXPECT_TRUE(lists[ocean].shown);
        EXPECT_EQ(lists[ocean].items, QStringList{automatic});
        EXPECT_EQ(lists[ocean].selected, 0);
    }
    configuration.SetDistressGenLes(1, 0);
    // A stored LES of 0 stands for automatic choice, so the first item is selected even though
    // this ocean has stations to offer.
    EXPECT_EQ(LesLists(configuration, 5, nullptr, Texts())[1].selected, 0);
}

TEST(DistressSetUp, TheChosenLes)
{
    // The number is the text before the comma and keeps its leading zero. The automatic item and
    // an empty text both give no value at all, and not a 0, so a caller has to handle that case
    // itself.
    EXPECT_EQ(ChosenLes(QStringLiteral("044, Southbury")), QStringLiteral("044"));
    EXPECT_EQ(ChosenLes(QStringLiteral("LES automatically selected by mobile")), std::nullopt);
    EXPECT_EQ(ChosenLes(QString()), std::nullopt);
}
