/*
 * Plays the transceiver's replies by hand against the message fetch and checks the commands it
 * queues and the files it stores. A cycle begins with the reply to ls IN.*, which asks for the In
 * Log; the reply to st -r then asks for the listed files, a typed text is stored and followed by a
 * delete, and the last delete's reply ends the cycle. The running flag, the command queue and the
 * watchdog's clock are the state most at stake. Commands stay queued until a test clears or
 * answers them, so earlier ones can appear in an expected list.
 */
#include "FetchRig.h"

#include "inbox/MessageFetch.h"

#include "core/link/engine/FetchAnswers.h"

#include <gtest/gtest.h>

namespace
{
// Size 10 and reference 51 are fixed whatever the listing says; cases that list 5 bytes and type 5
// show that the listing's size is the one that counts.
QString LogLine(const QString &fileName, int priority = 0)
{
    return ListingLines::InLog(QStringLiteral("044"), priority, 0, QStringLiteral("10"), QStringLiteral("51"), QString(), fileName);
}
}

TEST(MessageFetch, AListingStartsACycleAndAsksForTheInLogFirst)
{
    FetchRig f;
    f.Engine().Queue().SendCommand(QStringLiteral("st -v"), false, false);
    f.List({{QStringLiteral("001"), 10}, {QStringLiteral("002"), 20}});

    EXPECT_TRUE(f.Running());
    EXPECT_EQ(f.Engine().Queue().Text(), QStringLiteral("\r\nst -r\r\nst -v\r\n")) << "the In Log goes before what waited";
    ASSERT_EQ(f.Fetch().InFileList().size(), 2);
    EXPECT_EQ(f.Fetch().InFileList()[1].Number, QStringLiteral("002"));
}

TEST(MessageFetch, TheInLogAsksForEveryListedFileInListingOrderAFewAtATime)
{
    struct Case
    {
        int model;
        const char *options;
    };
    for (const Case c : {Case{1, " -b"}, Case{6, " -b"}, Case{3, " -b -k"}, Case{18, " -b -k"}}) {
        SCOPED_TRACE(c.model);
        FetchRig f;
        f.Session().SetProductModel(c.model);
        // Neither sorted by number nor in the order of the In Log, so the expected commands can
        // only follow the listing.
        f.List({{QStringLiteral("012"), 10}, {QStringLiteral("003"), 10}, {QStringLiteral("007"), 10}, {QStringLiteral("004"), 10}});
        f.ClearQueue();
        // 007 and 004 are not in the In Log and are asked for all the same; 009 is only in the log.
        f.Log({LogLine(QStringLiteral("IN.003")), LogLine(QStringLiteral("IN.012")), LogLine(QStringLiteral("IN.009"))});
        const QString o = QLatin1String(c.options);
        EXPECT_EQ(f.Queued(), (QStringList{"ty IN.012" + o, "ty IN.003" + o})) << "the rest waits for these";
        EXPECT_TRUE(f.Running());

        // The 10 characters match the listed size, so the texts count as whole and are not asked
        // for again.
        const FetchAnswers answers = FetchAnswers::Play(f, f.Engine().Queue(), QStringLiteral("IN."),
                                                        [](const QString &) { return QStringLiteral("0123456789"); });
        EXPECT_EQ(answers.Typed(), (QStringList{"ty IN.012" + o, "ty IN.003" + o, "ty IN.007" + o, "ty IN.004" + o}));
        EXPECT_EQ(answers.sent.filter(QStringLiteral("delete ")),
                  (QStringList{"delete IN.012", "delete IN.003", "delete IN.007", "delete IN.004"}));
        EXPECT_TRUE(answers.EachDeletedAfterTyped()) << answers.sent.join(u'|').toStdString();
        EXPECT_LE(answers.mostTyped, FetchCycle::TypedAhead);
        EXPECT_EQ(f.InboxFiles().size(), 4);
        EXPECT_FALSE(f.Running()) << "the reply to the last delete ends the cycle";
    }
}

TEST(MessageFetch, AnEmptyListingEndsTheCycleAtTheInLog)
{
    FetchRig f;
    f.List({});
    // An empty listing leaves one entry with an empty prefix, so a size of 1 does not by itself
    // mean a file.
    ASSERT_EQ(f.Fetch().InFileList().size(), 1);
    EXPECT_TRUE(f.Fetch().InFileList()[0].Prefix.isEmpty());
    EXPECT_TRUE(f.Running());
    f.ClearQueue();
    f.Log({});
    EXPECT_FALSE(f.Running());
    EXPECT_TRUE(f.Queued().isEmpty());
    f.rig.e.t.clock->AdvanceSecs(61);
    // The flag is set again by hand: a watchdog still counting from the listing, 61 s ago, would
    // clear it at the tick.
    f.Session().SetProcessingMsgs(true);
    f.Root().Messages().EventTick();
    EXPECT_TRUE(f.Running()) << "the watchdog was stopped with the cycle";
}

