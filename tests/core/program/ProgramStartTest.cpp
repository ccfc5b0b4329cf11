/*
 * Starts the program on a data folder that can't be used and drives the retries by hand: the tests
 * call RetryTick themselves, so none waits for the timer's interval. Run fails first, then the
 * obstacle is removed and the next tick either completes the start or, after Stop, does nothing.
 * The outcome is read from the timers, the command queue and the error queue of the AppRoot that
 * TestRoot holds.
 */
#include "CommandEngine.h"
#include "ProgramStart.h"

#include "support/FileSizeLimit.h"
#include "support/TestRoot.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

namespace
{
const auto Accept = [] { return true; };

bool Running(AppRoot &root, const char *timer)
{
    // The name must be the object name of a QTimer below Timers(): findChild returns null for an
    // unknown name, and the result is used unchecked.
    return root.Timers().findChild<QTimer *>(timer)->isActive();
}

QTimer *RetryTimer(AppRoot &root)
{
    return root.Starter().findChild<QTimer *>(QStringLiteral("StartRetryTimer"));
}
}

TEST(ProgramStart, AStartThatCannotUseTheDataFolderIsTriedAgainUntilItCan)
{
    const struct
    {
        const char *name;
        const char *folder;                    // the data folder inside the test's folder
        bool diskFull;                         // the disk is full until repaired
        bool folderMissing;                    // the folder is missing until repaired
        const char *report;                    // how the queued reason begins
    } cases[] = {
        {"a full disk", ".", true, false, "(MainForm.Load) Error '61': Disk full."},
        {"a folder not mounted yet", "later", false, true, "(MainForm.Load) Error '76': Path not found."},
    };
    for (const auto &c : cases) {
        TempDataFolder parent;
        // "." resolves to the temporary folder itself, which exists, while "later" names a
        // subfolder that nobody has created yet.
        const QString dataPath = QDir(parent.Path()).filePath(QString::fromLatin1(c.folder));
        TestRoot t(dataPath);
        ProgramStart &start = t.root->Starter();
        QSignalSpy retried(&start, &ProgramStart::Retried);
        // Declared after the TestRoot so that it is destroyed first: if an ASSERT leaves the test
        // early, the limit ends before the root is torn down.
        std::optional<FileSizeLimit> full;
        if (c.diskFull)
            full.emplace(0);

        EXPECT_EQ(start.Run({}, Accept), StartUpOutcome::Failed) << c.name;
        start.RetryTick();   // still unusable
        ASSERT_EQ(t.root->ErrorQueue().Count(), 1) << c.name;   // the same reason is told once
        // Taking the report out empties the queue, so the count of 0 further down shows that the
        // successful try added no error.
        const QString report = t.root->ErrorQueue().Dequeue();
        EXPECT_TRUE(report.startsWith(QString::fromLatin1(c.report))) << report.toStdString();
        EXPECT_TRUE(RetryTimer(*t.root)->isActive()) << c.name;
        EXPECT_EQ(RetryTimer(*t.root)->interval(), 10000);
        EXPECT_FALSE(Running(*t.root, "Timer1")) << c.name;
        EXPECT_TRUE(t.root->Engine().Queue().Text().isEmpty()) << c.name;
        EXPECT_TRUE(retried.isEmpty()) << c.name;

        // Does nothing in the folder case, where the optional was never filled.
        full.reset();
        if (c.folderMissing) {
            ASSERT_TRUE(QDir().mkpath(dataPath));
        }
        start.RetryTick();
        ASSERT_EQ(retried.size(), 1) << c.name;
        EXPECT_EQ(retried.first().first().value<StartUpOutcome>(), StartUpOutcome::Started) << c.name;
        EXPECT_FALSE(RetryTimer(*t.root)->isActive()) << c.name;
        for (const char *timer : {"Timer2", "EventTimer", "Timer_60S", "Winsock_timer"})
            EXPECT_TRUE(Running(*t.root, timer)) << c.name << ' ' << timer;
        EXPECT_FALSE(Running(*t.root, "Timer1")) << c.name << ": the commands wait for the network link";
        EXPECT_EQ(t.root->Engine().Queue().Text(), QStringLiteral("st -l\r\r\nst -l\r\nse -p\r\n")) << c.name;
        EXPECT_TRUE(QFileInfo::exists(QDir(dataPath).filePath("#Brevanto.tmp"))) << c.name;
        EXPECT_EQ(t.root->ErrorQueue().Count(), 0) << c.name;

        // Started is started: no further try runs, and closing stops the timers.
        start.RetryTick();
        // A second start would have raised the count to 2.
        EXPECT_EQ(retried.size(), 1) << c.name;
        EXPECT_TRUE(t.prompt.shown.isEmpty()) << c.name;
        start.Stop();
        EXPECT_FALSE(Running(*t.root, "Timer1")) << c.name;
    }
}

TEST(ProgramStart, ClosingEndsTheTriesOfAStartThatFailed)
{
    TempDataFolder parent;
    TestRoot t(QDir(parent.Path()).filePath(QStringLiteral("later")));
    ProgramStart &start = t.root->Starter();
    ASSERT_EQ(start.Run({}, Accept), StartUpOutcome::Failed);
    start.Stop();
    EXPECT_FALSE(RetryTimer(*t.root)->isActive());
    // With the folder in place the tick has what the first try lacked, so an idle program now is
    // due to Stop and not to the missing folder.
    ASSERT_TRUE(QDir(parent.Path()).mkdir(QStringLiteral("later")));
    start.RetryTick();
    EXPECT_FALSE(Running(*t.root, "Timer1"));
    EXPECT_TRUE(t.root->Engine().Queue().Text().isEmpty());
}
