/*
 * Covers the helpers for LES codes, from formatting and validity to the lookup of a station's name
 * in a list file. The hundreds of a code choose the ocean region, the region chooses the file, and
 * the formatted code is then sought in that file. The lookup tests write small lists into a
 * temporary folder.
 */
#include "text/LesHelpers.h"
#include "text/TextCodec.h"

#include "support/TempDataFolder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace LesHelpers;

namespace
{
// Returns void because a fatal GoogleTest assertion needs that; a failure leaves only this helper,
// not the test that called it.
void Write(const QString &path, const QString &text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(TextCodec::Encode(text));
}
}

TEST(LesHelpers, FormatLesCodeGivesThreeDigitsOrUnk)
{
    struct Case
    {
        QString code;
        QString expected;
    };
    // Short whole numbers are trimmed and padded to three digits, longer ones are kept. Negative
    // or partly numeric text becomes "Unk", but "1.5" is left as it is.
    const Case cases[] = {
        {"5", "005"},   {" 12 ", "012"}, {"0", "000"},   {"99", "099"},   {"002", "002"}, {"1234", "1234"},
        {"-1", "Unk"},  {"-12", "Unk"},  {"", "Unk"},    {"   ", "Unk"},   {"abc", "Unk"}, {"12abc", "Unk"},
        {"Unk", "Unk"}, {"1.5", "1.5"},
    };
    for (const Case &c : cases) {
        // The helper rewrites its argument too, so the case's own text is kept for the failure
        // message.
        QString code = c.code;
        EXPECT_EQ(FormatLesCode(code), c.expected) << c.code.toStdString();
        EXPECT_EQ(code, c.expected) << c.code.toStdString();
    }
}

TEST(LesHelpers, OceanRegionFollowsFromTheHundreds)
{
    // Everything below 100, negatives included, is region 0, and everything from 400 up is region
    // 4.
    const std::pair<int, int> cases[] = {{-5, 0}, {0, 0},   {99, 0},  {100, 1},  {199, 1},   {200, 2},
                                         {299, 2}, {300, 3}, {399, 3}, {400, 4}, {32767, 4}};
    for (const auto &[code, region] : cases)
        EXPECT_EQ(OceanRegionOfLes(code), region) << code;
}

TEST(LesHelpers, AValidCodeHasAStationNumberOneToSixtyFourInAnOcean)
{
    for (int code : {1, 64, 102, 164, 201, 364})
        EXPECT_TRUE(IsValidLesCode(code)) << code;
    // The last two digits must be 1 to 64 and the code below 400. Negative codes fail even where
    // adding 100 would give a valid one, as with -36 and 64.
    for (int code : {0, 65, 100, 165, 399, 400, 401, 1001, -1, -101, -36})
        EXPECT_FALSE(IsValidLesCode(code)) << code;
}

TEST(LesHelpers, ListFilesAreNamedPerOcean)
{
    EXPECT_EQ(LesListFileName(0), QStringLiteral("les_aorw.dat"));
    EXPECT_EQ(LesListFileName(1), QStringLiteral("les_aore.dat"));
    EXPECT_EQ(LesListFileName(2), QStringLiteral("les_por.dat"));
    EXPECT_EQ(LesListFileName(3), QStringLiteral("les_ior.dat"));
    // Region 4, which OceanRegionOfLes gives from 400 up, has no list.
    EXPECT_EQ(LesListFileName(4), QString());
}

TEST(LesHelpers, GetLesCodeAndNameLooksTheStationUpInItsOceansList)
{
    TempDataFolder data;
    // A line holds code and name separated by a bar; a further field, such as "old", does not
    // appear in the result.
    Write(data.File(QStringLiteral("les_aorw.dat")), QStringLiteral(u"001|Alpha\r\n002|Bravo Ståtion\r\n012|Charlie|old\r\n"));
    Write(data.File(QStringLiteral("LES_POR.DAT")), QStringLiteral("212|Pacific One\n"));
    Write(data.File(QStringLiteral("les_ior.dat")), QStringLiteral("321|Indian\r\n"));

    struct Case
    {
        QString code;
        QString expectedText;
        QString expectedCode;   // what the caller's text holds afterwards
    };
    // "2" becomes "002", which falls in region 0 and matches the second line of les_aorw.dat. A
    // code missing from its list still leaves the caller's text formatted, so "5" is returned but
    // "005" remains.
    const Case cases[] = {
        {"2", QStringLiteral(u"002, Bravo Ståtion"), "002"},
        {"002", QStringLiteral(u"002, Bravo Ståtion"), "002"},
        {" 2 ", QStringLiteral(u"002, Bravo Ståtion"), "002"},
        {"2.4", QStringLiteral(u"002, Bravo Ståtion"), "002"},
        {"12", "012, Charlie", "012"},
        {"212", "212, Pacific One", "212"},   // the file is found under another spelling
        {"321", "321, Indian", "321"},
        {"5", "5", "005"},                     // not in the list: the code as passed
        {"450", "450", "450"},                 // no ocean region
        {"0", "0", "0"},
        {"abc", "abc", "abc"},
        {"-3", "-3", "-3"},
        {"99999", "99999", "99999"},           // too large for a station code
    };
    for (const Case &c : cases) {
        QString code = c.code;
        const LesCodeAndName result = GetLesCodeAndName(code, data.Path());
        EXPECT_EQ(result.text, c.expectedText) << c.code.toStdString();
        EXPECT_EQ(code, c.expectedCode) << c.code.toStdString();
        // An unlisted or unusable code is not an error; the text just comes back without a name.
        EXPECT_FALSE(result.error.has_value()) << c.code.toStdString();
    }
}

TEST(LesHelpers, GetLesCodeAndNameReportsAListFileThatCannotBeRead)
{
    TempDataFolder data;
    // Code 101 belongs to region 1, whose list is absent from the empty folder. The caller gets
    // the error and still has the code to show.
    QString code = QStringLiteral("101");
    const LesCodeAndName result = GetLesCodeAndName(code, data.Path());
    EXPECT_EQ(result.text, QStringLiteral("101"));
    ASSERT_TRUE(result.error.has_value());
    EXPECT_EQ(result.error->number, RuntimeError::FileNotFound);
}
