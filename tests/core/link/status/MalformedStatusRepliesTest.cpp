/*
 * Feeds damaged transceiver replies to the dispatcher and demands that the stored state stays the
 * same. The rig is first filled from well-formed replies and its state is taken once as text;
 * after each damaged reply the state is compared with that text. All replies run on the same rig,
 * so harm done by one also shows in those after it. A good reply at the end proves that
 * dispatching still works.
 */
#include "StatusReplyRig.h"

#include <gtest/gtest.h>

namespace
{
// Characters 2 and 3 enclose a value inside a reply line.
const QString Stx(QChar(2));
const QString Etx(QChar(3));

// A rig whose session and configuration hold values from well-formed replies.
void Fill(StatusReplyRig &rig)
{
    // A value still at its default could be reset by a damaged reply without the comparison
    // showing it, so known values are set first.
    rig.Reply(QStringLiteral("st -i"), {QStringLiteral("Terminal type    : 6470C")});
    rig.Reply(QStringLiteral("st -s"), {"Signal strength  : " + Stx + "47" + Etx});
    rig.Reply(QStringLiteral("st -w"), {QStringLiteral("Software version : 2.05"), QStringLiteral("Synchronization  : yes"),
                                        QStringLiteral("TDM origin       : 144"), QStringLiteral("Current channel  : NCS"),
                                        QStringLiteral("Serial no        : 62315"), QStringLiteral("Mobile no        : 492512345")});
    rig.Reply(QStringLiteral("ti -u"), {QStringLiteral("26-12-14  08:05:30")});
    rig.Reply(QStringLiteral("se -p"), {"Position : " + Stx + "55 40 12 N 12 30 45 E" + Etx + " at 08:05:30 UTC",
                                        "Course   : " + Stx + "123" + Etx, "Speed    : " + Stx + "012" + Etx});
    rig.Reply(QStringLiteral("ru -g"), {QStringLiteral("Test Summary: OK 12 mph")});
    rig.Reply(QStringLiteral("ver"), {QStringLiteral("Control unit CPU software 1.05")});
    rig.Reply(QStringLiteral("st -n"), {"LES id " + Stx + "102" + Etx});
}
}

// Cut replies, replies without their labels or prompt, a mark without its end and bytes
// above 127: nothing crashes, nothing already known is lost, and the loop goes on.
TEST(MalformedStatusReplies, LeaveWhatIsKnown)
{
    // Each byte becomes the character of the same number; 0xA0 is a no-break space, which Qt
    // counts as white space.
    const QString high = QString::fromLatin1("\xe9\xff\xa0\x80\x9f");
    // Grouped by command, many from the bare echo to a cut further on. Entries without the can0
    // ending also lack the prompt.
    const QStringList replies{
        "st -i", "st -i\r\n", "st -i\r\n" + high + "\r\ncan0:/$ ",
        "st -s\r\n", "st -s\r\nSignal strength  : " + Stx, "st -s\r\nSignal strength  : " + Stx + high + "\r\ncan0:/$ ",
        "st -w\r\n", "st -w\r\nSynchronization", "st -w\r\nTDM origin       : ", "st -w\r\nversion",
        "st -w\r\nSoftware version : " + high + "\r\nMobile no : " + high, "st -w\r\nno labels here\r\n",
        "ti -u\r\n", "ti -u\r\n26-1", "ti -u\r\n" + high + "-" + high + "-" + high + "  " + high + ":" + high + "\r\ncan0:/$ ",
        "ti -u\r\nxx-yy-zz  aa:bb:cc\r\ncan0:/$ ",
        "se -p\r\n", "se -p\r\nPosition : " + Stx + "55 40 12 N", "se -p\r\nPosition : " + Stx + "55 40 12 N 12 30 45 E" + high,
        "ru -g\r\n", "ru -g\r\nTest Summary", "ru -g\r\n" + high + "\r\ncan0:/$ ",
        "ver\r\n", "ver\r\nCPU", "ver\r\nCPU " + high + "." + high + "\r\ncan0:/$ ",
        "st -n\r\n", "st -n\r\nLES id " + Stx, "st -n\r\nLES id " + Stx + "1", "st -n\r\nLES id " + Stx + high + Etx + "\r\ncan0:/$ ",
        "st -m\r\n", "st -m\r\nLatest Link Test results\r\nTest at UTC", "set -z\r\n", "ti u\r\n", "ti u\r\n" + high,
    };
    StatusReplyRig rig;
    Fill(rig);
    const std::string before = rig.State();
    for (const QString &reply : replies) {
        SCOPED_TRACE(reply.toStdString());
        rig.Dispatch(reply);
        EXPECT_EQ(rig.State(), before);
    }
    // None of the damaged replies may be logged as an error either.
    EXPECT_TRUE(rig.ErrorLogLines().isEmpty());
    // 21 differs from the 47 stored by Fill, so the check passes only if this reply was really
    // handled.
    rig.Reply(QStringLiteral("st -s"), {"Signal strength  : " + Stx + "21" + Etx});
    EXPECT_EQ(rig.Session().SignalStrength(), 21);
}
