/*
 * Pins down the number and date conversions with tables of inputs and expected results. Lenient
 * reading takes whatever number a text starts with, while the strict test demands that the whole
 * text is one. The narrowing functions return no value when a number does not fit, and rounding
 * sends halves to the even neighbour.
 */
#include "text/Conversions.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace Conversions;

TEST(LeadingNumber, ReadsTheNumberAtTheStartOfATextAsTheStoredFilesExpect)
{
    // Spaces, tabs and line feeds are skipped even between digits, so "1 2 3" gives 123, but a
    // carriage return ends the number: "1\r2" gives 1. An exponent mark without digits is ignored,
    // and &H and &o introduce hexadecimal and octal.
    const struct
    {
        const char *text;
        double expected;
    } cases[] = {
        {"12abc", 12},   {"abc", 0},     {"", 0},         {"  42", 42},     {"-7 dB", -7},
        {"+3", 3},       {"1 2 3", 123}, {"3.75kHz", 3.75}, {".5", 0.5},    {".", 0},
        {"1e3x", 1000},  {"2E", 2},      {"&H1F", 31},    {"&o17", 15},     {"000", 0},
        {"-", 0},        {"12-11-05", 12}, {"9999999999", 9999999999.0},
        {"\t1\n2 3", 123}, {"\r12", 0},   {"1\r2", 1},     {"12\r\n", 12},
        {"123456789012345", 123456789012345.0}, {"12345678901234567890", 12345678901234567890.0},
        {"1 2x", 12},    {"\xb2", 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(LeadingNumber(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(IsNumeric, AcceptsOnlyATextThatIsWhollyADecimalNumber)
{
    for (const char *text : {"12", " 12 ", "-1", "+3", "1.5", ".5", "5.", "1e3", "2E-2", "007"})
        EXPECT_TRUE(IsNumeric(QString::fromLatin1(text))) << text;
    // Stricter than LeadingNumber: only spaces at the ends are allowed, so "1 2", a tab and the &H
    // form all fail.
    for (const char *text : {"", " ", "abc", "12abc", "1 2", "-", ".", "1e", "&H1F", "12\n", "\t12"})
        EXPECT_FALSE(IsNumeric(QString::fromLatin1(text))) << text;
    EXPECT_FALSE(IsNumeric(QStringLiteral(u"\u0661\u0662")));   // digits of another script
}

TEST(HexDigitValue, ReadsBothCasesAndRefusesEverythingElse)
{
    EXPECT_EQ(HexDigitValue(u'0'), 0);
    EXPECT_EQ(HexDigitValue(u'9'), 9);
    EXPECT_EQ(HexDigitValue(u'a'), 10);
    EXPECT_EQ(HexDigitValue(u'F'), 15);
    // These include the direct neighbours of the digit and letter ranges, such as '/' before '0'
    // and '@' before 'A', where a wrong bound would show.
    for (char16_t c : {u'g', u'G', u' ', u'%', u'/', u':', u'@', u'`'})
        EXPECT_EQ(HexDigitValue(QChar(c)), -1) << char(c);
}

TEST(RoundHalfEven, TiesGoToTheEvenNeighbour)
{
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(2.51), 3);
    EXPECT_EQ(RoundHalfEven(0.49), 0);
}

TEST(WholeNumbers, ReportValuesThatDoNotFitInsteadOfWrapping)
{
    EXPECT_EQ(ToInteger(32767.4), 32767);
    // The tie goes to the even 32768, one above the largest 16-bit value.
    EXPECT_FALSE(ToInteger(32767.5).has_value());
    EXPECT_EQ(ToInteger(-32768), -32768);
    EXPECT_FALSE(ToInteger(40000).has_value());
    EXPECT_EQ(ToByte(255), 255);
    EXPECT_FALSE(ToByte(256).has_value());
    EXPECT_FALSE(ToByte(-1).has_value());
    EXPECT_EQ(ToLong(40000), 40000);
    // Unlike ToInteger, this gives 0 for a number that does not fit.
    EXPECT_EQ(LeadingInteger(QStringLiteral("99999")), 0);
    EXPECT_EQ(LeadingInteger(QStringLiteral("12.5")), 12);
    EXPECT_EQ(LeadingInteger(QStringLiteral("13.5")), 14);
}

TEST(FullYear, CompletesTwoDigitYearsAroundTheCallersPivot)
{
    // Years below the pivot fall in the 2000s, the pivot and above in the 1900s.
    EXPECT_EQ(FullYear(69, 70), 2069);
    EXPECT_EQ(FullYear(70, 70), 1970);
    EXPECT_EQ(FullYear(79, 80), 2079);
    EXPECT_EQ(FullYear(85, 80), 1985);
    EXPECT_EQ(FullYear(80, 81), 2080);
    EXPECT_EQ(FullYear(81, 81), 1981);
    EXPECT_EQ(FullYear(0, 70), 2000);
}

TEST(FormatDate, WritesTheIndexAndLogPatterns)
{
    // Keeps the month name below English whatever the machine's language.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QDateTime when(QDate(2013, 3, 1), QTime(4, 5, 9));
    // The place of "mm" decides its meaning: here it is the month 03, but after "hh:" it is the
    // minutes 05. "nn" is always minutes.
    EXPECT_EQ(FormatDate(when, QStringLiteral("yy-mm-dd")), QStringLiteral("13-03-01"));
    EXPECT_EQ(FormatDate(when, QStringLiteral("hh:mm")), QStringLiteral("04:05"));
    EXPECT_EQ(FormatDate(when, QStringLiteral("yy-MM-dd hh:mm")), QStringLiteral("13-03-01 04:05"));
    EXPECT_EQ(FormatDate(when, QStringLiteral("yyyy-mm-dd hh:nn:ss")), QStringLiteral("2013-03-01 04:05:09"));
    EXPECT_EQ(FormatDate(when, QStringLiteral("yymmdd")), QStringLiteral("130301"));
    EXPECT_EQ(FormatDate(when, QStringLiteral("yyyy m d h n s")), QStringLiteral("2013 3 1 4 5 9"));
    EXPECT_EQ(FormatDate(when, QStringLiteral("dd. mmmm yyyy")), QStringLiteral("01. March 2013"));
}
