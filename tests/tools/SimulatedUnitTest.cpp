/*
 * Drives one simulated unit through its command lines and checks that the answers hold their
 * values in the places where the program cuts them out. A test mostly sends text to Answer and
 * compares the lines, raw tail, upload fields or prompt of the reply, while direct calls play what
 * happens outside the terminal: messages arriving, uploads stored, transmissions ending, restarts.
 * What happens to a transmission is queued as a report and printed by the next "st -l", which also
 * empties the queue, so many tests poll once just to clear earlier reports before the step they
 * check.
 */
#include "transceiver_sim/SimulatedUnit.h"

#include <QList>
#include <gtest/gtest.h>

namespace {
// The expectations for listings, logs, clock and link test spell this moment out, such as 09:41 in
// a file entry and 09:41:07 in the clock's answer, so a change here must be carried into them.
const QDateTime Noon = QDateTime(QDate(2013, 12, 26), QTime(9, 41, 7), Qt::UTC);

// Characters `from` to `to` of a line, counted from 1 as the program counts columns.
QByteArray Columns(const QByteArray &line, qsizetype from, qsizetype to)
{
    // Columns are counted from 1 and both ends belong to the cut: columns 10 to 12 become mid(9,
    // 3). Results of indexOf count from 0, so tests add 1 before they use one as a column.
    return line.mid(from - 1, to - from + 1);
}

// The value after the first ":" that follows `label`, `width` characters, trimmed: how the
// program reads the status report.
QByteArray FixedValue(const QList<QByteArray> &lines, const QByteArray &label, qsizetype width)
{
    // The label is found whatever its case, but the value is cut from the original text. The width
    // counts from right after the colon, so it must leave room for a leading blank: 4 characters
    // are read for "144".
    const QByteArray text = lines.join('\n');
    const qsizetype colon = text.indexOf(':', text.toLower().indexOf(label.toLower()));
    return text.mid(colon + 1, width).trimmed();
}

// The text after the label's colon up to the next LF, trimmed, CRs removed.
QByteArray LineValue(const QList<QByteArray> &lines, const QByteArray &label)
{
    // For "Serial no: 62315" followed by CR LF, the colon is at 9 and the LF at 17, so mid(10, 7)
    // takes the value with its blank and CR, and both are then removed. Unlike FixedValue, the
    // label must match in case. STX and ETX are not white space and stay in the value.
    const QByteArray text = lines.join("\r\n");
    const qsizetype colon = text.indexOf(':', text.indexOf(label));
    return text.mid(colon + 1, text.indexOf('\n', colon) - colon - 1).replace('\r', "").trimmed();
}

// GoogleTest builds a new fixture for each test, so files, logs, reports and counters begin afresh
// and the first names can be expected as "001".
struct UnitFixture : testing::Test
{
    // The clock is set before any test body runs, because files and log entries carry the time at
    // which they were made.
    void SetUp() override { unit.SetClock(Noon); }

    // Stores a message of exactly `size` bytes, so the size shown in a listing or log can be
    // predicted, and returns the name the unit gave it. The other values are fixed and reappear in
    // the In Log test.
    QByteArray AddMessage(qsizetype size, int priority = 0)
    {
        ReceivedMessage m;
        m.les = 112;
        m.priority = priority;
        m.reference = 4711;
        m.routing = "PRINTER";
        m.content = QByteArray(size, 'x');
        return unit.AddReceivedMessage(m);
    }

    SimulatedUnit unit;
};
}

TEST_F(UnitFixture, ListsFilesInTheBytesFreeLayout)
{
    EXPECT_EQ(AddMessage(980), "IN.001");
    const QList<QByteArray> lines = unit.Answer("ls IN.*").lines;
    // One file gives its entry and the closing line. The check must stop the test here, for with a
    // single line front() and back() would be the same one.
    ASSERT_EQ(lines.size(), 2);
    const QByteArray &entry = lines.front();
    EXPECT_EQ(Columns(entry, 1, 8).trimmed(), "IN");
    EXPECT_EQ(Columns(entry, 10, 12), "001");
    EXPECT_EQ(Columns(entry, 18, 22).trimmed(), "980");
    EXPECT_EQ(Columns(entry, 25, 32), "13-12-26");
    EXPECT_EQ(Columns(entry, 35, 39), "09:41");
    EXPECT_GT(entry.indexOf(':') + 1, 7) << "a line is an entry when its first colon stands after column 7";
    EXPECT_TRUE(lines.back().endsWith(" bytes free"));
    // The closing line has no colon, so the rule above cannot take it for an entry.
    EXPECT_FALSE(lines.back().contains(':'));
}

TEST_F(UnitFixture, ListsFilesInTheBytesLayout)
{
    unit.SetListingStyle(ListingStyle::Bytes);
    AddMessage(980);
    EgcBroadcast egc;
    egc.content = QByteArray(1234, 'e');
    EXPECT_EQ(unit.AddEgc(egc), "EGC.001");

    const QByteArray in = unit.Answer("ls IN.*").lines.front();
    // This is the column of the blank before "bytes", so the size lies in columns 52 to bytes - 1.
    // If the word were missing, the value would be 0 and the check against 52 would fail.
    const qsizetype bytes = in.indexOf(" bytes") + 1;
    EXPECT_EQ(Columns(in, 1, 13).trimmed(), "IN");
    EXPECT_EQ(in.indexOf('.') + 1, 14);
    EXPECT_EQ(Columns(in, 15, 17), "001");
    EXPECT_EQ(Columns(in, 37, 44), "13-12-26");
    EXPECT_EQ(Columns(in, 47, 51), "09:41");
    EXPECT_GT(bytes, 52);
    EXPECT_EQ(Columns(in, 52, bytes - 1).trimmed(), "980");

    const QList<QByteArray> egcLines = unit.Answer("ls EGC.*").lines;
    // Trimming removes only the outer blanks, so this also shows that no blank stands between
    // name, dot and number.
    EXPECT_EQ(Columns(egcLines.front(), 1, 17).trimmed(), "EGC.001");
    // This layout has no closing line with the free space. An entry's own " bytes" does not trip
    // the check, since the text looked for is longer.
    for (const QByteArray &line : unit.Answer("ls EGC.*").lines + unit.Answer("ls IN.*").lines)
        EXPECT_FALSE(line.contains(" bytes free")) << line.constData();
}

