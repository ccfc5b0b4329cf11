/*
 * Feeds listing text to FileListing and checks the records and dates it reads back. ListingLines
 * builds the file lines in two column layouts, ReadFileLines takes them as one whole reply, and
 * ListedDate is also tried alone on two-digit years.
 */
#include "ListingLines.h"

#include "engine/FileListing.h"

#include "logs/RuntimeError.h"

#include <gtest/gtest.h>

// Each file line is read on its own: a damaged one is reported with its error and hides none
// of the lines after it.
TEST(FileListing, ReadsEveryFileLineOnItsOwnInBothLayouts)
{
    const QString prompt = QStringLiteral("can0:/$ ");
    const struct
    {
        const char *layout;
        // The middle line of each case is the damaged one: size "1x0" is no number, and "26-19-13"
        // has month 19.
        QStringList lines;
    } cases[] = {
        {"bytes free",
         {ListingLines::BytesFree("EGC", "001", "120", "26-12-13", "09:41"), ListingLines::BytesFree("EGC", "002", "1x0", "26-12-13", "09:42"),
          ListingLines::BytesFree("EGC", "003", "300", "26-12-13", "09:43"), QStringLiteral("       3 file(s)     1999000 bytes free")}},
        {"bytes",
         {ListingLines::Bytes("EGC.001", "26-12-13", "09:41", "120"), ListingLines::Bytes("EGC.002", "26-19-13", "09:42", "200"),
          ListingLines::Bytes("EGC.003", "26-12-13", "09:43", "300"), QStringLiteral("       3 file(s)")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.layout);
        const auto lines = FileListing::ReadFileLines(QStringLiteral("ls EGC.*\r\n") + c.lines.join(QStringLiteral("\r\n"))
                                                      + QStringLiteral("\r\n") + prompt);
        // The echo, the "file(s)" summary and the prompt give no entry, while the damaged line
        // keeps its place, so the indexes below match c.lines.
        ASSERT_EQ(lines.size(), 3);
        EXPECT_FALSE(lines[0].Failed());
        EXPECT_EQ(lines[1].errorNumber, RuntimeError::TypeMismatch);
        EXPECT_EQ(lines[1].text, c.lines[1]);
        EXPECT_FALSE(lines[2].Failed());
        EXPECT_EQ(lines[2].file.Prefix, QStringLiteral("EGC"));
        EXPECT_EQ(lines[2].file.Number, QStringLiteral("003"));
        EXPECT_EQ(lines[2].file.Size, 300);
        EXPECT_EQ(lines[2].file.FileDate, QDateTime(QDate(2026, 12, 13), QTime(9, 43), Qt::UTC));
    }
}

TEST(FileListing, CompletesTwoDigitYearsAtSeventy)
{
    // Years 70 to 99 belong to the 1900s and lower ones to the 2000s, so 69 gives 2069 but 70
    // gives 1970.
    EXPECT_EQ(FileListing::ListedDate(QStringLiteral("69-12-31")), QDate(2069, 12, 31));
    EXPECT_EQ(FileListing::ListedDate(QStringLiteral("70-01-01")), QDate(1970, 1, 1));
    EXPECT_EQ(FileListing::ListedDate(QStringLiteral("12-11-05")), QDate(2012, 11, 5));
    EXPECT_EQ(FileListing::ListedDate(QStringLiteral("98-02-17")), QDate(1998, 2, 17));
    // Well formed but not a calendar day: no date results, rather than one rolled over into March.
    EXPECT_EQ(FileListing::ListedDate(QStringLiteral("98-02-30")), std::nullopt);
    EXPECT_EQ(FileListing::ListedDate(QStringLiteral("yesterda")), std::nullopt);
}
