// The first-use question and the PC-time window, on the simulated transceiver: the answers
// are stored at once and "Yes" sets the PC's clock (the test's clock) from the transceiver's.
#include "main_menus/MainMenus.h"
#include "main_window/MainForm.h"
#include "pc_time/PcTimeWindows.h"
#include "pc_time/SetLocalTimeForm.h"
#include "pc_time/SetTimeForm.h"

#include "core/link/engine/EngineOnSim.h"
#include "support/FileBytes.h"
#include "l10n/Localisation.h"
#include "ui/main_window/TestWindowOptions.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{
// The main window on a simulated transceiver whose clock is set to a known time. The program
// refers to the root inside rig, so rig is declared first and outlives it.
struct PcTimeWindowsOnSim
{
    PcTimeWindowsOnSim()
    {
        rig.handlers.StopWatching();
        // Half an hour before midnight at the end of a month, so in zones east of UTC by 30
        // minutes or more the local date falls in February. The five seconds are there to be
        // dropped: the tests expect 23:30 exactly.
        rig.sim.Unit().SetClock(QDateTime(QDate(2013, 1, 31), QTime(23, 30, 5), Qt::UTC));
        // Settle runs only if both the simulator and the engine started. The result is kept in ok
        // because a constructor cannot use ASSERT_TRUE; each test asserts it first.
        ok = rig.simStarted && rig.started && rig.Settle();
        window.Menus().UpdateMenu(true);
    }

    AppRoot &Root() { return *rig.t.root; }
    // Reads the settings file from disk, so a check on it shows that an answer was written out and
    // not merely held in memory.
    QByteArray SettingsFile() { return FileBytes(rig.data.File(QStringLiteral("Brevanto.ini"))); }
    static QPushButton *Button(QWidget *form, const char *name) { return form->findChild<QPushButton *>(QLatin1String(name)); }
    // The label must exist, as its text is read without a check; Button, by contrast, returns null
    // for an unknown name.
    static QString Label(QWidget *form, const char *name) { return form->findChild<QLabel *>(QLatin1String(name))->text(); }

    EngineOnSim rig;
    MainWindowAssembly program{*rig.t.root, TestWindowOptions(*rig.t.root)};
    MainForm &window = program.Window();
    PcTimeWindows &windows = program.Windows<PcTimeWindows>();
    bool ok = false;
};
}

// Follows the question from undecided to "Yes": it appears at a check, comes back if merely
// closed, and once answered stores the choice, sets the clock once and stays away.
TEST(SetTimeForm, WhileUndecidedTheQuestionComesAndYesSetsTheClockAndIsStored)
{
    PcTimeWindowsOnSim w;
    ASSERT_TRUE(w.ok);
    // Undecided means that the section is absent from the file, which is the state the question
    // depends on.
    ASSERT_FALSE(w.SettingsFile().contains("[SETPCTIME]"));
    w.Root().PcTime().EventTick();
    SetTimeForm *question = w.windows.QuestionWindow();
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->isVisible());
    EXPECT_EQ(question->windowTitle(), QStringLiteral("Adjust PC time ?"));
    EXPECT_EQ(w.Label(question, "Label2"), QStringLiteral("Do you want to adjust the time of the PC to GPS local time ?"));
    EXPECT_EQ(w.Button(question, "CommandYes")->text(), QStringLiteral("&Yes"));
    EXPECT_EQ(w.Button(question, "CommandNo")->text(), QStringLiteral("&No"));

    // Closed without an answer, it comes back at the next check.
    question->close();
    w.Root().PcTime().EventTick();
    // Fetched again after the check, since the window that was closed need not be the one now
    // shown.
    question = w.windows.QuestionWindow();
    ASSERT_TRUE(question && question->isVisible());

    // Something must already be waiting in the queue, or the check below could not show that the
    // time request goes in front of it.
    w.rig.Engine().Queue().SendCommand(QStringLiteral("st -l"), true, false);
    w.Button(question, "CommandYes")->click();
    EXPECT_FALSE(question->isVisible());
    EXPECT_TRUE(w.rig.Engine().Queue().Text().startsWith(QStringLiteral("\r\nti -u\r\n"))) << "urgent";
    // Checked before the engine settles, so the answer is stored by the click itself and does not
    // wait for the transceiver's reply.
    EXPECT_TRUE(w.SettingsFile().contains("[SETPCTIME]\r\nYes\r\n"));
    ASSERT_TRUE(w.rig.Settle());
    const RecordingPcClock &pcClock = w.rig.t.pcClock;
    ASSERT_EQ(pcClock.asked.size(), 1);
    // The clock is asked for a local date and time, which is turned back to UTC so that the test
    // holds in any time zone. At UTC+2, for example, the request is 2013-02-01 01:30, which gives
    // 2013-01-31 23:30 again.
    EXPECT_EQ(QDateTime(pcClock.asked[0].first, pcClock.asked[0].second, QTimeZone::systemTimeZone()).toUTC(),
              QDateTime(QDate(2013, 1, 31), QTime(23, 30), Qt::UTC));

    w.Root().PcTime().EventTick();
    EXPECT_FALSE(w.windows.QuestionWindow() && w.windows.QuestionWindow()->isVisible()) << "never asked again";
}

