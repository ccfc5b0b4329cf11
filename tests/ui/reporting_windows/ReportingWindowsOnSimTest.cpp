// The position-report, DNID, ENID, position, vessel-data and message-reporting windows driven
// as the crew drives them, against the simulated transceiver.
#include "reporting_windows/DNIDForm.h"
#include "reporting_windows/DNIDPUProgramForm.h"
#include "reporting_windows/ENIDForm.h"
#include "reporting_windows/MessageReportingForm.h"
#include "reporting_windows/NoMsgRepForm.h"
#include "reporting_windows/PUReportingForm.h"
#include "reporting_windows/PositionForm.h"
#include "reporting_windows/ProgramStatusForm.h"
#include "reporting_windows/ReportingWindows.h"
#include "reporting_windows/VesselDataForm.h"
#include "ui_support/WholeWindowTitles.h"

#include "core/reporting/ReportingOnSim.h"
#include "support/CentredOver.h"
#include "support/FileBytes.h"
#include "support/ShownCaptions.h"

#include "settings/AppName.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>

namespace
{
using Type = SimPuPrograms::Type;
using Status = SimPuPrograms::Status;

// The two commands that make up one fresh listing of the programs. The position-reporting command
// sends them, and so does each change of a program, so the tests append this list to the commands
// they expect. Lists are compared whole, so both the order and the absence of any further command
// count.
const QList<QByteArray> Refresh = {"pg -d", "se -z posformat=pu"};

// The windows over an owner of their own, on a root that talks to the simulated transceiver.
struct WindowsOnSim : ReportingOnSim
{
    // Gathers what the windows need from the root and the engine that the base class has already
    // set up. The braces fill the result by position, so the order here has to follow that of
    // ReportingWindows::Services.
    ReportingWindows::Services Services()
    {
        AppRoot &r = *t.root;
        return {r.PositionReports(), r.Dnids(),     r.Enids(),         r.Position(), r.Reporting(), Engine().Session(),
                Engine().Format(),   r.User(),      r.Configuration(), r.Clock(),    r.Texts()};
    }

    // Every command answered; the lines the transceiver received since the last call.
    QList<QByteArray> Sent()
    {
        // The simulation has to run until everything queued is answered before the received lines
        // are read; read earlier, the list would miss commands still waiting. A test therefore
        // checks the wait window before calling this and again after it, when the reply is in.
        EXPECT_TRUE(Settle());
        const QList<QByteArray> texts = ReceivedTexts();
        // Without this the next call would return these lines again, and the exact comparisons in
        // the tests would fail.
        sim.ClearCommandLog();
        return texts;
    }

    // Only the session's own flag changes; the simulated transceiver is left as it is. The windows
    // then see "no link" at once, without waiting for a command to time out.
    void Disconnect() { Engine().Session().SetMesConnected(false); }

    // Windows closed by the operator are released.
    static void Released() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Looks a child up by its type and its object name. A missing form or child is recorded as a
    // failure together with the name, but null still comes back, because the ASSERT macros cannot
    // be used in a function that returns a value. Text and Click use the result straight away, so
    // a test asserts the form first.
    template <typename T>
    static T *In(QWidget *form, const char *name)
    {
        T *child = form ? form->findChild<T *>(QLatin1String(name)) : nullptr;
        EXPECT_TRUE(child) << name;
        return child;
    }
    static QString Text(QWidget *form, const char *name) { return In<QLabel>(form, name)->text(); }
    static void Click(QWidget *form, const char *name) { In<QPushButton>(form, name)->click(); }

    // The owner is declared before the windows: it exists when they are given its address, and it
    // is destroyed after them, since members go in reverse order.
    QWidget owner;
    ReportingWindows windows{Services(), &owner};
};

// "Nothing was sent": the box the window opened, closed again.
bool SaidNotSent(QWidget *form)
{
    // The box is looked for among the form's children while it is still open, so the window must
    // show it without blocking the click that opened it. No box gives false, the same as a box
    // with another text.
    auto *box = form->findChild<QMessageBox *>(QStringLiteral("NotSentBox"));
    if (!box)
        return false;
    const bool says = box->text() == QStringLiteral("No transceiver connection: nothing was sent.");
    // Closed whatever its text was, so that it does not stay open over the form for the rest of
    // the test; the answer was taken before.
    box->close();
    return says;
}
}

TEST(ReportingWindowsOnSim, TheListingFillsTheReportingWindowAndItsButtonsCommandThePrograms)
{
    WindowsOnSim w;
    ASSERT_TRUE(w.settled);
    // One program of each kind: local and started, local and stopped, and remote. The third,
    // programs[2], is not set and shows as closed. Each network entry reads LES, DNID, member, and
    // the first digit of the LES written with three digits picks its ocean row: 1 (001) is west,
    // 101 east, 212 and 250 Pacific, 305 Indian.
    auto &programs = w.sim.Unit().PuPrograms().programs;
    programs[0] = {Type::Local, Status::Started, {"1,123,7", "101,4567,12", "305,99,3"}, 417, -1};
    programs[1] = {Type::Local, Status::Stopped, {"212,5,1"}, 417, -1};
    programs[3] = {Type::Remote, Status::Started, {"250,77,2"}, 834, -1};

    // The window opens only when the listing has arrived. Until then the wait window stands in for
    // it, so it must be up before Sent() lets the simulation run and gone afterwards.
    w.windows.PositionReportingMenu_Click();
    EXPECT_TRUE(w.Waits().WaitFormShown());
    EXPECT_EQ(w.Sent(), Refresh);
    EXPECT_FALSE(w.Waits().WaitFormShown());
    PUReportingForm *form = w.windows.Programs();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    // The type and status labels count programs from 0, while the LES, DNID and member labels and
    // the buttons count from 1.
    EXPECT_EQ(w.Text(form, "PrgType0"), "Type: PU-Local");
    EXPECT_EQ(w.Text(form, "PrgStatus0"), "Status: Started");
    // The LES is shown with three digits, so 1 becomes 001; the DNID 123 and the member 7 appear
    // here without leading zeros.
    EXPECT_EQ((QStringList{w.Text(form, "LES1"), w.Text(form, "DNID1"), w.Text(form, "Mem1")}),
              (QStringList{"001", "123", "7"}));
    // Four numbered labels belong to a program, in the order west, east, Pacific, Indian. Program
    // 1 has no Pacific entry, so LES3 is empty and 305 stands in LES4 instead of moving up.
    EXPECT_EQ((QStringList{w.Text(form, "LES2"), w.Text(form, "LES3"), w.Text(form, "LES4"), w.Text(form, "Mem4")}),
              (QStringList{"101", "", "305", "3"}));
    // Program 2 owns the labels 5 to 8, and 212 is a Pacific LES, the third row: 4 + 3 = 7.
    EXPECT_EQ(w.Text(form, "LES7"), "212");
    EXPECT_EQ(w.Text(form, "PrgType2"), "Type: Closed");
    EXPECT_EQ(w.Text(form, "PrgType3"), "Type: PU-Remote");

    // The buttons each state of a program must offer, in the order of programs 1 to 4. Start and
    // Stop exclude each other, New belongs to a closed program only, and a remote program can be
    // looked at but not changed.
    const struct
    {
        bool start, stop, del, add, status;
    } buttons[] = {
        {false, true, true, false, true},     // local, started
        {true, false, true, false, true},     // local, stopped
        {false, false, false, true, false},   // closed
        {false, false, false, false, true},   // remote
    };
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        // isVisibleTo asks whether the button would show whenever the form does, so the result
        // depends on the button's own state and not on the windows around it. The temporary
        // Latin-1 name lives until the end of the full expression, which is long enough for the
        // search.
        const auto visible = [&](const QString &name) {
            return w.In<QPushButton>(form, name.toLatin1().constData())->isVisibleTo(form);
        };
        EXPECT_EQ(visible(QStringLiteral("StartButton%1").arg(n)), buttons[n - 1].start);
        EXPECT_EQ(visible(QStringLiteral("StopButton%1").arg(n)), buttons[n - 1].stop);
        EXPECT_EQ(visible(QStringLiteral("DeleteButton%1").arg(n)), buttons[n - 1].del);
        EXPECT_EQ(visible(QStringLiteral("NewButton%1").arg(n)), buttons[n - 1].add);
        // The status button is judged by being enabled, unlike the four others, which are judged
        // by being visible.
        EXPECT_EQ(w.In<QPushButton>(form, QStringLiteral("Status%1Button").arg(n).toLatin1().constData())->isEnabled(),
                  buttons[n - 1].status);
    }

    // The window counts programs from 1 and the transceiver from 0, so the button of program 2
    // asks for "pg -d 1". The title keeps the window's count, "Program 2 Status", while the text
    // below it carries the transceiver's own "Program 1".
    w.Click(form, "Status2Button");
    EXPECT_TRUE(w.Waits().WaitFormShown());
    // Asking for the status changes nothing, so no fresh listing follows, unlike after the start,
    // stop and delete steps below.
    EXPECT_EQ(w.Sent(), QList<QByteArray>{"pg -d 1"});
    ProgramStatusForm *status = w.windows.ProgramStatus();
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->windowTitle(), "Program 2 Status");
    EXPECT_TRUE(w.Text(status, "Status").startsWith("Program 1: local PU[s]\r\nInterval   : 417\r\n"));
    EXPECT_FALSE(w.Waits().WaitFormShown());

    // Program 2 started, stopped and deleted (confirmed): each command, then a fresh listing.
    const struct
    {
        const char *button;
        QByteArray command;
        const char *shown;   // the button the fresh listing offers in its place
    } steps[] = {{"StartButton2", "pg -i 1,P", "StopButton2"},
                 {"StopButton2", "pg -s 1", "StartButton2"},
                 {"DeleteButton2", "pg -c 1", "NewButton2"}};
    // The steps depend on each other and must keep this order. Program 2 begins stopped, so Start
    // is on offer; starting it brings Stop, stopping it brings Start back, and deleting it leaves
    // a closed program with New. Each step clicks a button the listing before it made visible.
    for (const auto &step : steps) {
        SCOPED_TRACE(step.button);
        w.Click(form, step.button);
        EXPECT_EQ(w.Sent(), QList<QByteArray>{step.command} + Refresh);
        // The button comes from the transceiver's new listing, so this also shows that the
        // simulated unit took the command and that the window was filled again.
        EXPECT_TRUE(w.In<QPushButton>(form, step.shown)->isVisibleTo(form));
    }
    // The question goes through the test's prompt, which records it and lets the deletion go on.
    // It names program 2 as the window does, although the command said 1.
    EXPECT_EQ(w.t.prompt.shown.last().text, "Do you want to delete Program 2?");
    EXPECT_EQ(w.Text(form, "PrgType1"), "Type: Closed");
    EXPECT_EQ(w.Text(form, "LES7"), "");

    // OK closes the window and forgets what it showed.
    w.Click(form, "OKButton");
    // Closing only schedules the deletion of the window. The pending deletions have to be carried
    // out here, as no event loop is running to do it, before the pointer can be expected to be
    // null.
    w.Released();
    EXPECT_FALSE(w.windows.Programs());
    // The stored listing is emptied along with the window. That is why a window asked for after OK
    // counts as having no earlier list, as the test of an answer without a listing relies on.
    EXPECT_EQ(w.t.root->PositionReports().Programs()[0].typeCode, "");
}

