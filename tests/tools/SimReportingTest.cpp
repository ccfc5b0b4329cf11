// The simulated unit's position-report programs, DNID and ENID lists, manual position and
// message reporting, read back the way the program reads them.
#include "transceiver_sim/SimulatedUnit.h"

#include <gtest/gtest.h>

namespace {
// Only the lines of the answer come back here. The raw tail, upload fields and prompt that a reply
// also carries are dropped, so a test of a command that uses them must call Answer itself.
QList<QByteArray> Reply(SimulatedUnit &unit, const QByteArray &line)
{
    return unit.Answer(line).lines;
}

// Characters `from` to `to` of a line, counted from 1.
QByteArray Columns(const QByteArray &line, qsizetype from, qsizetype to)
{
    // Both ends belong to the cut, hence the + 1: columns 28 to 29 become mid(27, 2). A line that
    // ends early gives a shorter value, which then fails its comparison.
    return line.mid(from - 1, to - from + 1);
}
}

TEST(SimReporting, ProgramsAreDefinedStartedStoppedAndClosedAsTheListingShows)
{
    SimulatedUnit unit;
    EXPECT_EQ(Reply(unit, "pg -o \"001,00123,007 212,00005,001\""), QList<QByteArray>{});
    EXPECT_EQ(Reply(unit, "pg -p 1,417"), QList<QByteArray>{});
    // Program 0 stands at index 2 and program 1 at index 3, after two heading lines, so the later
    // reads of index 3 follow program 1.
    QList<QByteArray> listing = Reply(unit, "pg -d");
    ASSERT_EQ(listing.size(), 6);
    EXPECT_TRUE(listing[1].contains("Connection"));
    // The left part is padded to 21 characters and one blank follows, so the addresses start in
    // column 23. A closed program keeps that blank with nothing after it.
    EXPECT_EQ(listing[2], QByteArray("0 closed").leftJustified(21) + ' ');
    EXPECT_EQ(listing[3], QByteArray("1 local  PU[s]").leftJustified(21) + "001,00123,007 212,00005,001 ");

    const struct
    {
        QByteArray command;
        QByteArray status;
    } steps[] = {{"pg -i 1,P", "PU[i]"}, {"pg -s 1", "PU[s]"}};
    // Both steps act on program 1, in this order: it already shows [s] once defined, so stopping
    // it proves something only after the start has turned it to [i]. The status is the five
    // characters from index 9, just after "1 local  ".
    for (const auto &step : steps) {
        EXPECT_EQ(Reply(unit, step.command), QList<QByteArray>{});
        EXPECT_EQ(Reply(unit, "pg -d")[3].mid(9, 5), step.status) << step.command.constData();
    }
    const QList<QByteArray> report = Reply(unit, "pg -d 1");
    ASSERT_GE(report.size(), 3);
    EXPECT_EQ(report[0], QByteArray()) << "the report begins on the line after the echo";
    EXPECT_TRUE(report.join('\n').contains("Interval   : 417"));

    EXPECT_EQ(Reply(unit, "pg -c 1"), QList<QByteArray>{});
    // The slot itself is read, since closing a program leaves its number in place instead of
    // moving the later ones up.
    EXPECT_EQ(unit.PuPrograms().programs[1].type, SimPuPrograms::Type::Closed);
    // A start time starts the program then; a remote program refuses changes; a closed one has nothing to start.
    Reply(unit, "pg -o \"305,00099,003\"");
    // Program 1 got an interval alone and stayed at [s]. The third value here, 833, is kept as the
    // start and by itself turns the status to Started, with no "pg -i".
    Reply(unit, "pg -p 2,417,833");
    EXPECT_EQ(unit.PuPrograms().programs[2].start, 833);
    EXPECT_EQ(unit.PuPrograms().programs[2].status, SimPuPrograms::Status::Started);
    // The type is set directly because no command used here makes a program remote.
    unit.PuPrograms().programs[3].type = SimPuPrograms::Type::Remote;
    EXPECT_TRUE(Reply(unit, "pg -s 3").front().startsWith("ERROR "));
    EXPECT_EQ(Reply(unit, "pg -i 0,P"), QList<QByteArray>{"Illegal argument"});
    EXPECT_EQ(Reply(unit, "se -z posformat=pu"), QList<QByteArray>{});

    // Switched off last, because from here on this unit refuses the listing that the steps above
    // depend on.
    unit.PuPrograms().supported = false;
    EXPECT_EQ(Reply(unit, "pg -d"), QList<QByteArray>{"ERROR 120: Unknown command"});
}

