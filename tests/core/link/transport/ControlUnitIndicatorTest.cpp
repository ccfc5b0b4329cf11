/*
 * Checks when the control unit indicator is lit and which status text a tick emits. The tests
 * write flags into the session that the indicator shares, tick it, and read the signal and
 * IsLit(). On the network link the TCP flag decides; on the serial link a shell prompt does, for
 * ten seconds of the manual clock. When it is lit and the transceiver answers as well, a tick
 * emits no text.
 */
#include "session/CSession.h"
#include "transport/ControlUnitIndicator.h"

#include "l10n/Localisation.h"
#include "system/Clock.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
struct ControlUnitIndicatorTest : testing::Test
{
    // The link status text the last tick set; empty when it set none.
    QString TextOfTick(bool lanMode)
    {
        // Cleared first, so that a text left from an earlier tick is not taken for this one's.
        texts.clear();
        indicator.Tick(lanMode);
        return texts.isEmpty() ? QString() : texts.constLast().first().toString();
    }

    const Localisation localisation{Localisation::BuiltInTables()};
    CSession session;
    ManualClock clock{QDateTime(QDate(2026, 12, 14), QTime(8, 0))};
    // Has to follow the three members it is given and come before the spy that attaches to it.
    ControlUnitIndicator indicator{session, localisation, clock};
    QSignalSpy texts{&indicator, &ControlUnitIndicator::LinkStatusText};
};
}

TEST_F(ControlUnitIndicatorTest, OnTheNetworkLinkItFollowsTheTcpConnection)
{
    // The second row stays dark although the transceiver counts as connected: without TCP that
    // flag changes nothing.
    const struct
    {
        bool tcpConnected;
        bool mesConnected;
        bool lit;
        const char *text;
    } cases[] = {{false, false, false, "Mobile not connected"},
                 {false, true, false, "Mobile not connected"},
                 {true, false, true, "Connected to TCU"},
                 {true, true, true, ""}};
    for (const auto &c : cases) {
        session.TcpConnected = c.tcpConnected;
        session.SetMesConnected(c.mesConnected);
        EXPECT_EQ(TextOfTick(true), QString::fromLatin1(c.text)) << c.tcpConnected << c.mesConnected;
        EXPECT_EQ(indicator.IsLit(), c.lit);
    }
}

TEST_F(ControlUnitIndicatorTest, OnTheSerialLinkAShellPromptKeepsItLitForTenSeconds)
{
    EXPECT_EQ(TextOfTick(false), QStringLiteral("Mobile not connected")) << "no prompt ever seen";
    EXPECT_FALSE(indicator.IsLit());

    session.PromptSeen = true;
    // The prompt is raised once, and the first tick consumes it; the ticks at seconds 1 to 9 live
    // on the hold alone. At second 9 there are 1000 ms left, and at second 10 it is dark.
    for (int second = 0; second < 10; ++second) {
        EXPECT_EQ(TextOfTick(false), QStringLiteral("Connected to TCU")) << second;
        EXPECT_TRUE(indicator.IsLit());
        EXPECT_FALSE(session.PromptSeen) << "taken by the indicator";
        EXPECT_EQ(indicator.HoldLeftMs(), ControlUnitIndicator::PromptHoldMs - second * 1000);
        clock.AdvanceSecs(1);
    }
    EXPECT_EQ(TextOfTick(false), QStringLiteral("Mobile not connected"));
    EXPECT_FALSE(indicator.IsLit());
    EXPECT_EQ(indicator.HoldLeftMs(), std::nullopt);

    // A prompt seen again starts the ten seconds afresh.
    session.PromptSeen = true;
    TextOfTick(false);
    clock.AdvanceSecs(9);
    // Raised at second 9, it moves the end from second 10 to 19: still lit at 18, dark at 19.
    session.PromptSeen = true;
    TextOfTick(false);
    clock.AdvanceSecs(9);
    EXPECT_EQ(TextOfTick(false), QStringLiteral("Connected to TCU"));
    clock.AdvanceSecs(1);
    EXPECT_EQ(TextOfTick(false), QStringLiteral("Mobile not connected"));

    session.PromptSeen = true;
    session.SetMesConnected(true);
    EXPECT_EQ(TextOfTick(false), QString()) << "the status report owns the text while the transceiver answers";
    EXPECT_TRUE(indicator.IsLit());
}