TEST(ReportingWindowsOnSim, AUnitWithoutPositionReportingSaysSoOnceAndClosesTheWaitWindow)
{
    WindowsOnSim w;
    ASSERT_TRUE(w.settled);
    // The unit now refuses position reporting. Both commands of the refresh still go out, yet the
    // crew gets a single message, and the wait window must close although no listing will come.
    w.sim.Unit().PuPrograms().supported = false;
    w.windows.PositionReportingMenu_Click();
    EXPECT_EQ(w.Sent(), Refresh);
    EXPECT_EQ(w.Queued(), QStringList{"Feature not supported"});
    EXPECT_FALSE(w.Waits().WaitFormShown());
    EXPECT_FALSE(w.windows.Programs());
}

// A unit that answers "pg -d" with its prompt alone gives no listing: the wait window goes and
// the crew is told why, but no reporting window opens. One already open keeps the programs'
// type, status and buttons of the last listing and shows no LES, DNID or member number, and
// the notice says so: it does not claim that nothing can be shown or changed.
TEST(ReportingWindowsOnSim, AnAnswerWithoutAListingOpensNoWindowKeepsAnOpenOnesProgramsAndSaysSo)
{
    // What the crew did before the answer without a listing: nothing yet, opened the window and
    // left it open, or opened it and closed it with OK.
    enum class Before
    {
        Nothing,
        OpenWindow,
        ClosedWindow
    };
    const std::pair<Before, const char *> cases[] = {
        {Before::Nothing, "first request"}, {Before::OpenWindow, "window open"}, {Before::ClosedWindow, "window closed again"}};
    // Each case gets a transceiver and windows of its own, because the queued messages are
    // compared as a whole list and a stored listing from one case would change the outcome of the
    // next.
    for (const auto &[before, name] : cases) {
        SCOPED_TRACE(name);
        WindowsOnSim w;
        ASSERT_TRUE(w.settled);
        w.sim.Unit().PuPrograms().programs[0] = {Type::Local, Status::Started, {"1,123,7"}, 417, -1};
        if (before != Before::Nothing) {
            w.windows.PositionReportingMenu_Click();
            EXPECT_EQ(w.Sent(), Refresh);
            ASSERT_TRUE(w.windows.Programs());
            ASSERT_EQ(w.Text(w.windows.Programs(), "PrgType0"), "Type: PU-Local");
            ASSERT_EQ(w.Text(w.windows.Programs(), "LES1"), "001");
        }
        if (before == Before::ClosedWindow) {
            w.Click(w.windows.Programs(), "OKButton");
            w.Released();
            ASSERT_FALSE(w.windows.Programs());
        }

        // The empty answer is set only now, so that in the last two cases the first listing was a
        // real one with program 1 in it.
        w.sim.SetCannedReply("pg -d", {});
        w.windows.PositionReportingMenu_Click();
        EXPECT_TRUE(w.Waits().WaitFormShown());
        EXPECT_EQ(w.Sent(), Refresh);
        EXPECT_FALSE(w.Waits().WaitFormShown());
        // Only a window that is still open leads to the longer message about old data. The case
        // closed with OK gets the same message as a first request, because OK threw the earlier
        // listing away.
        EXPECT_EQ(w.Queued(),
                  QStringList{before == Before::OpenWindow
                                  ? "The transceiver gave no new list of its position-report programs: the window still shows "
                                    "their type, status and buttons from the last list, which may be out of date, and no LES, DNID "
                                    "or member number."
                                  : "The transceiver gave no list of its position-report programs: none can be shown or changed."});
        PUReportingForm *form = w.windows.Programs();
        // The form may be absent or merely hidden; both mean that the crew sees no reporting
        // window. The checks below concern the open window alone.
        if (before != Before::OpenWindow) {
            EXPECT_FALSE(form && form->isVisible());
            continue;
        }
        ASSERT_TRUE(form);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(w.Text(form, "PrgType0"), "Type: PU-Local");
        EXPECT_EQ(w.Text(form, "PrgStatus0"), "Status: Started");
        // The network numbers are blanked while the type and status above stay, which is the
        // difference the message describes to the crew.
        for (const char *label : {"LES1", "DNID1", "Mem1"})
            EXPECT_EQ(w.Text(form, label), "") << label;
        // These buttons follow from the last listing: program 1 is local and started, so it offers
        // Stop and Delete, and program 2 is closed, so it offers New. The buttons in the second
        // list contradict those states and must stay hidden.
        for (const char *button : {"StopButton1", "DeleteButton1", "NewButton2"})
            EXPECT_TRUE(w.In<QPushButton>(form, button)->isVisibleTo(form)) << button;
        for (const char *button : {"StartButton1", "NewButton1", "StartButton2", "DeleteButton2"})
            EXPECT_FALSE(w.In<QPushButton>(form, button)->isVisibleTo(form)) << button;
    }
}

TEST(ReportingWindowsOnSim, WithoutALinkTheReportingWindowOffersOnlyItsStatusButtonsAndTheyDoNothing)
{
    WindowsOnSim w;
    ASSERT_TRUE(w.settled);
    w.Disconnect();
    w.windows.PositionReportingMenu_Click();
    // The window is there straight after the menu command: without a link there is no reply to
    // wait for, so Sent() is not called.
    PUReportingForm *form = w.windows.Programs();
    ASSERT_TRUE(form);
    // One button of each kind is looked at, each on a different program.
    for (const char *name : {"StartButton1", "StopButton2", "NewButton3", "DeleteButton4"})
        EXPECT_FALSE(w.In<QPushButton>(form, name)->isVisibleTo(form)) << name;
    w.Click(form, "Status1Button");
    // The queue itself is empty, so the click has not left a command behind that would go out once
    // the link is back.
    EXPECT_TRUE(w.Engine().Queue().Text().isEmpty());
    EXPECT_FALSE(w.windows.ProgramStatus());
}