TEST_F(UnitFixture, ListsAnUploadedFileSoThatItsSizeCanBeCompared)
{
    unit.StoreUpload("13122601.out", QByteArray(250, 'u'));

    const QByteArray dos = unit.Answer("ls 13122601.out").lines.join("\r\n");
    const qsizetype colon = dos.indexOf(':');
    // Searches backwards from the colon of the time. The blanks around 250 keep digits inside the
    // file name or the date from matching.
    const qsizetype size = dos.lastIndexOf(" 250 ", colon);
    // The match starts at the blank before the size, so column 17 or later puts the first digit in
    // column 18 or later. A size not found gives 0 and fails.
    EXPECT_GE(size + 1, 17);

    unit.SetListingStyle(ListingStyle::Bytes);
    const QByteArray listed = unit.Answer("ls 13122601.out").lines.front();
    const qsizetype bytes = listed.indexOf(" bytes", listed.indexOf(':'));
    // Takes the word that ends right before " bytes". The backward search starts at bytes - 1,
    // because from bytes it would find the blank of " bytes" itself and cut nothing.
    EXPECT_EQ(listed.mid(listed.lastIndexOf(' ', bytes - 1) + 1, bytes - listed.lastIndexOf(' ', bytes - 1) - 1), "250");
}

TEST_F(UnitFixture, KeepsTheInLogInFixedColumns)
{
    AddMessage(51, 2);
    // The first line is the heading and the entry follows. The heading must not hold "IN.", as
    // that text is what marks a reception.
    const QList<QByteArray> lines = unit.Answer("st -r").lines;
    ASSERT_EQ(lines.size(), 2);
    EXPECT_FALSE(lines.front().contains("IN.")) << "only reception lines name a file";
    const QByteArray &entry = lines.back();
    EXPECT_EQ(Columns(entry, 1, 3), "112");
    EXPECT_EQ(Columns(entry, 8, 8), "2");
    EXPECT_EQ(Columns(entry, 10, 10), "0");
    EXPECT_EQ(Columns(entry, 28, 32).trimmed(), "51");
    EXPECT_EQ(Columns(entry, 34, 41).trimmed(), "4711");
    EXPECT_EQ(Columns(entry, 45, 52).trimmed(), "PRINTER");
    EXPECT_EQ(Columns(entry, 54, 59), "IN.001");
}

TEST_F(UnitFixture, KeepsTheEgcLogAsTwelveWordsWithTheFlagsBeforeTheName)
{
    EgcBroadcast egc;
    egc.les = 44;
    egc.service = 31;
    egc.priority = 2;
    egc.sequence = 815;
    egc.flags = "Mem";
    egc.content = "NAVAREA I 123/13";
    unit.AddEgc(egc);

    const QList<QByteArray> lines = unit.Answer("st -e").lines;
    ASSERT_EQ(lines.size(), 2);
    // value(11) gives an empty text when the heading has fewer than twelve words, so a short
    // heading passes as well.
    EXPECT_NE(lines.front().split(' ').value(11).left(4), "EGC.");
    const QByteArray &entry = lines.back();
    // Splitting at single blanks would turn a double blank into an empty word, so this also proves
    // one blank between words. LES 44 is filled up to "044", and 16 is the length of the content.
    EXPECT_EQ(entry.split(' '), (QList<QByteArray>{"044", "31", "2", "0", "13-12-26", "09:41", "16", "815", "0", "0",
                                                   "Mem", "EGC.001"}));
    // indexOf counts from 0, so used as a column it names the blank before "EGC.001". The cut is
    // the eight characters that end there, and the flags must lie among them.
    EXPECT_TRUE(Columns(entry, entry.indexOf("EGC.001") - 7, entry.indexOf("EGC.001")).contains("Mem"));
}

// The whole conversation of an EGC fetch, in both listing layouts: the listing, the EGC log,
// the file typed as the unit's models type it, and its delete, after which the log keeps the
// reception and the number is free for the next broadcast.
TEST_F(UnitFixture, ListsLogsTypesAndDeletesEgcsInBothLayouts)
{
    for (const ListingStyle style : {ListingStyle::BytesFree, ListingStyle::Bytes}) {
        SCOPED_TRACE(style == ListingStyle::BytesFree ? "bytes free" : "bytes");
        // This unit hides the fixture's on purpose: each layout needs a new one, since the second
        // round expects the name "EGC.001", two log lines and a typing count of 2 again.
        SimulatedUnit unit;
        unit.SetClock(Noon);
        unit.SetListingStyle(style);
        EgcBroadcast egc;
        egc.les = 144;
        egc.service = 14;
        egc.priority = 3;
        egc.sequence = 2001;
        // The two lines are 16 and 26 bytes with their CR LF, which makes the 42 that the listing,
        // the log and the typing heading must agree on.
        egc.content = "DISTRESS RELAY\r\nMV SAMPLE 55-40N 012-30E\r\n";
        ASSERT_EQ(unit.AddEgc(egc), "EGC.001");

        const QByteArray listed = unit.Answer("ls EGC.*").lines.front();
        if (style == ListingStyle::BytesFree) {
            EXPECT_EQ(Columns(listed, 1, 8).trimmed(), "EGC");
            EXPECT_EQ(Columns(listed, 10, 12), "001");
            EXPECT_EQ(Columns(listed, 18, 22).trimmed(), "42");
            EXPECT_EQ(Columns(listed, 25, 32), "13-12-26");
            EXPECT_EQ(Columns(listed, 35, 39), "09:41");
        } else {
            const qsizetype bytes = listed.indexOf(" bytes") + 1;
            EXPECT_EQ(Columns(listed, 1, 17).trimmed(), "EGC.001");
            EXPECT_EQ(Columns(listed, 37, 44), "13-12-26");
            EXPECT_EQ(Columns(listed, 47, 51), "09:41");
            EXPECT_EQ(Columns(listed, 52, bytes - 1).trimmed(), "42");
        }

        const QByteArray logged = unit.Answer("st -e").lines.back();
        // No flags were given to this broadcast, and the log shows "+M" in their place, so the
        // entry keeps its twelve words.
        EXPECT_EQ(logged.split(' '), (QList<QByteArray>{"144", "14", "3", "0", "13-12-26", "09:41", "42", "2001", "0", "0", "+M",
                                                        "EGC.001"}));

        // With or without -k the answer is the same and the file stays. Each typing is counted,
        // which gives the 2 below.
        for (const QByteArray &command : {QByteArray("ty EGC.001 -b -k"), QByteArray("ty EGC.001 -b")}) {
            const SimReply typed = unit.Answer(command);
            // The heading names the stored size and an empty line follows. The content comes apart
            // from the lines, as the raw tail, so its own CR LF are not taken for line ends of the
            // reply.
            EXPECT_EQ(typed.lines, (QList<QByteArray>{"EGC.001, 42 bytes", {}})) << command.constData();
            EXPECT_EQ(typed.rawTail, egc.content) << command.constData();
        }
        EXPECT_EQ(unit.TypeCount("EGC.001"), 2);

        EXPECT_TRUE(unit.Answer("delete EGC.001").lines.isEmpty());
        EXPECT_EQ(unit.Answer("delete EGC.001").lines, QList<QByteArray>{"EGC.001: file not found"});
        EXPECT_TRUE(unit.Files().Matching("EGC.*").isEmpty());
        EXPECT_EQ(unit.Answer("st -e").lines.size(), 2) << "the log keeps the reception";
        EXPECT_EQ(unit.AddEgc(egc), "EGC.001") << "the number is free again";
    }
}

