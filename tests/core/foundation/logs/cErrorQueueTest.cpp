/*
 * Checks the queue of message box texts waiting to be shown. Posting adds a message at the newest
 * end unless the same text is already waiting, and dequeuing takes the oldest. A message carries a
 * title and style along with its text; Dequeue gives the text alone, DequeueMessage all three.
 */
#include "logs/cErrorQueue.h"

#include <gtest/gtest.h>

TEST(cErrorQueue, AWaitingTextIsQueuedOnceUntilItHasBeenShown)
{
    cErrorQueue queue;
    for (int i = 0; i < 3; ++i)
        queue.PostMessageBox(QStringLiteral("Disk full"), QStringLiteral("Error"), 0);
    EXPECT_EQ(queue.Count(), 1);
    EXPECT_EQ(queue.Dequeue(), QStringLiteral("Disk full"));
    // The text has left the queue, so it no longer counts as a duplicate and is accepted again.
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
    // Positions count from the newest: after a, b, A the index of "A" is 0, of "b" 1 and of "a" 2.
    // A text not waiting gives -1.
    EXPECT_EQ(queue.Seekelement(QStringLiteral("A")), 0);
    EXPECT_EQ(queue.Seekelement(QStringLiteral("a")), 2);
    EXPECT_EQ(queue.Seekelement(QStringLiteral("c")), -1);
    EXPECT_EQ(queue.Dequeue(), QStringLiteral("a"));
    EXPECT_EQ(queue.Dequeue(), QStringLiteral("b"));
    EXPECT_EQ(queue.Dequeue(), QStringLiteral("A"));
    // An empty queue yields an empty string.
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

TEST(cErrorQueue, AMessageKeepsTheTitleAndStyleItWasPostedWith)
{
    cErrorQueue queue;
    queue.PostMessageBox(QStringLiteral("(cFile.Save) Error '76': Path not found."), QStringLiteral("Error 76"),
                         cErrorQueue::Critical);
    queue.PostMessageBox(QStringLiteral("Message received"));
    cErrorQueue::Message first = queue.DequeueMessage();
    EXPECT_EQ(first.text, QStringLiteral("(cFile.Save) Error '76': Path not found."));
    EXPECT_EQ(first.title, QStringLiteral("Error 76"));
    EXPECT_EQ(first.style, cErrorQueue::Critical);
    cErrorQueue::Message second = queue.DequeueMessage();
    EXPECT_EQ(second.title, QStringLiteral("Brevanto Info")) << "no title given";
    EXPECT_EQ(second.style, cErrorQueue::Plain);
}
