/*
 * Runs start-up and shutdown on a temporary data folder and checks what they leave behind: files,
 * settings, queued reports and the commands waiting for the terminal. A typical case seeds the
 * folder, builds a TestRoot on it, calls StartUp::Run and reads the results back; a further
 * TestRoot on the same folder plays the next start of the program. The marker file whose name
 * begins with # stands for a run that is open or ended badly, the one without it for a clean exit.
 * Closing goes through ShutDown, where QueryUnload takes the decision and Unload then finishes the
 * run. What a start reads must be in place before Run is called.
 */
#include "CommandEngine.h"
#include "ShutDown.h"
#include "StartUp.h"

#include "sent/OutboxIndexLine.h"

#include "files/CrashMarker.h"
#include "files/InstanceLock.h"
#include "settings/AppName.h"
#include "passwords/PasswordEncoding.h"

#include "support/FileSizeLimit.h"
#include "support/TestRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
QByteArray Read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Replaces whatever the file held. The folder must already exist, since QFile does not create it.
// A failed open leaves only this helper: the test is marked as failed but its next statements
// still run.
void Write(const QString &path, const QByteArray &contents)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contents);
}

// For tests that are not about the disclaimer: it agrees whenever the start asks.
const auto Accept = [] { return true; };

// What closing decides once the scripted prompt has answered its questions.
ShutDown::Decision Decide(ShutDown &shutDown)
{
    // The callback writes to a local variable, so it has to run before this function returns. The
    // optional tells "not answered" from a real decision, and the fallback is Stay so that a
    // missing answer can never pass for Close.
    std::optional<ShutDown::Decision> decision;
    shutDown.QueryUnload([&](ShutDown::Decision d) { decision = d; });
    EXPECT_TRUE(decision.has_value()) << "the scripted prompt answers at once";
    return decision.value_or(ShutDown::Decision::Stay);
}

// Sent items holding messages that the transceiver never took, as a sending step leaves them.
struct UnsentMessages
{
    // The tests that use this do not run StartUp, so the outbox folder is set by hand before the
    // first line is appended. The file names count up from 10: with a count of 2 they are
    // 26121410.out and 26121411.out.
    UnsentMessages(AppRoot &root, const QString &folder, int count)
    {
        root.State().Folders.OutboxDir = folder;
        OutboxIndexLine line;
        line.Les = QStringLiteral("021");
        for (int i = 0; i < count; ++i) {
            line.FileName = QStringLiteral("261214%1.out").arg(10 + i);
            // The returned optional holds something only when the append went wrong, so an empty
            // one is the good result.
            EXPECT_FALSE(root.SentItems().AppendIndexLine(line).has_value());
        }
        index = root.SentItems().IndexPath();
    }
    // Reads the index from disk again at each call, so it counts marks that were really saved, not
    // a state in memory. An index that cannot be opened gives 0.
    int MarkedPcCleared() const { return int(Read(index).count(";PC Cleared;")); }

    QString index;
};
}

TEST(StartUp, AFirstRunCreatesTheDataFolderAndACleanExitLeavesTheCleanMarker)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    int disclaimersShown = 0;
    StartUp startUp(*t.root);
    // The callback counts its calls; the same counter goes on into the second start below, which
    // must not raise it.
    ASSERT_EQ(startUp.Run({}, [&] { ++disclaimersShown; return true; }), StartUpOutcome::Started);

    EXPECT_EQ(disclaimersShown, 1);
    EXPECT_EQ(t.root->Settings().GetIniValue(QStringLiteral("[AS IS Accepted?]")), QStringLiteral("YES"));
    EXPECT_TRUE(Read(data.File("Brevanto.ini")).contains("[AS IS Accepted?]\r\nYES\r\n"));   // saved at once
    for (const char *name : {"les_aorw.dat", "les_aore.dat", "les_por.dat", "les_ior.dat", "egc/egc.idx", "inbox/IN.IDX",
                             "sent items/OUT.IDX", "addressbook/address.dat", "#Brevanto.tmp"})
        EXPECT_TRUE(QFileInfo::exists(data.File(name))) << name;
    EXPECT_TRUE(Read(data.File("isp.dat")).startsWith("VERSION 116\r\n"));
    EXPECT_EQ(t.root->Isps().Records().size(), 13);
    EXPECT_FALSE(QFileInfo::exists(data.File("Brevanto.tmp")));
    EXPECT_EQ(t.root->ErrorQueue().Count(), 0);
    EXPECT_TRUE(t.prompt.shown.isEmpty());

    EXPECT_EQ(t.root->State().VersionDigits, QStringLiteral("104"));
    EXPECT_EQ(t.root->State().VersionText, QStringLiteral("1.04 "));
    EXPECT_EQ(t.root->State().BuildText, QStringLiteral("000"));
    EXPECT_EQ(t.root->Engine().Poll().CommandTimeOut(), 4);
    ASSERT_NE(t.root->Names(), nullptr);
    EXPECT_EQ(t.root->Names()->StatusText(0), QStringLiteral("Mobile not connected"));
    EXPECT_EQ(t.root->Configuration().DefaultLes(0), QStringLiteral("000"));
    // Compared to the byte: the first command ends in two carriage returns before the line feed,
    // the two after it in the usual one.
    EXPECT_EQ(t.root->Engine().Queue().Text(), QStringLiteral("st -l\r\r\nst -l\r\nse -p\r\n"));

    // The last argument false keeps the change in memory. Finding it in the ini file further down
    // therefore shows that Unload saved it.
    t.root->Settings().SetIniValue(QStringLiteral("[COM port]"), QStringLiteral("3"), false);
    ShutDown shutDown(*t.root);
    EXPECT_EQ(Decide(shutDown), ShutDown::Decision::Close);
    shutDown.Unload();
    // A clean exit swaps the markers: the one with # goes and the one without it appears. The next
    // start swaps them back, as the last two checks show.
    EXPECT_TRUE(QFileInfo::exists(data.File("Brevanto.tmp")));
    EXPECT_FALSE(QFileInfo::exists(data.File("#Brevanto.tmp")));
    EXPECT_TRUE(Read(data.File("Brevanto.ini")).contains("[COM port]\r\n3\r\n"));

    // The first root still exists while this one starts on the same folder, so the start depends
    // on what Unload did and not on the first root's destructor.
    TestRoot again(data.Path());
    StartUp secondStart(*again.root);
    ASSERT_EQ(secondStart.Run({}, [&] { ++disclaimersShown; return true; }), StartUpOutcome::Started);
    EXPECT_EQ(disclaimersShown, 1);   // accepted once for good
    EXPECT_EQ(again.root->ErrorQueue().Count(), 0);
    EXPECT_TRUE(QFileInfo::exists(data.File("#Brevanto.tmp")));
    EXPECT_FALSE(QFileInfo::exists(data.File("Brevanto.tmp")));
}