namespace
{
// A unit with DNIDs at the ocean boundaries and program 2 free to be set up; New pressed on
// program 2 of the reporting window that the position-reporting command opened.
struct SetUpOnSim : WindowsOnSim
{
    SetUpOnSim()
    {
        // The LES numbers sit at the edges of the ocean ranges: 1 and 99 are west, 100 is the
        // first of the east, 299 the last of the Pacific and 300 the first of the Indian range.
        // 400 lies beyond the last range, so "Nowhere" must not turn up in any list. The table can
        // be filled after the link is up because it is read only when New asks for it.
        sim.Unit().NetworkIds().dnids = {{"Fleet", true, 1, 123, 7}, {"Weather", true, 99, 5, 1},
                                         {"East", true, 100, 6, 2},  {"Pacific", true, 299, 7, 3},
                                         {"Indian", true, 300, 8, 4}, {"Nowhere", true, 400, 9, 5}};
        sim.Unit().PuPrograms().programs[0] = {Type::Local, Status::Started, {"1,123,7"}, 417, -1};
    }

    // Goes the crew's way to the set-up window: the position-reporting command, the listing, then
    // New on program 2. The set-up opens only when the answer to "st -d" has arrived, as its lists
    // are filled from it. Null means that a window is missing, so the caller asserts the result.
    DNIDPUProgramForm *NewPressed()
    {
        windows.PositionReportingMenu_Click();
        // Takes the two refresh commands off the log, so that the check after New sees its own
        // command alone.
        Sent();
        if (!windows.Programs())
            return nullptr;
        Click(windows.Programs(), "NewButton2");
        EXPECT_EQ(Sent(), QList<QByteArray>{"st -d"});
        return windows.ProgramSetUp();
    }

    static QStringList Items(QWidget *form, const char *list)
    {
        QStringList items;
        auto *combo = In<QComboBox>(form, list);
        // An item's first 26 characters stand before the LES number, under the provider column of
        // the heading. Cutting them off leaves the LES, DNID and member, as in "001 00123 007".
        for (int i = 0; i < combo->count(); ++i)
            items.append(combo->itemText(i).mid(26));
        return items;
    }
};
}

TEST(ReportingWindowsOnSim, NewFillsTheSetUpPerOceanAndOkProgramsTheProgramWhoseNewWasPressed)
{
    SetUpOnSim w;
    ASSERT_TRUE(w.settled);
    DNIDPUProgramForm *form = w.NewPressed();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), "PU Program 2");
    // The numbers are padded to three, five and three digits: LES 1, DNID 123 and member 7 become
    // "001 00123 007".
    EXPECT_EQ(w.Items(form, "WestLESCombo"), (QStringList{"001 00123 007", "099 00005 001"}));
    EXPECT_EQ(w.Items(form, "EastLESCombo"), QStringList{"100 00006 002"});
    EXPECT_EQ(w.Items(form, "PacificLESCombo"), QStringList{"299 00007 003"});
    EXPECT_EQ(w.Items(form, "IndianLESCombo"), QStringList{"300 00008 004"});
    // This text is a hint and not an entry: the list above holds the two DNIDs alone.
    EXPECT_EQ(w.In<QComboBox>(form, "WestLESCombo")->currentText(), "Choose DNID from list");
    // The position-reporting command ticked "Immediately".
    EXPECT_TRUE(w.In<QCheckBox>(form, "StartCheck")->isChecked());
    // While "Immediately" is ticked the start time cannot be edited, which is why the test of the
    // start times unticks it first.
    EXPECT_FALSE(w.In<QComboBox>(form, "StartHour")->isEnabled());

    w.In<QComboBox>(form, "WestLESCombo")->setCurrentIndex(0);
    w.Click(form, "OKButton");
    // Program 2 is number 1 for the transceiver. The first command sets its DNID, the second the
    // interval of one hour (417) and the third starts it at once; the refresh then brings the new
    // state into the reporting window. A west DNID is followed by a space inside the quotes, an
    // Indian one, as in the next test, is not.
    EXPECT_EQ(w.Sent(), (QList<QByteArray>{"pg -o \"001,00123,007 \"", "pg -p 1,417", "pg -i 1,P"} + Refresh));
    w.Released();
    EXPECT_FALSE(w.windows.ProgramSetUp());
    EXPECT_EQ(w.Text(w.windows.Programs(), "PrgType1"), "Type: PU-Local");
    EXPECT_EQ(w.Text(w.windows.Programs(), "PrgStatus1"), "Status: Started");
    // DNID5 is the west row of program 2, the first label after the four of program 1. It shows
    // the leading zeros the set-up window sent, as the unit now lists the DNID in that form.
    EXPECT_EQ(w.Text(w.windows.Programs(), "DNID5"), "00123");
}

