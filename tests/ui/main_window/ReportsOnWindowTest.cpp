// The transceiver's INFO reports as the shown main window shows them, fetched by the program's
// own status poll from the simulated transceiver: the automatic test mode's notice comes and
// goes, an alarm report colours the link status until its transmission reports have followed,
// and the distress test item follows what the unit says of its test mode.
#include "main_menus/MainMenus.h"
#include "main_window/MainForm.h"

#include "distresstest/DistressTestMode.h"

#include "core/link/engine/EngineOnSim.h"
#include "ui/main_window/TestWindowOptions.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTableView>
#include <gtest/gtest.h>

namespace
{
const QString TestModeNotice = QStringLiteral("Automatic test mode: Normal communication disabled. Do not press any distress "
                                              "button unless you are in distress.");

struct ReportsOnWindow
{
    ReportsOnWindow()
    {
        rig.handlers.StopWatching();
        window.show();
        ok = rig.simStarted && rig.started && rig.Settle() && Poll();
    }

    // One tick of the 10-s status poll, answered whole: "st -l" and the status burst that
    // follows it while the unit answers, its status report "st -w" among them.
    bool Poll()
    {
        rig.sim.ClearCommandLog();
        rig.Engine().Status().tick();
        return rig.Settle() && rig.ReceivedTexts().contains("st -l");
    }

    // The reports come with the reply to the poll's "st -l".
    bool Report(std::initializer_list<int> codes)
    {
        for (const int code : codes)
            rig.sim.Unit().QueueReport({ReportRecord::Kind::Info, code, {"Report " + QByteArray::number(code)}});
        return Poll() && rig.sim.Unit().PendingReports() == 0;
    }

    QWidget *Banner() const { return window.findChild<QWidget *>(QStringLiteral("InfoBox")); }
    QString BannerText() const { return window.findChild<QLabel *>(QStringLiteral("Infofield"))->text(); }
    QLabel *StatusField() const { return window.findChild<QLabel *>(QStringLiteral("MobileStatusField")); }
    QColor StatusBackground() const { return StatusField()->palette().color(QPalette::Window); }
    QColor StatusText() const { return StatusField()->palette().color(QPalette::WindowText); }
    QAction *TestModeItem() const { return window.Menus().Item(QStringLiteral("DistressTestModeMenu")); }
    QWidget *TestWindow() const { return window.findChild<QWidget *>(QStringLiteral("DistressModeForm")); }
    QString TestWindowText() const { return TestWindow()->findChild<QLabel *>(QStringLiteral("StatusLabel"))->text(); }
    QPushButton *TestWindowCancel() const { return TestWindow()->findChild<QPushButton *>(QStringLiteral("CancelButton")); }
    DistressTestMode &Test() { return rig.t.root->DistressTest(); }

    // The test started from the menu and confirmed by the unit, its window shown by the tick.
    bool TestRunning()
    {
        rig.Engine().EventTick();
        TestModeItem()->trigger();
        if (!rig.Settle())
            return false;
        Test().Tick();
        return Test().GetState() == DistressTestMode::UnderTest && TestWindow() && TestWindow()->isVisible();
    }

    EngineOnSim rig;
    MainWindowAssembly program{*rig.t.root, TestWindowOptions(*rig.t.root)};
    MainForm &window = program.Window();
    bool ok = false;
};

const QColor Red(255, 0, 0);
const QColor White(255, 255, 255);
const QColor NormalBackground(0xA8, 0xBD, 0xF0);
}

TEST(ReportsOnWindow, TheTestModeNoticeAppearsOnInfo502AndGoesWithItsEndingReports)
{
    ReportsOnWindow w;
    ASSERT_TRUE(w.ok);
    ASSERT_TRUE(w.window.isVisible());
    EXPECT_FALSE(w.Banner()->isVisible());
    const struct
    {
        int code;
        bool shown;
    } steps[] = {{502, true}, {353, false}, {502, true}, {20, true}, {363, false}, {353, false}, {502, true}, {22, false}};
    for (const auto &step : steps) {
        ASSERT_TRUE(w.Report({step.code})) << step.code;
        EXPECT_EQ(w.Banner()->isVisible(), step.shown) << "after INFO " << step.code;
        if (step.shown) {
            EXPECT_EQ(w.BannerText(), TestModeNotice);
        }
    }
}

