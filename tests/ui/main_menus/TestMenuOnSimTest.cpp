// The developers' Debug and Test menus on the simulated transceiver: the ready-made reports
// reach the info log as the transceiver's own would, the switches change nothing the
// transceiver says, and the receive-error tools work on the program's counters.
#include "link/DebugLogForm.h"
#include "link/DeveloperWindows.h"
#include "link/TestForm.h"
#include "main_menus/MainMenus.h"
#include "main_window/MainForm.h"

#include "menu/SimulatedReports.h"
#include "status/RxErrorCounters.h"

#include "core/link/engine/EngineOnSim.h"
#include "ui/main_window/TestWindowOptions.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace
{
// The whole program window on a simulated transceiver, with the debug menus opened. A test has to
// assert ok before anything else, because the constructor only records a failed start and carries
// on.
struct TestMenuOnSim
{
    // Pass true when the test reads the recorded replies through LastTextOf; otherwise the
    // handlers stop watching before the engine settles.
    explicit TestMenuOnSim(bool recordReplies = false)
    {
        if (!recordReplies)
            rig.handlers.StopWatching();
        // Settle runs only if both the simulator and the engine started. The main window exists by
        // now, since members are built before this body runs.
        ok = rig.simStarted && rig.started && rig.Settle();
        window.Menus().OpenDebugMenus();   // no password is set: they open at once
    }

    // Gives null for a name the menus do not have, which the tests use to show that an item is not
    // offered.
    QAction *Item(const char *name) { return window.Menus().Item(QLatin1String(name)); }
    AppRoot &Root() { return *rig.t.root; }
    // "severity code text" of the info log's lines added since the last call, oldest first.
    QStringList NewLogLines()
    {
        const QList<InfoLogEntry> entries = Root().InfoLog().ReadLog();
        QStringList lines;
        // The log is read newest first, so the new entries are at the front and are walked
        // backwards. With 5 lines seen and 7 now in the log, i starts at 1 and ends at 0, which
        // gives the older of the two first. If nothing was added, i starts at -1 and the list
        // stays empty.
        for (qsizetype i = entries.size() - seenLogLines - 1; i >= 0; --i)
            lines.append(QStringLiteral("%1 %2 %3").arg(entries[i].Severity).arg(entries[i].Code).arg(entries[i].Text));
        seenLogLines = entries.size();
        return lines;
    }

    // Has to be declared before program, which is built on its root and must be destroyed before
    // it.
    EngineOnSim rig;
    MainWindowAssembly program{*rig.t.root, TestWindowOptions(*rig.t.root)};
    MainForm &window = program.Window();
    DeveloperWindows &windows = program.Windows<DeveloperWindows>();
    qsizetype seenLogLines = 0;
    bool ok = false;
};

const QString Error325 = QStringLiteral("2 325 Hardware problems. Distress button failure. Distress button may no longer work.");
}

