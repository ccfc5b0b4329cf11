// The position-report programs against the simulated transceiver: the listing that opens the
// reporting window, the Status, Start, Stop and Delete commands and the status window.
#include "pu/PuReporting.h"

#include "core/reporting/ReportingOnSim.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
// A program line: the first 21 characters hold the number, type and status; the entries
// follow, and one blank ends the line.
QByteArray ProgramLine(const QByteArray &head, const QByteArray &entries)
{
    // leftJustified only pads, it does not cut: "0 local  PU[i" has 13 characters and gets 8
    // blanks, while a head longer than 21 would push the entries out of their column.
    return head.leftJustified(21, ' ') + entries + ' ';
}

// One program of each kind the buttons distinguish: local started, local stopped, closed and
// remote. Program 0 leaves out the third ocean on purpose, so a parser that filled the oceans one
// after the other would be caught.
QList<QByteArray> ExampleListing()
{
    return {"Prg Type   Connection  Entries",
            ProgramLine("0 local  PU[i", "1,123,7 101,4567,12 305,99,3"),
            ProgramLine("1 local  PU[s", "2,200,1"),
            ProgramLine("2 closed", ""),
            ProgramLine("3 remote CN[i", "250,77,2")};
}

// Adds the position-report access to the shared simulator rig. Tests that start from a filled
// program table call Listed first; tests of the refresh itself work on the settled rig directly.
struct PuOnSim : ReportingOnSim
{
    PuReporting &Pu() { return t.root->PositionReports(); }

    // The listing read, the command log emptied.
    bool Listed()
    {
        // The reply has to be in place before the refresh asks for it. The log is emptied only
        // after settling, so that ReceivedTexts later holds just what the test itself caused; the
        // result must be asserted, because without a listing the program table means nothing.
        sim.SetCannedReply("pg -d", ExampleListing());
        Pu().RefreshPuPrograms();
        const bool done = Settle();
        sim.ClearCommandLog();
        return done;
    }
};

// What one refresh sends, in this order. Tests append it to the command they expect, since the
// lists are compared whole.
const QList<QByteArray> Refresh = {"pg -d", "se -z posformat=pu"};
}

TEST(PuReportingOnSim, TheListingFillsTheProgramsAndTheirButtons)
{
    PuOnSim rig;
    ASSERT_TRUE(rig.settled);
    rig.sim.SetCannedReply("pg -d", ExampleListing());
    // A spy counts only from its construction, so it has to exist before the refresh.
    QSignalSpy shown(&rig.Pu(), &PuReporting::ShowWindow);

    rig.Pu().RefreshPuPrograms();
    // Checked before settling: the wait window is up as soon as RefreshPuPrograms returns, and
    // must be gone once the replies are in.
    EXPECT_TRUE(rig.Waits().WaitFormShown());
    ASSERT_TRUE(rig.Settle());

    EXPECT_EQ(rig.ReceivedTexts(), Refresh);
    EXPECT_EQ(shown.count(), 1);
    EXPECT_FALSE(rig.Waits().WaitFormShown());
    const PuPrograms &p = rig.Pu().Programs();
    EXPECT_EQ(p[0].typeCode, "2");
    EXPECT_EQ(p[0].statusCode, "2");
    EXPECT_EQ(p[0].prefix, "PU-");
    // The first number is padded to three digits and picks the ocean: 1 becomes "001" in ocean 0,
    // 101 goes to ocean 1, 305 to ocean 3. The other two numbers stay as listed.
    EXPECT_EQ(p[0].oceans[0], (PuOceanEntry{"001", "123", "7"}));
    EXPECT_EQ(p[0].oceans[1], (PuOceanEntry{"101", "4567", "12"}));
    // No entry between 200 and 299 was listed, so this ocean keeps its default value.
    EXPECT_EQ(p[0].oceans[2], PuOceanEntry{});
    EXPECT_EQ(p[0].oceans[3], (PuOceanEntry{"305", "99", "3"}));
    EXPECT_EQ(p[3].prefix, "ADS-");
    EXPECT_EQ(p[3].oceans[2], (PuOceanEntry{"250", "77", "2"}));

    // One row per program, in listing order. A local program offers either Start or Stop, never
    // both; New belongs to the closed one, and the remote one can only be asked for its status.
    const struct
    {
        bool start, stop, del, add, status;
    } buttons[] = {
        {false, true, true, false, true},     // local, started
        {true, false, true, false, true},     // local, stopped
        {false, false, false, true, false},   // closed
        {false, false, false, false, true},   // remote
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p[i].startVisible, buttons[i].start);
        EXPECT_EQ(p[i].stopVisible, buttons[i].stop);
        EXPECT_EQ(p[i].deleteVisible, buttons[i].del);
        EXPECT_EQ(p[i].newVisible, buttons[i].add);
        EXPECT_EQ(p[i].statusEnabled, buttons[i].status);
    }
    EXPECT_EQ(rig.Queued(), QStringList());
}