TEST(ReportsOnWindow, TheNoticeTakesItsBandAboveTheLists)
{
    ReportsOnWindow w;
    ASSERT_TRUE(w.ok);
    w.window.InboxButtonClick();
    QWidget *list = w.window.ListView(MainForm::View::Inbox);
    const int top = list->geometry().top();
    ASSERT_TRUE(w.Report({502}));
    EXPECT_GT(list->geometry().top(), top) << "the list moves down for the notice";
    EXPECT_LE(w.Banner()->geometry().bottom(), list->geometry().top());
    ASSERT_TRUE(w.Report({353}));
    EXPECT_EQ(list->geometry().top(), top);
}

// Each poll also brings the unit's status report, whose normal colours do not hide an alarm
// that still waits for its transmission report.
TEST(ReportsOnWindow, AnAlarmReportTurnsTheStatusRedUntilAsManyTransmissionReportsFollow)
{
    ReportsOnWindow w;
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.StatusBackground(), NormalBackground);
    const struct
    {
        std::initializer_list<int> codes;
        bool red;
    } steps[] = {{{552}, true}, {{}, true},         {{552}, true},       {{80}, true},   {{81}, false},
                 {{80}, false}, {{552, 81}, false}, {{552}, true},       {{81}, false}};
    int step = 0;
    for (const auto &s : steps) {
        ASSERT_TRUE(w.Report(s.codes)) << step;
        EXPECT_TRUE(w.rig.ReceivedTexts().contains("st -w")) << "step " << step;
        EXPECT_EQ(w.StatusBackground(), s.red ? Red : NormalBackground) << "step " << step;
        if (s.red) {
            EXPECT_EQ(w.StatusText(), White) << "step " << step;
        }
        ++step;
    }
}

// A unit without the test mode: the item goes off once the unit refuses "se -q 1", not when it
// refuses the poll's own "se -q", and comes on again when the unit reports the test mode.
TEST(ReportsOnWindow, TheTestModeItemIsOffAfterTheUnitRefusesItAndOnAgainWithItsReport)
{
    for (const QByteArray &refusal : {QByteArray("NOT implemented"), QByteArray("Illegal argument")}) {
        SCOPED_TRACE(refusal.constData());
        ReportsOnWindow w;
        ASSERT_TRUE(w.ok);
        // The status burst told the unit's class: a distress terminal shows the item.
        w.rig.Engine().EventTick();
        QAction *item = w.TestModeItem();
        ASSERT_TRUE(item->isVisible());
        ASSERT_TRUE(item->isEnabled());

        w.rig.sim.Unit().Status().distressTestRefusal = refusal;
        ASSERT_TRUE(w.Poll());
        EXPECT_TRUE(w.rig.ReceivedTexts().contains("se -q"));
        EXPECT_TRUE(item->isEnabled()) << "the poll's query says nothing of the test mode";

        item->trigger();
        w.rig.sim.ClearCommandLog();
        ASSERT_TRUE(w.rig.Settle());
        EXPECT_TRUE(w.rig.ReceivedTexts().contains("se -q 1"));
        EXPECT_FALSE(item->isEnabled());
        ASSERT_TRUE(w.Poll());
        EXPECT_FALSE(item->isEnabled()) << "the poll does not bring the item back";

        ASSERT_TRUE(w.Report({803}));
        EXPECT_TRUE(item->isEnabled());
    }
}

