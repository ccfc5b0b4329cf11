#include "engine/CommandQueue.h"
#include "engine/TransmissionFeed.h"
#include "session/CSession.h"

#include <gtest/gtest.h>

namespace
{
struct Feed : testing::Test
{
    // A transmission as a send queues it: the upload, its size check and the "tx" line.
    void Transmit(const QString &file)
    {
        ASSERT_TRUE(feed.SendCommand(QStringLiteral("tr %1 -b 10").arg(file), true, false));
        ASSERT_TRUE(feed.SendCommand(QStringLiteral("ls %1").arg(file), true, false));
        feed.AppendLine(QStringLiteral("tx %1 -c 021\n").arg(file));
    }
    static QString Lines(const QString &file)
    {
        return QStringLiteral("tr %1 -b 10\r\nls %1\r\ntx %1 -c 021\n").arg(file);
    }
    QString TakeLines(int count)
    {
        QString taken;
        for (int i = 0; i < count; ++i)
            taken += queue.TakeLine();
        return taken;
    }

    CSession session;
    CommandQueue queue{session};
    TransmissionFeed feed{queue};
};
}

// Three sends at once: the first is in the queue, the others wait; what is queued meanwhile
// (the status poll) goes out before the next transmission, never behind all of them.
TEST_F(Feed, TransmissionsGoToTheQueueOneAtATimeWithTheirLinesTogether)
{
    Transmit(QStringLiteral("A.out"));
    Transmit(QStringLiteral("B.out"));
    Transmit(QStringLiteral("C.out"));
    EXPECT_EQ(queue.Text(), Lines(QStringLiteral("A.out")));
    EXPECT_EQ(feed.Waiting(), 2);

    ASSERT_TRUE(queue.SendCommand(QStringLiteral("st -l"), false, false));
    EXPECT_EQ(TakeLines(2), QStringLiteral("tr A.out -b 10\r\nls A.out\r\n"));
    EXPECT_EQ(queue.Text(), QStringLiteral("tx A.out -c 021\nst -l\r\n"));
    EXPECT_EQ(TakeLines(1), QStringLiteral("tx A.out -c 021\n"));
    EXPECT_EQ(queue.Text(), QStringLiteral("st -l\r\n") + Lines(QStringLiteral("B.out")));
    EXPECT_EQ(feed.Waiting(), 1);

    ASSERT_TRUE(queue.SendCommand(QStringLiteral("st -w"), false, false));
    EXPECT_EQ(TakeLines(4), QStringLiteral("st -l\r\n") + Lines(QStringLiteral("B.out")));
    EXPECT_EQ(queue.Text(), QStringLiteral("st -w\r\n") + Lines(QStringLiteral("C.out")));
    EXPECT_EQ(TakeLines(4), QStringLiteral("st -w\r\n") + Lines(QStringLiteral("C.out")));
    EXPECT_EQ(feed.Waiting(), 0);
    EXPECT_TRUE(queue.Text().isEmpty());
}

// A failed size check takes the waiting "tx" out of the queue: the next transmission follows.
TEST_F(Feed, ATransmitLineTakenOutLetsTheNextTransmissionIn)
{
    Transmit(QStringLiteral("A.out"));
    Transmit(QStringLiteral("B.out"));
    TakeLines(2);
    EXPECT_EQ(queue.RemoveLines([](const QString &line) { return line.startsWith(QStringLiteral("tx A.out")); }), 1);
    EXPECT_EQ(queue.Text(), Lines(QStringLiteral("B.out")));
    EXPECT_EQ(feed.Waiting(), 0);
}

// While the program closes nothing new is taken; an urgent command goes straight to the front.
TEST_F(Feed, WhatTheQueueRefusesTheFeedRefusesAndUrgentGoesFirst)
{
    Transmit(QStringLiteral("A.out"));
    ASSERT_TRUE(feed.SendCommand(QStringLiteral("st -l"), false, true));
    EXPECT_EQ(queue.Text(), QStringLiteral("\r\nst -l\r\n") + Lines(QStringLiteral("A.out")));
    EXPECT_FALSE(feed.SendCommand(QString(), true, false));
    queue.SetClosing(true);
    EXPECT_FALSE(feed.SendCommand(QStringLiteral("tr B.out -b 10"), true, false));
    EXPECT_EQ(feed.Waiting(), 0);
}
