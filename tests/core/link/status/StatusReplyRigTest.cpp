#include "StatusReplyRig.h"

#include <gtest/gtest.h>

// The rig itself: the answer reaches the program's own handler.
TEST(StatusReplyRig, AReplyReachesTheProgramsHandlersWithEachLineEnding)
{
    for (const QString &le : LineEnds) {
        StatusReplyRig rig(le);
        rig.Reply(QStringLiteral("st -s"), {QStringLiteral("Signal strength  : \x02") + QStringLiteral("61\x03")});
        EXPECT_EQ(rig.Session().SignalStrength(), 61) << le.size();
    }
}