TEST(MessageFetch, ASecondListingDuringACycleChangesNothing)
{
    FetchRig f;
    f.List({{QStringLiteral("001"), 10}});
    f.rig.e.t.clock->AdvanceSecs(40);
    f.List({{QStringLiteral("005"), 10}, {QStringLiteral("006"), 10}});
    ASSERT_EQ(f.Fetch().InFileList().size(), 1);
    EXPECT_EQ(f.Fetch().InFileList()[0].Number, QStringLiteral("001"));
    // 40 + 21 = 61 s since the first listing, but 21 since the second: the cycle would still run
    // if the second had restarted the minute.
    f.rig.e.t.clock->AdvanceSecs(21);
    f.Root().Messages().EventTick();
    EXPECT_FALSE(f.Running()) << "the watchdog still counts from the first listing";
}

TEST(MessageFetch, EveryReplyOfTheRunningFetchStartsTheWatchdogsMinuteAgain)
{
    FetchRig f;
    ManualClock &clock = *f.rig.e.t.clock;
    f.List({{QStringLiteral("001"), 5}, {QStringLiteral("002"), 5}});
    // The steps of 50 s stay below the minute, and the listing, the In Log, the typed text and the
    // delete each start it again; 50 + 11 = 61 s after the last reply the cycle ends.
    clock.AdvanceSecs(50);
    f.Log({LogLine(QStringLiteral("IN.001")), LogLine(QStringLiteral("IN.002"))});
    clock.AdvanceSecs(50);
    f.Type(QStringLiteral("IN.001"), QStringLiteral("first"));
    clock.AdvanceSecs(50);
    f.Deleted(QStringLiteral("IN.001"));
    clock.AdvanceSecs(50);
    f.Root().Messages().EventTick();
    EXPECT_TRUE(f.Running()) << "200 s into a fetch that keeps getting replies";
    clock.AdvanceSecs(11);
    f.Root().Messages().EventTick();
    EXPECT_FALSE(f.Running()) << "a minute without a reply ends it";
}

TEST(MessageFetch, AFileIsNeverAskedForTwice)
{
    FetchRig f;
    f.List({{QStringLiteral("001"), 5}, {QStringLiteral("002"), 6}});
    f.Log({LogLine(QStringLiteral("IN.001")), LogLine(QStringLiteral("IN.002"))});
    f.Type(QStringLiteral("IN.001"), QStringLiteral("first"));
    // Replies are dispatched directly and nothing takes commands out of the queue, so those
    // already answered still stand in it.
    ASSERT_EQ(f.Queued(), (QStringList{"st -r", "ty IN.001 -b -k", "ty IN.002 -b -k", "delete IN.001"}));

    // The watchdog ended the cycle before the rest was done; the next cycle lists both again.
    f.Session().SetProcessingMsgs(false);
    f.ClearQueue();
    // Puts back the request that was still waiting when the cycle ended, so a second one would
    // show as a duplicate.
    f.Engine().Queue().SendCommand(QStringLiteral("ty IN.002 -b -k"), true, false);
    f.List({{QStringLiteral("001"), 5}, {QStringLiteral("002"), 6}});
    f.Log({LogLine(QStringLiteral("IN.001")), LogLine(QStringLiteral("IN.002"))});
    EXPECT_EQ(f.Queued(), (QStringList{"st -r", "ty IN.002 -b -k", "delete IN.001"}))
        << "IN.001 is stored: only its delete is asked for again; IN.002 is already asked for";

    // Once the transceiver has deleted IN.001, a new message may take its number.
    f.Deleted(QStringLiteral("IN.001"));
    // IN.002 is still open, so the cycle has to be ended by hand before a new listing is accepted.
    f.Session().SetProcessingMsgs(false);
    f.ClearQueue();
    // The reply to the delete must clear the record that IN.001 was stored; without that the new
    // message would be deleted unread.
    f.List({{QStringLiteral("001"), 9}});
    f.Log({LogLine(QStringLiteral("IN.001"))});
    EXPECT_EQ(f.Queued(), (QStringList{"st -r", "ty IN.001 -b -k"}));
}

