/*
 * Checks how a report line is split into code and text, and how a long reply is scanned for the
 * records of one keyword. The second test runs two scans over the same reply, so each must skip
 * the other keyword's records.
 */
#include "status/ReportScanner.h"

#include <gtest/gtest.h>

TEST(ReportScanner, ACodeIsAWholeNumberFromOneTo32767)
{
    const struct
    {
        // The code is read as a decimal number and rounded: "1e2" gives 100, while 32768 no longer
        // fits and gives 0. The text is still taken when the code is not valid.
        const char *code;
        qint16 expected;   // 0: no valid code
    } cases[] = {
        {"80", 80},
        {"0080", 80},
        {"32767", 32767},
        {"32768", 0},
        {"99999999999999999999", 0},
        {"0", 0},
        {"+80", 80},
        {"-4", 0},
        {"1e2", 100},
        {"8.5", 8},   // halves round to even
        {"9.5", 10},
        {"&H50", 0},
        {"8O", 0},
        {"", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        const TransceiverReport report = ReportScanner::Parse(QStringLiteral("INFO %1: text").arg(QLatin1String(c.code)));
        EXPECT_EQ(report.CodeText, QLatin1String(c.code));
        EXPECT_EQ(report.Code, c.expected);
        EXPECT_EQ(report.Text, QStringLiteral("text"));
    }
}

TEST(ReportScanner, ReadsEveryRecordOfALongReplyInOrder)
{
    // Below 32767, so each record number is also a valid code.
    constexpr int Count = 20000;
    QString reply = QStringLiteral("st -l\r\n");
    for (int n = 1; n <= Count; ++n)
        reply += (n % 2 ? QStringLiteral("INFO %1: info %1\r\n") : QStringLiteral("ERROR %1: error %1\r\n")).arg(n);
    reply += QStringLiteral("can0:/$ ");

    for (const auto keyword : {ReportScanner::Keyword::Info, ReportScanner::Keyword::Error}) {
        const bool info = keyword == ReportScanner::Keyword::Info;
        const ReportScanner::Result found = ReportScanner::Scan(reply, keyword, QStringLiteral("\r\n"), QStringLiteral("can0:/$ "));
        EXPECT_FALSE(found.Unread);
        // Has to stop the test on a wrong size, since the loop below indexes the records.
        ASSERT_EQ(found.Records.size(), Count / 2);
        for (int i = 0; i < Count / 2; ++i) {
            // Info records are the odd numbers and errors the even ones: for i = 9999 this gives
            // 19999 and 20000.
            const int n = info ? 2 * i + 1 : 2 * i + 2;
            ASSERT_EQ(found.Records[i].Code, n);
            ASSERT_EQ(found.Records[i].Text, (info ? QStringLiteral("info %1") : QStringLiteral("error %1")).arg(n));
        }
    }
}