TEST(StartUp, ASiblingInstallationIsTakenOverBeforeTheSettingsAreReadAndOnlyOnce)
{
    TempDataFolder data;
    TempDataFolder siblingRoot;
    const QString sibling = siblingRoot.File(QStringLiteral("Korvex"));
    ASSERT_TRUE(QDir().mkpath(sibling + "/inbox"));
    // The disclaimer is accepted only in the sibling's file. If the takeover ran after the
    // settings were read, the start would ask again and the counter below would not stay at 0.
    Write(sibling + "/Korvex.ini", "[AS IS Accepted?]\r\nYES\r\n[Signature]\r\nMV Korvex Star\r\n");
    Write(sibling + "/inbox/26121301.in", "taken over");
    {
        TestRoot t(data.Path(), {}, sibling);
        int disclaimersShown = 0;
        ASSERT_EQ(StartUp(*t.root).Run({}, [&] { ++disclaimersShown; return true; }), StartUpOutcome::Started);
        EXPECT_EQ(disclaimersShown, 0);
        // The value is not copied word for word: the sibling's name inside the signature has
        // become this program's name.
        EXPECT_EQ(t.root->Settings().GetIniValue(QStringLiteral("[Signature]")), QStringLiteral("MV Brevanto Star"));
        EXPECT_EQ(Read(data.File("inbox/26121301.in")), QByteArray("taken over"));
    }
    // The sibling program leaves another message behind: the next start does not take it.
    ASSERT_TRUE(QDir().mkpath(sibling + "/inbox"));
    // Written only after the first start has finished. Its absence from the data folder and its
    // unchanged text at the sibling show that the second start neither copied nor moved anything.
    Write(sibling + "/inbox/26121302.in", "left behind");
    TestRoot again(data.Path(), {}, sibling);
    ASSERT_EQ(StartUp(*again.root).Run({}, Accept), StartUpOutcome::Started);
    EXPECT_FALSE(QFileInfo::exists(data.File("inbox/26121302.in")));
    EXPECT_EQ(Read(sibling + "/inbox/26121302.in"), QByteArray("left behind"));
}

