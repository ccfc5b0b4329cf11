// The transceiver status and the link test, asked for from the menus, on the simulated
// transceiver: each reply closes the wait window and gives its view what to show.
#include "core/link/engine/EngineOnSim.h"
#include "support/QueuedMessages.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
// Wraps the simulated engine for requests made from the menus. A test issues a command, checks the
// state while the reply is still outstanding, then calls Settle on the rig and checks what the
// reply changed.
struct MenuRequestsOnSim
{
    explicit MenuRequestsOnSim(LineEnding ending = LineEnding::CrLf) : rig(ending)
    {
        // The recording handlers must stand down first, since the tests below read what the
        // program's own StatusReplies makes of each reply.
        rig.handlers.StopWatching();
        // A fixed clock makes the caption's time predictable: 08:05:30 UTC is shown as 08:05,
        // without the seconds.
        rig.sim.Unit().SetClock(QDateTime(QDate(2026, 12, 14), QTime(8, 5, 30), Qt::UTC));
    }

    StatusReplies &Replies() { return rig.Engine().Replies(); }
    WaitWindows &Waits() { return rig.Engine().Waits(); }
    LinkMenuCommands &Commands() { return rig.t.root->MenuCommands(); }
    qsizetype Sent(const QByteArray &command) { return rig.ReceivedTexts().count(command); }

    EngineOnSim rig;
};

const LineEnding Endings[] = {LineEnding::Lf, LineEnding::CrLf, LineEnding::CrCrLf};
}

TEST(TransceiverStatusOnSim, TheRequestedReportClosesTheWaitWindowAndStartsTheViewAfresh)
{
    for (const LineEnding ending : Endings) {
        SCOPED_TRACE(static_cast<int>(ending));
        MenuRequestsOnSim m(ending);
        ASSERT_TRUE(m.rig.simStarted && m.rig.started);
        ASSERT_TRUE(m.rig.Settle());
        // The status poll's burst brings a report and the transceiver's time.
        m.rig.Engine().Status().tick();
        ASSERT_TRUE(m.rig.Settle());
        // A report has to be there already, otherwise the empty text expected after the menu
        // command would prove nothing.
        ASSERT_FALSE(m.Replies().StatusReportText().isEmpty());
        // Watching starts after the poll's burst, so the counts below cover the menu request and
        // what follows it.
        QSignalSpy shown(&m.Replies(), &StatusReplies::TransceiverStatusWindowRequested);

        ASSERT_TRUE(m.Commands().TransceiverStatus());
        EXPECT_TRUE(m.Waits().WaitFormShown());
        // Checked before Settle runs: the command itself empties the old report, not the reply.
        EXPECT_TRUE(m.Replies().StatusReportText().isEmpty());
        EXPECT_EQ(m.Replies().StatusReportCaption(), QStringLiteral("Transceiver Status updating..."));
        EXPECT_TRUE(m.rig.Engine().Queue().Text().startsWith(QStringLiteral("\r\nst -w\r\n")));

        ASSERT_TRUE(m.rig.Settle());
        EXPECT_FALSE(m.Waits().WaitFormShown()) << "the reply closes the wait window";
        EXPECT_EQ(shown.count(), 1);
        // The request is used up by the report that answers it, which is why the later poll adds
        // its report without asking for the window.
        EXPECT_FALSE(m.Replies().TransceiverStatusRequested());
        const QString text = m.Replies().StatusReportText();
        // One report, every line ending CR LF, an empty line after it.
        EXPECT_EQ(text.count(QStringLiteral("Software version")), 1) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Mobile no        : 492512345")));
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n\r\n")));
        // A bare LF would raise the first count alone, so equal counts mean that each LF has a CR
        // before it.
        EXPECT_EQ(text.count(u'\n'), text.count(QStringLiteral("\r\n")));
        EXPECT_EQ(m.Replies().StatusReportCaption(), QStringLiteral("Transceiver Status last updated at 2026-12-14 08:05 UTC"));

        // The next status poll's report is added below, without the window being asked for again.
        m.rig.Engine().Status().tick();
        ASSERT_TRUE(m.rig.Settle());
        EXPECT_EQ(m.Replies().StatusReportText().count(QStringLiteral("Software version")), 2);
        EXPECT_EQ(shown.count(), 1);
    }
}

TEST(LinkTestOnSim, TheResultsCloseTheWaitWindowAndATestStartedIsAnnounced)
{
    MenuRequestsOnSim m;
    ASSERT_TRUE(m.rig.simStarted && m.rig.started);
    ASSERT_TRUE(m.rig.Settle());
    QSignalSpy shown(&m.Replies(), &StatusReplies::LinkTestWindowRequested);

    // The canned line differs from the expected text: the view gets the program's own wording,
    // with "LINK" in it.
    m.rig.sim.SetCannedReply("st -m", {"No test results available"});
    ASSERT_TRUE(m.Commands().LinkTest());
    EXPECT_TRUE(m.Waits().WaitFormShown());
    ASSERT_TRUE(m.rig.Settle());
    EXPECT_FALSE(m.Waits().WaitFormShown()) << "the reply closes the wait window";
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown[0].at(0).toString(), QStringLiteral("No LINK Test results available"));

    cErrorQueue &notices = m.rig.t.root->ErrorQueue();
    // Empties the notices gathered so far, so that the comparison below sees just those from the
    // two starts.
    TakeQueuedMessages(notices);
    ASSERT_TRUE(m.Commands().StartLinkTest());
    // Started twice on purpose: both "test" commands reach the transceiver, yet a single notice is
    // left in the queue.
    ASSERT_TRUE(m.Commands().StartLinkTest());
    ASSERT_TRUE(m.rig.Settle());
    EXPECT_EQ(m.Sent("test"), 2);
    EXPECT_EQ(TakeQueuedMessages(notices), QStringList{QStringLiteral("The Link test Request has been sent.")});

    // The \x02 and \x03 marks around "Passed" must be gone from the shown text, and the BER line
    // stands after the test time to show where the text is cut.
    m.rig.sim.SetCannedReply("st -m", {"Latest Link Test results", "Result      : \x02Passed\x03", "Test at UTC : 26-12-14 08:05",
                                       "BER         : 0.0"});
    ASSERT_TRUE(m.Commands().LinkTest());
    ASSERT_TRUE(m.rig.Settle());
    EXPECT_FALSE(m.Waits().WaitFormShown());
    ASSERT_EQ(shown.count(), 2);
    // Through the line of the test time, nothing of the line after it.
    EXPECT_EQ(shown[1].at(0).toString(),
              QStringLiteral("Latest Link Test results\r\nResult      : Passed\r\nTest at UTC : 26-12-14 08:05\r\n"));
}
