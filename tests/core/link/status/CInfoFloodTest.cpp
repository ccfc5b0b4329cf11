#include "CInfoRig.h"

#include <gtest/gtest.h>

namespace
{
// count records "<keyword> <code>: Report n", numbered from 1, each a different text.
QStringList Records(const QString &keyword, int code, int count)
{
    QStringList lines;
    for (int n = 1; n <= count; ++n)
        lines << QStringLiteral("%1 %2: Report %3").arg(keyword).arg(code).arg(n);
    return lines;
}
}

TEST(CInfoFlood, AReplyQueuesAtMostTenReportsForTheUserAndCountsTheRest)
{
    const QStringList infos = Records(QStringLiteral("INFO"), 40, 13);
    const QStringList errors = Records(QStringLiteral("ERROR"), 111, 12);
    const QStringList unshown = Records(QStringLiteral("INFO"), 150, 5);   // logged, not shown
    const struct
    {
        const char *name;
        QStringList reply;
        QStringList messages;   // oldest first
    } cases[] = {
        {"ten reports", infos.mid(0, 10), infos.mid(0, 10)},
        {"one more", infos.mid(0, 11), infos.mid(0, 10) << QStringLiteral("\u2026 and 1 more report was written to the info log.")},
        {"three more", infos, infos.mid(0, 10) << QStringLiteral("\u2026 and 3 more reports were written to the info log.")},
        {"errors", errors, errors.mid(0, 10) << QStringLiteral("\u2026 and 2 more reports were written to the info log.")},
        {"reports not shown do not count", unshown + infos.mid(0, 10) + unshown, infos.mid(0, 10)},
        // INFO and ERROR records are read by two calls, each with its own ten.
        {"both kinds", infos.mid(0, 6) + errors.mid(0, 6), infos.mid(0, 6) + errors.mid(0, 6)},
        {"132 and unknown errors count too",
         QStringList{QStringLiteral("INFO 132: Confirmation")} + infos.mid(0, 9) + QStringList{QStringLiteral("ERROR abc: x")}
             + errors.mid(0, 10),
         QStringList{QStringLiteral("INFO 132: Confirmation")} + infos.mid(0, 9)
             << QStringLiteral("Unknown error received from mobile: abc") << errors.mid(0, 9)
             << QStringLiteral("\u2026 and 1 more report was written to the info log.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CInfoRig rig;
        rig.Check(rig.Reply(c.reply));
        EXPECT_EQ(rig.Messages(), c.messages);
        // Every record is logged all the same.
        EXPECT_EQ(rig.LogLines().size(), c.reply.size());
    }
}

TEST(CInfoFlood, TheTestSoftwareWarningHeldBackIsShownWithTheNextReply)
{
    CInfoRig rig;
    const QString warning = QStringLiteral("INFO 116: WARNING Test software.");
    rig.Check(rig.Reply(Records(QStringLiteral("INFO"), 40, 10) << warning));
    EXPECT_FALSE(rig.Messages().contains(warning));
    rig.Check(rig.Reply({warning}));
    EXPECT_EQ(rig.Messages(), QStringList{warning});
    rig.Check(rig.Reply({warning}));
    EXPECT_TRUE(rig.Messages().isEmpty());
}

TEST(CInfoFlood, EachReplyStartsItsOwnCount)
{
    CInfoRig rig;
    const QStringList infos = Records(QStringLiteral("INFO"), 40, 11);
    rig.Check(rig.Reply(infos));
    EXPECT_EQ(rig.Messages().size(), 11);
    rig.Check(rig.Reply(Records(QStringLiteral("INFO"), 50, 1)));
    EXPECT_EQ(rig.Messages(), QStringList{QStringLiteral("INFO 50: Report 1")});
}