// The sibling kept its passwords in its own reversible form, which this program cannot
// check: taken over as they are, they would lock the set-up commands and the send for good.
TEST(StartUp, PasswordsTakenOverInTheSiblingsReversibleFormAreRemovedWithANotice)
{
    TempDataFolder data;
    TempDataFolder siblingRoot;
    const QString sibling = siblingRoot.File(QStringLiteral("Korvex"));
    ASSERT_TRUE(QDir().mkpath(sibling));
    Write(sibling + "/Korvex.ini", "[AS IS Accepted?]\r\nYES\r\n");
    {
        // The root is built before the entries are written because the per-user settings are
        // reached through it. They are stored under the sibling's name, and the start has to carry
        // them over to this program's.
        TestRoot t(data.Path(), {}, sibling);
        const QString siblingApp = QStringLiteral("Korvex");
        ASSERT_TRUE(t.root->User().WriteSetting(siblingApp, "Config", "Config Password", "KMKQKXKB"));
        ASSERT_TRUE(t.root->User().WriteSetting(siblingApp, "Config", "Transmit Password", "QZQXQB"));
        // An ordinary entry beside the two passwords. It has to arrive unchanged, which shows that
        // the clean-up removes the passwords alone and not all that was taken over.
        ASSERT_TRUE(t.root->User().WriteSetting(siblingApp, "Config", "INBOXGRID", "1200:900"));

        ASSERT_EQ(StartUp(*t.root).Run({}, Accept), StartUpOutcome::Started);
        EXPECT_EQ(t.root->User().ReadSetting(AppName, "Config", "INBOXGRID", QString()), QStringLiteral("1200:900"));
        EXPECT_FALSE(t.root->Passwords().Config().IsSet());
        EXPECT_FALSE(t.root->Passwords().Transmit().IsSet());
        // Empties the whole queue but keeps only the notices about passwords, so other reports of
        // the start do not disturb the comparison. The order counts: configuration password first,
        // then transmit password.
        QStringList posted;
        while (t.root->ErrorQueue().Count() > 0)
            if (const QString notice = t.root->ErrorQueue().Dequeue(); notice.contains(QStringLiteral("password")))
                posted.append(notice);
        EXPECT_EQ(posted, (QStringList{QStringLiteral("The configuration password taken over from the older installation was kept in a form this "
                                                      "program cannot check, so it has been removed. Set it again with \"Config password...\" "
                                                      "under Setup, Passwords."),
                                       QStringLiteral("The transmit password taken over from the older installation was kept in a form this "
                                                      "program cannot check, so it has been removed. Set it again with \"Transmit password...\" "
                                                      "under Setup, Passwords.")}));

        // A password set here afterwards is kept and asked for at the next start, without a notice.
        ASSERT_EQ(t.root->Passwords().Change(AccessPasswords::Which::Config, {}, QStringLiteral("bridge"), QStringLiteral("bridge")),
                  AccessPasswords::ChangeResult::Changed);
    }
    TestRoot again(data.Path(), {}, sibling);
    ASSERT_EQ(StartUp(*again.root).Run({}, Accept), StartUpOutcome::Started);
    // The clean-up must tell a password set by this program from one that was taken over. If it
    // removed both kinds, the user would lose the new password at each start.
    EXPECT_TRUE(again.root->Passwords().Config().Matches(QStringLiteral("bridge")));
    while (again.root->ErrorQueue().Count() > 0)
        EXPECT_FALSE(again.root->ErrorQueue().Dequeue().contains(QStringLiteral("password")));
}

TEST(ShutDown, ARunWhoseSettingsCouldNotBeSavedIsNotMarkedAsEndedCleanly)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    ASSERT_EQ(StartUp(*t.root).Run({}, Accept), StartUpOutcome::Started);
    t.root->Settings().SetIniValue(QStringLiteral("[COM port]"), QStringLiteral("3"), false);
    ShutDown shutDown(*t.root);
    ASSERT_EQ(Decide(shutDown), ShutDown::Decision::Close);
    {
        // With a limit of 0 bytes a write fails as it would on a full disk. The braces lift the
        // limit before the checks and before the second start, which has to write its own files
        // again.
        FileSizeLimit full(0);
        shutDown.Unload();
    }
    EXPECT_FALSE(Read(data.File("Brevanto.ini")).contains("[COM port]\r\n3\r\n"));
    // Unload could not save the changed setting, so it leaves the open marker in place. That is
    // what makes the next start report the bad end instead of losing the change silently.
    EXPECT_TRUE(QFileInfo::exists(data.File("#Brevanto.tmp")));
    EXPECT_FALSE(QFileInfo::exists(data.File("Brevanto.tmp")));

    TestRoot again(data.Path());
    ASSERT_EQ(StartUp(*again.root).Run({}, Accept), StartUpOutcome::Started);
    ASSERT_EQ(again.root->ErrorQueue().Count(), 1);
    EXPECT_EQ(again.root->ErrorQueue().Dequeue(), QStringLiteral("Brevanto was not closed properly last time it was run."));
}

TEST(StartUp, AMarkerLeftByAnUncleanEndIsReportedOnceAndKept)
{
    TempDataFolder data;
    // An empty file is enough: the start looks for the marker and needs no content in it.
    Write(data.File("#Brevanto.tmp"), "");
    TestRoot t(data.Path());
    // Saved at once by the last argument. As the disclaimer then counts as accepted, Run can be
    // given no callback at all.
    t.root->Settings().SetIniValue(QStringLiteral("[AS IS Accepted?]"), QStringLiteral("yes"), true);
    StartUp startUp(*t.root);
    ASSERT_EQ(startUp.Run({}, nullptr), StartUpOutcome::Started);   // "yes" counts as accepted
    ASSERT_EQ(t.root->ErrorQueue().Count(), 1);
    EXPECT_EQ(t.root->ErrorQueue().Dequeue(), QStringLiteral("Brevanto was not closed properly last time it was run."));
    // The file is not cleared after the report, because from now on it stands for the run that has
    // just begun.
    EXPECT_TRUE(QFileInfo::exists(data.File("#Brevanto.tmp")));
}