TEST_F(UnitFixture, TypesAFileAfterTwoHeadingLinesAndDeletesIt)
{
    ReceivedMessage m;
    // The byte 0xE9 lies outside ASCII and must come back unchanged, as must the CR LF inside the
    // text.
    m.content = "Bunker at 0800\r\nPrice \xe9 450\r\n";
    const QByteArray name = unit.AddReceivedMessage(m);

    const SimReply typed = unit.Answer("ty " + name + " -b -k");
    EXPECT_EQ(typed.lines.size(), 2);
    EXPECT_EQ(typed.rawTail, m.content);

    EXPECT_TRUE(unit.Answer("delete " + name).lines.isEmpty());
    EXPECT_EQ(unit.Files().Find(name), nullptr);
    // Typing a file that is gone yields no raw tail, so a reader gets no stale content.
    EXPECT_EQ(unit.Answer("ty " + name + " -b -k").rawTail, QByteArray());
    EXPECT_EQ(unit.Answer("delete " + name).lines, QList<QByteArray>{name + ": file not found"});
    EXPECT_EQ(unit.Answer("st -r").lines.size(), 2) << "the In Log keeps the reception";
}

TEST_F(UnitFixture, AShortenedFileComesShortTheGivenNumberOfTimesThenWhole)
{
    ReceivedMessage m;
    m.content = "Weather routing update";
    const QByteArray name = unit.AddReceivedMessage(m);
    // The name is given in lower case to show that it is matched whatever its case. The 2 counts
    // typings, not bytes: each of the two lacks the last byte.
    unit.ShortenTypings(name.toLower(), 2);

    EXPECT_EQ(unit.Answer("ty " + name + " -b -k").rawTail, m.content.chopped(1));
    EXPECT_EQ(unit.Answer("ty " + name + " -b -k").rawTail, m.content.chopped(1));
    const SimReply whole = unit.Answer("ty " + name + " -b -k");
    EXPECT_EQ(whole.rawTail, m.content);
    EXPECT_EQ(whole.lines.front(), name + ", 22 bytes") << "the heading tells the stored size";
    // The two shortened typings count like the whole one.
    EXPECT_EQ(unit.TypeCount(name), 3);
}

// A unit that counts fewer bytes than the file holds lists and logs that count, and types the
// whole file.
TEST_F(UnitFixture, AMessageListedShortIsTypedWhole)
{
    ReceivedMessage m;
    m.content = "Bunkering at 0800\r\nStarting application program.\r\n";
    // 19 bytes are exactly the first line with its CR LF, so a reader who trusted the listed size
    // would lose the second line.
    m.listedSize = 19;
    const QByteArray name = unit.AddReceivedMessage(m);

    EXPECT_EQ(Columns(unit.Answer("ls IN.*").lines.front(), 18, 22).trimmed(), "19");
    EXPECT_EQ(Columns(unit.Answer("st -r").lines.back(), 28, 32).trimmed(), "19");
    unit.SetListingStyle(ListingStyle::Bytes);
    EXPECT_TRUE(unit.Answer("ls IN.*").lines.front().endsWith("      19 bytes"));
    EXPECT_EQ(unit.Answer("ty " + name + " -b -k").rawTail, m.content);
}

// A unit told to count its names again gives a name a second time.
TEST_F(UnitFixture, GivesTheOwnNameItIsToldToCountFrom)
{
    unit.StoreUpload("13122601.out", "text");
    unit.StoreUpload("13122602.out", "text");
    ASSERT_TRUE(unit.Answer("tx 13122601.out -c 021").lines.isEmpty());
    ASSERT_TRUE(unit.Answer("tx 13122602.out -c 021").lines.isEmpty());
    unit.Restart();
    // Set after the restart, which by itself lets the names go on at OUT.003. The next take
    // therefore repeats OUT.002, and the one after it gets OUT.003.
    unit.SetNextOutNumber(2);
    ASSERT_TRUE(unit.Answer("tx 13122601.out -c 021").lines.isEmpty());
    ASSERT_TRUE(unit.Answer("tx 13122602.out -c 021").lines.isEmpty());

    QList<QByteArray> names;
    // The unit keeps its record of transmissions across the restart, so all four takes appear,
    // oldest first.
    for (const SimulatedUnit::Transmission &t : unit.Transmissions())
        names.append(t.outName);
    EXPECT_EQ(names, (QList<QByteArray>{"OUT.001", "OUT.002", "OUT.002", "OUT.003"}));
}

TEST_F(UnitFixture, NumbersNewFilesWithTheLowestFreeNumber)
{
    EXPECT_EQ(AddMessage(1), "IN.001");
    EXPECT_EQ(AddMessage(1), "IN.002");
    unit.Answer("delete IN.001");
    // The gap left by the delete is filled before the count goes on: the name is IN.001 although
    // IN.002 still exists, not IN.003.
    EXPECT_EQ(AddMessage(1), "IN.001");
}