// Only "IN." and three digits go into a command: a number holding a line break would send a
// second command line.
TEST(MessageFetch, OnlyAFileNumberOfThreeDigitsIsAskedFor)
{
    FetchRig f;
    QStringList lines;
    // Three numbers must be refused: one with a line break inside, one of a single digit, one with
    // a letter among digits. 002 shows that the rest of the listing still counts.
    for (const char *number : {"1\rd", "1", "0a1", "002"})
        lines.append(ListingLines::BytesFree(QStringLiteral("IN"), QLatin1String(number), QStringLiteral("5"), QStringLiteral("26-12-13"),
                                             QStringLiteral("09:41")));
    lines.append(QStringLiteral("       4 file(s)     1990000 bytes free"));
    f.Dispatch(FetchRig::Reply(QStringLiteral("ls IN.*"), lines));
    f.Log({LogLine(QStringLiteral("IN.002"))});
    EXPECT_EQ(f.Queued(), (QStringList{"st -r", "ty IN.002 -b -k"}));

    // A typed reply for a name the program never asks for is neither stored nor deleted.
    f.ClearQueue();
    // The 5 bytes announced match hello, so the size gives no reason to refuse the text; the name
    // has to.
    f.Dispatch(QStringLiteral("ty IN.1\rd -b -k\r\nIN.1, 5 bytes\r\n\r\nhello") + QLatin1String(StatusReplyRig::Prompt));
    EXPECT_TRUE(f.Queued().isEmpty());
    EXPECT_TRUE(f.InboxFiles().isEmpty());
}

TEST(MessageFetch, FindsTheLastMatchingEntries)
{
    FetchRig f;
    EXPECT_EQ(f.Fetch().FindInLogEntry(QStringLiteral("IN.001")), -1) << "no In Log yet";
    // Two entries are IN and 001, at index 0 and 2, and the search gives the later; the entry at 3
    // is in small letters and does not match capitals.
    const QList<InFileEntry> list{{"IN", "001", {}, 1}, {"EGC", "001", {}, 2}, {"IN", "001", {}, 3}, {"in", "002", {}, 4}};
    EXPECT_EQ(MessageFetch::FindInFileEntry(QStringLiteral("IN"), QStringLiteral("001"), list), 2);
    EXPECT_EQ(MessageFetch::FindInFileEntry(QStringLiteral("IN"), QStringLiteral("002"), list), -1) << "letter case counts";
    f.List({{QStringLiteral("001"), 10}});
    f.Log({LogLine(QStringLiteral("IN.001")), LogLine(QStringLiteral("IN.002")), LogLine(QStringLiteral("IN.001"), 3)});
    // Index 0 has the same name, but the later entry, the one with priority 3, counts.
    EXPECT_EQ(f.Fetch().FindInLogEntry(QStringLiteral("IN.001")), 2);
    EXPECT_EQ(f.Fetch().FindInLogEntry(QStringLiteral("in.001")), -1);
}

// A damaged line costs only its own file: the other messages are fetched, and the line goes to
// the error log once, however often the transceiver lists it.
TEST(MessageFetch, AListingLineThatCannotBeReadIsSkippedAndLoggedOnce)
{
    const QString filesFree = QStringLiteral("       3 file(s)     1990000 bytes free");
    for (const QString &bad : {ListingLines::BytesFree("IN", "002", "10", "26-02-30", "09:41"),
                               ListingLines::BytesFree("IN", "002", "ten", "26-12-13", "09:41")}) {
        SCOPED_TRACE(bad.toStdString());
        FetchRig f;
        f.Dispatch(FetchRig::Reply(QStringLiteral("ls IN.*"), {ListingLines::BytesFree("IN", "001", "5", "26-12-13", "09:41"), bad,
                                                               ListingLines::BytesFree("IN", "003", "6", "26-12-13", "09:41"), filesFree}));
        EXPECT_TRUE(f.Running());
        EXPECT_EQ(f.Queued(), QStringList{QStringLiteral("st -r")});
        ASSERT_EQ(f.Fetch().InFileList().size(), 2);
        EXPECT_EQ(f.Fetch().InFileList()[0].Number, QStringLiteral("001"));
        EXPECT_EQ(f.Fetch().InFileList()[1].Number, QStringLiteral("003"));

        f.ClearQueue();
        f.Log({LogLine(QStringLiteral("IN.001")), LogLine(QStringLiteral("IN.002")), LogLine(QStringLiteral("IN.003"))});
        EXPECT_EQ(f.Queued(), (QStringList{"ty IN.001 -b -k", "ty IN.003 -b -k"})) << "the damaged line names no file to ask for";
        const FetchAnswers answers = FetchAnswers::Play(f, f.Engine().Queue(), QStringLiteral("IN."), [](const QString &file) {
            return file == QStringLiteral("IN.001") ? QStringLiteral("first") : QStringLiteral("second");
        });
        // Both texts are asked for before the first delete, as two may be under way at a time.
        EXPECT_EQ(answers.sent, (QStringList{"ty IN.001 -b -k", "ty IN.003 -b -k", "delete IN.001", "delete IN.003"}));
        EXPECT_EQ(f.InboxFiles().size(), 2);
        EXPECT_FALSE(f.Running()) << "the reply to the last delete ends the cycle";
        EXPECT_TRUE(f.Posted().filter(QStringLiteral("Error")).isEmpty()) << "only the error log is told";
        QStringList logged = f.rig.ErrorLogLines();
        ASSERT_EQ(logged.size(), 1);
        EXPECT_TRUE(logged[0].contains(bad)) << logged[0].toStdString();

        // The next status poll lists the same damaged line alone: not logged again, nothing asked for.
        f.ClearQueue();
        // With no readable line left the cycle still goes as far as the In Log, and ends there
        // although the log names IN.002.
        f.Dispatch(FetchRig::Reply(QStringLiteral("ls IN.*"), {bad, filesFree}));
        EXPECT_TRUE(f.Running());
        f.Log({LogLine(QStringLiteral("IN.002"))});
        EXPECT_EQ(f.Queued(), QStringList{QStringLiteral("st -r")});
        EXPECT_FALSE(f.Running());
        EXPECT_EQ(f.rig.ErrorLogLines().size(), 1);

        // Another damaged line is logged in its turn.
        const QString other = ListingLines::BytesFree("IN", "004", "x", "26-12-13", "09:41");
        // The known line and a new one in the same listing add one entry, so what was logged is
        // remembered by line and not by listing.
        f.Dispatch(FetchRig::Reply(QStringLiteral("ls IN.*"), {bad, other, filesFree}));
        logged = f.rig.ErrorLogLines();
        ASSERT_EQ(logged.size(), 2);
        EXPECT_TRUE(logged[1].contains(other)) << logged[1].toStdString();
    }
}