TEST(StartUp, ASecondProgramOnTheSameFolderIsRefusedUntilTheFirstDies)
{
    TempDataFolder data;
    // The pipe makes the parent wait until the child has tried the lock. Without it the start
    // below could come first and find the folder free.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    // The lock is held by a separate process, as a second copy of the program would hold it. The
    // child leaves through _exit at the latest and so never returns into the test framework, where
    // it would run the remaining tests a second time.
    if (first == 0) {
        InstanceLock lock;
        const char answer = lock.TryAcquire(data.Path()) == InstanceLock::Result::Acquired ? 'y' : 'n';
        (void)!write(ready[1], &answer, 1);
        pause();   // runs until killed
        _exit(0);
    }
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');

    {
        TestRoot t(data.Path());
        StartUp startUp(*t.root);
        EXPECT_EQ(startUp.Run({}, Accept), StartUpOutcome::AlreadyRunning);
        // A second copy is told to the user in a prompt. The start gives up before it creates the
        // ini file or the marker, so it cannot disturb the running program's data.
        ASSERT_EQ(t.prompt.shown.size(), 1);
        EXPECT_EQ(t.prompt.shown[0].text, QStringLiteral("Brevanto instance already running."));
        EXPECT_EQ(t.prompt.shown[0].title, QStringLiteral("Info"));
        EXPECT_FALSE(QFileInfo::exists(data.File("Brevanto.ini")));   // ended before the settings were read
        EXPECT_FALSE(QFileInfo::exists(data.File("#Brevanto.tmp")));
    }

    // SIGKILL cannot be caught, so the child gets no chance to unlock. The wait then removes the
    // dead process: until it is reaped its process number still exists and could pass for a living
    // holder.
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    close(ready[0]);
    close(ready[1]);

    TestRoot t(data.Path());
    StartUp startUp(*t.root);
    EXPECT_EQ(startUp.Run({}, Accept), StartUpOutcome::Started);
}

