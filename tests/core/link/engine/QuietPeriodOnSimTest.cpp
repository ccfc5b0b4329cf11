// The loop waits only as long as the transceiver needs: a reply is over once it ends with a
// prompt and no byte has come for the quiet period, and the next command goes out at once.
// The clock here stands still unless the test moves it, so the quiet period passes exactly
// when the test says; no tick of the poll loop runs in these tests.
#include "EngineOnSim.h"

#include <gtest/gtest.h>

namespace
{
struct QuietPeriod : testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(rig.simStarted && rig.started);
        ASSERT_TRUE(rig.Settle());
        rig.sim.ClearCommandLog();
        rig.handlers.calls.clear();
    }

    PollLoop &Poll() { return rig.Engine().Poll(); }
    QList<QByteArray> Received() const
    {
        QList<QByteArray> texts;
        for (const ReceivedLine &line : rig.Received())
            texts.append(line.text);
        return texts;
    }
    bool ReplyEndsWith(const QString &text)
    {
        return QTest::qWaitFor([&] { return Poll().Reply().endsWith(text); }, EngineOnSim::TimeoutMs);
    }
    // The quiet period's timer, after ms more of quiet on the clock.
    void Quiet(int ms)
    {
        rig.t.clock->AdvanceMs(ms);
        Poll().QuietPeriodOver();
    }

    EngineOnSim rig;
};
}

TEST_F(QuietPeriod, TheNextCommandGoesOutAsSoonAsThePeriodAfterThePromptHasPassed)
{
    rig.Engine().Queue().SendCommand(QStringLiteral("st -v"), false, false);
    rig.Engine().Queue().SendCommand(QStringLiteral("ver"), false, false);
    ASSERT_TRUE(ReplyEndsWith(QStringLiteral("can0:/$ "))) << "the first command went out when it was queued";
    Quiet(PollLoop::QuietPeriodMs - 1);
    EXPECT_EQ(Poll().CurrentState(), PollLoop::State::Receiving) << "not before the period is over";
    EXPECT_EQ(rig.Engine().Queue().Text(), QStringLiteral("ver\r\n"));
    EXPECT_TRUE(rig.handlers.calls.isEmpty());

    Quiet(1);
    EXPECT_EQ(rig.handlers.Handlers(), QStringList{QStringLiteral("ParseSoftwareVersion")});
    EXPECT_TRUE(rig.Engine().Queue().Text().isEmpty()) << "the next command went out at once";
    ASSERT_TRUE(QTest::qWaitFor([&] { return Received().size() == 2; }, EngineOnSim::TimeoutMs));
    EXPECT_EQ(Received(), (QList<QByteArray>{"st -v", "ver"}));
}

// The reply arrives in pieces with pauses shorter than the quiet period: before its prompt,
// and in the middle of the prompt.
TEST_F(QuietPeriod, AReplyWhoseBytesPauseForLessThanThePeriodIsReadWhole)
{
    const QByteArray prompt = rig.sim.Prompt();
    rig.sim.SetPrompt({});
    rig.Engine().Queue().SendCommand(QStringLiteral("st -v"), false, false);
    ASSERT_TRUE(ReplyEndsWith(QStringLiteral("\r\n")));
    Quiet(PollLoop::QuietPeriodMs - 1);
    rig.sim.SendGarbage(prompt.left(4));
    ASSERT_TRUE(ReplyEndsWith(QString::fromLatin1(prompt.left(4))));
    Quiet(PollLoop::QuietPeriodMs - 1);
    rig.sim.SendGarbage(prompt.mid(4));
    ASSERT_TRUE(ReplyEndsWith(QString::fromLatin1(prompt)));
    Quiet(PollLoop::QuietPeriodMs - 1);
    EXPECT_TRUE(rig.handlers.calls.isEmpty());

    Quiet(1);
    const QString handed = rig.handlers.LastTextOf(QStringLiteral("ParseSoftwareVersion"));
    EXPECT_TRUE(handed.startsWith(QStringLiteral("st -v\r\n"))) << handed.toStdString();
    EXPECT_TRUE(handed.endsWith(QString::fromLatin1(prompt)));
    EXPECT_EQ(handed.count(QStringLiteral("can0")), 1);
}

// A line of the reply that ends like the prompt is not the end when more bytes follow
// within the quiet period.
TEST_F(QuietPeriod, APromptInsideAReplyFollowedByMoreBytesIsNotTheEnd)
{
    const QByteArray prompt = rig.sim.Prompt();
    rig.sim.SetCannedReply("st -m", {"Test 1 passed", "Looks like " + prompt});
    rig.Engine().Queue().SendCommand(QStringLiteral("st -m"), false, false);
    ASSERT_TRUE(ReplyEndsWith(QString::fromLatin1(prompt)));
    Quiet(40);
    rig.sim.SendGarbage("Test 2 passed\r\n" + prompt);
    ASSERT_TRUE(ReplyEndsWith(QStringLiteral("Test 2 passed\r\n") + QString::fromLatin1(prompt)));
    Quiet(40);   // 80 ms after the first prompt, 40 after the last byte
    EXPECT_TRUE(rig.handlers.calls.isEmpty());

    Quiet(20);
    const QString handed = rig.handlers.LastTextOf(QStringLiteral("HandleLinkTestResult"));
    EXPECT_TRUE(handed.contains(QStringLiteral("Test 1 passed")));
    EXPECT_TRUE(handed.endsWith(QStringLiteral("Test 2 passed\r\n") + QString::fromLatin1(prompt)));
}