// "No" takes the other path: the choice is written to the file, but no time request enters the
// queue.
TEST(SetTimeForm, NoIsStoredAndNothingIsAsked)
{
    PcTimeWindowsOnSim w;
    ASSERT_TRUE(w.ok);
    w.Root().PcTime().EventTick();
    w.Button(w.windows.QuestionWindow(), "CommandNo")->click();
    EXPECT_TRUE(w.SettingsFile().contains("[SETPCTIME]\r\nNo\r\n"));
    EXPECT_FALSE(w.rig.Engine().Queue().Text().contains(QStringLiteral("ti -u")));
}

// The question and its answers are in the crew's language from the start, and follow a change.
TEST(SetTimeForm, TheAnswersAreInTheUsersLanguage)
{
    PcTimeWindowsOnSim w;
    ASSERT_TRUE(w.ok);
    // Set before the question is first made, so the Russian texts show what it opens with; the
    // switch to French below happens while it stands open.
    w.Root().Texts().SetLanguage(Localisation::Russian);
    w.Root().PcTime().EventTick();
    SetTimeForm *question = w.windows.QuestionWindow();
    ASSERT_TRUE(question && question->isVisible());
    EXPECT_EQ(question->windowTitle(), QStringLiteral("Установить время ПК?"));
    EXPECT_EQ(w.Button(question, "CommandYes")->text(), QStringLiteral("&Да"));
    EXPECT_EQ(w.Button(question, "CommandNo")->text(), QStringLiteral("&Нет"));
    w.Root().Texts().SetLanguage(Localisation::French);
    EXPECT_EQ(w.Button(question, "CommandYes")->text(), QStringLiteral("&Oui"));
    EXPECT_EQ(w.Label(question, "Label2"), QStringLiteral("Voulez-vous régler l'heure du PC sur l'heure locale GPS ?"));
}

// Enter and Return press no button of the question: the clock is set only by a click on Yes.
TEST(SetTimeForm, ReturnAloneAnswersNothingAndSetsNoClock)
{
    PcTimeWindowsOnSim w;
    ASSERT_TRUE(w.ok);
    w.Root().PcTime().EventTick();
    SetTimeForm *question = w.windows.QuestionWindow();
    ASSERT_TRUE(question && question->isVisible());
    question->activateWindow();
    // Four key presses in all: both keys on the window itself, then both with the Yes button
    // focused, where pressing it by accident is most likely.
    for (QWidget *target : {static_cast<QWidget *>(question), static_cast<QWidget *>(w.Button(question, "CommandYes"))}) {
        target->setFocus();
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(target, key);
    }
    EXPECT_TRUE(question->isVisible());
    // A Qt dialog clicks its default button on Enter, so neither answer may be the default.
    EXPECT_FALSE(w.Button(question, "CommandYes")->isDefault());
    EXPECT_FALSE(w.Button(question, "CommandNo")->isDefault());
    EXPECT_FALSE(w.SettingsFile().contains("[SETPCTIME]"));
    EXPECT_FALSE(w.rig.Engine().Queue().Text().contains(QStringLiteral("ti -u")));
    // Lets the engine work off its queue before the clock is checked, so a request that had
    // slipped through would have been answered by then.
    ASSERT_TRUE(w.rig.Settle());
    EXPECT_TRUE(w.rig.t.pcClock.asked.isEmpty());
}