// A lock that no living process holds is taken over, whatever a crash left in its file; on
// a full disk the start says that the disk is full, and the next start after it is freed runs.
TEST(StartUp, AStaleLockIsTakenOverAndAFullDiskIsToldAsSuch)
{
    const struct
    {
        const char *name;
        bool deadHolder;       // left by a process that ended without unlocking
        QByteArray contents;   // else the lock file as a crash left it
    } cases[] = {
        {"a killed holder", true, {}},
        {"an empty lock file", false, ""},
        {"a lock file cut short", false, "12"},
        {"a lock file of garbage", false, "not a lock\nat all\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each leftover is tried in two fresh folders. With a full disk a failing start comes
        // first, and the same good start must then follow, so the failure may not leave the folder
        // locked.
        for (const bool diskFull : {false, true}) {
            SCOPED_TRACE(diskFull ? "full disk" : "room on the disk");
            TempDataFolder data;
            Write(data.File("Brevanto.ini"), "[AS IS Accepted?]\r\nYES\r\n");
            if (c.deadHolder) {
                const pid_t holder = fork();
                ASSERT_GE(holder, 0);
                if (holder == 0) {
                    InstanceLock lock;
                    // Calling _exit skips the destructors, so the lock file stays behind as after
                    // a crash. The exit code carries the result to the parent, which waits for the
                    // end before it goes on.
                    _exit(lock.TryAcquire(data.Path()) == InstanceLock::Result::Acquired ? 0 : 1);
                }
                int status = 0;
                ASSERT_EQ(waitpid(holder, &status, 0), holder);
                ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            } else {
                Write(data.File("Brevanto.lock"), c.contents);
            }
            ASSERT_TRUE(QFileInfo::exists(data.File("Brevanto.lock")));
            if (diskFull) {
                TestRoot t(data.Path());
                // Declared after the root, so the root is built while writing is still possible,
                // and the limit is lifted before the root is destroyed.
                const FileSizeLimit full(0);
                EXPECT_EQ(StartUp(*t.root).Run({}, Accept), StartUpOutcome::Failed);
                EXPECT_TRUE(t.prompt.shown.isEmpty()) << "not told as already running";
                // A full disk must not look like a second running copy: there is one report in the
                // error queue and no prompt.
                ASSERT_EQ(t.root->ErrorQueue().Count(), 1);
                const QString report = t.root->ErrorQueue().Dequeue();
                EXPECT_TRUE(report.startsWith(QStringLiteral("(MainForm.Load) Error '61': Disk full."))) << report.toStdString();
            }
            TestRoot t(data.Path());
            EXPECT_EQ(StartUp(*t.root).Run({}, Accept), StartUpOutcome::Started);
            EXPECT_TRUE(t.prompt.shown.isEmpty());
            EXPECT_TRUE(QFileInfo::exists(data.File("#Brevanto.tmp")));
        }
    }
}

TEST(StartUp, ADataFolderThatCannotBeUsedIsReportedWithoutACrash)
{
    TempDataFolder data;
    // A plain file given as the data folder: nothing can be created beneath it, so the start fails
    // with a path error.
    const QString notAFolder = data.File("plain-file");
    Write(notAFolder, "");
    TestRoot t(notAFolder);
    StartUp startUp(*t.root);
    EXPECT_EQ(startUp.Run({}, Accept), StartUpOutcome::Failed);
    ASSERT_EQ(t.root->ErrorQueue().Count(), 1);
    const QString report = t.root->ErrorQueue().Dequeue();
    EXPECT_TRUE(report.startsWith(QStringLiteral("(MainForm.Load) Error '76': Path not found.\r\nCould not open the file '<Unknown file name>'.")))
        << report.toStdString();
    EXPECT_TRUE(report.endsWith(QStringLiteral("\r\nPlease set a valid path for EGC's in Options->Configuration->Routing and make sure you have write access.")));
    EXPECT_TRUE(t.root->Engine().Queue().Text().isEmpty());
    // Closing must also work after a start that failed, when much of the program was never set up.
    // The exit question is still asked, hence the scripted Yes.
    ShutDown shutDown(*t.root);
    t.prompt.answers = {PromptAnswer::Yes};
    EXPECT_EQ(Decide(shutDown), ShutDown::Decision::Close);
    shutDown.Unload();
    // Neither the failed start nor the closing may drop an ini file, lock or marker beside the
    // plain file.
    EXPECT_EQ(QDir(data.Path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"plain-file"});
}

TEST(StartUp, ALockThatCannotBeWrittenIsReportedWithItsCauseAndTheLockFile)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    {
        FileSizeLimit full(0);
        EXPECT_EQ(StartUp(*t.root).Run({}, Accept), StartUpOutcome::Failed);
    }
    ASSERT_EQ(t.root->ErrorQueue().Count(), 1);
    const QString report = t.root->ErrorQueue().Dequeue();
    EXPECT_TRUE(report.startsWith(QStringLiteral("(MainForm.Load) Error '61': Disk full.\r\nCould not save the file '")
                                  + data.File("Brevanto.lock") + QStringLiteral("'.\r\n")))
        << report.toStdString();
    // The listing would show an empty file as well, so a lock file that was created but could not
    // be filled has to be gone again.
    EXPECT_EQ(QDir(data.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
    EXPECT_TRUE(t.root->Engine().Queue().Text().isEmpty());
}

TEST(StartUp, RefusingTheDisclaimerStopsTheStart)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    StartUp startUp(*t.root);
    EXPECT_EQ(startUp.Run({}, [] { return false; }), StartUpOutcome::DisclaimerRefused);
    // The refusal is recorded as NO in the settings. No open marker is written, otherwise the next
    // start would report a run that never began as badly closed.
    EXPECT_EQ(t.root->Settings().GetIniValue(QStringLiteral("[AS IS Accepted?]")), QStringLiteral("NO"));
    EXPECT_FALSE(QFileInfo::exists(data.File("#Brevanto.tmp")));
    EXPECT_TRUE(t.root->Engine().Queue().Text().isEmpty());
}

TEST(StartUp, ReadsTheRunOptionsWithTheirExactComparisons)
{
    // Only the exact "Yes" switches the ini options on, unlike the disclaimer entry, where "yes"
    // also counts. The argument -log switches the log on without an ini entry, while -LOG does
    // nothing. A time-out of 10 is kept; 2, "abc" and a missing entry all give 4. Code page 866 is
    // kept, while 437 and a missing entry give 1251.
    const struct
    {
        QByteArray ini;
        QStringList arguments;
        QString commandTimeOut;
        bool commLog;
        bool setPcTime;
        int timeOut;
        QString codePage;
    } cases[] = {
        {"[Logging]\r\nYes\r\n[SETPCTIME]\r\nYes\r\n[CodePage]\r\n866\r\n", {}, "10", true, true, 10, "866"},
        {"[Logging]\r\nyes\r\n[SETPCTIME]\r\nyes\r\n[CodePage]\r\n437\r\n", {}, "2", false, false, 4, "1251"},
        {"", {"-geometry", "x", "-log"}, "abc", true, false, 4, "1251"},
        {"", {"-LOG"}, "", false, false, 4, "1251"},
    };
    for (const auto &c : cases) {
        TempDataFolder data;
        Write(data.File("Brevanto.ini"), "[AS IS Accepted?]\r\nYES\r\n" + c.ini);
        Write(data.File("CommLog.txt"), "old log");
        TestRoot t(data.Path());
        // An empty text in the table means that the entry is not written at all, which tests the
        // default.
        if (!c.commandTimeOut.isEmpty())
            t.root->User().WriteSetting(AppName, "Settings", "CommandTimeOut", c.commandTimeOut);
        StartUp startUp(*t.root);
        ASSERT_EQ(startUp.Run(c.arguments, Accept), StartUpOutcome::Started);
        EXPECT_EQ(t.root->Comm().IsEnabled(), c.commLog) << c.ini.toStdString();
        EXPECT_EQ(t.root->PcTime().SetPcTime(), c.setPcTime) << c.ini.toStdString();
        EXPECT_EQ(t.root->Engine().Poll().CommandTimeOut(), c.timeOut) << c.commandTimeOut.toStdString();
        EXPECT_EQ(startUp.CodePage(), c.codePage);
        // The command that sets the clock is queued only when the option is on, so the queue has
        // to agree with the flag.
        EXPECT_EQ(t.root->Engine().Queue().Text().contains(QStringLiteral("ti -u\r\n")), c.setPcTime);
        EXPECT_FALSE(QFileInfo::exists(data.File("CommLog.txt")));   // every run starts a new one
    }
}

TEST(StartUp, TheMessageTextSizeIsTheStoredSizeRoundedUpToASizeOfTheFont)
{
    // A missing entry gives 11. 13 is not a size of the font and goes up to 14. 12.5 gives 12 but
    // 13.5 gives 14, which fits rounding a half to the even number first; rounding halves up would
    // make 13, and so 14, of 12.5. Results stay within 8 and 72, and text that is no number ends
    // at 8.
    const struct
    {
        QString stored;
        int size;
    } cases[] = {{"", 11}, {"13", 14}, {"12.5", 12}, {"13.5", 14}, {"5", 8}, {"100", 72}, {"99999", 72}, {"abc", 8}, {"-4", 8}};
    for (const auto &c : cases) {
        TempDataFolder data;
        Write(data.File("Brevanto.ini"), "[AS IS Accepted?]\r\nYES\r\n");
        TestRoot t(data.Path());
        if (!c.stored.isEmpty())
            t.root->User().WriteSetting(AppName, "Settings", "MsgFontSize", c.stored);
        ASSERT_EQ(StartUp(*t.root).Run({}, Accept), StartUpOutcome::Started);
        EXPECT_EQ(t.root->Font().Size(), c.size) << c.stored.toStdString();
    }
}

TEST(StartUp, TheOldListLayoutFileMovesToTheUserSettings)
{
    TempDataFolder data;
    Write(data.File("Brevanto.ini"), "[AS IS Accepted?]\r\nYES\r\n[Default LES Pacific]\r\n212\r\n");
    // The section names differ in letter case from the entries they move to, and the "noise" line
    // belongs to no layout: the first must still match and the second must be dropped.
    Write(data.File("Brevanto.dat"), "[inboxgrid]\r\n 900: 1200:\r\nnoise\r\n[EGCGrid]\r\n 500:\r\n[SentItemsGrid]\r\n 700:\r\n");
    TestRoot t(data.Path());
    StartUp startUp(*t.root);
    ASSERT_EQ(startUp.Run({}, Accept), StartUpOutcome::Started);
    UserSettings &user = t.root->User();
    // The inbox layout gains a further ":1000" at its end, so " 900: 1200:" becomes " 900:
    // 1200::1000". The other two lists are stored as they were.
    EXPECT_EQ(user.ReadSetting(AppName, "Config", "INBOXGRID", ""), QStringLiteral(" 900: 1200::1000"));
    EXPECT_EQ(user.ReadSetting(AppName, "Config", "EGCGRID", ""), QStringLiteral(" 500:"));
    EXPECT_EQ(user.ReadSetting(AppName, "Config", "SENTITEMSGRID", ""), QStringLiteral(" 700:"));
    EXPECT_FALSE(QFileInfo::exists(data.File("Brevanto.dat")));
    // The oceans are counted from 0 in the order West Atlantic, East Atlantic, Pacific, Indian, so
    // the Pacific entry is found at 2.
    EXPECT_EQ(t.root->Configuration().DefaultLes(2), QStringLiteral("212"));
}

TEST(StartUp, TheOldListLayoutFileStaysWhenItsLayoutsCouldNotBeStored)
{
    TempDataFolder data;
    Write(data.File("Brevanto.ini"), "[AS IS Accepted?]\r\nYES\r\n");
    Write(data.File("Brevanto.dat"), "[InboxGrid]\r\n 900:\r\n");
    ASSERT_TRUE(QDir(data.Path()).mkdir("user-settings.ini"));   // the per-user store cannot be written
    TestRoot t(data.Path());
    // Losing the column layouts is no reason to refuse the start: it goes on and reports the
    // failed write.
    ASSERT_EQ(StartUp(*t.root).Run({}, Accept), StartUpOutcome::Started);
    EXPECT_EQ(Read(data.File("Brevanto.dat")), QByteArray("[InboxGrid]\r\n 900:\r\n"));   // tried again next time
    QStringList reports;
    while (t.root->ErrorQueue().Count() > 0)
        reports << t.root->ErrorQueue().Dequeue();
    // Other reports may be in the queue too; the failed write itself must appear exactly once.
    EXPECT_EQ(reports.filter(QStringLiteral("(WriteSetting) Error '75': Path/File access error.")).size(), 1)
        << reports.join(u'|').toStdString();
}

TEST(StartUp, AppliesTheDefaultServiceProviderAndReadsTheAddressBook)
{
    // Within a row the four codes differ in their first digit alone, 0 to 3 for the ocean, as in
    // 021, 121, 221, 321. The provider also decides whether the Cc and Bcc fields are shown. With
    // no provider the codes stay empty and both fields are hidden.
    const struct
    {
        QByteArray defaultIsp;
        QStringList ispLes;   // West Atlantic, East Atlantic, Pacific, Indian
        bool cc;
        bool bcc;
    } cases[] = {
        {"KDDI SatMail-C Japan", {"003", "103", "203", "303"}, true, false},
        {"Vizada SkyFile C 21", {"021", "121", "221", "321"}, true, true},
        {"Telemar X25", {"004", "104", "204", "304"}, false, false},
        {"", {"", "", "", ""}, false, false},
    };
    for (const auto &c : cases) {
        TempDataFolder data;
        ASSERT_TRUE(QDir(data.Path()).mkdir("contacts"));
        // The book lies in a folder of its own that the ini entry below names, so finding its
        // entries shows that the start follows that setting.
        Write(data.File("contacts/address.dat"), "Head Office:Email:7:ops@example.com\r\nFleet:DNID:8:12345:017\r\n");
        Write(data.File("Brevanto.ini"), "[AS IS Accepted?]\r\nYES\r\n[Default ISP]\r\n" + c.defaultIsp + "\r\n[addressbook]\r\n"
                                             + data.File("contacts").toUtf8() + "\r\n");
        TestRoot t(data.Path());
        ASSERT_EQ(StartUp(*t.root).Run({}, Accept), StartUpOutcome::Started);

        QStringList ispLes;
        for (quint8 ocean = 0; ocean < 4; ++ocean)
            ispLes << t.root->Configuration().DefaultISPLes(ocean);
        EXPECT_EQ(ispLes, c.ispLes) << c.defaultIsp.toStdString();
        EXPECT_EQ(t.root->State().RecipientFields.CcFieldVisible, c.cc) << c.defaultIsp.toStdString();
        EXPECT_EQ(t.root->State().RecipientFields.BCcFieldVisible, c.bcc) << c.defaultIsp.toStdString();
        // The capitals match "Fleet" because the search ignores case here, and the result 1 is the
        // second entry counted from 0.
        EXPECT_EQ(t.root->Book().FindAddressBookEntry("FLEET", false), 1);
        EXPECT_EQ(t.root->Book().Entries().size(), 2);
        EXPECT_TRUE(t.prompt.shown.isEmpty());
    }
}

TEST(ShutDown, AsksBeforeClosingAndAboutUnsentMessages)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    UnsentMessages services(*t.root, data.File("sent items"), 2);
    ShutDown shutDown(*t.root);

    // The answers are used in order: Yes to leaving the program, then No to leaving with unsent
    // messages. The second No must undo the first Yes, so Closing stays false and no message is
    // marked.
    t.prompt.answers = {PromptAnswer::Yes, PromptAnswer::No};
    EXPECT_EQ(Decide(shutDown), ShutDown::Decision::Stay);
    EXPECT_FALSE(t.root->State().Closing);
    ASSERT_EQ(t.prompt.shown.size(), 2);
    EXPECT_EQ(t.prompt.shown[0].text, QStringLiteral("Do you want to exit Brevanto ?"));
    EXPECT_EQ(t.prompt.shown[1].text,
              QStringLiteral("There are 2 unsent messages in your outbox\r\n\r\nWould you still like to exit ?"));
    EXPECT_EQ(services.MarkedPcCleared(), 0);

    t.prompt.answers = {PromptAnswer::Yes, PromptAnswer::Yes};
    EXPECT_EQ(Decide(shutDown), ShutDown::Decision::Close);
    // Only the confirmed exit marks the unsent messages, one mark for each of the two index lines.
    EXPECT_EQ(services.MarkedPcCleared(), 2);
    EXPECT_TRUE(t.root->State().Closing);
    EXPECT_TRUE(t.root->Engine().LinkClosed());

    TestRoot other(data.Path());
    // This session type brings a different question, with a warning in front. The No ends the
    // matter there, so a single prompt is shown.
    other.root->Engine().Session().SetSolasType(3);
    other.prompt.answers = {PromptAnswer::No};
    ShutDown otherShutDown(*other.root);
    EXPECT_EQ(Decide(otherShutDown), ShutDown::Decision::Stay);
    ASSERT_EQ(other.prompt.shown.size(), 1);
    EXPECT_TRUE(other.prompt.shown[0].text.startsWith(QStringLiteral("Using the terminal without a display device")));
    EXPECT_TRUE(other.prompt.shown[0].text.endsWith(QStringLiteral("\r\nExit Brevanto?")));
}