TEST(ReportingWindowsOnSim, TheSetUpSendsAStartTimeAndIntervalsInUnitsOfTenThousandthsOfADay)
{
    // A day is 10000 units, so minutes are multiplied by 10000 / 1440. One hour gives 416.67, sent
    // as 417, and a start at 02:00 gives 833.33, sent as 833. An exact half goes to the even
    // number: 27 minutes are 187.5 and become 188, while 45 minutes are 312.5 and become 312. One
    // minute would be about 7 but is raised to 20.
    const struct
    {
        const char *startHour, *startMinute, *intervalHour, *intervalMinute;
        // The commands expected between the DNID command and the refresh. With a start time "pg
        // -p" carries it as a third number and no "pg -i" follows. A start of 00:00, or one out of
        // range such as 24:75, is left out and the program is started at once with "pg -i".
        QList<QByteArray> program;
    } cases[] = {
        {"02", "00", "01", "00", {"pg -p 1,417,833"}},
        {"00", "00", "00", "01", {"pg -p 1,20", "pg -i 1,P"}},
        {"00", "00", "00", "27", {"pg -p 1,188", "pg -i 1,P"}},
        {"00", "00", "00", "45", {"pg -p 1,312", "pg -i 1,P"}},
        {"24", "75", "01", "00", {"pg -p 1,417", "pg -i 1,P"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.program.front().constData());
        SetUpOnSim w;
        ASSERT_TRUE(w.settled);
        DNIDPUProgramForm *form = w.NewPressed();
        ASSERT_TRUE(form);
        // Ticked, this box would ask for an immediate start and keep the time fields disabled, so
        // no case could reach its start time.
        w.In<QCheckBox>(form, "StartCheck")->setChecked(false);
        w.In<QComboBox>(form, "IndianLESCombo")->setCurrentIndex(0);
        // The text is typed into the box instead of picked from its list, which lets a case enter
        // values such as 24 and 75 that are no valid time.
        w.In<QComboBox>(form, "StartHour")->setEditText(QLatin1String(c.startHour));
        w.In<QComboBox>(form, "StartMinute")->setEditText(QLatin1String(c.startMinute));
        w.In<QComboBox>(form, "IntervalHour")->setEditText(QLatin1String(c.intervalHour));
        w.In<QComboBox>(form, "IntervalMinute")->setEditText(QLatin1String(c.intervalMinute));
        w.Click(form, "OKButton");
        EXPECT_EQ(w.Sent(), QList<QByteArray>{"pg -o \"300,00008,004\""} + c.program + Refresh);
    }
}

TEST(ReportingWindowsOnSim, OkOfTheSetUpWithoutALinkKeepsTheWindowOpenAndSaysNothingWasSent)
{
    SetUpOnSim w;
    ASSERT_TRUE(w.settled);
    DNIDPUProgramForm *form = w.NewPressed();
    ASSERT_TRUE(form);
    w.In<QComboBox>(form, "WestLESCombo")->setCurrentIndex(1);
    // The link goes only after the window is open and filled, so OK itself has to notice that it
    // is gone.
    w.Disconnect();
    w.Click(form, "OKButton");
    EXPECT_TRUE(w.Engine().Queue().Text().isEmpty());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(w.Queued(), QStringList{"No transceiver connection: nothing was sent."});
    // The choice survives the refusal, so the operator can press OK again once the link is back.
    EXPECT_EQ(w.In<QComboBox>(form, "WestLESCombo")->currentIndex(), 1);
}

TEST(ReportingWindowsOnSim, TheDnidWindowSwitchesEachChangedDnid)
{
    WindowsOnSim w;
    ASSERT_TRUE(w.settled);
    // The fields are provider, enabled, LES, DNID, member and sub-address. The second entry leaves
    // the sub-address out, which later shows as the 0 at the end of its command.
    w.sim.Unit().NetworkIds().dnids = {{"Fleet & Co", true, 4, 123, 7, 2}, {"Weather", false, 305, 45678, 12}};
    w.windows.RequestDnidList();
    EXPECT_EQ(w.Sent(), QList<QByteArray>{"st -d"});
    DNIDForm *form = w.windows.Dnids();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    // The row labels are numbered from 0, but the number shown to the crew starts at "1.". The
    // ampersand in the provider's name has to come through as an ordinary character.
    EXPECT_EQ((QStringList{w.Text(form, "LabelNo0"), w.Text(form, "LabelProvider0"), w.Text(form, "LabelStatus0"),
                           w.Text(form, "LabelLES0"), w.Text(form, "LabelDNID0"), w.Text(form, "LabelMember0"),
                           w.Text(form, "LabelSubAdr0")}),
              (QStringList{"1.", "Fleet & Co", "Enabled", "4", "123", "7", "2"}));
    EXPECT_EQ(w.Text(form, "LabelStatus1"), "Disabled");
    EXPECT_FALSE(w.In<QCheckBox>(form, "CheckEnabled1")->isChecked());

    // A click on a provider's name toggles its box; twice restores it.
    QTest::mouseClick(w.In<QLabel>(form, "LabelProvider0"), Qt::LeftButton);
    w.In<QCheckBox>(form, "CheckEnabled1")->setChecked(true);
    // The box of the second row was ticked just before, so two clicks leave it ticked and the row
    // still counts as changed. The first row was clicked once and goes from enabled to disabled.
    QTest::mouseClick(w.In<QLabel>(form, "LabelProvider1"), Qt::LeftButton);
    QTest::mouseClick(w.In<QLabel>(form, "LabelProvider1"), Qt::LeftButton);
    w.Click(form, "OKButton");
    // One command for each changed row, in row order: D disables, E enables, followed by the LES,
    // DNID, member and sub-address that identify the entry. The simulated unit's own table is
    // checked next, so a command it did not understand would be noticed.
    EXPECT_EQ(w.Sent(), (QList<QByteArray>{"st -d D4,123,7,2", "st -d E305,45678,12,0"}));
    EXPECT_FALSE(w.sim.Unit().NetworkIds().dnids[0].enabled);
    EXPECT_TRUE(w.sim.Unit().NetworkIds().dnids[1].enabled);
    w.Released();
    EXPECT_FALSE(w.windows.Dnids());

    // Without a link the window shows the table stored last; OK keeps it open and says so.
    w.Disconnect();
    w.windows.RequestDnidList();
    form = w.windows.Dnids();
    ASSERT_TRUE(form);
    // No box has been touched since the window opened, so OK has nothing to send and closes it
    // without a word about the missing link.
    w.Click(form, "OKButton");
    EXPECT_FALSE(form->findChild<QMessageBox *>()) << "nothing changed is nothing to send";
    w.Released();
    w.windows.RequestDnidList();
    form = w.windows.Dnids();
    ASSERT_TRUE(form);
    w.In<QCheckBox>(form, "CheckEnabled0")->setChecked(false);
    w.Click(form, "OKButton");
    // This window reports the missing link in a message box of its own, whereas the program set-up
    // puts the same words into the message queue.
    EXPECT_TRUE(SaidNotSent(form));
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(w.Engine().Queue().Text().isEmpty());
}

// A unit that answers "st -d" with its prompt alone holds no DNID: the wait window goes and the
// DNID window says so, also when an earlier listing had DNIDs.
TEST(ReportingWindowsOnSim, AnAnswerWithoutAListingShowsTheNoDnidLineAndClosesTheWaitWindow)
{
    WindowsOnSim w;
    ASSERT_TRUE(w.settled);
    w.sim.Unit().NetworkIds().dnids = {{"Fleet", true, 4, 123, 7, 2}};
    w.windows.RequestDnidList();
    EXPECT_EQ(w.Sent(), QList<QByteArray>{"st -d"});
    ASSERT_TRUE(w.windows.Dnids());
    EXPECT_EQ(w.Text(w.windows.Dnids(), "LabelProvider0"), "Fleet");
    w.Click(w.windows.Dnids(), "CancelButton");
    w.Released();
    ASSERT_FALSE(w.windows.Dnids());

    // From here on the unit answers without any line of a listing. The table of the first request
    // is still stored at this point, so the checks below also show that the new answer replaces
    // it.
    w.sim.SetCannedReply("st -d", {});
    w.windows.RequestDnidList();
    EXPECT_TRUE(w.Waits().WaitFormShown());
    EXPECT_EQ(w.Sent(), QList<QByteArray>{"st -d"});
    EXPECT_FALSE(w.Waits().WaitFormShown());
    DNIDForm *form = w.windows.Dnids();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(w.Text(form, "LabelNo0"), "No DNID's in mobile.");
    // Every row has a check box, so finding none shows that the row of the earlier listing is gone
    // as well.
    EXPECT_FALSE(form->findChild<QCheckBox *>());
    // No message is queued: for "st -d" an empty answer is a proper result that the window can
    // show, while for the program listing it is reported to the crew.
    EXPECT_TRUE(w.Queued().isEmpty());
}

// New pressed on a unit that answers "st -d" with its prompt alone: the set-up window opens
// with no DNID in any ocean, and the wait window goes.
TEST(ReportingWindowsOnSim, NewOnAnAnswerWithoutAListingOffersNoDnidInAnyOcean)
{
    // The simulated unit does have DNIDs here. The canned answer hides them, so empty lists show
    // that the window goes by the reply.
    SetUpOnSim w;
    ASSERT_TRUE(w.settled);
    w.sim.SetCannedReply("st -d", {});
    DNIDPUProgramForm *form = w.NewPressed();
    EXPECT_FALSE(w.Waits().WaitFormShown());
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    for (const char *ocean : {"WestLESCombo", "EastLESCombo", "PacificLESCombo", "IndianLESCombo"}) {
        // With a count of 0 the text checked next is only a caption in the box, and no entry that
        // OK could take for a DNID.
        EXPECT_EQ(w.In<QComboBox>(form, ocean)->count(), 0) << ocean;
        EXPECT_EQ(w.In<QComboBox>(form, ocean)->currentText(), "No DNID for this ocean") << ocean;
    }
}

TEST(ReportingWindowsOnSim, TheEnidWindowSendsExactlyOneCommandPerChangedRow)
{
    WindowsOnSim w;
    ASSERT_TRUE(w.settled);
    w.sim.Unit().NetworkIds().enids = {{"Fleet", 11111, true}, {"Weather", 22222, false}, {"News", 33333, true}};
    w.windows.RequestEnidList();
    EXPECT_EQ(w.Sent(), QList<QByteArray>{"st -g"});
    ENIDForm *form = w.windows.Enids();
    ASSERT_TRUE(form);
    EXPECT_EQ((QStringList{w.Text(form, "LabelNo1"), w.Text(form, "LabelProvider1"), w.Text(form, "LabelENID1"),
                           w.Text(form, "LabelStatus1"), w.Text(form, "LabelStatus2")}),
              (QStringList{"2.", "Weather", "22222", "Disabled", "Enabled"}));
    w.In<QCheckBox>(form, "CheckEnabled0")->setChecked(false);
    w.In<QCheckBox>(form, "CheckEnabled1")->setChecked(true);
    // Switched off and on again, the third row ends as it began. Changes are judged by comparing
    // the final state with the listed one and not by counting clicks, so this row sends nothing.
    w.In<QCheckBox>(form, "CheckEnabled2")->setChecked(false);
    w.In<QCheckBox>(form, "CheckEnabled2")->setChecked(true);
    w.Click(form, "OKButton");
    // An ENID is addressed by its number alone, and the switch is a small d or e, unlike the
    // capital letters of the DNID command.
    EXPECT_EQ(w.Sent(), (QList<QByteArray>{"st -g d11111", "st -g e22222"}));
    EXPECT_FALSE(w.sim.Unit().NetworkIds().enids[0].enabled);
    EXPECT_TRUE(w.sim.Unit().NetworkIds().enids[1].enabled);
}

// The ENID window opened in any language is titled in it.
TEST(ReportingWindowsOnSim, TheEnidWindowIsTitledInTheOperatorsLanguage)
{
    const struct
    {
        int language;
        const char *title;
    } cases[] = {{Localisation::English, "ENID List"}, {Localisation::French, "Liste ENID"}, {Localisation::Russian, "Список ENID"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        WindowsOnSim w;
        ASSERT_TRUE(w.settled);
        // The language is set before the window exists, so this checks the title given on opening;
        // the later language tests change it under an open window.
        w.t.root->Texts().SetLanguage(c.language);
        w.windows.RequestEnidList();
        w.Sent();
        ENIDForm *form = w.windows.Enids();
        ASSERT_TRUE(form);
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(c.title));
    }
}

TEST(ReportingWindowsOnSim, AUnitWithoutEnidsShowsTheNoEnidLine)
{
    WindowsOnSim w;
    ASSERT_TRUE(w.settled);
    w.windows.RequestEnidList();
    EXPECT_EQ(w.Sent(), QList<QByteArray>{"st -g"});
    ENIDForm *form = w.windows.Enids();
    ASSERT_TRUE(form);
    EXPECT_EQ(w.Text(form, "LabelNo0"), "No ENID's in mobile.");
    EXPECT_FALSE(form->findChild<QCheckBox *>());
    // The line follows a change of language, as the window's captions do.
    w.t.root->Texts().SetLanguage(Localisation::French);
    EXPECT_EQ(w.Text(form, "LabelNo0"), "Aucun ENID dans le mobile.");
    w.t.root->Texts().SetLanguage(Localisation::Russian);
    // The Russian line is compared with the program's own text resource. The check after it rules
    // out that the French line has simply stayed.
    EXPECT_EQ(w.Text(form, "LabelNo0"), w.t.root->Texts().LoadResString(2640));
    EXPECT_NE(w.Text(form, "LabelNo0"), "Aucun ENID dans le mobile.");
    w.Click(form, "OKButton");
    EXPECT_TRUE(w.Sent().isEmpty());
}

TEST(ReportingWindowsOnSim, ThePositionWindowShowsTheReportedPositionAndSendsOneTypedByHand)
{
    WindowsOnSim w;
    ASSERT_TRUE(w.settled);
    // Degrees, minutes, hundredths of a minute and hemisphere, first for the latitude, then for
    // the longitude. The window splits them over separate fields and lists and keeps the leading
    // zeros, as in "02".
    w.sim.Unit().Status().position = "55 40 02 N 12 30 45 W";
    w.windows.PositionInfoMenu_Click();
    EXPECT_EQ(w.Sent(), QList<QByteArray>{"se -p"});
    PositionForm *form = w.windows.Position();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    const auto field = [&](const char *name) { return w.In<QLineEdit>(form, name); };
    EXPECT_EQ((QStringList{field("LatDegText")->text(), field("LatMinText")->text(), field("LatHundText")->text(),
                           w.In<QComboBox>(form, "NSHem")->currentText(), field("LonDegText")->text(),
                           field("LonHundText")->text(), w.In<QComboBox>(form, "EWHem")->currentText(),
                           field("CourseText")->text()}),
              (QStringList{"55", "40", "02", "N", "12", "45", "W", "123"}));
    EXPECT_EQ(w.Text(form, "StatusText"), "valid");
    EXPECT_EQ(w.Text(form, "TimeZone"), "UTC");
    EXPECT_TRUE(form->windowTitle().startsWith("Position updated at "));

    // Typed keys: digits only.
    field("LatDegText")->clear();
    // The letter is dropped as it is typed, so "1x2" leaves "12". The filter works on key presses
    // only; text set directly gets past it, which the test of the pasted letter makes use of.
    QTest::keyClicks(field("LatDegText"), "1x2");
    EXPECT_EQ(field("LatDegText")->text(), "12");
    field("LatMinText")->setText("05");
    field("LatHundText")->setText("7");
    w.In<QComboBox>(form, "NSHem")->setCurrentText("S");
    w.Click(form, "OKButton");
    // The command carries latitude, longitude, course and speed in that order. The hundredths go
    // out as entered, "7", and the unit stores them as "07". The fields not touched are sent with
    // the values they were filled with, and a second "se -p" reads the position back.
    EXPECT_EQ(w.Sent(), (QList<QByteArray>{"se -p 12,05,7,S,12,30,45,W,123,12", "se -p"}));
    EXPECT_EQ(w.sim.Unit().Status().position, "12 05 07 S 12 30 45 W");
    w.Released();
    EXPECT_FALSE(w.windows.Position());
    // Closed through its buttons, later position polls leave it closed.
    w.Engine().Queue().SendCommand(QStringLiteral("se -p"), true, false);
    // The same query sent straight to the queue, without the menu. Its reply must not bring the
    // closed window back, since the crew did not ask for it.
    w.Sent();
    EXPECT_FALSE(w.windows.Position());
}

// Position info chosen again before its "se -p" went out: the transceiver is asked once, and
// its answer opens one window and closes the wait window.
TEST(ReportingWindowsOnSim, PositionInfoChosenTwiceAsksTheTransceiverOnce)
{
    WindowsOnSim w;
    ASSERT_TRUE(w.settled);
    w.windows.PositionInfoMenu_Click();
    // The simulation has not run between the two calls, so the first "se -p" is still waiting in
    // the queue and the second request has to be covered by it.
    w.windows.PositionInfoMenu_Click();
    EXPECT_TRUE(w.Waits().WaitFormShown());
    EXPECT_EQ(w.Sent(), QList<QByteArray>{"se -p"});
    PositionForm *form = w.windows.Position();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(w.Waits().WaitFormShown());
}

TEST(ReportingWindowsOnSim, APastedLetterOrAnEntryWithoutALinkSendsNothingAndKeepsTheWindow)
{
    WindowsOnSim w;
    ASSERT_TRUE(w.settled);
    w.windows.PositionInfoMenu_Click();
    w.Sent();
    PositionForm *form = w.windows.Position();
    ASSERT_TRUE(form);
    auto *speed = w.In<QLineEdit>(form, "SpeedText");
    // Setting the text stands for pasting: it goes around the key filter, so the check made by OK
    // has to find the letter O after the digit 1.
    speed->setText("1O");
    w.Click(form, "OKButton");
    auto *box = form->findChild<QMessageBox *>(QStringLiteral("ValidationBox"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), "Only the digits 0 to 9 are allowed in this field.");
    box->button(QMessageBox::Ok)->click();
    // Once the box is answered the whole faulty entry is selected, ready to be typed over.
    EXPECT_EQ(speed->selectedText(), "1O");
    EXPECT_TRUE(w.Engine().Queue().Text().isEmpty());
    EXPECT_TRUE(form->isVisible());

    // Out of range: the field's limits in the message.
    w.Released();
    speed->setText("12");
    // One above the limit of 360. The speed was corrected first, so that the course is the field
    // the check stops at. The first message box has been released by now; otherwise the search by
    // name could find that one again.
    w.In<QLineEdit>(form, "CourseText")->setText("361");
    w.Click(form, "OKButton");
    box = form->findChild<QMessageBox *>(QStringLiteral("ValidationBox"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), "Error: Course field must contain a value between 0 and 360");
    box->close();

    // 360 itself is allowed. With every field valid, OK gets past the checks and stops only at the
    // missing link, as the queued message shows.
    w.In<QLineEdit>(form, "CourseText")->setText("360");
    w.Disconnect();
    w.Click(form, "OKButton");
    EXPECT_TRUE(w.Engine().Queue().Text().isEmpty());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(w.Queued(), QStringList{"No transceiver connection: nothing was sent."});
}

TEST(ReportingWindowsOnSim, TheVesselDataAreStoredByOkAndLeftAloneByCancel)
{
    WindowsOnSim w;
    ASSERT_TRUE(w.settled);
    // The spy is connected before the window opens, so it counts every save: one for OK, and still
    // one after the Cancel at the end.
    QSignalSpy saved(&w.windows, &ReportingWindows::VesselDataSaved);
    w.windows.mnuVesselData_Click();
    VesselDataForm *form = w.windows.Vessel();
    ASSERT_TRUE(form);
    EXPECT_EQ(w.In<QLineEdit>(form, "VesselName")->text(), "");
    w.In<QLineEdit>(form, "VesselName")->setText("Polar Star");
    w.In<QLineEdit>(form, "Flag")->setText("NO");
    w.In<QPlainTextEdit>(form, "Comment")->setPlainText("Two lines\nof comment");
    w.Click(form, "OKButton");
    EXPECT_EQ(saved.count(), 1);
    const UserSettings &user = w.t.root->User();
    // Reads the settings where they are stored, not through the window. The default "-" tells a
    // key that was never written from one stored empty: the cargo field was left blank, and OK
    // writes it as an empty text all the same.
    const auto stored = [&](const char *key) {
        return user.ReadSetting(AppName, QStringLiteral("Settings"), QLatin1String(key), QStringLiteral("-"));
    };
    EXPECT_EQ((QStringList{stored("VesselName"), stored("VesselFlag"), stored("VesselComment"), stored("VesselCargo")}),
              (QStringList{"Polar Star", "NO", "Two lines\nof comment", ""}));
    w.Released();

    w.windows.mnuVesselData_Click();
    form = w.windows.Vessel();
    ASSERT_TRUE(form);
    EXPECT_EQ(w.In<QLineEdit>(form, "VesselName")->text(), "Polar Star");
    w.In<QLineEdit>(form, "VesselName")->setText("Other");
    w.Click(form, "CancelButton");
    EXPECT_EQ(stored("VesselName"), "Polar Star");
    EXPECT_EQ(saved.count(), 1);
}

namespace
{
struct ReportingSetUpOnSim : WindowsOnSim
{
    ReportingSetUpOnSim()
    {
        // The settings the unit will report. The day of the month is not set here and the window
        // shows it as "*". The address 4512345 matches the "Office" entry written below once the
        // leading zeros of 004512345 are dropped, so the window can show the name in place of the
        // number.
        SimMessageReporting &r = sim.Unit().MessageReporting();
        r.months = "1-12";
        r.weekDays = "1,3";
        r.hours = "0,12";
        r.minutes = "30";
        r.print = true;
        r.pin = "1AB";
        r.address = "4512345";
        r.on = true;
        // The address book has to be in place before the reply opens the window, which builds its
        // destination list from it. The three entries are of different kinds, so the tests can
        // tell which are offered.
        WriteFileBytes(t.root->State().Folders.AddressBookDir + QStringLiteral("/address.dat"),
                       "Office:Telex:5:004512345\r\nMail:Email:5:a@b.c\r\nFax home:Fax:8:0471234\r\n");
    }

    // The operator sends "rs" from the command window.
    MessageReportingForm *Read()
    {
        // No menu command is involved: the reply to "rs" itself opens a window. On a unit without
        // message reporting that is the "not supported" window, and this method then returns null.
        Engine().Queue().SendCommand(QStringLiteral("rs"), true, false);
        EXPECT_EQ(Sent(), QList<QByteArray>{"rs"});
        return windows.Reporting();
    }
};
}

TEST(ReportingWindowsOnSim, TheRsReplyFillsTheReportingWindowAndOkSendsTheBatch)
{
    ReportingSetUpOnSim w;
    ASSERT_TRUE(w.settled);
    // A different default LES for each ocean, counted from 0 for the west, so that their order in
    // the command below can be told apart.
    w.t.root->Configuration().SetDefaultLes(0, QStringLiteral("044"));
    w.t.root->Configuration().SetDefaultLes(1, QStringLiteral("102"));
    w.t.root->Configuration().SetDefaultLes(2, QStringLiteral("212"));
    w.t.root->Configuration().SetDefaultLes(3, QStringLiteral("305"));
    MessageReportingForm *form = w.Read();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    const auto text = [&](const char *name) { return w.In<QLineEdit>(form, name)->text(); };
    EXPECT_EQ((QStringList{text("MonthText"), text("DayOfMonthText"), text("DayOfWeekText"), text("HourOfDayText"),
                           text("MinuteOfDayText"), text("PINCodeText")}),
              (QStringList{"1-12", "*", "1,3", "0,12", "30", "1AB"}));
    // The box is ticked when a copy is printed: the unit reports print as on, and the caption
    // reads "Print upon send".
    EXPECT_TRUE(w.In<QCheckBox>(form, "NoPrintCopyCheck")->isChecked());
    EXPECT_FALSE(w.In<QCheckBox>(form, "ConfirmationCheck")->isChecked());
    EXPECT_TRUE(w.In<QCheckBox>(form, "rsFunctionCheck")->isChecked());
    auto *destination = w.In<QComboBox>(form, "rsDestinationAddressText");
    EXPECT_EQ(destination->currentText(), "Office");
    EXPECT_EQ(destination->count(), 2) << "e-mail entries are not offered";

    // The PIN is masked until the operator asks to see it.
    auto *pin = w.In<QLineEdit>(form, "PINCodeText");
    EXPECT_EQ(pin->echoMode(), QLineEdit::Password);
    w.In<QCheckBox>(form, "ShowPINCheck")->setChecked(true);
    EXPECT_EQ(pin->echoMode(), QLineEdit::Normal);
    // Digits and letters are accepted and the dash is dropped, so only the 9 is added to 1AB.
    QTest::keyClicks(pin, "9-");
    EXPECT_EQ(pin->text(), "1AB9");

    // The name is typed in another mixture of capitals than the entry "Fax home"; it is found
    // regardless of case.
    destination->setCurrentText("fax HOME");
    w.In<QCheckBox>(form, "ConfirmationCheck")->setChecked(true);
    w.Click(form, "OKButton");
    // The settings go out as a batch of five lines, in this order. The fax number 0471234 is sent
    // without its leading zero, as 471234. The LES list at the end runs east, Pacific, Indian,
    // west, so 044, the first of the defaults set above, comes last.
    EXPECT_EQ(w.Sent(), (QList<QByteArray>{"rs -f 6", "rs -m 1-12 -d *", "rs -w 1,3 -h 0,12",
                                           "rs -u 30 -n 1 -v 1 -p 1AB9", "rs -e T30 -t 1 -l 7 -a 471234 -f 1 102 212 305 044"}));
    EXPECT_EQ(w.sim.Unit().MessageReporting().address, "471234");
    EXPECT_TRUE(w.sim.Unit().MessageReporting().confirmation);
    w.Released();
    EXPECT_FALSE(w.windows.Reporting());
}

TEST(ReportingWindowsOnSim, AReportingDestinationOutsideTheAddressBookOrNoLinkSendsNothingAndSaysSo)
{
    // The two reasons for refusing are kept apart: the first two cases have a link but no usable
    // destination, the third has a good destination but no link. Each gives exactly one message,
    // its own, and the window stays open for another try.
    const struct
    {
        const char *name;
        const char *destination;
        bool connected;
        QString message;
    } cases[] = {
        {"unknown", "Nobody", true, "The destination is not an address-book entry with an address: nothing was sent."},
        {"empty", "", true, "The destination is not an address-book entry with an address: nothing was sent."},
        {"no link", "Office", false, "No transceiver connection: nothing was sent."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ReportingSetUpOnSim w;
        ASSERT_TRUE(w.settled);
        MessageReportingForm *form = w.Read();
        ASSERT_TRUE(form);
        // The field accepts free text, so a name that is not in the list, or none at all, can be
        // entered and has to be caught by OK.
        w.In<QComboBox>(form, "rsDestinationAddressText")->setCurrentText(QLatin1String(c.destination));
        if (!c.connected)
            w.Disconnect();
        w.Click(form, "OKButton");
        EXPECT_TRUE(w.Engine().Queue().Text().isEmpty());
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(w.Queued(), QStringList{c.message});
    }
}

TEST(ReportingWindowsOnSim, AUnitWithoutMessageReportingShowsTheNotSupportedWindow)
{
    ReportingSetUpOnSim w;
    ASSERT_TRUE(w.settled);
    // The simulated unit still receives "rs", which Read() checks, but its answer now says that
    // the function is missing, so the other window opens.
    w.sim.Unit().MessageReporting().supported = false;
    EXPECT_FALSE(w.Read());
    NoMsgRepForm *form = w.windows.NoReporting();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), "Message Reporting");
    EXPECT_EQ(w.Text(form, "Label1"), "Message Reporting Not Supported!");
    w.Click(form, "OKButton");
    w.Released();
    EXPECT_FALSE(w.windows.NoReporting());
}

