#include "sent/ModemFileName.h"

#include <QDate>
#include <QSet>
#include <gtest/gtest.h>

TEST(ModemFileName, TheUsualNamesStayAndLongerOnesAreFoldedIntoEightCharacters)
{
    const struct
    {
        const char *outFile;
        const char *onTransceiver;
    } cases[] = {
        {"26121401.out", "26121401.out"},
        {"26121499.out", "26121499.out"},
        {"261214100.out", "26xf1slc.out"},
        {"261214101.out", "26xf1sld.out"},
        {"261215100.out", "26xhfj0g.out"},   // the next day's 100th
        {"260101100.out", "26a00000.out"},
        {"2612311000.out", "26yjjaf8.out"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ModemFileName(QLatin1String(c.outFile)), QLatin1String(c.onTransceiver)) << c.outFile;
}

// Every day of a leap year with 300 messages each: no two share a name on the transceiver, and
// every name has at most eight characters before its extension.
TEST(ModemFileName, NoTwoDatedNamesOfAYearShareATransceiverName)
{
    QSet<QString> names;
    int count = 0;
    for (QDate day(2028, 1, 1); day.year() == 2028; day = day.addDays(1))
        for (int counter = 1; counter <= 300; ++counter) {
            const QString outFile =
                day.toString(QStringLiteral("yyMMdd")) + QString::number(counter).rightJustified(2, u'0') + QStringLiteral(".out");
            const QString name = ModemFileName(outFile);
            ASSERT_LE(name.indexOf(u'.'), 8) << outFile.toStdString();
            ASSERT_TRUE(name.endsWith(QStringLiteral(".out")));
            names.insert(name.toLower());
            ++count;
        }
    EXPECT_EQ(names.size(), count);
}