TEST(SimReporting, DnidsAreListedInTheirColumnsAndSwitchedOneByOne)
{
    SimulatedUnit unit;
    // The third to sixth values are the ones by which "st -d" names an entry, as in "D1,123,7,2".
    // One entry starts enabled and the other disabled, so each switch below makes a visible
    // change.
    unit.NetworkIds().dnids = {{"Fleet & Co", true, 1, 123, 7, 2, 1, 0}, {"Weather", false, 305, 45678, 12, 0, 1, 1}};
    const QList<QByteArray> listing = Reply(unit, "st -d");
    ASSERT_EQ(listing.size(), 4);
    EXPECT_TRUE(listing[0].endsWith("Rd"));
    EXPECT_EQ(listing[3], "2 DNID(s) stored");
    const QByteArray &line = listing[1];
    ASSERT_EQ(line.size(), 58);
    EXPECT_EQ(Columns(line, 1, 27).trimmed(), "Fleet & Co");
    EXPECT_EQ(Columns(line, 28, 29), " 1");
    EXPECT_EQ(Columns(line, 31, 33), "001");
    // The number is right-aligned in columns 35 to 39 and a blank follows in 40. The values in
    // columns 31 and 43 are filled with zeros instead.
    EXPECT_EQ(Columns(line, 35, 40), "  123 ");
    EXPECT_EQ(Columns(line, 43, 45), "007");
    EXPECT_EQ(Columns(line, 49, 49), "2");
    EXPECT_EQ(Columns(line, 55, 55), "1");
    EXPECT_EQ(Columns(listing[2], 58, 58), "1");

    EXPECT_EQ(Reply(unit, "st -d D1,123,7,2"), QList<QByteArray>{});
    EXPECT_EQ(Reply(unit, "st -d E305,45678,12,0"), QList<QByteArray>{});
    EXPECT_FALSE(unit.NetworkIds().dnids[0].enabled);
    EXPECT_TRUE(unit.NetworkIds().dnids[1].enabled);
    // Only 999 differs from the first entry, so one value that does not match is enough for a
    // refusal.
    EXPECT_EQ(Reply(unit, "st -d E1,999,7,2"), QList<QByteArray>{"Illegal argument"});
}

TEST(SimReporting, EnidsAreListedBetweenStxAndEtxAndSwitchedOneByOne)
{
    SimulatedUnit unit;
    unit.NetworkIds().enids = {{"Fleet", 11111, true}, {"Weather", 22222, false}};
    const QList<QByteArray> listing = Reply(unit, "st -g");
    ASSERT_EQ(listing.size(), 4);
    EXPECT_EQ(listing[0], "EGC Network ID list");
    // The name is padded to 20 characters inside its STX and ETX, and the number has its own pair.
    // An enabled entry ends there; a disabled one has "  disabled" after the last ETX.
    EXPECT_EQ(listing[1], "\x02" + QByteArray("Fleet").leftJustified(20) + "\x03  \x02 11111\x03");
    EXPECT_TRUE(listing[2].endsWith("\x03  disabled"));
    EXPECT_FALSE(listing[3].contains('\x02'));

    EXPECT_EQ(Reply(unit, "st -g d11111"), QList<QByteArray>{});
    EXPECT_EQ(Reply(unit, "st -g e22222"), QList<QByteArray>{});
    EXPECT_FALSE(unit.NetworkIds().enids[0].enabled);
    EXPECT_TRUE(unit.NetworkIds().enids[1].enabled);
    EXPECT_EQ(Reply(unit, "st -g e3"), QList<QByteArray>{"Illegal argument"});
}

