// Setting up a position-report program against the simulated transceiver: New asks for the
// DNID listing, the listing fills the oceans, OK programs the transceiver.
#include "dnid/DnidLists.h"
#include "pu/PuReporting.h"

#include "core/reporting/DnidListingFixture.h"
#include "core/reporting/ReportingOnSim.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
// Rig for the whole set-up path: New asks for the listing, the listing arrives by signal, and the
// parsed rows are what the user would choose from.
struct SetUpOnSim : ReportingOnSim
{
    PuReporting &Pu() { return t.root->PositionReports(); }
    DnidLists &Dnids() { return t.root->Dnids(); }

    // New pressed on program index, the listing read into the oceans' entries.
    std::array<QStringList, 4> Listed(int index)
    {
        // The first numbers sit on the edges between oceans: 099 against 100, and 299 against 300.
        // 400 lies beyond the last ocean and must turn up in none.
        sim.SetCannedReply("st -d", DnidListing({DnidLine("Fleet", 1, "001", "123", "007"),
                                                 DnidLine("Weather", 1, "099", "5", "001"),
                                                 DnidLine("East", 1, "100", "6", "002"),
                                                 DnidLine("Pacific", 1, "299", "7", "003"),
                                                 DnidLine("Indian", 1, "300", "8", "004"),
                                                 DnidLine("Nowhere", 1, "400", "9", "005")}));
        // Connected before New, since the listing signal comes while the rig settles.
        QSignalSpy listing(&Dnids(), &DnidLists::ProgramSetUpListing);
        // New also fixes which program a later SetUp is for; SetUp takes only the entry and no
        // index.
        Pu().New(index);
        // On failure four empty lists come back, so callers check for a row before they use one.
        if (!Settle() || listing.count() != 1)
            return {};
        // Drops the listing request, so that ReceivedTexts starts with the set-up commands.
        sim.ClearCommandLog();
        return PuProgramSetUp::ParseDnidRows(listing[0][0].toString(), Engine().Format().LineEnd());
    }
};

const QList<QByteArray> Refresh = {"pg -d", "se -z posformat=pu"};
}

TEST(PuSetUpOnSim, TheListingFillsTheOceansByTheirBoundaries)
{
    SetUpOnSim rig;
    ASSERT_TRUE(rig.settled);
    const std::array<QStringList, 4> oceans = rig.Listed(1);
    EXPECT_EQ(rig.Dnids().ListPurpose(), DnidLists::Purpose::ProgramSetUp);
    EXPECT_FALSE(rig.Waits().WaitFormShown());
    ASSERT_EQ(oceans[0].size(), 2);
    // The name fills 26 columns and the second number is widened to five digits, "123" to "00123".
    // That is why the checks below read from column 26.
    EXPECT_EQ(oceans[0][0], "Fleet                     001 00123 007");
    EXPECT_EQ(oceans[0][1].mid(26), "099 00005 001");
    EXPECT_EQ(oceans[1], QStringList{"East                      100 00006 002"});
    EXPECT_EQ(oceans[2].size(), 1);
    EXPECT_EQ(oceans[2][0].mid(26, 3), "299");
    EXPECT_EQ(oceans[3].size(), 1);
    EXPECT_EQ(oceans[3][0].mid(26, 3), "300");
    EXPECT_FALSE(rig.Dnids().Dnids().HasDnids()) << "a listing for the set-up leaves the DNID table alone";
}