TEST(ShutDown, ClosingDuringAFetchWaitsUntilItIsDone)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    CSession &session = t.root->Engine().Session();
    // Plays a fetch in progress; clearing the flag further down is its end.
    session.SetProcessingMsgs(true);
    ShutDown shutDown(*t.root);

    EXPECT_EQ(Decide(shutDown), ShutDown::Decision::Wait);
    EXPECT_TRUE(t.root->State().Closing);
    // While the fetch runs the tick answers false and leaves the link open, as closing it would
    // cut the download off. The first tick after the fetch closes the link and answers true.
    EXPECT_FALSE(shutDown.CloseDownTick());
    EXPECT_EQ(shutDown.WaitText(), QStringLiteral("Closing Brevanto...(Downloading Messages)"));
    EXPECT_FALSE(t.root->Engine().LinkClosed());

    session.SetProcessingMsgs(false);
    EXPECT_TRUE(shutDown.CloseDownTick());
    EXPECT_TRUE(t.root->Engine().LinkClosed());
    EXPECT_EQ(Decide(shutDown), ShutDown::Decision::Close);   // already confirmed
}

TEST(ShutDown, AForcedExitAsksNothing)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    UnsentMessages services(*t.root, data.File("sent items"), 5);
    // Has to be set before the decision is asked for. It skips both questions, and as nobody
    // confirmed giving up the messages, none of the five is marked.
    t.root->State().ForceExit = true;
    ShutDown shutDown(*t.root);
    EXPECT_EQ(Decide(shutDown), ShutDown::Decision::Close);
    EXPECT_TRUE(t.prompt.shown.isEmpty());
    EXPECT_EQ(services.MarkedPcCleared(), 0);
}

