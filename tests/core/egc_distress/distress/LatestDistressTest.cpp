/*
 * Feeds LatestDistress::Read with whole st -a replies and compares the two outcomes it returns
 * with localised texts. Reply wraps the alert and test lines between the echoed command and the
 * closing prompt, so the reader has to find them inside surrounding output.
 */
#include "distress/LatestDistress.h"

#include "l10n/Localisation.h"

#include <gtest/gtest.h>

namespace
{
QString Reply(const QString &alertLine, const QString &testLine)
{
    return QStringLiteral("st -a\r\n") + alertLine + QStringLiteral("\r\n") + testLine + QStringLiteral("\r\ncan0:/$ ");
}
}

TEST(LatestDistress, TheOutcomesAreReadAfterTheirLabelsUpToTheirEtx)
{
    const Localisation texts(Localisation::BuiltInTables());
    const struct
    {
        QString reply;
        // These are the shown texts, not the unit's words: "accepted" becomes "received by MRCC"
        // for the alert but "successful" for the test. Empty means nothing was read.
        QString alert, test;
    } cases[] = {
        {Reply("Latest Distress      : accepted\x03", "Latest Distress test : none\x03"), "received by MRCC", "none"},
        {Reply("latest distress      :   Rejected  \x03", "LATEST DISTRESS TEST : Accepted\x03"), "rejected", "successful"},
        {Reply("Latest Distress      : pending\x03", "Latest Distress test : rejected\x03"), "pending", "rejected"},
        {Reply("Latest Distress      : accepted", "Latest Distress test : none"), "", ""},
        // The test's line alone: the alert's label needs two blanks after "Latest Distress".
        {Reply("", "Latest Distress test : accepted\x03"), "", "successful"},
        {Reply("Latest Distress  \x03", "Latest Distress test\x03"), "", ""},
    };
    for (const auto &c : cases) {
        const LatestDistress::Outcomes outcomes = LatestDistress::Read(c.reply, texts);
        EXPECT_EQ(outcomes.alert, c.alert) << c.reply.toStdString();
        EXPECT_EQ(outcomes.test, c.test) << c.reply.toStdString();
    }
}