TEST_F(UnitFixture, ReportsWaitForTheNextStatusPollOnly)
{
    unit.QueueReport({ReportRecord::Kind::Info, 21, {"Distress Acknowledgement received"}});
    unit.QueueReport({ReportRecord::Kind::Error, 325,
                      {"Hardware problems. Distress button failure.", "Distress button may no longer work."}});
    // The status query neither prints the waiting reports nor removes them; both are still there
    // for "st -l".
    EXPECT_TRUE(unit.Answer("st -w").lines.join().indexOf("INFO") < 0);
    // Kind and number stand only before the first text of a report. Further texts follow as lines
    // of their own, so a reader must join them to the report above.
    EXPECT_EQ(unit.Answer("st -l").lines,
              (QList<QByteArray>{"INFO 21: Distress Acknowledgement received",
                                 "ERROR 325: Hardware problems. Distress button failure.",
                                 "Distress button may no longer work."}));
    // Printing a report uses it up.
    EXPECT_TRUE(unit.Answer("st -l").lines.isEmpty());
}

TEST_F(UnitFixture, RaisesATestReportOnRequest)
{
    // The first number becomes the number of the report, which is queued instead of being printed
    // at once. Something that is not a number is refused.
    EXPECT_TRUE(unit.Answer("db usrrep 25 1").lines.isEmpty());
    EXPECT_EQ(unit.PendingReports(), 1);
    EXPECT_TRUE(unit.Answer("st -l").lines.front().startsWith("INFO 25: "));
    EXPECT_EQ(unit.Answer("db usrrep x 1").lines, QList<QByteArray>{"Illegal argument"});
}

TEST_F(UnitFixture, ReportsTheLastLinkTestWithItsTime)
{
    EXPECT_EQ(unit.Answer("st -m").lines, QList<QByteArray>{"No test results available"});
    EXPECT_TRUE(unit.Answer("test").lines.isEmpty());
    const QList<QByteArray> results = unit.Answer("st -m").lines;
    ASSERT_GE(results.size(), 3);
    EXPECT_EQ(results.front(), "Latest Link Test results");
    // The literal is split because a hex escape takes in as many hex digits as follow: joined, the
    // 1 and 3 of the value would become part of the escape.
    EXPECT_EQ(LineValue(results, "Test at UTC"), "\x02" "13-12-26 09:41\x03");
}

TEST_F(UnitFixture, TransmittingAnUploadedFileIsReportedWithTheUnitsOwnName)
{
    // A file the unit does not have is refused in the answer itself, so no report is left to wait
    // for.
    EXPECT_EQ(unit.Answer("tx 13122601.out -c 112 -s 0").lines, QList<QByteArray>{"13122601.out: file not found"});
    EXPECT_EQ(unit.PendingReports(), 0);

    unit.StoreUpload("13122601.out", "text");
    EXPECT_TRUE(unit.Answer("tx 13122601.out -c 112 -s 0 -t 6 -l 0").lines.isEmpty());
    const QByteArray report = unit.Answer("st -l").lines.join();
    EXPECT_TRUE(report.startsWith("INFO 82: "));
    // The unit's own name is cut out as "OUT." and three digits. Later outcome reports carry only
    // this name, so it is the link back to the uploaded file.
    EXPECT_EQ(report.mid(report.indexOf("OUT."), 7), "OUT.001");
    EXPECT_TRUE(report.contains("13122601.out"));

    // A unit that gives its own name alone.
    unit.SetTakenReportNamesFile(false);
    // The same file sent again gets a new name, OUT.002: the count goes by takes, not by files.
    EXPECT_TRUE(unit.Answer("tx 13122601.out -c 112 -s 0 -t 6 -l 0").lines.isEmpty());
    EXPECT_EQ(unit.Answer("st -l").lines, QList<QByteArray>{"INFO 82: Message queued for transmission as OUT.002"});
}

TEST_F(UnitFixture, ReportsEachTransmissionAsSentOrFailedWhenTold)
{
    unit.StoreUpload("13122601.out", "text");
    unit.StoreUpload("13122602.out", "text");
    ASSERT_TRUE(unit.Answer("tx 13122601.out -c 021 -s 0 -t 6 -l 0 -e 28 -n -v").lines.isEmpty());
    ASSERT_TRUE(unit.Answer("tx 13122602.out -c 112 -s 0 -t 0 -l 0").lines.isEmpty());
    // Clears the two reports of the takes, so that the poll after the end shows the outcomes
    // alone.
    unit.Answer("st -l");
    EXPECT_EQ(unit.TransmissionsUnderWay(), 2);

    unit.EndTransmissions(true);
    // The station typed as "021" is reported as "21", without the zero. Each message sent takes
    // the next reference, beginning at 4711.
    EXPECT_EQ(unit.Answer("st -l").lines,
              (QList<QByteArray>{"INFO 81: Transmission to LES 21 done. File OUT.001", "Reference number 4711",
                                 "INFO 81: Transmission to LES 112 done. File OUT.002", "Reference number 4712"}));
    EXPECT_EQ(unit.TransmissionsUnderWay(), 0);

    ASSERT_TRUE(unit.Answer("tx 13122601.out -c 102").lines.isEmpty());
    unit.Answer("st -l");
    unit.EndTransmissions(false);
    // A failure is told over five lines, with STX and ETX alone on theirs, and has no reference
    // number.
    EXPECT_EQ(unit.Answer("st -l").lines, (QList<QByteArray>{"INFO 80: Transmission failed.", "LES 102 Destination ", "\x02",
                                                            "29       File OUT.003", "\x03"}));
}

// A unit may skip its report of a take, and may name another LES in its reports of a message
// sent or failed than the one "tx" named; its later reports come as ever.
TEST_F(UnitFixture, LeavesOutTheReportsOfTakesAndNamesTheLesItIsToldTo)
{
    unit.StoreUpload("13122601.out", "text");
    // Two of the three takes go unreported, but they still use up names: the only report left is
    // that of OUT.003.
    unit.LeaveOutTakenReports(2);
    unit.SetEndReportLes(21);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(unit.Answer("tx 13122601.out -c 112 -s 0").lines.isEmpty());
    EXPECT_EQ(unit.Answer("st -l").lines, QList<QByteArray>{"INFO 82: Message 13122601.out queued for transmission as OUT.003"});
    EXPECT_EQ(unit.TransmissionsUnderWay(), 3);
    unit.EndOldestTransmission(true);
    unit.EndOldestTransmission(false);
    // The station is chosen when a message ends, not when it is taken. Both messages ended so far
    // name 21, and the third goes back to the 112 of its "tx".
    unit.SetEndReportLes(std::nullopt);
    unit.EndOldestTransmission(true);
    // The failed message in between uses up no reference, so the third message gets 4712.
    EXPECT_EQ(unit.Answer("st -l").lines,
              (QList<QByteArray>{"INFO 81: Transmission to LES 21 done. File OUT.001", "Reference number 4711", "INFO 80: Transmission failed.",
                                 "LES 21 Destination ", "\x02", "29       File OUT.002", "\x03",
                                 "INFO 81: Transmission to LES 112 done. File OUT.003", "Reference number 4712"}));
}