// "No", given in the question or in the PC-time window, is never asked again, and a question
// left standing meanwhile goes away and cannot set the clock any more.
TEST(SetTimeForm, AfterNoTheQuestionIsNeverAskedAgain)
{
    PcTimeWindowsOnSim w;
    ASSERT_TRUE(w.ok);
    w.Root().PcTime().EventTick();
    // A QPointer turns null when the window is destroyed, so the test accepts either outcome
    // later: the question deleted or only hidden.
    QPointer<SetTimeForm> question = w.windows.QuestionWindow();
    ASSERT_TRUE(question && question->isVisible());
    // A plain pointer to a child of the question, usable only as long as the question exists; the
    // click below is therefore made only if it does.
    QPushButton *yes = w.Button(question, "CommandYes");

    w.window.Menus().Item(QStringLiteral("SetPcTimeMenu"))->trigger();
    SetLocalTimeForm *form = w.windows.PcTimeWindow();
    // With nothing stored yet the PC-time window already stands on "never", so OK without touching
    // the choice stores "No".
    ASSERT_TRUE(form->findChild<QRadioButton *>(QStringLiteral("SetPcTimeNever"))->isChecked());
    w.Button(form, "OKButton")->click();
    EXPECT_TRUE(w.SettingsFile().contains("[SETPCTIME]\r\nNo\r\n"));
    EXPECT_TRUE(!question || !question->isVisible());
    if (question)
        yes->click();
    EXPECT_TRUE(w.SettingsFile().contains("[SETPCTIME]\r\nNo\r\n"));

    // Several checks in a row, so that a question which returned only after a delay of one or two
    // would also be noticed.
    for (int tick = 0; tick < 3; ++tick)
        w.Root().PcTime().EventTick();
    EXPECT_FALSE(w.windows.QuestionWindow() && w.windows.QuestionWindow()->isVisible());
    EXPECT_FALSE(w.rig.Engine().Queue().Text().contains(QStringLiteral("ti -u")));
    ASSERT_TRUE(w.rig.Settle());
    EXPECT_TRUE(w.rig.t.pcClock.asked.isEmpty());
}