TEST(PuReportingOnSim, StartStopAndDeleteOfALocalProgramSendTheirCommandAndRefresh)
{
    // Member pointers let one loop press all three buttons. The number in each command is the
    // program index itself, counted from 0.
    const struct
    {
        const char *name;
        void (PuReporting::*button)(int);
        QByteArray command;
    } cases[] = {
        {"Start", &PuReporting::Start, "pg -i 1,P"},
        {"Stop", &PuReporting::Stop, "pg -s 1"},
        {"Delete", &PuReporting::Delete, "pg -c 1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case, so that no command works on a table changed by the one before.
        PuOnSim rig;
        ASSERT_TRUE(rig.Listed());
        (rig.Pu().*c.button)(1);
        ASSERT_TRUE(rig.Settle());
        EXPECT_EQ(rig.ReceivedTexts(), (QList<QByteArray>{c.command} + Refresh));
    }
}

TEST(PuReportingOnSim, DeleteAnsweredCancelAndEveryCommandOfARemoteProgramSendNothing)
{
    PuOnSim rig;
    ASSERT_TRUE(rig.Listed());
    // Only the Delete of program 1 is answered Cancel; the remote program is refused with a
    // message of its own.
    rig.t.prompt.answers = {PromptAnswer::Cancel};
    rig.Pu().Delete(1);
    // Texts for the user count from 1, so index 1 is called Program 2.
    EXPECT_EQ(rig.t.prompt.shown.last().text, "Do you want to delete Program 2?");

    rig.Pu().Start(3);
    rig.Pu().Stop(3);
    rig.Pu().Delete(3);
    // A closed program has no command to start.
    rig.Pu().Start(2);
    // Settling first gives a command sent by mistake the time to reach the log; without it the
    // empty log would prove nothing.
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(rig.ReceivedTexts(), QList<QByteArray>());
    QStringList refusals;
    // The first prompt is the delete question and is skipped. Exactly three texts must remain, so
    // the Start of the closed program is also shown to be silent.
    for (const RecordingPrompt::Shown &shown : rig.t.prompt.shown.mid(1))
        refusals.append(shown.text);
    EXPECT_EQ(refusals, (QStringList{"You are not allowed to START a Remote Program!",
                                     "You are not allowed to STOP a Remote Program!",
                                     "You are not allowed to DELETE a Remote Program!"}));
}

TEST(PuReportingOnSim, StatusOpensTheProgramStatusWindowWithTheReport)
{
    PuOnSim rig;
    ASSERT_TRUE(rig.Listed());
    // The report starts two characters after the echo's line end: here after an empty line.
    rig.sim.ClearScriptedReplies();
    rig.sim.SetCannedReply("pg -d 1", {"", "Program 1: local, started", "Interval: 417"});
    QSignalSpy status(&rig.Pu(), &PuReporting::ShowProgramStatus);

    rig.Pu().Status(1);
    EXPECT_TRUE(rig.Waits().WaitFormShown());
    ASSERT_TRUE(rig.Settle());

    // Asking for the status changes nothing, so no refresh follows.
    EXPECT_EQ(rig.ReceivedTexts(), QList<QByteArray>{"pg -d 1"});
    ASSERT_EQ(status.count(), 1);
    // The title counts from 1 and the transceiver from 0, which is why Program 2 Status stands
    // over a report on Program 1.
    EXPECT_EQ(status[0][0].toString(), "Program 2 Status");
    // The last line ends in "\r\n" before the prompt. Cutting the prompt and one more character
    // takes the "\n" and leaves the "\r".
    EXPECT_EQ(status[0][1].toString(), "Program 1: local, started\r\nInterval: 417\r") << "without the prompt and the character before it";
    EXPECT_FALSE(rig.Waits().WaitFormShown());
}

// Behind the short prompt "> ", a report whose reply holds 15 characters from the echo on is
// too short to show: no window, and the wait window stays. One character more opens the
// window, empty: the shell prompt learnt before is longer than what follows the echo.
TEST(PuReportingOnSim, AStatusReplyOfFifteenCharactersShowsNoWindow)
{
    // The count for "ab": the echo "pg -d 1" has 7 characters, its line end 2, "ab" 2, its line
    // end 2 and the prompt "> " 2, together 15. With "abc" it is 16.
    const struct
    {
        QByteArray line;
        bool shown;
    } cases[] = {{"ab", false}, {"abc", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line.constData());
        PuOnSim rig;
        ASSERT_TRUE(rig.Listed());
        // The prompt is changed only after the listing, so the longer one has already been learnt.
        // Setting it earlier would test a different case.
        rig.sim.SetPrompt("> ");
        rig.sim.ClearScriptedReplies();
        rig.sim.SetCannedReply("pg -d 1", {c.line});
        QSignalSpy status(&rig.Pu(), &PuReporting::ShowProgramStatus);
        rig.Pu().Status(1);
        ASSERT_TRUE(rig.Settle());
        EXPECT_EQ(rig.ReceivedTexts(), QList<QByteArray>{"pg -d 1"});
        ASSERT_EQ(status.count(), c.shown ? 1 : 0);
        EXPECT_EQ(rig.Waits().WaitFormShown(), !c.shown);
        if (c.shown) {
            EXPECT_EQ(status[0][1].toString(), QString());
        }
    }
}

TEST(PuReportingOnSim, AnErrorReplyClosesTheWaitWindowAndIsReportedOnce)
{
    // Code 120 gets a fixed text in place of the transceiver's; code 100 shows its number and the
    // text the simulator sent.
    const struct
    {
        int code;
        QString message;
    } cases[] = {
        {120, "Feature not supported"},
        {100, "ERROR 100: Parameter error"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        PuOnSim rig;
        ASSERT_TRUE(rig.settled);
        rig.sim.FailCommand("pg -d", c.code, "Parameter error");
        QSignalSpy shown(&rig.Pu(), &PuReporting::ShowWindow);
        rig.Pu().RefreshPuPrograms();
        ASSERT_TRUE(rig.Settle());
        // The whole list is compared, so a second message for the same failure would fail here.
        EXPECT_EQ(rig.Queued(), QStringList{c.message});
        EXPECT_FALSE(rig.Waits().WaitFormShown());
        EXPECT_EQ(shown.count(), 0);
    }
}

TEST(PuReportingOnSim, WithoutATransceiverTheWindowOpensWithOnlyItsStatusButtonsAndSendsNothing)
{
    PuOnSim rig;
    ASSERT_TRUE(rig.settled);
    // The link is dropped after the rig has settled. From here on nothing needs settling: the
    // window signal must come from within RefreshPuPrograms itself.
    rig.Engine().Session().SetMesConnected(false);
    QSignalSpy shown(&rig.Pu(), &PuReporting::ShowWindow);
    rig.Pu().RefreshPuPrograms();
    rig.Pu().Status(0);
    EXPECT_EQ(shown.count(), 1);
    EXPECT_TRUE(rig.Engine().Queue().Text().isEmpty());
    EXPECT_FALSE(rig.Waits().WaitFormShown());
    for (const PuProgram &p : rig.Pu().Programs())
        EXPECT_FALSE(p.startVisible || p.stopVisible || p.deleteVisible || p.newVisible);
}