// On its own the unit sends each message the delay after taking it, and the LES's delivery
// notification follows as long again after that, only for a message that asked for one.
TEST_F(UnitFixture, SendsEachTransmissionByItselfAfterTheDelayAndNotifiesTheDeliveryAskedFor)
{
    constexpr qint64 Delay = 10;
    // The order matters: the clock must move before DeliverDue decides what is due, and the poll
    // must come last to print what that queued.
    const auto reportsAt = [this](qint64 seconds) {
        unit.SetClock(Noon.addSecs(seconds));
        unit.DeliverDue(Delay);
        return unit.Answer("st -l").lines;
    };
    unit.StoreUpload("13122601.out", "text");
    unit.StoreUpload("13122602.out", "text");
    ASSERT_TRUE(unit.Answer("tx 13122601.out -c 121 -s 0 -t 6 -l 0 -e 28 -n -v").lines.isEmpty());
    unit.Answer("st -l");
    unit.SetClock(Noon.addSecs(5));
    // Taken at 5 seconds, so sent at 15. It has no -v, so unlike the first message it brings no
    // notification at 25.
    ASSERT_TRUE(unit.Answer("tx 13122602.out -c 112 -s 0 -t 0 -l 0 -n").lines.isEmpty());
    unit.Answer("st -l");

    EXPECT_TRUE(reportsAt(9).isEmpty());
    EXPECT_EQ(unit.TransmissionsUnderWay(), 2);
    EXPECT_EQ(reportsAt(10), (QList<QByteArray>{"INFO 81: Transmission to LES 121 done. File OUT.001", "Reference number 4711"}));
    EXPECT_EQ(unit.TransmissionsUnderWay(), 1);
    EXPECT_EQ(reportsAt(15), (QList<QByteArray>{"INFO 81: Transmission to LES 112 done. File OUT.002", "Reference number 4712"}));
    EXPECT_EQ(unit.TransmissionsUnderWay(), 0);
    EXPECT_TRUE(reportsAt(19).isEmpty());
    // The first message was taken at 0 and sent at 10, so its notification is due at 20. It
    // repeats the reference of the message and comes once, as the poll at 60 shows.
    EXPECT_EQ(reportsAt(20),
              (QList<QByteArray>{"INFO 141: Delivery notification. LES 121 File OUT.001", "Reference number 4711"}));
    EXPECT_TRUE(reportsAt(60).isEmpty());
}

// A restart loses what the unit held in transmission and every report it had not printed, that
// on what it had already ended too; what it ended keeps its outcome, its files stay, and its
// names go on counting.
TEST_F(UnitFixture, ARestartLosesWhatItHeldInTransmission)
{
    unit.StoreUpload("13122601.out", "text");
    unit.StoreUpload("13122602.out", "text");
    ASSERT_TRUE(unit.Answer("tx 13122601.out -c 021").lines.isEmpty());
    unit.Answer("st -l");
    unit.EndTransmissions(true);
    ASSERT_TRUE(unit.Answer("tx 13122602.out -c 112").lines.isEmpty());
    // The two are the outcome of the first message and the take of the second. The restart must
    // drop both, though the first message itself had already ended.
    ASSERT_EQ(unit.PendingReports(), 2);

    unit.Restart();
    EXPECT_EQ(unit.TransmissionsUnderWay(), 0);
    EXPECT_TRUE(unit.Answer("st -l").lines.isEmpty());
    using Outcome = SimulatedUnit::Transmission::Outcome;
    const QList<SimulatedUnit::Transmission> &sent = unit.Transmissions();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].fileName, "13122601.out");
    EXPECT_EQ(sent[0].outName, "OUT.001");
    EXPECT_EQ(sent[0].outcome, Outcome::Delivered);
    // The outcome and reference can still be read here although the report that would have told
    // them was lost.
    EXPECT_EQ(sent[0].reference, 4711);
    EXPECT_EQ(sent[1].outcome, Outcome::Lost);

    ASSERT_NE(unit.Files().Find("13122602.out"), nullptr);
    ASSERT_TRUE(unit.Answer("tx 13122602.out -c 112").lines.isEmpty());
    const QByteArray report = unit.Answer("st -l").lines.join();
    // The lost message keeps OUT.002, so the count goes on at OUT.003.
    EXPECT_EQ(report.mid(report.indexOf("OUT."), 7), "OUT.003");
}

// A unit may count its own names from "OUT.001" again once it has restarted; each message it
// holds can be ended on its own, the one held longest first; its reports may wait.
TEST_F(UnitFixture, AfterARestartTheNamesMayCountAgainEachTransmissionEndsOnItsOwnAndReportsMayWait)
{
    unit.SetNamesCountAgainAfterRestart(true);
    unit.StoreUpload("13122601.out", "text");
    ASSERT_TRUE(unit.Answer("tx 13122601.out -c 021").lines.isEmpty());
    unit.Answer("st -l");
    unit.Restart();
    ASSERT_TRUE(unit.Answer("tx 13122601.out -c 021").lines.isEmpty());
    ASSERT_TRUE(unit.Answer("tx 13122601.out -c 112").lines.isEmpty());
    EXPECT_EQ(unit.Answer("st -l").lines, (QList<QByteArray>{"INFO 82: Message 13122601.out queued for transmission as OUT.001",
                                                            "INFO 82: Message 13122601.out queued for transmission as OUT.002"}));

    unit.EndOldestTransmission(true);
    EXPECT_EQ(unit.TransmissionsUnderWay(), 1);
    unit.EndOldestTransmission(false);
    // Nothing is held any more, so this call changes nothing: the poll below shows only two
    // outcomes and the list still has three messages.
    unit.EndOldestTransmission(true);
    // Held, the reports wait for a later poll.
    unit.HoldReports(true);
    // Holding delays the reports without losing them, and they come out in their order once
    // released.
    EXPECT_TRUE(unit.Answer("st -l").lines.isEmpty());
    unit.HoldReports(false);
    EXPECT_EQ(unit.Answer("st -l").lines,
              (QList<QByteArray>{"INFO 81: Transmission to LES 21 done. File OUT.001", "Reference number 4711", "INFO 80: Transmission failed.",
                                 "LES 112 Destination ", "\x02", "29       File OUT.002", "\x03"}));
    using Outcome = SimulatedUnit::Transmission::Outcome;
    const QList<SimulatedUnit::Transmission> &sent = unit.Transmissions();
    ASSERT_EQ(sent.size(), 3);
    // The message lost in the restart stays at the front of the list. The unit has given OUT.001
    // twice by now, so that name alone does not tell the two apart.
    EXPECT_EQ(sent[0].outcome, Outcome::Lost);
    EXPECT_EQ(sent[1].outcome, Outcome::Delivered);
    EXPECT_EQ(sent[2].outcome, Outcome::Failed);
}