// Goes through the window's whole life: times unknown, times shown, "Yes" with OK, and a change
// dropped by Cancel.
TEST(SetLocalTimeForm, ShowsBothTimesEverySecondAndStoresTheChoiceOnOk)
{
    PcTimeWindowsOnSim w;
    ASSERT_TRUE(w.ok);
    // Stored before the window opens, so that the checked "never" button below reflects a setting
    // that was read.
    w.Root().Settings().SetIniValue(QStringLiteral("[SETPCTIME]"), QStringLiteral("No"), true);
    QAction *item = w.window.Menus().Item(QStringLiteral("SetPcTimeMenu"));
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    SetLocalTimeForm *form = w.windows.PcTimeWindow();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Set PC time"));
    EXPECT_EQ(form->findChild<QGroupBox *>(QStringLiteral("Frame1"))->title(), QStringLiteral("Set PC time to GPS time on startup:"));
    EXPECT_EQ(form->findChild<QGroupBox *>(QStringLiteral("Frame2"))->title(), QStringLiteral("Current UTC time"));
    EXPECT_EQ(form->findChild<QGroupBox *>(QStringLiteral("Frame3"))->title(), QStringLiteral("New local time"));
    auto *always = form->findChild<QRadioButton *>(QStringLiteral("SetPcTimeAlways"));
    auto *never = form->findChild<QRadioButton *>(QStringLiteral("SetPcTimeNever"));
    EXPECT_EQ(always->text(), QStringLiteral("Yes (Updates PC time now)"));
    EXPECT_TRUE(never->isChecked());
    // Before the transceiver's time is known.
    EXPECT_EQ(w.Label(form, "UtcTimeEx"), QStringLiteral("<unknown>"));
    EXPECT_EQ(w.Label(form, "LocalTimeEx"), QStringLiteral("<unknown>"));
    auto *timer = form->findChild<QTimer *>(QStringLiteral("UpdateUTCAndLocalDateTimer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);

    // The status burst reads the transceiver's time; the next second shows it.
    w.rig.Engine().Status().tick();
    ASSERT_TRUE(w.rig.Settle());
    // Called directly instead of waiting up to a second for the timer, which keeps the test quick
    // and independent of timing.
    form->ShowTimes();
    EXPECT_EQ(w.Label(form, "UtcTimeEx"), QStringLiteral("2013-01-31 23:30"));
    // Read back with the same pattern the label uses. It has no seconds, so the clock's five
    // seconds do not appear and 23:30 is compared exactly.
    const QDateTime local = QDateTime::fromString(w.Label(form, "LocalTimeEx"), QStringLiteral("yyyy-MM-dd hh:mm"));
    EXPECT_EQ(QDateTime(local.date(), local.time(), QTimeZone::systemTimeZone()).toUTC(),
              QDateTime(QDate(2013, 1, 31), QTime(23, 30), Qt::UTC)) << "the local time the clock would be set to";

    // "Yes" and OK: stored at once, and the clock is set from the next reply.
    always->setChecked(true);
    // Forgets the commands sent so far, so the count of "ti -u" below covers only what the click
    // on OK brings about.
    w.rig.sim.ClearCommandLog();
    w.Button(form, "OKButton")->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(w.SettingsFile().contains("[SETPCTIME]\r\nYes\r\n"));
    ASSERT_TRUE(w.rig.Settle());
    EXPECT_EQ(w.rig.ReceivedTexts().count("ti -u"), 1);
    // Exactly one request in the whole test: showing the times earlier did not touch the PC's
    // clock.
    EXPECT_EQ(w.rig.t.pcClock.asked.size(), 1);

    // Cancel stores nothing.
    item->trigger();
    form = w.windows.PcTimeWindow();
    // The window opens on the choice stored by the OK before, which makes the switch to "never" a
    // real change for Cancel to drop.
    EXPECT_TRUE(form->findChild<QRadioButton *>(QStringLiteral("SetPcTimeAlways"))->isChecked());
    form->findChild<QRadioButton *>(QStringLiteral("SetPcTimeNever"))->setChecked(true);
    w.Button(form, "CancelButton")->click();
    EXPECT_TRUE(w.SettingsFile().contains("[SETPCTIME]\r\nYes\r\n"));
}

// The note under the times names the time-zone settings this system has, in each language.
TEST(SetLocalTimeForm, TheNoteNamesTheDesktopsTimeZoneSettingsInEveryLanguage)
{
    PcTimeWindowsOnSim w;
    ASSERT_TRUE(w.ok);
    // The window is opened once and stays open through all the cases, so each language has to
    // reach a window that already exists.
    w.window.Menus().Item(QStringLiteral("SetPcTimeMenu"))->trigger();
    SetLocalTimeForm *form = w.windows.PcTimeWindow();
    ASSERT_NE(form, nullptr);
    const struct
    {
        int language;
        const char *note;
    } cases[] = {
        {Localisation::French, "L'heure du PC sera réglée sur l'heure locale selon le fuseau horaire réglé sur le bureau"},
        {Localisation::Russian, "На ПК будет установлено местное время по часовому поясу из настроек рабочего стола"},
        {Localisation::English, "The PC time will be set to local time according to the desktop's time zone settings"}};
    // English comes last so that it is checked as a change back from Russian, not as a text that
    // might have been there from the start.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        w.Root().Texts().SetLanguage(c.language);
        EXPECT_EQ(w.Label(form, "Label1"), QString::fromUtf8(c.note));
    }
}
