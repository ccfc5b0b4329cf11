/*
 * Plays transceiver replies against the EGC fetch and checks what it decodes, queues, stores and
 * remembers. Two tests call the listing and log decoders directly; the others drive a cycle
 * through the rig: the file listing leads to "st -e", the log to "ty" commands, each typed text to
 * a "delete", and the last delete reply ends the cycle. The settings [LastEgcDate] and
 * [LastEgcNumber] carry the mark of the last stored file from one cycle to the next, so a test
 * sets them, and any index file, before it sends the listing. The command queue is emptied before
 * a step whose own commands are to be checked.
 */
#include "EgcFetchRig.h"

#include "egc/EgcFileListing.h"
#include "egc/EgcLogListing.h"

#include "status/RxErrorCounters.h"

#include "core/link/engine/FetchAnswers.h"

#include <gtest/gtest.h>

namespace
{
// The count in this line need not match the entries: cases below put two, three or four file lines
// before it and still expect all readable ones, so the decoder does not stop at the stated number.
const QString Footer = QStringLiteral("       1 file(s)     1990000 bytes free");
}

TEST(EgcFileListing, ReadsBothLayoutsAndSkipsOnlyTheLineItCannotRead)
{
    struct Case
    {
        const char *name;
        QStringList lines;
        QStringList expected;   // name, number, size, date and time of each entry
        // Counts lines that look like a file entry but hold a value that cannot be read. A line
        // that is no entry at all, such as the footer, is not counted.
        int damaged;
    };
    // Here the name and number stand in separate columns, and the decoder has to join them to
    // "EGC.005". The date is year, month, day: 12-11-05 is 5 November 2012.
    const QString A = QStringLiteral("EGC      005      1234  12-11-05  10:15");
    const QString B = ListingLines::Bytes(QStringLiteral("EGC.007"), QStringLiteral("98-02-17"), QStringLiteral("23:59"), QStringLiteral("42"));
    // The expected entries stand in the decoder's order, oldest first, not in listing order.
    // 69-01-01 is listed before 70-01-01 but comes out after it, because 69 becomes 2069 and 70
    // becomes 1970. Two entries with equal time and number, like the two EGC.003 of sizes 2 and 3,
    // keep their listing order, so the sort has to be stable.
    const QList<Case> cases{
        {"bytes free", {A, Footer}, {"EGC.005 5 1234 2012-11-05T10:15:00Z"}, 0},
        {"bytes", {B, QStringLiteral("       1 file(s)")}, {"EGC.007 7 42 1998-02-17T23:59:00Z"}, 0},
        {"69 is 2069, 70 is 1970",
         {ListingLines::BytesFree("EGC", "001", "10", "69-01-01", "00:00"), ListingLines::BytesFree("EGC", "002", "10", "70-01-01", "00:00"),
          Footer},
         {"EGC.002 2 10 1970-01-01T00:00:00Z", "EGC.001 1 10 2069-01-01T00:00:00Z"},
         0},
        {"a colon before position 8 is no entry", {QStringLiteral("Dir: EGC 001  10  12-11-05  10:15"), Footer}, {}, 0},
        {"a damaged date, then a good line",
         {ListingLines::BytesFree("EGC", "002", "31", "26-19-13", "09:41"), ListingLines::BytesFree("EGC", "001", "31", "26-12-13", "09:41"),
          Footer},
         {"EGC.001 1 31 2026-12-13T09:41:00Z"},
         1},
        {"same time: by number, then listing order",
         {ListingLines::BytesFree("EGC", "009", "1", "26-12-13", "09:41"), ListingLines::BytesFree("EGC", "003", "2", "26-12-13", "09:41"),
          ListingLines::BytesFree("EGC", "003", "3", "26-12-13", "09:41"), ListingLines::BytesFree("EGC", "004", "4", "26-12-12", "23:00"),
          Footer},
         {"EGC.004 4 4 2026-12-12T23:00:00Z", "EGC.003 3 2 2026-12-13T09:41:00Z", "EGC.003 3 3 2026-12-13T09:41:00Z",
          "EGC.009 9 1 2026-12-13T09:41:00Z"},
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto decoded = EgcFileListing::DecodeEGCFileList(EgcFetchRig::Reply(QStringLiteral("ls EGC.*"), c.lines));
        QStringList entries;
        for (const EgcFileListEntry &e : decoded.files)
            entries.append(QStringLiteral("%1 %2 %3 %4").arg(e.Name).arg(e.Seq).arg(e.Size).arg(e.FileDate.toString(Qt::ISODate)));
        EXPECT_EQ(entries, c.expected);
        // Month 19 in "26-19-13" makes a damaged line, whereas "Dir: EGC 001 ..." with its colon
        // at position 3 is passed over without being counted. The good line after the damaged one
        // must still be read.
        EXPECT_EQ(decoded.damagedLines.size(), c.damaged);
    }
}

TEST(EgcLogListing, ReadsTwelveColumnsAndPassesOverOtherLines)
{
    struct Case
    {
        const char *line;
        const char *expected;   // LES service priority presentation date time size seq flags file, or "" for none
        bool damaged;
    };
    // A line is taken for an entry when it has twelve columns and the last names an EGC file.
    // EGC.005 has eleven columns, EGC.006 thirteen, and IN.007 is another kind of file, so these
    // yield neither an entry nor damage. EGC.008 and EGC.009 have the right shape but an
    // unreadable size ("1o") and month (13), so they count as damaged. The columns A and B are
    // read past and do not appear in the expected text.
    const QList<Case> cases{
        {"144 14 3 0 12-11-05 10:15 42 2001 0 0 +M EGC.001", "144 14 3 0 2012-11-05 10:15 42 2001 +M EGC.001", false},
        {"  44    31  0 7   98-02-17   9:05  1234 7   1 2  Mem   EGC.002  ", "44 31 0 7 1998-02-17 09:05 1234 7 Mem EGC.002", false},
        {"44 31 0 7 2026-12-13 09:41 10 7 0 0 -- EGC.003", "44 31 0 7 2026-12-13 09:41 10 7 -- EGC.003", false},
        {"44 31 0 7 69-12-13 09:41 10 7 0 0 +M EGC.004", "44 31 0 7 2069-12-13 09:41 10 7 +M EGC.004", false},
        {"31 0 7 26-12-13 09:41 10 7 0 0 +M EGC.005", "", false},
        {"44 31 0 7 26-12-13 09:41 10 7 0 0 +M x EGC.006", "", false},
        {"44 31 0 7 26-12-13 09:41 10 7 0 0 +M IN.007", "", false},
        {"44 31 0 7 26-12-13 09:41 1o 7 0 0 +M EGC.008", "", true},
        {"44 31 0 7 26-13-13 09:41 10 7 0 0 +M EGC.009", "", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        const auto decoded = EgcLogListing::DecodeEgcLog(EgcFetchRig::Reply(QStringLiteral("st -e"), {QLatin1String(c.line)}));
        EXPECT_TRUE(decoded.echoFound);
        EXPECT_EQ(decoded.damagedLines.size(), c.damaged ? 1 : 0);
        QStringList entries;
        for (const EgcLogEntry &e : decoded.entries)
            entries.append(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10")
                               .arg(e.LES)
                               .arg(e.Service)
                               .arg(e.Priority)
                               .arg(e.Presentation)
                               .arg(e.Date, e.Time)
                               .arg(e.Size)
                               .arg(e.MsgSeq)
                               .arg(e.Flags, e.FileName));
        // Joining an empty list gives an empty string, which is what the cases without an entry
        // expect; a second entry would show up as a "|".
        EXPECT_EQ(entries.join(u'|'), QLatin1String(c.expected));
    }
}

TEST(EgcFetch, OnlyFilesAfterTheLastStoredOneAreFetched)
{
    struct Case
    {
        const char *date;
        const char *number;
        QStringList fetched;
    };
    // Time and number deliberately disagree: EGC.001 has the lowest number but the latest time,
    // EGC.009 the highest number but the earliest time. Sorting or choosing by number alone would
    // fail here.
    const QList<std::tuple<QString, int, QString>> listing{{"003", 10, "10:15"}, {"007", 10, "10:15"}, {"008", 10, "10:15"},
                                                           {"001", 10, "10:16"}, {"009", 10, "10:14"}};
    // With the mark at 10:15 and number 7, EGC.009 is earlier, EGC.003 has the same minute and a
    // lower number, and EGC.007 is the mark itself, which leaves EGC.008 and EGC.001. "7" and
    // "007" must give the same result, so numbers are compared by value. An empty or "Unknown"
    // mark counts as no mark, and the whole listing is fetched.
    const QList<Case> cases{
        {"2026-12-13 10:15", "7", {"EGC.008", "EGC.001"}},
        {"2026-12-13 10:15", "007", {"EGC.008", "EGC.001"}},
        {"Unknown Unknown", "Unknown", {"EGC.009", "EGC.003", "EGC.007", "EGC.008", "EGC.001"}},
        {"", "", {"EGC.009", "EGC.003", "EGC.007", "EGC.008", "EGC.001"}},
        {"2026-12-13 10:16", "1", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.date);
        EgcFetchRig f;
        // The mark has to be in place before the listing arrives, because the files are chosen
        // while that reply is handled.
        f.Root().Settings().SetIniValue(QStringLiteral("[LastEgcDate]"), QLatin1String(c.date), false);
        f.Root().Settings().SetIniValue(QStringLiteral("[LastEgcNumber]"), QLatin1String(c.number), false);
        f.List(listing);
        QStringList fetched;
        for (const EgcFileListEntry &e : f.Fetch().FileList())
            fetched.append(e.Name);
        EXPECT_EQ(fetched, c.fetched);
        // The count covers the whole listing, including files passed over, while FileList() holds
        // just the chosen ones.
        EXPECT_EQ(f.Fetch().CountFiles(), 5);
        EXPECT_EQ(f.Queued().contains(QStringLiteral("st -e")), !c.fetched.isEmpty());
        EXPECT_EQ(f.Running(), !c.fetched.isEmpty());
    }
}

// The transceiver reuses the numbers of deleted files: a file at or before the mark under a
// name the store holds a broadcast of may be a new one, and is fetched so that its text tells.
TEST(EgcFetch, AFileAtOrBeforeTheMarkUnderANameTheStoreHoldsIsFetched)
{
    EgcFetchRig f;
    // The index is written straight to the folder, so no fetch has to run first. The first field
    // of each line is the name the transceiver used, and that is what ties the listed EGC.007 and
    // EGC.009 to stored broadcasts.
    ASSERT_TRUE(WriteFileBytes(f.folder + QStringLiteral("/egc.idx"),
                               "EGC.007:044:31:0:0:2026-12-13 10:15:10:2001:+M:No:26121301.egc\r\n"
                               "EGC.009:044:31:0:0:2026-12-13 10:14:10:2002:+M:No:26121302.egc\r\n"));
    f.Root().Settings().SetIniValue(QStringLiteral("[LastEgcDate]"), QStringLiteral("2026-12-13 10:15"), false);
    f.Root().Settings().SetIniValue(QStringLiteral("[LastEgcNumber]"), QStringLiteral("7"), false);
    f.List({{"003", 10, "10:15"}, {"007", 10, "10:15"}, {"008", 10, "10:15"}, {"009", 10, "10:14"}, {"002", 10, "10:01"}});
    QStringList fetched;
    for (const EgcFileListEntry &e : f.Fetch().FileList())
        fetched.append(e.Name);
    // EGC.003 and EGC.002 lie before the mark and no index line names them, so they are left out.
    // EGC.008 is past the mark and needs no index line.
    EXPECT_EQ(fetched, (QStringList{"EGC.009", "EGC.007", "EGC.008"}));
}

TEST(EgcFetch, AnEmptyListingClearsTheMarksAndAsksForNoLog)
{
    EgcFetchRig f;
    f.Root().Settings().SetIniValue(QStringLiteral("[LastEgcDate]"), QStringLiteral("2026-12-13 10:15"), false);
    f.Root().Settings().SetIniValue(QStringLiteral("[LastEgcNumber]"), QStringLiteral("7"), false);
    // The reply still carries its "0 file(s)" line, so this is a complete answer that reports no
    // files, not a reply that was cut off.
    f.List({});
    EXPECT_EQ(f.Setting(QStringLiteral("[LastEgcDate]")), QString());
    EXPECT_EQ(f.Setting(QStringLiteral("[LastEgcNumber]")), QString());
    EXPECT_TRUE(f.Queued().isEmpty());
    EXPECT_FALSE(f.Running());
}

TEST(EgcFetch, TheLogFlagsChooseWhatIsTypedAndAnUnwantedFileIsLoggedOncePerRun)
{
    struct Case
    {
        int model;
        const char *options;
    };
    // The product model decides the options of the "ty" command: of these three, model 2 is the
    // one that gets "-k" as well.
    for (const Case c : {Case{1, " -b"}, Case{6, " -b"}, Case{2, " -b -k"}}) {
        SCOPED_TRACE(c.model);
        EgcFetchRig f;
        f.Session().SetProductModel(c.model);
        const QList<std::tuple<QString, int, QString>> listing{
            {"001", 10, "09:41"}, {"002", 10, "09:41"}, {"003", 10, "09:41"}, {"004", 10, "09:41"}, {"005", 10, "09:41"}};
        // The third spelling shows that "mem" is found in any case and inside a longer word. "--"
        // marks a file that is not to be fetched, and EGC.005 is left out of the log on purpose.
        const QStringList log{EgcFetchRig::LogLine("EGC.001", 0, 10, "+M"), EgcFetchRig::LogLine("EGC.002", 0, 10, "Mem"),
                              EgcFetchRig::LogLine("EGC.003", 0, 10, "xmEm"), EgcFetchRig::LogLine("EGC.004", 0, 10, "--")};
        for (int cycle = 0; cycle < 2; ++cycle) {
            f.Session().SetProcessingEgcs(false);
            f.List(listing);
            // Takes out the "st -e" that the listing queued, so that the check after the log sees
            // the "ty" commands alone.
            f.ClearQueue();
            f.Log(log);
            const QString o = QLatin1String(c.options);
            EXPECT_EQ(f.Queued(), (QStringList{"ty EGC.001" + o, "ty EGC.002" + o})) << "the rest waits for these";
            EXPECT_TRUE(f.Running());
            // 005 is not in the log and is fetched all the same.
            const FetchAnswers answers = FetchAnswers::Play(f, f.rig.Engine().Queue(), QStringLiteral("EGC."),
                                                            [](const QString &) { return QStringLiteral("0123456789"); });
            EXPECT_EQ(answers.Typed(), (QStringList{"ty EGC.001" + o, "ty EGC.002" + o, "ty EGC.003" + o, "ty EGC.005" + o}));
            EXPECT_TRUE(answers.EachDeletedAfterTyped()) << answers.sent.join(u'|').toStdString();
            // Four files are wanted but two "ty" commands are queued at first; further ones may
            // follow only as earlier files are dealt with, so that the number outstanding stays
            // within this limit.
            EXPECT_LE(answers.mostTyped, FetchCycle::TypedAhead);
            EXPECT_FALSE(f.Running());
            // The next cycle takes the same listing afresh, as after another transceiver answered.
            f.Root().Settings().SetIniValue(QStringLiteral("[LastEgcNumber]"), QString(), false);
        }
        // EGC.004 is turned down in both cycles, yet one line is expected. The rig is new for each
        // model, so the count starts afresh with every case.
        EXPECT_EQ(f.rig.ErrorLogLines().filter(QStringLiteral("EGC.004 not saved: EGC not marked for saving")).size(), 1);
    }
}

TEST(EgcFetch, WhenNothingIsWantedTheCycleEndsAtTheLog)
{
    EgcFetchRig f;
    f.List({{"001", 10, "09:41"}});
    // The listing alone starts the cycle, before it is known whether the log marks the file for
    // saving. The log reply therefore has to end it when nothing is left to fetch, since no
    // "delete" reply will come to do so.
    EXPECT_TRUE(f.Running());
    f.ClearQueue();
    f.Log({EgcFetchRig::LogLine("EGC.001", 0, 10, "-M")});
    EXPECT_TRUE(f.Queued().isEmpty());
    EXPECT_FALSE(f.Running());
}

TEST(EgcFetch, AFileWhoseTypeCommandIsStillQueuedIsNotAskedForTwice)
{
    EgcFetchRig f;
    f.List({{"001", 10, "09:41"}});
    f.ClearQueue();
    f.Log({EgcFetchRig::LogLine("EGC.001", 0, 10)});
    EXPECT_EQ(f.Queued(), QStringList{QStringLiteral("ty EGC.001 -b -k")});
    // The watchdog ends the cycle, the next burst lists the file again before it was typed.
    f.Session().SetProcessingEgcs(false);
    f.List({{"001", 10, "09:41"}});
    f.Log({EgcFetchRig::LogLine("EGC.001", 0, 10)});
    // The queue was not emptied after the first log, so the first "ty" is still there when the
    // second log asks for the same file. Filtering by name leaves out the "st -e" that the second
    // listing queued.
    EXPECT_EQ(f.Queued().filter(QStringLiteral("ty EGC.001")).size(), 1);
}

TEST(EgcFetch, TheCycleEndsOnTheReplyToTheLastDelete)
{
    EgcFetchRig f;
    // The sizes match the five-byte texts "first" and "other" typed below.
    f.List({{"001", 5, "09:41"}, {"002", 5, "09:41"}});
    f.ClearQueue();
    f.Log({EgcFetchRig::LogLine("EGC.001", 0, 5), EgcFetchRig::LogLine("EGC.002", 0, 5)});
    f.ClearQueue();
    f.Type(QStringLiteral("EGC.001"), QStringLiteral("first"));
    f.Type(QStringLiteral("EGC.002"), QStringLiteral("other"));
    EXPECT_EQ(f.Queued(), (QStringList{QStringLiteral("delete EGC.001"), QStringLiteral("delete EGC.002")}));
    // Taking the line out stands for sending it, so that the reply dispatched next answers a
    // command no longer in the queue. "delete EGC.002" stays behind and must keep the cycle
    // running.
    ASSERT_EQ(f.rig.Engine().Queue().TakeLine(), QStringLiteral("delete EGC.001\r\n"));
    f.Deleted(QStringLiteral("EGC.001"));
    EXPECT_TRUE(f.Running()) << "one delete still waits";
    f.ClearQueue();
    f.Deleted(QStringLiteral("EGC.002"));
    EXPECT_FALSE(f.Running());
}

TEST(EgcTransfer, AFailedReceptionIsCountedAndStoresNothing)
{
    struct Case
    {
        const char *name;
        QString reply;
    };
    const QString prompt = QLatin1String(StatusReplyRig::Prompt);
    // The two cases fail differently: the first reply is complete, prompt included, but holds an
    // error instead of a heading and text; the second stops after the echo and has no prompt.
    const QList<Case> cases{
        {"an error in place of the file", QStringLiteral("ty EGC.001 -b -k\r\nERROR: file not found\r\n") + prompt},
        {"an echo and nothing more, cut by the time-out", QStringLiteral("ty EGC.001\r")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EgcFetchRig f;
        f.List({{"001", 10, "09:41"}});
        // Priority 3 is distress, which raises an alarm when such a broadcast is received. That
        // gives the check for zero alarms its meaning: a failed reception must not raise one.
        f.Log({EgcFetchRig::LogLine("EGC.001", 3, 10)});
        f.ClearQueue();
        const QByteArray index = f.Index();
        f.Dispatch(c.reply);
        EXPECT_TRUE(f.Stored().isEmpty());
        EXPECT_EQ(f.Index(), index);
        EXPECT_TRUE(f.Queued().isEmpty()) << "the transceiver keeps its copy";
        EXPECT_EQ(f.Setting(QStringLiteral("[LastEgcNumber]")), QString());
        EXPECT_EQ(f.windows.alarms, 0);
        EXPECT_EQ(RxErrorCounters(f.Root().User()).GetRxErrorCount(RxErrorCounters::EgcFiles, 1), 1);
        // With no text received there is no "delete" to wait for, so the failure itself has to end
        // the cycle.
        EXPECT_FALSE(f.Running());
    }
}

TEST(EgcTransfer, TheMarkDoesNotPassABroadcastThatFailed)
{
    EgcFetchRig f;
    // The failing file must be the older one. Had the mark moved on to EGC.002 at 09:42, EGC.001
    // at 09:41 would lie before it, and with no stored broadcast under its name the next listing
    // would pass it over.
    f.List({{"001", 5, "09:41"}, {"002", 5, "09:42"}});
    f.Log({EgcFetchRig::LogLine("EGC.001", 0, 5), EgcFetchRig::LogLine("EGC.002", 0, 5)});
    f.ClearQueue();
    f.Dispatch(QStringLiteral("ty EGC.001 -b -k\r\nERROR: busy\r\n") + QLatin1String(StatusReplyRig::Prompt));
    f.Type(QStringLiteral("EGC.002"), QStringLiteral("later"));
    // The later broadcast is stored all the same; just the mark is held back.
    EXPECT_EQ(f.Stored().size(), 1);
    EXPECT_EQ(f.Setting(QStringLiteral("[LastEgcNumber]")), QString()) << "the next cycle fetches EGC.001 again";
}
