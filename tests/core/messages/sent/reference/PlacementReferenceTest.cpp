/*
 * Tests the reference by itself, with no program played, on short histories of reads written as
 * text. ParseReads splits a text into reads and expectations, ExpectedEnds takes one read at each
 * Next, and the tests look at it either after each read (Check) or once all are taken (the
 * admitted combinations and the open questions). Each case builds its own ExpectedEnds, so none
 * depends on another or on their order.
 */
#include "ExpectedEnds.h"
#include "ReadsText.h"
#include "ShownEnds.h"

#include <gtest/gtest.h>

#include <map>

namespace ReportReference
{
namespace
{
// Takes the reads written by hand and checks what is written after them; the errors, one a read.
std::string Check(const std::string &text, ReferenceOptions options = {})
{
    const WrittenReads written = ParseReads(text);
    // Returned as the case's error: a text that cannot be read must fail, not pass with nothing
    // checked.
    if (!written.error.empty())
        return "cannot read: " + written.error;
    // Grouped by read, because several expectations may follow one read and all of them are about
    // the same moment. In "poll:", "= A <None> Initiated", "= quiet", both are checked after that
    // poll.
    std::map<int, std::vector<std::string>> byRead;
    for (const ReadsExpectation &expectation : written.expectations)
        byRead[expectation.read].push_back(expectation.text);
    ExpectedEnds ends(written.reads, options);
    std::string errors;
    while (ends.Next()) {
        const auto expected = byRead.find(ends.ReadIndex());
        // A read with nothing written after it is taken but not checked, so a case states only
        // what matters to it.
        if (expected == byRead.end())
            continue;
        if (const std::string error = CheckAll(expected->second, ShownBy(ends), true); !error.empty())
            errors += "after " + Describe(written.reads.reads[std::size_t(ends.ReadIndex())], written.reads.lines) + ": " + error + '\n';
    }
    // Next also returns false when the reference breaks or grows too large, so the loop may have
    // ended before the expectations were all looked at. These questions tell that from a normal
    // end.
    if (!ends.Broken().empty())
        errors += "the reference broke: " + ends.Broken() + '\n';
    if (ends.TooLarge())
        errors += "too many histories\n";
    // A worked case must have one answer by the rules, so touching a reading they leave open
    // counts as an error even if the expectations hold.
    if (!ends.Questions().empty())
        errors += "an open question is touched\n";
    return errors;
}

std::vector<std::string> AdmittedAfter(const std::string &text)
{
    const WrittenReads written = ParseReads(text);
    ExpectedEnds ends(written.reads);
    // The stepping is all the work here: Admitted is wanted as it stands after the last read.
    while (ends.Next()) {
    }
    std::vector<std::string> admitted;
    // Kept in the order Admitted gives them, which the lists in the cases therefore have to
    // follow.
    for (const Combination &combination : ends.Admitted())
        admitted.push_back(combination.Describe());
    return admitted;
}
}

// Worked cases of the unit's rules, each read by read.
TEST(PlacementReference, WorkedCases)
{
    // In the second case the 81 names OUT.002 and gives it reference 4711, so the 141 with 4711
    // moves B alone and A stays Sending as OUT.001. In the third, A had OUT.005 before the kill;
    // OUT.001 read afterwards cannot be A's and shows that the count began again. So B takes it,
    // and A turns from PC Cleared to MES Cleared.
    const struct
    {
        const char *what;
        // One read a line; a line that begins with "=" says what must hold after the read above
        // it.
        const char *reads;
    } cases[] = {
        {"an INFO 82 three answers late has one owner",
         "tx A to LES 21\nanswer A accepted\npoll:\n= A <None> Initiated\n= quiet\npoll:\npoll:\n"
         "poll: 82 OUT.007\n= A OUT.007 Sending\n= quiet\n"},
        {"two in flight with late INFO 82s, then 81 and 141 for the second",
         "tx A to LES 21\nanswer A accepted\ntx B to LES 21\nanswer B accepted\npoll:\n"
         "poll: 82 OUT.001\n= A OUT.001 Sending\n= B <None> Initiated\n"
         "poll: 82 OUT.002\n= B OUT.002 Sending\n"
         "poll: 81 OUT.002 ref 4711\n= B 4711 Delivered\n= A OUT.001 Sending\n"
         "poll: 141 ref 4711\n= B 4711 Conf.Ok\n= A OUT.001 Sending\n= quiet\n"},
        {"a restart nobody saw while the program was down, then the reports of the next run's message",
         "tx A to LES 21\nanswer A accepted\npoll: 82 OUT.005\n= A OUT.005 Sending\nkill\nstart\n= A OUT.005 Sending\n"
         "poll:\n= A OUT.005 PC Cleared\npoll:\npoll:\ntx B to LES 21\nanswer B accepted\nkill\nstart\n= B <None> PC Cleared\n"
         "poll: 82 OUT.001, 81 OUT.001 ref 4712\n= shown\n= A OUT.005 MES Cleared\n= B 4712 Delivered\n= quiet\n"},
        {"a \"tx\" never heard, then the next message's reports after a start",
         "tx A to LES 21\nanswer A unknown\npoll:\n= A <None> PC Cleared\npoll:\npoll:\ntx B to LES 21\nanswer B accepted\n"
         "kill\nstart\npoll: 82 OUT.012, 81 OUT.012 ref 4711\n= A <None> PC Cleared\n= B 4711 Delivered\n= quiet\n"},
        {"a seen restart, then a take with no INFO 82",
         "tx A to LES 21\nanswer A accepted\npoll: 82 OUT.005\nrestart\n= shown\n= A OUT.005 MES Cleared\n"
         "tx B to LES 21\nanswer B accepted\npoll:\n= B <None> Initiated\npoll: 81 OUT.001 ref 4711\n= B 4711 Delivered\n"
         "poll: 141 ref 4711\n= B 4711 Conf.Ok\n= A OUT.005 MES Cleared\n= quiet\n"},
        {"the same with the first message failed before the restart",
         "tx A to LES 21\nanswer A accepted\npoll: 82 OUT.005, 80 OUT.005\n= A OUT.005 Failed\nrestart\n= A OUT.005 Failed\n"
         "tx B to LES 21\nanswer B accepted\npoll:\npoll: 81 OUT.001 ref 4711\n= B 4711 Delivered\n"
         "poll: 141 ref 4711\n= B 4711 Conf.Ok\n= A OUT.005 Failed\n"},
    };
    for (const auto &c : cases) {
        // Names the case in a failure. The check is an EXPECT, so the remaining cases still run
        // after one fails.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Check(c.reads), "");
    }
}

// Reports held, placed later, given up, repeated, about a deleted line and about no message.
TEST(PlacementReference, FatesOfReports)
{
    // In the first case the 80 names no file and may be A's or B's, so it is held, and the 81
    // after it likewise. The 141 gives reference 4711 with LES 44, where only B was sent: the 81
    // is therefore B's, the 80 is left to A, and A becomes Failed. Reports are numbered from 0 in
    // the order they are read, so the 80 is #0 and the 81 is #1.
    const struct
    {
        // The repeat case goes by exclusion. The 82 for OUT.005 is held between A and B until B
        // gets reference 4711 from the 141. The 81 for OUT.004 with 4712 must then be A's, so
        // OUT.005 was B's, whose line is already past being taken.
        const char *what;
        // Where a held 80 is given up at a restart, A and B end PC Cleared because one of them
        // failed and nothing tells which. C was sent after that 80 was read, so it cannot be its
        // owner, and the restart surely lost it: MES Cleared.
        const char *reads;
    } cases[] = {
        {"an outcome either message may have is held, and placed with the 81 when a delivery report names the LES",
         "tx A to LES 21\nanswer A accepted\ntx B to LES 44\nanswer B accepted\n"
         "poll: 80\n= told #0 held A B\n= A <None> Initiated\n= B <None> Initiated\n"
         "poll: 81 ref 4711\n= told #1 held A B\n= A <None> PC Cleared\n= B <None> PC Cleared\n"
         "poll: 141 ref 4711 LES 44\n= quiet\n= A <None> Failed\n= B 4711 Conf.Ok\n"},
        {"a held report is given up at a restart read; its lines lost track of, the outcome either's",
         "tx A to LES 21\nanswer A accepted\ntx B to LES 21\nanswer B accepted\npoll: 80\n= told #0 held A B\n"
         "restart\n= told #0 given up\n= A <None> PC Cleared\n= B <None> PC Cleared\n"},
        {"a held report is given up at a restart read; a message it cannot be about was lost in it",
         "tx A to LES 21\nanswer A accepted\ntx B to LES 21\nanswer B accepted\n"
         "poll: 82 OUT.001, 82 OUT.002, 80\n= told #2 held A B\n= A OUT.001 Sending\n= B OUT.002 Sending\n"
         "tx C to LES 21\nanswer C accepted\npoll: 82 OUT.003\n= C OUT.003 Sending\n"
         "restart\n= told #2 given up\n= A OUT.001 PC Cleared\n= B OUT.002 PC Cleared\n= C OUT.003 MES Cleared\n"},
        {"a delivery report still reaches a line a restart cleared",
         "tx A to LES 21\nanswer A accepted\npoll: 82 OUT.005\n= A OUT.005 Sending\npoll cut\nrestart\n= A OUT.005 MES Cleared\n"
         "poll: 141 ref 4711 LES 21\n= quiet\n= A 4711 Conf.Ok\n"},
        {"a take report placed after its line took its delivery report repeats",
         "tx A to LES 21\nanswer A accepted\ntx B to LES 44\nanswer B accepted\n"
         "poll: 82 OUT.005\n= told #0 held A B\npoll cut\n= quiet\n"
         "poll: 141 ref 4711 LES 44\n= B 4711 Conf.Ok\n= A <None> Initiated\n= quiet\n"
         "poll: 81 OUT.004 ref 4712\n= told #0 repeat\n= A 4712 Delivered\n= B 4711 Conf.Ok\n"},
        {"the one owner's line was deleted",
         "tx A to LES 21\nanswer A accepted\ndelete A\npoll: 82 OUT.003\n= told #0 about deleted A\n= A deleted\n"},
        {"a second take report of the only message is about no message",
         "tx A to LES 21\nanswer A accepted\npoll: 82 OUT.005\n= A OUT.005 Sending\npoll: 82 OUT.006\n"
         "= told #1 about no message\n= A OUT.005 Sending\n"},
        {"a refused message is never an owner",
         "tx A to LES 21\nanswer A refused\n= A TX-Error Failed\ntx B to LES 21\nanswer B accepted\npoll: 82 OUT.003\n"
         "= A TX-Error Failed\n= B OUT.003 Sending\n= quiet\n"},
        {"an OUT number given again shows a restart nobody saw",
         "tx A to LES 21\nanswer A accepted\ntx B to LES 21\nanswer B accepted\n"
         "poll: 82 OUT.001, 81 OUT.001 ref 4711, 82 OUT.002\n= A 4711 Delivered\n= B OUT.002 Sending\n"
         "dark\ntx C to LES 21\nanswer C accepted\npoll: 82 OUT.001\n= shown\n= A 4711 Delivered\n= B OUT.002 MES Cleared\n"
         "= C OUT.001 Sending\n"},
        {"start words read before the echo of a \"tx\" show the restart with the restart read, and that message goes on",
         "tx A to LES 21\nanswer A accepted\npoll: 82 OUT.005\ntx B to LES 21\nanswer B accepted\n= A OUT.005 Sending\n"
         "restart after B\n= shown\n= A OUT.005 MES Cleared\n= B <None> Initiated\npoll: 82 OUT.001\n= B OUT.001 Sending\n= quiet\n"},
        {"every line waiting at a start is let go",
         "tx A to LES 21\nanswer A accepted\npoll:\n= A <None> Initiated\nclose\nstart\n= A <None> PC Cleared\n"},
        {"a line whose \"tx\" never went out is cleared at the start",
         "tx A to LES 21\nanswer A accepted\nline B to LES 21\nkill\nstart\n= B <None> PC Cleared\n"},
    };
    for (const auto &c : cases) {
        // With a dozen cases sharing this one check, the trace is what tells which history failed;
        // Check's text adds after which read.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Check(c.reads), "");
    }
}

// What the reads admit: the narrowest combinations that some history keeps.
TEST(PlacementReference, AdmittedCombinations)
{
    // The first two cases show the narrowing. A poll without the 82 leaves AtTx and OneAtATime
    // possible only with SometimesLeftOut, and Later with Always; once the late 82 is read, just
    // the two with Later remain. From001 and GoesOn stay side by side until a take follows a
    // restart: after OUT.005, OUT.001 leaves From001 and OUT.006 leaves GoesOn.
    const struct
    {
        const char *what;
        const char *reads;
        // Compared element by element, so a missing combination, an extra one or another order all
        // fail. An entry is the whole text that Describe gives.
        std::vector<std::string> admitted;
    } cases[] = {
        {"an INFO 82 not yet read",
         "tx A to LES 21\nanswer A accepted\npoll:\n",
         {"AtTx SometimesLeftOut From001 NeverAgain", "AtTx SometimesLeftOut GoesOn NeverAgain",
          "OneAtATime SometimesLeftOut From001 NeverAgain", "OneAtATime SometimesLeftOut GoesOn NeverAgain",
          "Later Always From001 NeverAgain", "Later Always GoesOn NeverAgain"}},
        {"then read",
         "tx A to LES 21\nanswer A accepted\npoll:\npoll: 82 OUT.007\n",
         {"Later Always From001 NeverAgain", "Later Always GoesOn NeverAgain"}},
        {"a take printed to nobody before the unit was ready",
         "tx A to LES 21\nanswer A accepted\npoll cut\npoll: 82 OUT.001\n",
         {"LateStart Always From001 NeverAgain", "LateStart Always GoesOn NeverAgain"}},
        {"the next message taken at the outcome of the one before",
         "tx A to LES 21\nanswer A accepted\ntx B to LES 21\nanswer B accepted\npoll: 82 OUT.001\npoll: 81 OUT.001 ref 4711, 82 OUT.002\n",
         {"OneAtATime Always From001 NeverAgain", "OneAtATime Always GoesOn NeverAgain"}},
        {"a count that starts again",
         "tx A to LES 21\nanswer A accepted\npoll: 82 OUT.005\nrestart\ntx B to LES 21\nanswer B accepted\npoll: 82 OUT.001\n",
         {"AtTx Always From001 NeverAgain", "OneAtATime Always From001 NeverAgain"}},
        {"a count that goes on",
         "tx A to LES 21\nanswer A accepted\npoll: 82 OUT.005\nrestart\ntx B to LES 21\nanswer B accepted\npoll: 82 OUT.006\n",
         {"AtTx Always GoesOn NeverAgain", "OneAtATime Always GoesOn NeverAgain"}},
        {"a reference given again after a restart",
         "tx A to LES 21\nanswer A accepted\npoll: 82 OUT.005, 81 OUT.005 ref 4711\nrestart\ntx B to LES 21\nanswer B accepted\n"
         "poll: 82 OUT.001, 81 OUT.001 ref 4711\n",
         {"AtTx Always From001 AgainAfterRestart", "OneAtATime Always From001 AgainAfterRestart"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Only the state after the last read is compared, which is why the second case repeats the
        // first with one more poll.
        EXPECT_EQ(AdmittedAfter(c.reads), c.admitted);
    }
}

// The cap lets the oldest open message go; a report that names its line still reaches it: an
// INFO 82 by its file, an INFO 81 by the OUT name it shows, a delivery report by its reference and
// LES. A cap of none shows it with one message.
TEST(PlacementReference, ALineLetGoAtTheCapTakesTheReportsThatNameIt)
{
    ReferenceOptions options;
    // With no open message allowed, A is let go as soon as its answer is read, without needing a
    // second message to push it out.
    options.cap = 0;
    // Each report finds A by what the one before left on its line. The 82 names file A and gives
    // it OUT.004, the 81 finds OUT.004 and leaves 4711, and the 141 finds 4711 with LES 21. The
    // last 141 brings 4712, which no line shows, so #3 is about no message.
    EXPECT_EQ(Check("tx A to LES 21\nanswer A unknown\n= A <None> PC Cleared\n"
                    "poll: 82 OUT.004 file A\n= A OUT.004 Sending\n= quiet\n"
                    "poll: 81 OUT.004 ref 4711\n= A 4711 Delivered\n= quiet\n"
                    "poll: 141 ref 4711 LES 21\n= A 4711 Conf.Ok\n= quiet\n"
                    "poll: 141 ref 4712 LES 21\n= told #3 about no message\n",
                    options),
              "");
}

// Where the rules leave the reading open, the history says so.
TEST(PlacementReference, OpenReadingsAreNamed)
{
    // Each history is cut down to touch one open reading. In the fifth, both lines let go come to
    // show OUT.004, so the 80 that names OUT.004 fits either. In the second, the 80 could be about
    // A or B, and A's line is already deleted.
    const struct
    {
        const char *what;
        const char *reads;
        // These histories have at most two messages, so 12 lets none go. A cap of 1 lets A go when
        // B joins it, and 0 lets go of both.
        int cap;
        // The one question the history must raise, and no other.
        OpenQuestion question;
    } cases[] = {
        {"a message that waits for the outcome of the one let go",
         "tx A to LES 21\nanswer A unknown\ntx B to LES 21\nanswer B unknown\n", 1, OpenQuestion::WaitingBehindLetGo},
        {"a held report whose possible owners include a deleted line",
         "tx A to LES 21\nanswer A accepted\ntx B to LES 21\nanswer B accepted\ndelete A\npoll: 80\n", 12,
         OpenQuestion::HeldNamingDeletedLine},
        {"a restart shown by an OUT number given again, after another that may have come before the message",
         "poll:\ndark\ntx A to LES 21\nanswer A accepted\npoll: 82 OUT.001\ndark\ntx B to LES 21\nanswer B accepted\n"
         "poll: 82 OUT.001\n",
         12, OpenQuestion::ClearedAtWhichRestart},
        {"a delivery report naming no LES, about no message, whose reference a line let go shows",
         "tx A to LES 21\nanswer A unknown\npoll: 82 OUT.004 file A\npoll: 81 OUT.004 ref 4711\npoll: 141 ref 4711\n", 0,
         OpenQuestion::LetGoLineByDeliveryNoLes},
        {"a report about no message whose OUT name two lines let go show",
         "tx A to LES 21\nanswer A unknown\ntx B to LES 21\nanswer B unknown\npoll: 82 OUT.004 file A\n"
         "poll: 82 OUT.004 file B\npoll: 80 OUT.004\n",
         0, OpenQuestion::LetGoLinesSeveral},
        {"a take report either of two messages could be about, given up at a restart that loses both",
         "tx A to LES 21\nanswer A accepted\ntx B to LES 21\nanswer B accepted\npoll: 82 OUT.002\nrestart\n", 12,
         OpenQuestion::HeldReportNotOutcomeAtRestart},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ReferenceOptions options;
        // Set for each case, since whether a line is let go decides which question can come up at
        // all.
        options.cap = c.cap;
        const WrittenReads written = ParseReads(c.reads);
        ExpectedEnds ends(written.reads, options);
        // The questions are asked for once all reads are taken, because the read that raises one
        // is the last in these histories.
        while (ends.Next()) {
        }
        // Compared with a set of exactly one, so a second question fails the case just as a
        // missing one does.
        EXPECT_EQ(ends.Questions(), std::set<OpenQuestion>{c.question});
    }
}
}