TEST(SimReporting, APositionTypedByHandIsReportedByTheNextQuery)
{
    SimulatedUnit unit;
    EXPECT_EQ(Reply(unit, "se -p 12,5,07,S,123,45,6,W,90,15"), QList<QByteArray>{});
    // Minutes and seconds are brought to two digits, so "5" and "6" read back as "05" and "06".
    // The last two values typed, 90 and 15, become course and speed.
    EXPECT_EQ(unit.Status().position, "12 05 07 S 123 45 06 W");
    EXPECT_EQ(unit.Status().course, 90);
    EXPECT_EQ(unit.Status().speed, 15);
    // No values at all, a latitude above 90 and a hemisphere X are each refused as a whole: the
    // position typed before stays as it was.
    for (const QByteArray &bad : {QByteArray("se -p ,,,,,,,,,"), QByteArray("se -p 91,0,0,N,0,0,0,E,0,0"),
                                  QByteArray("se -p 1,0,0,X,0,0,0,E,0,0")}) {
        EXPECT_EQ(Reply(unit, bad), QList<QByteArray>{"Illegal argument"}) << bad.constData();
        EXPECT_EQ(unit.Status().position, "12 05 07 S 123 45 06 W");
    }
}

TEST(SimReporting, MessageReportingIsSetByOptionLinesAndShownByRsAlone)
{
    SimulatedUnit unit;
    // Each line sets the options it names and leaves the others, so the report further down
    // gathers values from several of these lines.
    for (const QByteArray &line : {QByteArray("rs -f 6"), QByteArray("rs -m 1-12 -d *"), QByteArray("rs -w 1,3 -h 0,12"),
                                   QByteArray("rs -u 30 -n 1 -v 0 -p 1AB"),
                                   QByteArray("rs -t 0 -l 6 -a 4512345 -f 1 102 212 305 044")})
        EXPECT_EQ(Reply(unit, line), QList<QByteArray>{}) << line.constData();
    const SimMessageReporting &r = unit.MessageReporting();
    EXPECT_TRUE(r.on);
    // The four words after "-f 1" become the stations. They are kept as text, so "044" does not
    // lose its zero.
    EXPECT_EQ(r.oceanLes, (QList<QByteArray>{"102", "212", "305", "044"}));
    EXPECT_EQ(r.presentation, 6);
    const QByteArray shown = Reply(unit, "rs").join("\r\n");
    // With no option the answer opens with "Illegal argument" and still lists the settings, so
    // that first line alone does not mean a failure. The unknown option -q at the end gets that
    // line and nothing else.
    EXPECT_TRUE(shown.startsWith("Illegal argument"));
    for (const char *part : {"Operation 1", "-m (str)  value is 1-12 Month", "-w (str)  value is 1,3 Day of week",
                             "-n (num)  value is 1", "-v (num)  value is 0", "-p (str)  value is 1AB PIN code",
                             "-a (str)  value is 4512345 Destination Address", "-e (str)  value is  Message Exten"})
        EXPECT_TRUE(shown.contains(part)) << part;
    EXPECT_EQ(Reply(unit, "rs -f 0"), QList<QByteArray>{});
    EXPECT_TRUE(Reply(unit, "rs").join("\r\n").contains("Operation 0"));
    EXPECT_EQ(Reply(unit, "rs -q 1"), QList<QByteArray>{"Illegal argument"});

    unit.MessageReporting().supported = false;
    EXPECT_TRUE(Reply(unit, "rs").front().startsWith("INFO 999:"));
}