// Each window appears in the middle of the main window at the size its rows give it, so no
// part of a tall window starts below the main window's middle and runs off the screen.
TEST(ReportingWindowsOnSim, TheWindowsAppearCentredOverTheMainWindowAtTheirFilledSize)
{
    WindowsOnSim w;
    ASSERT_TRUE(w.settled);
    w.owner.setGeometry(100, 80, 1000, 700);
    // The DNID window gets its rows from this table, so its final height is known only when the
    // reply has filled it.
    w.sim.Unit().NetworkIds().dnids = {{"Fleet & Co", true, 4, 123, 7, 2}, {"Weather", false, 305, 45678, 12}};
    // Each case pairs the way a window is opened with the way it is found. Both are functions
    // because the window does not exist before the call, and three of the four appear only once a
    // reply is in.
    const struct
    {
        const char *window;
        std::function<void()> open;
        std::function<QWidget *()> shown;
    } cases[] = {
        {"reporting programs", [&] { w.windows.PositionReportingMenu_Click(); }, [&] { return w.windows.Programs(); }},
        {"DNID list", [&] { w.windows.RequestDnidList(); }, [&] { return w.windows.Dnids(); }},
        {"position", [&] { w.windows.PositionInfoMenu_Click(); }, [&] { return w.windows.Position(); }},
        {"vessel data", [&] { w.windows.mnuVesselData_Click(); }, [&] { return w.windows.Vessel(); }},
    };
    for (const auto &c : cases) {
        c.open();
        // The vessel data need no reply, but settling does them no harm, so all the cases take the
        // same path.
        ASSERT_TRUE(w.Settle()) << c.window;
        QWidget *form = c.shown();
        ASSERT_TRUE(form && form->isVisible()) << c.window;
        // The height must cover the rows. Centred first and filled afterwards, a window would grow
        // downwards from its place, and the check after this one would fail.
        EXPECT_GE(form->height(), form->sizeHint().height()) << c.window;
        EXPECT_TRUE(CentredOver(*form, w.owner.frameGeometry())) << c.window;
    }
}