TEST(StartUp, TheSerialLinkNormalisesItsEntriesInMemoryOnly)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    SettingsTable &settings = t.root->Settings();
    settings.SetIniValue(QStringLiteral("[AS IS Accepted?]"), QStringLiteral("YES"), true);
    settings.SetIniValue(QStringLiteral("[HOST Interface]"), QStringLiteral("COM"), true);
    const QString missingDevice = data.File("ttyMISSING");
    // The leading space must be stripped and the bare "9600" replaced by the full "115200,n,8,1".
    // The device does not exist, so the test opens no real port.
    settings.SetIniValue(QStringLiteral("[COM port]"), QStringLiteral(" ") + missingDevice, true);
    settings.SetIniValue(QStringLiteral("[COM Settings]"), QStringLiteral("9600"), true);
    ASSERT_EQ(StartUp(*t.root).Run({}, Accept), StartUpOutcome::Started);
    EXPECT_EQ(settings.GetIniValue(QStringLiteral("[COM port]")), missingDevice);
    EXPECT_EQ(settings.GetIniValue(QStringLiteral("[COM Settings]")), QStringLiteral("115200,n,8,1"));
    // The file keeps the text the user entered; the corrected form lives in the settings table of
    // this run.
    EXPECT_TRUE(Read(data.File("Brevanto.ini")).contains("[COM Settings]\r\n9600\r\n"));
    // A port that does not open leaves the link down; the first commands wait all the same.
    EXPECT_FALSE(t.root->Engine().Serial().IsOpen());
    EXPECT_EQ(t.root->Engine().Queue().Text(), QStringLiteral("st -l\r\r\nst -l\r\nse -p\r\n"));
}

