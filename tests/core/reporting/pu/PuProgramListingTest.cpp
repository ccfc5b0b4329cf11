// The reader of the program listing: words, entries and the codes a listing carries over.
#include "pu/PuProgramListing.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace
{
// Program lines are built here in fixed columns, with the head padded to 21 characters so that the
// entries begin right after it, and then framed by Listing() as a complete reply. Apply() reads
// such a reply into a PuPrograms table and returns whether it was a listing. The table is both
// input and output, so one test starts each case with a new table and the other applies several
// replies to the same one.
QString Line(const QString &head, const QString &entries)
{
    return head.leftJustified(21, QLatin1Char(' ')) + entries + QLatin1Char(' ');
}

// Adds the echoed command and the heading before the programs and the prompt after them, as
// Apply() receives them.
QString Listing(const QStringList &programs)
{
    return QStringLiteral("pg -d\r\nPrg  Connection\r\n") + programs.join(QStringLiteral("\r\n")) +
           QStringLiteral("\r\n> ");
}
}

TEST(PuProgramListing, WordsAndEntriesOfAProgramLine)
{
    // The hundreds digit of an entry's LES picks its ocean row: 1 goes to row 0, 101 to row 1 and
    // 250 to row 2. LES 0, 401 and "ABC" have no row. "PU[i" gives status 2 and "PU[s" status 3,
    // unless "none" follows, which gives 1. The closed program is not padded, so its line ends
    // before the entry columns.
    const struct
    {
        const char *name;
        QString line;
        QString type, status;
        bool start, stop, del, add, statusEnabled;
        QList<int> rows;   // the ocean rows that show an entry
    } cases[] = {
        {"two blanks between entries", Line("0 local PU[i", "1,5,1  101,6,2"), "2", "2", false, true, true, false,
         true, {0, 1}},
        {"closed in capitals, short line", "0 CLOSED", "1", "", false, false, false, true, false, {}},
        {"remote and stopped", Line("0 remote PU[s", "250,7,3"), "3", "3", false, false, false, false, true, {2}},
        {"none after started wins", Line("0 local PU[i none", "1,5,1"), "2", "1", false, false, true, false, true, {0}},
        {"LES 000, 4xx and letters are not shown", Line("0 local PU[s", "0,5,1 401,6,2 ABC,7,3"), "2", "3", true,
         false, true, false, true, {}},
        {"the later entry of a row wins", Line("0 local PU[s", "201,5,1 202,6,2"), "2", "3", true, false, true, false,
         true, {2}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PuPrograms programs;
        ASSERT_TRUE(PuProgramListing::Apply(Listing({c.line}), QStringLiteral("\r\n"), programs));
        const PuProgram &p = programs[0];
        EXPECT_EQ(p.typeCode, c.type);
        EXPECT_EQ(p.statusCode, c.status);
        EXPECT_EQ((QList<bool>{p.startVisible, p.stopVisible, p.deleteVisible, p.newVisible, p.statusEnabled}),
                  (QList<bool>{c.start, c.stop, c.del, c.add, c.statusEnabled}));
        QList<int> rows;
        // A row counts as shown once it differs from a default-built entry.
        for (int r = 0; r < 4; ++r)
            if (p.oceans[r] != PuOceanEntry{})
                rows.append(r);
        EXPECT_EQ(rows, c.rows);
    }
}

TEST(PuProgramListing, ALaterListingKeepsCodesItDoesNotNameAndClearsTheRows)
{
    PuPrograms programs;
    ASSERT_TRUE(PuProgramListing::Apply(Listing({Line("0 local PU[i", "1,5,1")}), QStringLiteral("\r\n"), programs));
    // This line holds only the program number: type and status keep the codes from the first
    // listing, while the ocean row it had filled is cleared.
    ASSERT_TRUE(PuProgramListing::Apply(Listing({Line("0", "")}), QStringLiteral("\r\n"), programs));
    EXPECT_EQ(programs[0].typeCode, "2");
    EXPECT_EQ(programs[0].statusCode, "2");
    EXPECT_EQ(programs[0].oceans[0], PuOceanEntry{});
    EXPECT_FALSE(programs[0].startVisible);

    // An error reply has no program heading; Apply() returns false and the codes stay as they
    // were.
    EXPECT_FALSE(
        PuProgramListing::Apply(QStringLiteral("pg -d\r\nERROR 100: x\r\n> "), QStringLiteral("\r\n"), programs));
    EXPECT_EQ(programs[0].typeCode, "2");
}