TEST(ReportingWindowsOnSim, TheMessageReportingWindowFollowsALanguageChange)
{
    ReportingSetUpOnSim w;
    ASSERT_TRUE(w.settled);
    const WholeWindowTitles titles;   // every window as wide as its title, as in the program
    MessageReportingForm *form = w.Read();
    ASSERT_TRUE(form);
    Localisation &texts = w.t.root->Texts();
    texts.SetLanguage(Localisation::French);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Configuration des comptes rendus par message"));
    // Each line gives an object name and its text in English, French and Russian; an empty name
    // stands for the window's own title. The lines ending in true describe the hint of a field and
    // not its contents, which belong to the operator and are checked separately below.
    ExpectCaptionsInEachLanguage(form, texts,
                                 {{"", "Message Reporting Setup", "Configuration des comptes rendus par message", "Настройка отчётов о сообщениях"},
                                  {"Frame1", "Repeat the reports at UTC time:", "Répéter les comptes rendus à l'heure UTC :", "Повторять отчёты по UTC:"},
                                  {"Label5", "Month", "Mois", "Месяц"},
                                  {"Label4", "Day of Month", "Jour du mois", "День месяца"},
                                  {"Label3", "Day of Week", "Jour de la semaine", "День недели"},
                                  {"Label2", "Hour", "Heure", "Час"},
                                  {"Label1", "Minute", "Minute", "Минута"},
                                  {"Label12", "Address", "Adresse", "Адрес"},
                                  {"Label6", "Password:", "Mot de passe :", "Пароль:"},
                                  {"ConfirmationCheck", "Confirmation Request", "Demande de confirmation", "Запрос подтверждения"},
                                  {"NoPrintCopyCheck", "Print upon send", "Imprimer à l'envoi", "Печатать при передаче"},
                                  {"rsFunctionCheck", "Enable", "Activer", "Вкл."},
                                  {"ShowPINCheck", "Show password", "Afficher le mot de passe", "Показать пароль"},
                                  {"OKButton", "OK", "OK", "OK"},
                                  {"CancelButton", "Cancel", "Annuler", "Отмена"},
                                  {"MonthText", "Months to transmit position report, Use '0' to '9'  ','  '-' and '*'", "Mois d'envoi du compte rendu de position, utilisez '0' à '9'  ','  '-' et '*'", "Месяцы передачи отчёта о местоположении: '0'-'9'  ','  '-' и '*'", true},
                                  {"DayOfMonthText", "Days of month to transmit position report, Use '0' to '9'  ','  '-' and '*'", "Jours du mois d'envoi du compte rendu de position, utilisez '0' à '9'  ','  '-' et '*'", "Дни месяца передачи отчёта о местоположении: '0'-'9'  ','  '-' и '*'", true},
                                  {"DayOfWeekText", "Days to transmit position report, Use '0' to '9'  ','  '-' and '*'. (0=Sunday)", "Jours d'envoi du compte rendu de position, utilisez '0' à '9'  ','  '-' et '*'. (0=dimanche)", "Дни недели передачи отчёта о местоположении: '0'-'9'  ','  '-' и '*'. (0=воскресенье)", true},
                                  {"HourOfDayText", "Hours to transmit position report, Use '0' to '9'  ','  '-' and '*'", "Heures d'envoi du compte rendu de position, utilisez '0' à '9'  ','  '-' et '*'", "Часы передачи отчёта о местоположении: '0'-'9'  ','  '-' и '*'", true},
                                  {"MinuteOfDayText", "Minutes to transmit position report, Use '0' to '9'  ','  '-' and '*'", "Minutes d'envoi du compte rendu de position, utilisez '0' à '9'  ','  '-' et '*'", "Минуты передачи отчёта о местоположении: '0'-'9'  ','  '-' и '*'", true},
                                  {"rsDestinationAddressText", "Delivery address for message position report", "Adresse de livraison du compte rendu de position", "Адрес доставки отчётов о местоположении", true},
                                  {"PINCodeText", "Use '0' to '9' and 'A' to 'Z'. Password must start with a digit. Password to remote poll for position. Poll message must contain following text: Position request <Password>", "Utilisez '0' à '9' et 'A' à 'Z'. Le mot de passe doit commencer par un chiffre. Mot de passe d'interrogation de position à distance. Le message d'interrogation doit contenir le texte : Position request <Password>", "Используйте '0'-'9' и 'A'-'Z'. Пароль должен начинаться с цифры. Пароль для удалённого запроса местоположения. Текст запроса должен содержать: Position request <Пароль>", true}});
    EXPECT_EQ(w.In<QLineEdit>(form, "MonthText")->text(), "1-12") << "what the reply filled in stays";
}