TEST_F(UnitFixture, ADamagedUploadIsListedOneByteShort)
{
    // The 1 counts uploads: the first loses its last byte, and the second is stored whole.
    unit.DamageUploads(1);
    unit.StoreUpload("13122601.out", "12345");
    unit.StoreUpload("13122602.out", "12345");
    EXPECT_EQ(unit.Files().Find("13122601.out")->content, "1234");
    EXPECT_EQ(unit.Files().Find("13122602.out")->content, "12345");
}

TEST_F(UnitFixture, RefusesToTransmitWhenToldAndTakesNothing)
{
    unit.StoreUpload("13122601.out", "text");
    // A refusal is answered at once, as in "ERROR 121: Message too long", although the file is
    // there. It leaves no report and nothing under way, so the sender must not wait for an
    // outcome.
    for (const auto &[code, text] : {std::pair{121, "Message too long"}, std::pair{250, "EGC receiver only"}}) {
        unit.RefuseTransmissions(SimulatedUnit::Refusal{code, text});
        EXPECT_EQ(unit.Answer("tx 13122601.out -c 112 -s 0").lines,
                  QList<QByteArray>{"ERROR " + QByteArray::number(code) + ": " + text});
        EXPECT_EQ(unit.PendingReports(), 0);
        EXPECT_EQ(unit.TransmissionsUnderWay(), 0);
    }
    unit.RefuseTransmissions(std::nullopt);
    EXPECT_TRUE(unit.Answer("tx 13122601.out -c 112 -s 0").lines.isEmpty());
    EXPECT_EQ(unit.TransmissionsUnderWay(), 1);
}

TEST_F(UnitFixture, AnnouncesAnUploadOfTheGivenSize)
{
    const SimReply upload = unit.Answer("tr 13122601.out -b 250");
    EXPECT_EQ(upload.uploadName, "13122601.out");
    EXPECT_EQ(upload.uploadSize, 250);
    // Without -b the announced size is 0. An answer that starts no upload has -1 instead, so the
    // two cases can be told apart.
    EXPECT_EQ(unit.Answer("tr empty.txt").uploadSize, 0);
    EXPECT_EQ(unit.Answer("st -l").uploadSize, -1);
}

TEST_F(UnitFixture, ComplainsAboutUnknownCommandsOnly)
{
    EXPECT_EQ(unit.Answer("minic -f").lines, QList<QByteArray>{"minic: command not found"});
    // A known command and an empty line are both answered with nothing, so silence does not show
    // that something was done.
    EXPECT_TRUE(unit.Answer("ro -s").lines.isEmpty());
    EXPECT_TRUE(unit.Answer("").lines.isEmpty());
}

TEST_F(UnitFixture, ReportsItsStatusInTheColumnsTheStatusParserReads)
{
    unit.Status().protocol = "Sending distress";
    const QList<QByteArray> status = unit.Answer("st -w").lines;
    // Each width is the number of characters read after the colon, blanks included, and the
    // expected text is what is left after trimming. The ocean is read from three characters, which
    // come down to "Ea".
    const struct
    {
        const char *label;
        qsizetype width;
        const char *expected;
    } reads[] = {
        {"Synchronization", 4, "yes"}, {"TDM origin", 4, "144"},           {"Logged in", 4, "yes"},
        {"Current protocol", 25, "Sending distress"}, {"Current channel", 4, "NCS"}, {"Preferred ocean", 3, "Ea"},
    };
    for (const auto &r : reads)
        EXPECT_EQ(FixedValue(status, r.label, r.width), r.expected) << r.label;

    const QByteArray text = status.join('\n');
    const qsizetype dot = text.indexOf('.', text.indexOf("version"));
    // Takes two characters before the dot and two after it, which leaves room for a version with
    // two digits in front. With one digit the extra character is a blank and is trimmed.
    EXPECT_EQ(text.mid(dot - 2, 5).trimmed(), "2.05");
    EXPECT_EQ(LineValue(status, "Serial no"), "62315");
    EXPECT_EQ(LineValue(status, "Mobile no"), "492512345");
}

TEST_F(UnitFixture, AnswersTheIdentityQueries)
{
    const QByteArray identity = unit.Answer("st -i").lines.join('\n');
    EXPECT_TRUE(identity.contains("6470C"));
    EXPECT_TRUE(identity.contains(" SOLAS Maritime"));
    EXPECT_TRUE(identity.contains(" SOLAS "));
    EXPECT_FALSE(unit.Answer("st -v").lines.join().contains("Inmarsat-C Software"));

    // The title is missing from the answer until it is set, which the check before this line
    // needs.
    unit.Identity().softwareTitle = "Inmarsat-C Software";
    EXPECT_TRUE(unit.Answer("st -v").lines.join().contains("Inmarsat-C Software"));

    const QByteArray ver = unit.Answer("ver").lines.join();
    EXPECT_EQ(ver.mid(ver.indexOf('.', ver.indexOf("CPU")) - 1, 4), "1.05");
}

