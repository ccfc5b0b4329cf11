#include "logs/cErrorQueue.h"

#include <gtest/gtest.h>

TEST(cErrorQueue, AWaitingTextIsQueuedOnceUntilItHasBeenShown)
{
    cErrorQueue queue;
    for (int i = 0; i < 3; ++i)
        queue.PostMessageBox(QStringLiteral("Disk full"), QStringLiteral("Error"), 0);
    EXPECT_EQ(queue.Count(), 1);
    EXPECT_EQ(queue.Dequeue(), QStringLiteral("Disk full"));
    queue.PostMessageBox(QStringLiteral("Disk full"));
    EXPECT_EQ(queue.Count(), 1);
}

TEST(cErrorQueue, ShowsTheOldestFirstAndComparesWithCase)
{
    cErrorQueue queue;
    queue.PostMessageBox(QStringLiteral("a"));
    queue.PostMessageBox(QStringLiteral("b"));
    queue.PostMessageBox(QStringLiteral("A"));
    EXPECT_EQ(queue.Count(), 3);
    EXPECT_EQ(queue.Seekelement(QStringLiteral("A")), 0);
    EXPECT_EQ(queue.Seekelement(QStringLiteral("a")), 2);
    EXPECT_EQ(queue.Seekelement(QStringLiteral("c")), -1);
    EXPECT_EQ(queue.Dequeue(), QStringLiteral("a"));
    EXPECT_EQ(queue.Dequeue(), QStringLiteral("b"));
    EXPECT_EQ(queue.Dequeue(), QStringLiteral("A"));
    EXPECT_EQ(queue.Dequeue(), QString());
    EXPECT_EQ(queue.Count(), 0);
}

TEST(cErrorQueue, ATextThatCouldNotBeShownGoesBackAsTheNewest)
{
    cErrorQueue queue;
    queue.PostMessageBox(QStringLiteral("first"));
    queue.PostMessageBox(QStringLiteral("second"));
    const QString shown = queue.Dequeue();
    queue.Enqueue(shown);
    EXPECT_EQ(queue.Dequeue(), QStringLiteral("second"));
    EXPECT_EQ(queue.Dequeue(), QStringLiteral("first"));
}
