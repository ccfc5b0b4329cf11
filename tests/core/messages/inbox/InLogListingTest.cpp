/*
 * Checks how ParseInLog turns the transceiver's reception log into entries. Each reply carries the
 * echoed command, a heading line, the receptions and the prompt, and only the receptions may
 * become entries. Fields are taken by column, so a blank one does not shift those after it, and
 * unreadable numbers are tolerated while an overflow is reported.
 */
#include "ListingLines.h"

#include "inbox/InLogListing.h"

#include "logs/RuntimeError.h"

#include <gtest/gtest.h>

namespace
{
QString Reply(const QStringList &lines)
{
    // An empty list leaves a blank line between heading and prompt, which the parser has to pass
    // over.
    return QStringLiteral("st -r\r\nLES  Pri Pres Date     Time   Size    Ref no   Routing  File\r\n") + lines.join(QStringLiteral("\r\n"))
           + QStringLiteral("\r\ncan0:/$ ");
}

std::string Describe(const InLogEntry &e)
{
    // Routing and file name go in together in one call, so a percent sign in the first cannot be
    // taken for the place of the second.
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(e.Les)
        .arg(e.Priority)
        .arg(e.Presentation)
        .arg(e.Size)
        .arg(e.Ref)
        .arg(e.Routing, e.FileName)
        .toStdString();
}
}

TEST(InLogListing, ReadsEachReceptionByItsColumns)
{
    const QString handWritten = QStringLiteral("044    3 0 26-12-13 09:41    980       51   MAIL     IN.007");
    ASSERT_EQ(handWritten, ListingLines::InLog("044", 3, 0, "980", "51", "MAIL", "IN.007"));
    // The LES is read as decimal despite its leading zero, 044 giving 44. The second line has no
    // routing, yet its file name is still found.
    const auto parsed = InLogListing::ParseInLog(
        Reply({handWritten, ListingLines::InLog("102", 0, 7, "40000", "12345678", "", "IN.012")}));
    ASSERT_FALSE(parsed.Failed());
    ASSERT_EQ(parsed.entries.size(), 2);
    EXPECT_EQ(Describe(parsed.entries[0]), Describe({44, 3, 0, 980, 51, "MAIL", "IN.007"}));
    EXPECT_EQ(Describe(parsed.entries[1]), Describe({102, 0, 7, 40000, 12345678, "", "IN.012"}))
        << "a size above 32767 is kept whole";
}

TEST(InLogListing, AnEmptyLogGivesOneEmptyEntry)
{
    const auto parsed = InLogListing::ParseInLog(Reply({}));
    ASSERT_FALSE(parsed.Failed());
    ASSERT_EQ(parsed.entries.size(), 1);
    EXPECT_EQ(Describe(parsed.entries[0]), Describe(InLogEntry{}));
}

TEST(InLogListing, FieldsReadAsTheirLeadingNumber)
{
    // A damaged line still names its file; fields that hold no number read as 0.
    const auto parsed = InLogListing::ParseInLog(Reply({QStringLiteral("x44    ? 6 26-12-13 09:41    9a9        -   MAIL     IN.003")}));
    ASSERT_FALSE(parsed.Failed());
    // Reading stops at the first character that is no digit: "x44", "?" and "-" give 0, and "9a9"
    // gives 9.
    EXPECT_EQ(Describe(parsed.entries[0]), Describe({0, 0, 6, 9, 0, "MAIL", "IN.003"}));
}

TEST(InLogListing, AValueTooLargeForItsFieldStopsTheLog)
{
    const auto parsed = InLogListing::ParseInLog(Reply({ListingLines::InLog("044", 0, 0, "980", "9e99", "", "IN.001")}));
    EXPECT_EQ(parsed.errorNumber, RuntimeError::Overflow);
}