TEST_F(UnitFixture, MarksTheValuesThatTheParsersFindBetweenStxAndEtx)
{
    const QByteArray signal = unit.Answer("st -s").lines.join();
    const qsizetype stx = signal.indexOf('\x02');
    EXPECT_EQ(signal.mid(stx + 1, signal.indexOf('\x03') - stx - 1), "47");

    EXPECT_EQ(unit.Answer("st -n").lines.front(), "LES id \x02" "102\x03");

    const QByteArray position = unit.Answer("se -p").lines.join('\n');
    const qsizetype p = position.indexOf("Position : \x02");
    // The label with its colon and the STX is 12 characters long, so the value starts at p + 12
    // and runs up to the next ETX. The same 12 fits the course and speed below, whose labels are
    // padded to the same length.
    EXPECT_EQ(position.mid(p + 12, position.indexOf('\x03', p) - p - 12), "55 40 12 N 12 30 45 E");
    EXPECT_EQ(position.mid(position.indexOf("\x03 at ") + 5, 12), "09:41:07 UTC");
    EXPECT_EQ(position.mid(position.indexOf("Course   : \x02") + 12, 3), "123");
    // Course and speed take three digits, so a speed of 12 reads "012".
    EXPECT_EQ(position.mid(position.indexOf("Speed    : \x02") + 12, 3), "012");
    EXPECT_FALSE(position.contains("Not Valid"));
    unit.Status().positionValid = false;
    EXPECT_TRUE(unit.Answer("se -p").lines.join().contains("Not Valid"));
}

TEST_F(UnitFixture, TellsTheTimeAsTheClockParsersCutIt)
{
    for (const char *command : {"ti -u", "ti u"})
        EXPECT_EQ(unit.Answer(command).lines, QList<QByteArray>{"13-12-26  09:41:07"}) << command;
}

TEST_F(UnitFixture, ReportsTheGpsTestSummary)
{
    const QByteArray gps = unit.Answer("ru -g").lines.join("\r\n");
    const qsizetype summary = gps.indexOf("Test Summary: ");
    // "Test Summary: " is 14 characters long, and the result is the two that follow it.
    EXPECT_EQ(gps.mid(summary + 14, 2), "OK");
    EXPECT_GT(gps.indexOf(" mph", summary), summary);
}

TEST_F(UnitFixture, SwitchesDistressTestModeOnRequest)
{
    EXPECT_EQ(unit.Answer("se -q").lines, QList<QByteArray>{"Distress functionality enabled"});
    // The sense is reversed: 1 switches the test mode on and so disables the distress function,
    // and 0 enables it again. Without a number the command only tells the state.
    EXPECT_EQ(unit.Answer("se -q 1").lines, QList<QByteArray>{"Distress functionality disabled"});
    EXPECT_EQ(unit.Answer("se -q").lines, QList<QByteArray>{"Distress functionality disabled"});
    EXPECT_EQ(unit.Answer("se -q 0").lines, QList<QByteArray>{"Distress functionality enabled"});
}

TEST_F(UnitFixture, TheDistressGeneratorReportsWhatWasSet)
{
    // Keys in columns 1 to 18, ":" in 19, the value from 21.
    EXPECT_EQ(unit.Answer("se -g").lines,
              (QList<QByteArray>{"Parameters for Distress Alert Generator:", "Current LES/NCS Id: 102", "Nature of Distress: U",
                                 "Position          : 55 40 12 N 12 30 45 E", "Time of Position  : 08:00",
                                 "Course            : 123 deg/true", "Speed             : 12 knots"}));

    // The order is station, nature, latitude, longitude, time, course and speed. Each hemisphere
    // comes before its degrees here but after the seconds in the report.
    EXPECT_TRUE(unit.Answer("se -g 044,E,N,55,40,12,E,012,35,50,14,05,270,12").lines.isEmpty());
    QList<QByteArray> report = unit.Answer("se -g").lines;
    EXPECT_EQ(report.mid(1), (QList<QByteArray>{"Current LES/NCS Id: 044", "Nature of Distress: E",
                                                "Position          : 55 40 12 N 012 35 50 E", "Time of Position  : 14:05",
                                                "Course            : 270 deg/true", "Speed             : 12 knots"}));

    // Values no position can have: the GPS's position and the station of the unit's choice.
    unit.Status().position = "10 20 30 S 40 50 60 W";
    // Degrees of 127 and 255 and minutes of 63 lie outside the range of a position. The report
    // then shows the unit's own position with the time of its clock, 09:41 and not the 23:59
    // given, and station 144 instead of 401.
    unit.Answer("se -g 401,F,S,127,63,0,W,255,63,0,23,59,359,180");
    report = unit.Answer("se -g").lines;
    EXPECT_EQ(report.at(1), "Current LES/NCS Id: 144");
    EXPECT_EQ(report.at(3), "Position          : 10 20 30 S 40 50 60 W");
    EXPECT_EQ(report.at(4), "Time of Position  : 09:41");

    // A command with too few values is refused, and so is "se -m" with one station in place of
    // four.
    EXPECT_EQ(unit.Answer("se -g 044,E").lines, QList<QByteArray>{"Illegal argument"});
    EXPECT_TRUE(unit.Answer("se -m 012,0,0,305").lines.isEmpty());
    EXPECT_EQ(unit.Distress().oceanLes, (QList<QByteArray>{"012", "0", "0", "305"}));
    EXPECT_EQ(unit.Answer("se -m 012").lines, QList<QByteArray>{"Illegal argument"});
}

TEST_F(UnitFixture, AUnitWithoutTheTestModeRefusesEveryQuery)
{
    unit.Status().distressTestRefusal = "NOT implemented";
    for (const QByteArray command : {"se -q", "se -q 1", "se -q 0"})
        EXPECT_EQ(unit.Answer(command).lines, QList<QByteArray>{"NOT implemented"}) << command.constData();
    // The refused "se -q 1" must leave the mode off as well, not merely answer with the text.
    EXPECT_FALSE(unit.Status().distressTestMode);
}

