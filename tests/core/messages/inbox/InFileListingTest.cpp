/*
 * Feeds directory listings, built as the transceiver would send them, to ParseInFileList and
 * compares the entries it returns. A reply is the echoed command, the listing lines and the
 * prompt, and two column layouts are covered: one whose summary ends in "bytes free" and one whose
 * file lines end in "bytes". Entries are compared as one string, so a mismatch shows the whole
 * entry. Damaged lines must come back separately from the entries that could be read.
 */
#include "ListingLines.h"

#include "inbox/InFileListing.h"

#include "logs/RuntimeError.h"

#include <gtest/gtest.h>

namespace
{
const QString Echo = QStringLiteral("ls IN.*");
const QString Prompt = QStringLiteral("can0:/$ ");

QString Reply(const QStringList &lines, const QString &lineEnd)
{
    // With one summary line this gives echo, summary and prompt, each on its own line; neither
    // echo nor prompt may turn into an entry.
    return Echo + lineEnd + lines.join(lineEnd) + lineEnd + Prompt;
}

QDateTime At(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

std::string Describe(const InFileEntry &e)
{
    // A date that is not valid prints as an empty string, so default entries can be compared this
    // way too.
    return QStringLiteral("%1|%2|%3|%4").arg(e.Prefix, e.Number, e.FileDate.toString(Qt::ISODate)).arg(e.Size).toStdString();
}
}

TEST(InFileListing, ReadsTheBytesFreeLayoutWithAnyLineEnding)
{
    // One line written out by hand pins the columns.
    const QString handWritten = QStringLiteral("IN       007       980  26-12-13  09:41");
    // The other lines come from the builder, so it is checked against the hand-written line first;
    // if they differ the test stops here rather than failing on each entry.
    ASSERT_EQ(handWritten, ListingLines::BytesFree("IN", "007", "980", "26-12-13", "09:41"));
    for (const QString &lineEnd : {QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\r\r\n")}) {
        SCOPED_TRACE(lineEnd.size());
        const auto parsed = InFileListing::ParseInFileList(Reply(
            {handWritten, ListingLines::BytesFree("IN", "012", "32768", "70-01-01", "23:59"),
             ListingLines::BytesFree("EGC", "003", "15", "69-12-31", "00:00"), QStringLiteral("       3 file(s)     1999000 bytes free")},
            lineEnd));
        ASSERT_FALSE(parsed.Failed());
        ASSERT_EQ(parsed.entries.size(), 3);
        EXPECT_EQ(Describe(parsed.entries[0]), Describe({"IN", "007", At(2026, 12, 13, 9, 41), 980}));
        EXPECT_EQ(Describe(parsed.entries[1]), Describe({"IN", "012", At(1970, 1, 1, 23, 59), 32768}))
            << "70 is the first year of the old century; the size is not wrapped at 16 bits";
        // Two-digit years turn over between 69 and 70: 26 gives 2026 and 69 gives 2069, while 70
        // gives 1970.
        EXPECT_EQ(Describe(parsed.entries[2]), Describe({"EGC", "003", At(2069, 12, 31, 0, 0), 15}));
    }
}

TEST(InFileListing, ReadsTheBytesLayout)
{
    const QString handWritten = QStringLiteral("           IN.007                   26-12-13  09:41     980 bytes");
    ASSERT_EQ(handWritten, ListingLines::Bytes("IN.007", "26-12-13", "09:41", "980"));
    const auto parsed = InFileListing::ParseInFileList(
        Reply({handWritten, ListingLines::Bytes("IN.012", "99-02-28", "18:05", "40000"), QStringLiteral("       2 file(s)")},
              QStringLiteral("\r\n")));
    ASSERT_FALSE(parsed.Failed());
    ASSERT_EQ(parsed.entries.size(), 2);
    EXPECT_EQ(Describe(parsed.entries[0]), Describe({"IN", "007", At(2026, 12, 13, 9, 41), 980}));
    EXPECT_EQ(Describe(parsed.entries[1]), Describe({"IN", "012", At(1999, 2, 28, 18, 5), 40000}));
}

TEST(InFileListing, ANameWithoutItsPointInColumn14HasNoNumber)
{
    // In the hand-written line of this layout eleven blanks put IN in columns 12 and 13 and the
    // point in column 14. The longer name breaks that, so the parser leaves the number empty
    // instead of failing the line.
    const auto parsed = InFileListing::ParseInFileList(
        Reply({ListingLines::Bytes("X.IN.007", "26-12-13", "09:41", "980")}, QStringLiteral("\n")));
    ASSERT_FALSE(parsed.Failed());
    ASSERT_EQ(parsed.entries.size(), 1);
    EXPECT_EQ(parsed.entries[0].Prefix, QStringLiteral("X.IN"));
    EXPECT_TRUE(parsed.entries[0].Number.isEmpty());
}

TEST(InFileListing, AListingWithoutFilesGivesOneEmptyEntry)
{
    // Two replies with only a summary line, one with just echo and prompt, and one with no text at
    // all must end the same way.
    for (const QString &reply : {Reply({QStringLiteral("       0 file(s)     2000000 bytes free")}, QStringLiteral("\r\n")),
                                 Reply({QStringLiteral("       0 file(s)")}, QStringLiteral("\n")), Echo + QStringLiteral("\r\n") + Prompt,
                                 QString()}) {
        SCOPED_TRACE(reply.toStdString());
        const auto parsed = InFileListing::ParseInFileList(reply);
        ASSERT_FALSE(parsed.Failed());
        // A caller cannot tell an empty listing by the number of entries; it has to look at
        // whether the single entry is blank.
        ASSERT_EQ(parsed.entries.size(), 1);
        EXPECT_EQ(Describe(parsed.entries[0]), Describe(InFileEntry{}));
    }
}

// The line is passed over and kept for the error log; the other files are read.
TEST(InFileListing, AFieldThatCannotBeReadCostsOnlyItsOwnLine)
{
    struct Case
    {
        const char *name;
        QString line;
        bool bytesFree;
        int error;
    };
    // An error of 0 marks a line that is still accepted: the time cut to "09:" costs nothing, and
    // the file is listed. Text that is no number gives TypeMismatch, whereas 9e99 is a number but
    // too large and gives Overflow. In the line with "bytes" too early, that word starts in column
    // 37.
    const Case cases[] = {
        {"date that is no date", ListingLines::BytesFree("IN", "001", "10", "26-13-45", "09:41"), true, RuntimeError::TypeMismatch},
        {"letters for a date", ListingLines::Bytes("IN.001", "yesterda", "09:41", "10"), false, RuntimeError::TypeMismatch},
        {"size that is no number", ListingLines::BytesFree("IN", "001", "1x0", "26-12-13", "09:41"), true, RuntimeError::TypeMismatch},
        {"size missing", ListingLines::BytesFree("IN", "001", "", "26-12-13", "09:41"), true, RuntimeError::TypeMismatch},
        {"size too large", ListingLines::Bytes("IN.001", "26-12-13", "09:41", "9e99"), false, RuntimeError::Overflow},
        {"bytes before column 53", QStringLiteral("           IN.001   26-12-13  09:41 bytes"), false, RuntimeError::TypeMismatch},
        {"line cut after the time's colon", QStringLiteral("IN       001        10  26-12-13  09:"), true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList lines{ListingLines::BytesFree("IN", "002", "10", "26-12-13", "09:41"), c.line};
        QString reply = Reply(lines, QStringLiteral("\r\n"));
        // The damaged line must stand in a reply of its own layout. The "bytes free" summary is
        // put in before the prompt here; otherwise the reply is built anew with a good line of the
        // other layout.
        if (c.bytesFree)
            reply.replace(Prompt, QStringLiteral("   2 file(s)    100 bytes free\r\n") + Prompt);
        else
            reply = Reply({ListingLines::Bytes("IN.002", "26-12-13", "09:41", "10"), c.line}, QStringLiteral("\n"));
        const auto parsed = InFileListing::ParseInFileList(reply);
        EXPECT_EQ(parsed.errorNumber, c.error);
        EXPECT_EQ(parsed.damagedLines, c.error ? QStringList{c.line} : QStringList{});
        // The good line comes first and must survive: one entry when the second line is damaged,
        // two when it is accepted.
        ASSERT_EQ(parsed.entries.size(), c.error ? 1 : 2);
        EXPECT_EQ(parsed.entries[0].Number, QStringLiteral("002"));
    }
}