TEST(ReportingWindowsOnSim, TheEnidWindowFollowsALanguageChangeAndKeepsItsRows)
{
    WindowsOnSim w;
    ASSERT_TRUE(w.settled);
    const WholeWindowTitles titles;   // every window as wide as its title, as in the program
    // One enabled and one disabled entry, so that both status words are seen in each language.
    w.sim.Unit().NetworkIds().enids = {{"Fleet", 11111, true}, {"Weather", 22222, false}};
    w.windows.RequestEnidList();
    w.Sent();
    ENIDForm *form = w.windows.Enids();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "ENID List");
    Localisation &texts = w.t.root->Texts();
    texts.SetLanguage(Localisation::Russian);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Список ENID"));
    ExpectCaptionsInEachLanguage(form, texts,
                                 {{"", "ENID List", "Liste ENID", "Список ENID"},
                                  {"EnableLabel", "Enable", "Activer", "Вкл."},
                                  {"ProviderLabel", "Provider", "Fournisseur", "Поставщик"},
                                  {"ENIDLabel", "ENID", "ENID", "ENID"},
                                  {"StatusLabel", "Status", "État", "Состояние"},
                                  {"LabelStatus0", "Enabled", "Activé", "Вкл."},
                                  {"LabelStatus1", "Disabled", "Désactivé", "Отключено"},
                                  {"OKButton", "&OK", "&OK", "&OK"},
                                  {"CancelButton", "&Cancel", "&Annuler", "&Отмена"}});
    // The number, provider and ENID come from the listing and have no translation; they must be
    // the same after all the language changes.
    EXPECT_EQ((QStringList{w.Text(form, "LabelNo1"), w.Text(form, "LabelProvider1"), w.Text(form, "LabelENID1")}),
              (QStringList{"2.", "Weather", "22222"}));
}