TEST(TestMenuOnSim, EachReadyMadeReportReachesTheInfoLogWithItsText)
{
    TestMenuOnSim m;
    ASSERT_TRUE(m.ok);
    ASSERT_FALSE(m.rig.Engine().Format().LastPrompt().isEmpty()) << "the transceiver's prompt is known";
    // Drops what the start itself logged, so that the first report is compared with its own lines
    // only.
    m.NewLogLines();
    // The lines are compared in full and in order. The last report has four codes in its name but
    // gives three lines, as 393 adds none to the info log.
    const struct
    {
        const char *item;
        QStringList lines;
    } reports[] = {
        {"mnuSimInfo21", {"1 21 Distress Acknowledgement received"}},
        {"mnuSimInfo22", {"1 22 Sending Distress Alert"}},
        {"mnuSimInfo105", {"2 105 Remote Printer not OK"}},
        {"mnuSimInfo111", {"1 111 Update position"}},
        {"mnuSimInfo193", {"1 193 Time to enter new position"}},
        {"mnuSimInfo116",
         {"1 116 WARNING Test software. Inmarsat-C education version. Distress alert and distress message functionalities are "
          "disabled. Distress alert is simulated i.e. nothing is transmitted. Distress priority message transmission is not "
          "possible."}},
        {"mnuSimInfo325", {Error325}},
        {"mnuSimInfo325Double", {Error325, Error325}},
        {"mnuSimInfo450", {"1 450 No built-in GPS avaliable."}},
        {"mnuSimInfo473", {"1 473 Received Distress call has been acknowledged."}},
        {"mnuSimInfo553", {"1 553 Distress message has been received."}},
        {"mnuSimInfo111_105_325_103",
         {"1 111 Update position", "2 105 Remote Printer not OK", Error325, "2 103 Printer is off-line"}},
        {"mnuSimInfo80_811_393_221",
         {"1 80 Transmission failed.   LES 21 Destination 29       File OUT.021",
          "1 811 Message from Land Station: Call rejected: You are not allowed to use the system.",
          "1 221 Synchronization successful"}},
    };
    // A report added to the program without a row here fails at this point instead of going
    // untested.
    ASSERT_EQ(std::size(reports), SimulatedReports::All().size());
    for (const auto &report : reports) {
        QAction *item = m.Item(report.item);
        ASSERT_NE(item, nullptr) << report.item;
        // Triggering a disabled action does nothing, which would otherwise show up only as missing
        // log lines.
        ASSERT_TRUE(item->isEnabled()) << report.item;
        item->trigger();
        // Nothing is waited for after the trigger: the report has to be read and logged before
        // trigger() returns.
        EXPECT_EQ(m.NewLogLines(), report.lines) << report.item;
    }
}

// The switches that would only flip a check mark are not offered (the transceiver's own
// replies to the distress generator, EGC log and ENID commands are always read), and neither
// are the submenus they alone filled.
TEST(TestMenuOnSim, NoSwitchThatWouldDoNothingIsOfferedAndTheTransceiversRepliesAreRead)
{
    TestMenuOnSim m(true);
    ASSERT_TRUE(m.ok);
    for (const char *name : {"mnuEnableMenus", "mnuSimDistressGenerator", "mnuSim_st_e", "mnuSimEnids", "mnuDistressGenerator", "muEnid"})
        EXPECT_EQ(m.window.Menus().Item(QLatin1String(name)), nullptr) << name;
    ASSERT_NE(m.Item("mnuSimEgcRxError"), nullptr) << "the EGC submenu keeps its working items";

    ICommandSender &commands = m.rig.Engine().Queue();
    for (const char *command : {"se -g", "st -e", "st -g"})
        commands.SendCommand(QLatin1String(command), true, false);
    // The replies come through the simulated link, so the handlers' texts can be read only after
    // the engine has settled.
    ASSERT_TRUE(m.rig.Settle());
    const struct
    {
        const char *handler;
        const char *echo;
    } read[] = {{"ParseDistressGenerator", "se -g"}, {"HandleEGCLog", "st -e"}, {"HandleEnidList", "st -g"}};
    // A reply starts with the echo of its command, so the echo shows that each handler was given
    // the reply to its own command.
    for (const auto &r : read)
        EXPECT_TRUE(m.rig.handlers.LastTextOf(QLatin1String(r.handler)).startsWith(QLatin1String(r.echo))) << r.handler;
}

TEST(TestMenuOnSim, TheMessageReceiveErrorSwitchMakesEveryFetchedMessageComeShort)
{
    TestMenuOnSim m;
    ASSERT_TRUE(m.ok);
    // Units whose software retries a short file.
    m.Root().Configuration().SetMinicSwVersion(1, 3);
    m.Root().Configuration().SetTcuSwVersion(1, 3);
    // Puts one message on the simulated unit, lets the program fetch it and returns how often the
    // program asked for that file.
    const auto fetch = [&m](const QByteArray &content) {
        ReceivedMessage message;
        message.les = 102;
        message.content = content;
        const QByteArray name = m.rig.sim.Unit().AddReceivedMessage(message);
        // The count below must cover this message alone, not the commands of the start or of an
        // earlier fetch.
        m.rig.sim.ClearCommandLog();
        m.rig.Engine().Status().tick();
        // The fetch is over when the unit holds no received file any more and the session has
        // stopped processing; the wait needs both at once.
        m.rig.TickUntil([&] { return m.rig.sim.Unit().Files().Matching("IN.*").isEmpty() && !m.rig.Engine().Session().ProcessingMsgs(); });
        return m.rig.ReceivedTexts().count("ty " + name + " -b -k");
    };
    QAction *item = m.Item("mnuSimMsgRxError");
    item->trigger();
    ASSERT_TRUE(item->isChecked());
    // One first request and ten repeats make 11.
    EXPECT_EQ(fetch("Short every time\r\n"), 11) << "asked again ten times, then stored as it came";
    // The second trigger takes the check mark off again, and one request is then enough.
    item->trigger();
    EXPECT_EQ(fetch("Whole again\r\n"), 1);
}