// A unit that has the test mode takes "se -q 1": the item stays on and the test runs.
TEST(ReportsOnWindow, TheTestModeItemStaysOnForAUnitThatHasTheTestMode)
{
    ReportsOnWindow w;
    ASSERT_TRUE(w.ok);
    w.rig.Engine().EventTick();
    QAction *item = w.TestModeItem();
    ASSERT_TRUE(item->isVisible());
    item->trigger();
    ASSERT_TRUE(w.rig.Settle());
    ASSERT_TRUE(w.Poll());
    EXPECT_TRUE(w.rig.sim.Unit().Status().distressTestMode);
    EXPECT_EQ(w.rig.t.root->DistressTest().GetState(), DistressTestMode::UnderTest);
    EXPECT_TRUE(item->isEnabled());
}

// Escape, or the window's close box, while the test runs cancels it: the unit is told to
// leave the test mode, and the window says so until the unit confirms and then goes.
TEST(ReportsOnWindow, EscapeOrCloseInTheTestWindowCancelsTheTest)
{
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "close box");
        ReportsOnWindow w;
        ASSERT_TRUE(w.ok);
        ASSERT_TRUE(w.TestRunning());
        ASSERT_TRUE(w.rig.sim.Unit().Status().distressTestMode);
        QWidget *form = w.TestWindow();
        w.rig.sim.ClearCommandLog();
        if (escape)
            QTest::keyClick(form, Qt::Key_Escape);
        else
            form->close();
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(w.TestWindowText(), QStringLiteral("Cancelling the Distress buttons test"));
        EXPECT_FALSE(w.TestWindowCancel()->isEnabled());

        ASSERT_TRUE(w.rig.Settle());
        EXPECT_TRUE(w.rig.ReceivedTexts().contains("se -q 0"));
        EXPECT_FALSE(w.rig.sim.Unit().Status().distressTestMode);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(w.TestWindowText(), QStringLiteral("Distress buttons test not running"));
    }
}

// Escape while the test is being started or cancelled leaves the window standing: it cannot
// be put away while the unit may be in test mode.
TEST(ReportsOnWindow, EscapeWhileTheTestIsStartingLeavesTheWindowStanding)
{
    ReportsOnWindow w;
    ASSERT_TRUE(w.ok);
    w.rig.Engine().EventTick();
    w.TestModeItem()->trigger();
    w.Test().Tick();
    QWidget *form = w.TestWindow();
    ASSERT_TRUE(form && form->isVisible());
    ASSERT_EQ(w.Test().GetState(), DistressTestMode::Initiating);
    QTest::keyClick(form, Qt::Key_Escape);
    form->close();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(w.TestWindowText(), QStringLiteral("Initiating the Distress buttons test"));
    ASSERT_TRUE(w.rig.Settle());
    EXPECT_EQ(w.Test().GetState(), DistressTestMode::UnderTest);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(w.TestWindowCancel()->isEnabled());
}

// The unit's reports of its test mode on and then off, in one poll after the test was
// cancelled, leave the window closed: it follows the unit's last word. A later report of the
// test mode on brings it back with its Cancel button.
TEST(ReportsOnWindow, OnAndOffReportedInOnePollLeaveTheTestWindowClosed)
{
    ReportsOnWindow w;
    ASSERT_TRUE(w.ok);
    ASSERT_TRUE(w.TestRunning());
    QWidget *form = w.TestWindow();
    w.TestWindowCancel()->click();
    ASSERT_TRUE(w.rig.Settle());
    w.Test().Tick();
    ASSERT_FALSE(form->isVisible());

    ASSERT_TRUE(w.Report({733, 803}));
    w.Test().Tick();
    EXPECT_EQ(w.Test().GetState(), DistressTestMode::NotRunning);
    EXPECT_FALSE(form->isVisible());

    w.rig.sim.Unit().Status().distressTestMode = true;
    ASSERT_TRUE(w.Report({733}));
    w.Test().Tick();
    EXPECT_EQ(w.Test().GetState(), DistressTestMode::UnderTest);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(w.TestWindowCancel()->isEnabled());
    EXPECT_TRUE(w.TestWindowText().startsWith(QStringLiteral("Distress buttons are under test.")));
}