TEST(ReportingWindowsOnSim, TheProgramSetUpFollowsALanguageChangeAndKeepsItsProgram)
{
    SetUpOnSim w;
    ASSERT_TRUE(w.settled);
    const WholeWindowTitles titles;   // every window as wide as its title, as in the program
    DNIDPUProgramForm *form = w.NewPressed();
    ASSERT_TRUE(form);
    // A DNID is chosen before the language changes. The west list then shows the choice in place
    // of its hint, so the translated hint is looked for in the untouched east list.
    w.In<QComboBox>(form, "WestLESCombo")->setCurrentIndex(0);
    Localisation &texts = w.t.root->Texts();
    texts.SetLanguage(Localisation::French);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Programme PU 2"));
    EXPECT_EQ(w.Text(form, "Label4"), QStringLiteral("OUEST :"));
    ExpectCaptionsInEachLanguage(form, texts,
                                 {{"", "PU Program 2", "Programme PU 2", "Программа PU 2"},
                                  {"Label1", "Provider                  , LES,  DNID, Mem.", "Fournisseur               , LES,  DNID, Memb.", "Поставщик                 , БЗС,  DNID, Уч."},
                                  {"Label4", "WEST:", "OUEST :", "ЗАПАД:"},
                                  {"Label5", "EAST:", "EST :", "ВОСТОК:"},
                                  {"Label6", "PACIFIC:", "PACIFIQUE :", "ТИХИЙ:"},
                                  {"Label7", "INDIAN:", "INDIEN :", "ИНДИЙСКИЙ:"},
                                  {"Label8", "START:", "DÉBUT :", "НАЧАЛО:"},
                                  {"Label9", "Hour:", "Heure :", "Час:"},
                                  {"Label10", "Minute:", "Minute :", "Минута:"},
                                  {"Label11", "INTERVAL:", "INTERVALLE :", "ИНТЕРВАЛ:"},
                                  {"StartCheck", "Immediately", "Immédiatement", "Немедленно"},
                                  {"OKButton", "OK", "OK", "OK"},
                                  {"CancelButton", "Cancel", "Annuler", "Отмена"},
                                  {"EastLESCombo", "Choose DNID from list", "Choisir le DNID dans la liste", "Выберите DNID из списка"}});
    EXPECT_EQ(w.In<QComboBox>(form, "WestLESCombo")->currentIndex(), 0) << "the chosen DNID stays chosen";

    // The program whose New was pressed is still the one set up.
    texts.SetLanguage(Localisation::Russian);
    // The command must still name program 1, the transceiver's number for program 2. A language
    // change that reset the window's program or its chosen DNID would show here, where the title
    // alone might still look right.
    w.Click(form, "OKButton");
    EXPECT_EQ(w.Sent(), (QList<QByteArray>{"pg -o \"001,00123,007 \"", "pg -p 1,417", "pg -i 1,P"} + Refresh));
}

TEST(ReportingWindowsOnSim, TheReportingWindowFollowsALanguageChange)
{
    WindowsOnSim w;
    ASSERT_TRUE(w.settled);
    const WholeWindowTitles titles;   // every window as wide as its title, as in the program
    // Only program 1 is set. The other three are closed and have no status to show, so the two
    // forms of the status label are both covered.
    w.sim.Unit().PuPrograms().programs[0] = {Type::Local, Status::Started, {"1,123,7"}, 417, -1};
    w.windows.PositionReportingMenu_Click();
    w.Sent();
    PUReportingForm *form = w.windows.Programs();
    ASSERT_TRUE(form);
    EXPECT_EQ(w.Text(form, "PrgStatus0"), "Status: Started");
    Localisation &texts = w.t.root->Texts();
    texts.SetLanguage(Localisation::French);
    EXPECT_EQ(w.Text(form, "WestLabel"), QStringLiteral("Ouest :"));
    EXPECT_EQ(w.In<QPushButton>(form, "Status1Button")->text(), QStringLiteral("État"));
    EXPECT_EQ(w.Text(form, "DNID1"), "123");
    // What the listing gave stays, the type and status included, named in the new language.
    QList<ShownCaption> captions = {{"", "PU Reporting Setup", "Configuration des comptes rendus PU", "Настройка отчётов PU"},
                                    {"OKButton", "Ok", "OK", "OK"},
                                    {"Frame1", "Program 1", "Programme 1", "Программа 1"},
                                    {"Frame2", "Program 2", "Programme 2", "Программа 2"},
                                    {"Frame3", "Program 3", "Programme 3", "Программа 3"},
                                    {"Frame4", "Program 4", "Programme 4", "Программа 4"},
                                    {"PrgType0", "Type: PU-Local", "Type : PU-Local", "Тип: PU-локальная"},
                                    {"PrgStatus0", "Status: Started", "État : Démarré", "Состояние: запущена"},
                                    {"StopButton1", "Stop", "Arrêter", "Остановить"}};
    const char *const headers[] = {"Label4", "Label3", "Label7", "Label10"};
    // One row per program and one column per ocean, in the order west, east, Pacific, Indian. The
    // label names follow no pattern that could be computed, so each one is written out.
    const char *const rows[4][4] = {{"WestLabel", "EastLabel", "Label13", "Label14"},
                                    {"Label1", "Label2", "Label8", "Label12"},
                                    {"Label19", "Label17", "Label9", "Label15"},
                                    {"Label20", "Label18", "Label11", "Label16"}};
    // The words for the four ocean rows, shared by all the programs. The name is left empty
    // because the loop takes it from the table above.
    const ShownCaption rowWords[] = {{"", "West:", "Ouest :", "Запад:"},
                                     {"", "East:", "Est :", "Восток:"},
                                     {"", "Pacific:", "Pacifique :", "Тихий:"},
                                     {"", "Indian:", "Indien :", "Индийский:"}};
    const char *const statusButtons[] = {"Status1Button", "Status2Button", "Status3Button", "Status4Button"};
    const char *const startButtons[] = {"StartButton1", "StartButton2", "StartButton3", "StartButton4"};
    const char *const newButtons[] = {"NewButton1", "NewButton2", "NewButton3", "NewButton4"};
    const char *const deleteButtons[] = {"DeleteButton1", "DeleteButton2", "DeleteButton3", "DeleteButton4"};
    const char *const statusLabels[] = {"PrgStatus0", "PrgStatus1", "PrgStatus2", "PrgStatus3"};
    // Adds what repeats for each program: the heading, four ocean labels and four buttons. Buttons
    // that are hidden in the program's present state are included, as they may appear later
    // without another change of language.
    for (int i = 0; i < 4; ++i) {
        captions.append({headers[i], "Ocean     LES    DNID    Mem.No.", "Océan     LES    DNID    N° memb.", "Океан     БЗС    DNID    № уч."});
        for (int r = 0; r < 4; ++r)
            captions.append({rows[i][r], rowWords[r].english, rowWords[r].french, rowWords[r].russian});
        captions.append({statusButtons[i], "Status", "État", "Состояние"});
        captions.append({startButtons[i], "Start", "Démarrer", "Запустить"});
        captions.append({newButtons[i], "New", "Nouveau", "Создать"});
        captions.append({deleteButtons[i], "Delete", "Supprimer", "Удалить"});
        if (i > 0)   // nothing listed: the bare caption
            captions.append({statusLabels[i], "Status:", "État :", "Состояние:"});
    }
    ExpectCaptionsInEachLanguage(form, texts, captions);
}

TEST(ReportingWindowsOnSim, TheDnidWindowFollowsALanguageChangeAndKeepsItsRows)
{
    WindowsOnSim w;
    ASSERT_TRUE(w.settled);
    const WholeWindowTitles titles;   // every window as wide as its title, as in the program
    w.sim.Unit().NetworkIds().dnids = {{"Fleet & Co", true, 4, 123, 7, 2}};
    w.windows.RequestDnidList();
    w.Sent();
    DNIDForm *form = w.windows.Dnids();
    ASSERT_TRUE(form);
    Localisation &texts = w.t.root->Texts();
    texts.SetLanguage(Localisation::French);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Liste DNID"));
    ExpectCaptionsInEachLanguage(form, texts,
                                 {{"", "DNID List", "Liste DNID", "Список DNID"},
                                  {"EnableLabel", "Enable", "Activé", "Вкл."},
                                  {"ProviderLabel", "Provider", "Fournisseur", "Поставщик"},
                                  {"StatusLabel", "Status", "État", "Состояние"},
                                  {"LESLabel", "LES", "LES", "БЗС"},
                                  {"DNIDLabel", "DNID", "DNID", "DNID"},
                                  {"MemberLabel", "Member", "Membre", "Участник"},
                                  {"SubAdrLabel", "SubAdr", "Sous-adr.", "Субадрес"},
                                  {"ChannelLabel", "Channel", "Canal", "Канал"},
                                  {"RandomLabel", "Random", "Aléatoire", "Случайно"},
                                  {"OKButton", "&OK", "&OK", "&OK"},
                                  {"CancelButton", "&Cancel", "&Annuler", "&Отмена"}});
    // What the listing supplied must survive the language changes, including the ampersand in the
    // provider's name.
    EXPECT_EQ((QStringList{w.Text(form, "LabelProvider0"), w.Text(form, "LabelStatus0"), w.Text(form, "LabelDNID0")}),
              (QStringList{"Fleet & Co", "Enabled", "123"}));
}