TEST(MessageFetch, AnInLogThatCannotBeReadAsksForNothing)
{
    FetchRig f;
    f.List({{QStringLiteral("001"), 10}});
    f.ClearQueue();
    // 9e99 is read as a number too large to hold. Unlike a damaged listing line, this ends the
    // whole cycle and is posted; IN.001 stays on the transceiver as no delete is queued.
    f.Log({ListingLines::InLog(QStringLiteral("044"), 0, 0, QStringLiteral("10"), QStringLiteral("9e99"), QString(), QStringLiteral("IN.001"))});
    EXPECT_FALSE(f.Running());
    EXPECT_TRUE(f.Queued().isEmpty());
    EXPECT_EQ(f.Posted(), QStringList{QStringLiteral("(Timer1.Timer) Error '6': Overflow.\r\n")});
}

TEST(MessageFetch, AReplyWithoutItsPromptEndsTheCycleAndIsNotActedUpon)
{
    const QString cut = QStringLiteral("\r\nPilot ordered for 06");
    {
        FetchRig f;
        const QString listing = FetchRig::Reply(QStringLiteral("ls IN.*"), {ListingLines::BytesFree("IN", "001", "10", "26-12-13", "09:41")});
        // Cutting characters off the end damages the prompt and leaves the listing line whole, so
        // the content alone would have been usable.
        f.Dispatch(listing.chopped(3));
        EXPECT_FALSE(f.Running());
        EXPECT_TRUE(f.Queued().isEmpty());
        EXPECT_TRUE(f.Posted().isEmpty()) << "only the error log is told";
        ASSERT_EQ(f.rig.ErrorLogLines().size(), 1);
        EXPECT_TRUE(f.rig.ErrorLogLines()[0].contains(QStringLiteral("\"ls IN.*\" ended without the prompt")));
    }
    {
        FetchRig f;
        f.List({{QStringLiteral("001"), 40}});
        f.ClearQueue();
        // One missing character of the prompt is enough.
        f.Dispatch(FetchRig::Reply(QStringLiteral("st -r"), {LogLine(QStringLiteral("IN.001"))}).chopped(1));
        EXPECT_FALSE(f.Running());
        EXPECT_TRUE(f.Queued().isEmpty());
    }
    {
        FetchRig f;
        f.List({{QStringLiteral("001"), 40}});
        f.Log({LogLine(QStringLiteral("IN.001"))});
        f.ClearQueue();
        // 18 + 2 + 20 characters make up the 40 bytes listed, so the text looks complete by its
        // size; the missing prompt alone must keep it from being stored and its file from being
        // deleted.
        f.Dispatch(QStringLiteral("ty IN.001 -b -k\r\nIN.001, 40 bytes\r\n\r\nArriving Rotterdam") + cut);
        EXPECT_FALSE(f.Running());
        EXPECT_TRUE(f.InboxFiles().isEmpty());
        EXPECT_TRUE(f.Queued().isEmpty()) << "the transceiver keeps the message";
    }
}