TEST(StartUp, TemplatesAnOlderVersionKeptAmongTheDraftsMoveToTheirOwnFolder)
{
    TempDataFolder data;
    Write(data.File("Brevanto.ini"), "[AS IS Accepted?]\r\nYES\r\n");
    ASSERT_TRUE(QDir().mkpath(data.File("Drafts")));
    ASSERT_TRUE(QDir().mkpath(data.File("DefaultMessages")));
    // Template 2 exists only among the drafts and must move. Template 5 exists in both folders, so
    // the newer copy stays and the old one is left where it was instead of being deleted.
    Write(data.File("Drafts/DefaultMsg2.txt"), "old two");
    Write(data.File("Drafts/DefaultMsg5.txt"), "old five");
    Write(data.File("DefaultMessages/DefaultMsg5.txt"), "new five");
    TestRoot t(data.Path());
    ASSERT_EQ(StartUp(*t.root).Run({}, Accept), StartUpOutcome::Started);
    EXPECT_EQ(Read(data.File("DefaultMessages/DefaultMsg2.txt")), "old two");
    EXPECT_FALSE(QFileInfo::exists(data.File("Drafts/DefaultMsg2.txt")));
    EXPECT_EQ(Read(data.File("DefaultMessages/DefaultMsg5.txt")), "new five") << "a template already there stays";
    EXPECT_EQ(Read(data.File("Drafts/DefaultMsg5.txt")), "old five");
}

TEST(StartUp, ARemotePasswordKeptInTheOldScrambledFormMovesIntoItsFileOnce)
{
    // The old entry is used only when the password file holds nothing: "sesame" moves into an
    // empty place but gives way to "newer". An entry that cannot be decoded gives no password and
    // does not stop the start.
    const struct
    {
        const char *what;
        QString stored;    // the old per-user setting
        QString inFile;    // the password file before the start
        QString after;     // the password file after it
    } cases[] = {
        {"taken over", *PasswordEncoding::HexEncodeInverted(QStringLiteral("sesame")), {}, QStringLiteral("sesame")},
        {"the file wins", *PasswordEncoding::HexEncodeInverted(QStringLiteral("sesame")), QStringLiteral("newer"),
         QStringLiteral("newer")},
        {"edited by hand: no password", QStringLiteral("zz"), {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempDataFolder data;
        Write(data.File("Brevanto.ini"), "[AS IS Accepted?]\r\nYES\r\n");
        TestRoot t(data.Path());
        ASSERT_TRUE(t.root->User().WriteSetting(AppName, "Config", "Remote Password", c.stored));
        // An empty text in the table means that no password file is written before the start.
        if (!c.inFile.isEmpty()) {
            ASSERT_TRUE(t.root->Passwords().Remote().Write(c.inFile));
        }
        ASSERT_EQ(StartUp(*t.root).Run({}, Accept), StartUpOutcome::Started);
        EXPECT_EQ(t.root->Passwords().Remote().RemotePassword(), c.after);
        // The default "none" would show if the entry were missing, so the empty result means that
        // the old value was overwritten with nothing. This holds in each case, even where the old
        // password was not used.
        EXPECT_EQ(t.root->User().ReadSetting(AppName, "Config", "Remote Password", "none"), QString())
            << "no scrambled form is left behind";
    }
}