TEST(PuSetUpOnSim, OkProgramsTheProgramWhoseNewWasPressed)
{
    // The interval is left at the entry's default, one hour or 417 units. Hour "00" means no start
    // time, so the program is started by a command of its own. "02" adds 833 as the start and
    // sends no start command, unless the immediate start is ticked, which overrides the hour.
    const struct
    {
        const char *name;
        QString startHour;
        bool immediately;
        QList<QByteArray> lines;
    } cases[] = {
        {"at once", "00", false, {"pg -o \"001,00123,007 \"", "pg -p 1,417", "pg -i 1,P"}},
        {"at 02:00", "02", false, {"pg -o \"001,00123,007 \"", "pg -p 1,417,833"}},
        {"immediately ticked", "02", true, {"pg -o \"001,00123,007 \"", "pg -p 1,417", "pg -i 1,P"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUpOnSim rig;
        ASSERT_TRUE(rig.settled);
        const std::array<QStringList, 4> oceans = rig.Listed(1);
        ASSERT_FALSE(oceans[0].isEmpty());
        PuProgramSetUp::Entry entry;
        // The row is handed over exactly as it was listed; the command takes its three numbers
        // from the row's columns.
        entry.chosen[0] = oceans[0][0];
        entry.startHour = c.startHour;
        entry.immediately = c.immediately;

        EXPECT_EQ(rig.Pu().SetUp(entry), PuReporting::SetUpOutcome::Sent);
        // The note is already hidden when SetUp returns, before any command has been answered. Its
        // text remains and shows which note was used.
        EXPECT_FALSE(rig.Waits().PleaseWaitVisible());
        EXPECT_EQ(rig.Waits().PleaseWaitText(), "Saving PU Settings in Modem.");
        ASSERT_TRUE(rig.Settle());
        EXPECT_EQ(rig.ReceivedTexts(), c.lines + Refresh);
    }
}

TEST(PuSetUpOnSim, OkWithoutALinkOrWithoutAProgramSendsNothingAndSaysSo)
{
    SetUpOnSim rig;
    ASSERT_TRUE(rig.settled);
    PuProgramSetUp::Entry entry;
    // Written by hand in the listing's layout, because no listing has been read at this point. The
    // entry is usable, so the refusal can only come from the missing New.
    entry.chosen[0] = QStringLiteral("Fleet                     001 00123 007");
    EXPECT_EQ(rig.Pu().SetUp(entry), PuReporting::SetUpOutcome::NoProgram);
    EXPECT_EQ(rig.Queued(), QStringList{"No position-report program was chosen with New: nothing was sent."});

    // New for program 2 removes the first reason for refusal. It needs the link for its listing,
    // so the link is dropped only afterwards.
    ASSERT_FALSE(rig.Listed(2)[0].isEmpty());
    rig.Engine().Session().SetMesConnected(false);
    EXPECT_EQ(rig.Pu().SetUp(entry), PuReporting::SetUpOutcome::NotConnected);
    EXPECT_EQ(rig.Queued(), QStringList{"No transceiver connection: nothing was sent."});
    EXPECT_TRUE(rig.Engine().Queue().Text().isEmpty());
}

TEST(PuProgramSetUp, IntervalsAndStartsInUnitsOfATenThousandthOfADay)
{
    // Hours and minutes are turned into minutes * 10000 / 1440. Two cases fall on a half and go to
    // the even number: 27 minutes give 187.5 and become 188, 45 minutes give 312.5 and become 312.
    // Plain rounding up would make the second 313.
    const struct
    {
        int hours, minutes, units;
    } cases[] = {{0, 1, 7}, {0, 27, 188}, {0, 45, 312}, {1, 0, 417}, {2, 0, 833}, {23, 59, 9993}};
    for (const auto &c : cases)
        EXPECT_EQ(PuProgramSetUp::Units(c.hours, c.minutes), c.units) << c.hours << ":" << c.minutes;
}

TEST(PuProgramSetUp, CommandsGroupTheChosenOceansAndCorrectTheTimes)
{
    // Rows in the listing's layout. The west row also serves for the second and third ocean:
    // Commands takes each row as chosen and does not compare its number with the ocean.
    const QString west = QStringLiteral("W                         001 00123 007");
    const QString indian = QStringLiteral("I                         305 00099 003");
    // One minute would be 7 units, but the command carries 20, the least interval. Each of the
    // first three oceans brings its separating blank along, even when it stands alone; the last
    // has none. Start hours are told apart as text: "00" is no start, "0" is a start at 0 units. A
    // quote inside a row would end the quoted argument early, so such a row is left out. The
    // "\x01" "7" literal is split because the 7 would otherwise be read as part of the hex escape.
    const struct
    {
        const char *name;
        std::array<QString, 4> chosen;
        QString intervalMinute;
        QString startHour;
        QStringList expected;
    } cases[] = {
        {"west only, shortest interval", {west, QString(), QString(), QString()}, "01", "00",
         {"pg -o \"001,00123,007 \"", "pg -p 2,20", "pg -i 2,P"}},
        {"indian only, no blank", {QString(), QString(), QString(), indian}, "45", "00",
         {"pg -o \"305,00099,003\"", "pg -p 2,312", "pg -i 2,P"}},
        {"all four", {west, west, west, indian}, "27", "00",
         {"pg -o \"001,00123,007 001,00123,007 001,00123,007 305,00099,003\"", "pg -p 2,188", "pg -i 2,P"}},
        {"start hour 24 counts as not set", {west, QString(), QString(), QString()}, "00", "24",
         {"pg -o \"001,00123,007 \"", "pg -p 2,417", "pg -i 2,P"}},
        {"start hour 0 is a start", {west, QString(), QString(), QString()}, "00", "0",
         {"pg -o \"001,00123,007 \"", "pg -p 2,417,0"}},
        {"nothing chosen", std::array<QString, 4>{}, "00", "00", {}},
        {"a damaged listing line is passed over",
         {QStringLiteral("W                         001 0\"1 2 007"), QString(), QString(), indian}, "45", "00",
         {"pg -o \"305,00099,003\"", "pg -p 2,312", "pg -i 2,P"}},
        {"a control character in the member column", {QStringLiteral("W                         001 00123 0\x01" "7"), QString(), QString(), QString()},
         "45", "00", {}},
        {"a short line", {QStringLiteral("W      001"), QString(), QString(), QString()}, "45", "00", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PuProgramSetUp::Entry entry;
        entry.chosen = c.chosen;
        // Minute "00" goes with one hour, giving 417 units; the other cases are plain minutes.
        entry.intervalHour = c.intervalMinute == "00" ? "01" : "00";
        entry.intervalMinute = c.intervalMinute;
        entry.startHour = c.startHour;
        // Changes the entry in place and has to run first: the expected commands are those of the
        // corrected times.
        PuProgramSetUp::CorrectTimes(entry);
        // With nothing usable chosen the list is empty, without even the interval command.
        EXPECT_EQ(PuProgramSetUp::Commands(entry, 2), c.expected);
    }
}