TEST_F(UnitFixture, TheLandMobileAlertIsReportedInTheUnitsLayoutAndSetByItsQuestions)
{
    unit.Distress().oceanLes = {"044", "000", "212", "321"};
    const struct
    {
        AllOceansLayout layout;
        QList<QByteArray> lines;
    } cases[] = {
        {AllOceansLayout::LandMobile,
         {"Land Mobile", "ocean 0 LES  : 044\x03", "ocean 1 LES  : 000\x03", "ocean 2 LES  : 212\x03", "ocean 3 LES  : 321\x03"}},
        {AllOceansLayout::Maritime,
         {"Alert LES", "ocean 0   : \x02" "044\x03", "ocean 1   : \x02" "000\x03", "ocean 2   : \x02" "212\x03",
          "ocean 3   : \x02" "321\x03"}},
        {AllOceansLayout::List, {"LES IDs           : 044, 000, 212, 321"}},
    };
    // The same four stations are shown in each layout, so only the frame around them differs: ETX
    // alone, STX and ETX, or a single list.
    for (const auto &c : cases) {
        unit.Distress().layout = c.layout;
        EXPECT_EQ(unit.Answer("se -m ALL_OCEANS").lines, c.lines);
    }

    EXPECT_TRUE(unit.Answer("se -m 044,n,C").lines.isEmpty());
    EXPECT_EQ(unit.Answer("se -m ").lines,
              (QList<QByteArray>{"Land Station number      :  102", "Nature of distress       : Maritime Collision"}));

    // Each line after "se -m ?" answers the question before it, the empty one too.
    EXPECT_EQ(unit.Answer("se -m ?").lines, QList<QByteArray>{"Land Station number: "});
    // While the questions run, a line is an answer and not a command. Otherwise "044" would be an
    // unknown command, and the empty line after it would get no reply.
    EXPECT_EQ(unit.Answer("044").lines, QList<QByteArray>{"Position from GPS, press Enter: "});
    EXPECT_EQ(unit.Answer("").lines, QList<QByteArray>{"Nature of distress: "});
    EXPECT_TRUE(unit.Answer("F").lines.isEmpty());
    EXPECT_EQ(unit.Distress().les, "044");
    EXPECT_EQ(unit.Distress().nature, "F");
    EXPECT_EQ(unit.Answer("F").lines, QList<QByteArray>{"F: command not found"}) << "the questions are over";
}

// "tr NAME -b n" announces n bytes; "print NAME" prints the file on the unit's own printer,
// and with "-d" deletes it afterwards.
TEST_F(UnitFixture, PrintsAnUploadedFileOnItsPrinterAndDeletesItWhenAsked)
{
    const SimReply upload = unit.Answer("tr brevprnt.txt -b 12");
    EXPECT_EQ(upload.uploadName, "brevprnt.txt");
    EXPECT_EQ(upload.uploadSize, 12);
    // The "tr" command only announces the upload; the file exists once it is stored here. The
    // content is 12 bytes with its CR LF, the size announced.
    unit.StoreUpload(upload.uploadName, "Noon\r\nreport");

    EXPECT_TRUE(unit.Answer("print brevprnt.txt").lines.isEmpty());
    ASSERT_NE(unit.Files().Find("brevprnt.txt"), nullptr);
    EXPECT_TRUE(unit.Answer("print brevprnt.txt -d").lines.isEmpty());
    EXPECT_EQ(unit.Files().Find("brevprnt.txt"), nullptr);
    // Both prints are recorded with the full content, so with -d the file is printed before it is
    // deleted.
    EXPECT_EQ(unit.Printed(), (QList<QByteArray>{"Noon\r\nreport", "Noon\r\nreport"}));

    EXPECT_EQ(unit.Answer("print brevprnt.txt -d").lines, QList<QByteArray>{"brevprnt.txt: file not found"});
    EXPECT_EQ(unit.Printed().size(), 2);
}

TEST_F(UnitFixture, TakesPrinterSettingsByNameAndValue)
{
    EXPECT_TRUE(unit.Answer("se -z PLINES=60").lines.isEmpty());
    EXPECT_TRUE(unit.Answer("se -z PRINTER=YES").lines.isEmpty());
    EXPECT_EQ(unit.Answer("se -z PLINES").lines, QList<QByteArray>{"Illegal argument"});
    // Only what was set appears here, without the defaults that "set -z" lists. The refused
    // "PLINES" without a value has not touched the 60.
    EXPECT_EQ(unit.PrinterSettings(), (QHash<QByteArray, QByteArray>{{"PLINES", "60"}, {"PRINTER", "YES"}}));
}

TEST_F(UnitFixture, ListsItsRoutingAsksForAFileNumberAndSetsAStreamsMask)
{
    const SimReply listing = unit.Answer("ro");
    // The question comes apart from the lines of the listing, and the unit remembers that it is
    // waiting for the answer.
    ASSERT_EQ(listing.prompt, std::optional<QByteArray>(SimRouting::FileNumberPrompt));
    ASSERT_EQ(listing.lines.size(), 7);
    EXPECT_TRUE(listing.lines[0].contains("Configuration"));
    // Each value's colon stands 36 characters after the start of its stream's label.
    EXPECT_EQ(listing.lines[2], QByteArray("10 : Mail                           : 1"));
    EXPECT_TRUE(unit.Routing().WaitsForFileNumber());
    // Whatever comes next is the file number, a command word too.
    EXPECT_EQ(unit.Answer("st -v").lines, QList<QByteArray>{"Invalid file number"});
    // A wrong number ends the wait without a second question, so "ro" must be sent again.
    EXPECT_FALSE(unit.Routing().WaitsForFileNumber());
    unit.Answer("ro");
    EXPECT_TRUE(unit.Answer("0").lines.isEmpty());
    // Both answers are recorded as they came, the refused one too.
    EXPECT_EQ(unit.Routing().FileNumbers(), (QList<QByteArray>{"st -v", "0"}));

    EXPECT_TRUE(unit.Answer("ro 32  3").lines.isEmpty());
    EXPECT_EQ(unit.Routing().Mask(32), 3);
    EXPECT_FALSE(unit.Answer("ro 12 3").lines.isEmpty());
    EXPECT_FALSE(unit.Answer("ro 10 9").lines.isEmpty());
    // Stream 10 still has the mask shown in the listing, so the refused 9 was not stored.
    EXPECT_EQ(unit.Routing().Mask(10), 1);
}

TEST_F(UnitFixture, ListsItsPrinterSettingsAsSet)
{
    // Settings that were not touched are listed with their defaults, in a fixed order. Setting
    // PRINTER changes its line in place, so it is still the first.
    EXPECT_EQ(unit.Answer("set -z").lines,
              (QList<QByteArray>{"PRINTER=YES", "FFEED=YES", "PLINES=66", "PRTYPEMAX=80", "PRTYPEREM=0"}));
    unit.Answer("se -z PRINTER=NO");
    EXPECT_EQ(unit.Answer("set -z").lines.first(), QByteArray("PRINTER=NO"));
}