TEST(TestMenuOnSim, TheReceiveErrorWindowCountsFailuresPerFileAndKind)
{
    TestMenuOnSim m;
    ASSERT_TRUE(m.ok);
    m.Item("mnuTestRxError")->trigger();
    TestForm *form = m.windows.RxErrorWindow();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->isVisible());
    auto *input = form->findChild<QLineEdit *>(QStringLiteral("InputField"));
    auto *output = form->findChild<QLineEdit *>(QStringLiteral("OutputField"));
    auto *count = form->findChild<QLabel *>(QStringLiteral("CountLabel"));
    auto *messages = form->findChild<QCheckBox *>(QStringLiteral("MsgEgcChoice"));
    const auto click = [form](const char *name) { form->findChild<QPushButton *>(QLatin1String(name))->click(); };
    // A second reader over the same user settings. It sees what the form counts because the counts
    // are kept there and not in the window.
    const RxErrorCounters counters(m.Root().User());

    // The choice box is still unticked, so this failure is counted for the EGC files.
    input->setText(QStringLiteral("abc"));
    click("AddError");
    EXPECT_EQ(input->text(), QStringLiteral("100")) << "no file number: the fallback";
    EXPECT_EQ(counters.GetRxErrorCount(RxErrorCounters::EgcFiles, 100), 1);
    EXPECT_EQ(output->text(), counters.ReadRxErrorList(RxErrorCounters::EgcFiles));
    EXPECT_EQ(count->text(), QStringLiteral("1"));

    input->setText(QStringLiteral("7"));
    // Ticked, the box turns the same buttons to the message files. File 7 then counts 2 there and
    // stays at 0 among the EGC files.
    messages->setChecked(true);
    click("AddError");
    click("AddError");
    EXPECT_EQ(count->text(), QStringLiteral("2"));
    EXPECT_EQ(counters.GetRxErrorCount(RxErrorCounters::MessageFiles, 7), 2);
    EXPECT_EQ(counters.GetRxErrorCount(RxErrorCounters::EgcFiles, 7), 0);
    // One click clears the file's whole count, from 2 to 0, and does not just take one failure
    // off.
    click("DelError");
    EXPECT_EQ(count->text(), QStringLiteral("0"));
    EXPECT_EQ(counters.GetRxErrorCount(RxErrorCounters::MessageFiles, 7), 0);
    EXPECT_EQ(counters.GetRxErrorCount(RxErrorCounters::EgcFiles, 100), 1) << "the other kind is left alone";
    click("Command3");
    EXPECT_FALSE(form->isVisible());
}

TEST(TestMenuOnSim, TheLogWindowShowsTheDebugLogAndFollowsIt)
{
    TestMenuOnSim m;
    ASSERT_TRUE(m.ok);
    // Logged before the window is opened, so it can appear only if the window loads the lines
    // already there. The second line, added later, shows that an open window keeps up.
    m.Root().Debug().AddLine(QStringLiteral("socket opened"));
    m.Item("mnuLogWindow")->trigger();
    DebugLogForm *form = m.windows.LogWindow();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    auto *text = form->findChild<QPlainTextEdit *>(QStringLiteral("DebugText"));
    m.Root().Debug().AddLine(QStringLiteral("request served"));
    const QStringList lines = text->toPlainText().split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    // Something stands ahead of the logged text, set off by two spaces, so only the end of each
    // line is compared.
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("  socket opened")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("  request served")));
}
