// The transceiver's INFO reports as the main window shows them, fetched by the status poll
// from the simulated transceiver: the automatic test mode's notice comes and goes, and an
// alarm report colours the link status until its transmission reports have followed.
#include "main_menus/MainMenus.h"
#include "main_window/MainForm.h"

#include "status/ReportIndicators.h"

#include "core/link/engine/EngineOnSim.h"
#include "ui/main_window/TestWindowOptions.h"

#include <QAction>
#include <QLabel>
#include <QTableView>
#include <gtest/gtest.h>

namespace
{
struct ReportsOnWindow
{
    ReportsOnWindow() { ok = rig.simStarted && rig.started && rig.Settle(); }

    // The reports come with the reply to the next "st -l"; the transceiver's status report
    // is not asked for, as it sets the status colours of its own.
    bool Report(std::initializer_list<int> codes)
    {
        for (const int code : codes)
            rig.sim.Unit().QueueReport({ReportRecord::Kind::Info, code, {"Report " + QByteArray::number(code)}});
        rig.Engine().Queue().SendCommand(QStringLiteral("st -l"), false, false);
        return rig.TickUntil([this] { return rig.sim.Unit().PendingReports() == 0; }) && rig.Settle();
    }

    QWidget *Banner() const { return window.findChild<QWidget *>(QStringLiteral("InfoBox")); }
    QString BannerText() const { return window.findChild<QLabel *>(QStringLiteral("Infofield"))->text(); }
    QLabel *StatusField() const { return window.findChild<QLabel *>(QStringLiteral("MobileStatusField")); }
    QColor StatusBackground() const { return StatusField()->palette().color(QPalette::Window); }
    QColor StatusText() const { return StatusField()->palette().color(QPalette::WindowText); }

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
    ASSERT_TRUE(w.Banner()->isHidden());
    const QString notice = w.rig.t.root->Texts().LoadResString(105);
    ASSERT_TRUE(notice.startsWith(QStringLiteral("Automatic test mode")));
    const struct
    {
        int code;
        bool shown;
    } steps[] = {{502, true}, {353, false}, {502, true}, {20, true}, {363, false}, {353, false}, {502, true}, {22, false}};
    for (const auto &step : steps) {
        ASSERT_TRUE(w.Report({step.code})) << step.code;
        EXPECT_EQ(!w.Banner()->isHidden(), step.shown) << "after INFO " << step.code;
        if (step.shown)
            EXPECT_EQ(w.BannerText(), notice);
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

TEST(ReportsOnWindow, AnAlarmReportTurnsTheStatusRedUntilAsManyTransmissionReportsFollow)
{
    ReportsOnWindow w;
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.StatusBackground(), NormalBackground);
    const struct
    {
        std::initializer_list<int> codes;
        bool red;
    } steps[] = {{{552}, true}, {{552}, true}, {{80}, true}, {{81}, false}, {{80}, false}, {{552, 81}, false}, {{552}, true}};
    int step = 0;
    for (const auto &s : steps) {
        ASSERT_TRUE(w.Report(s.codes)) << step;
        EXPECT_EQ(w.StatusBackground(), s.red ? Red : NormalBackground) << "step " << step;
        if (s.red)
            EXPECT_EQ(w.StatusText(), White) << "step " << step;
        ++step;
    }
}

// The test mode's menu item of a unit that refuses the test mode is off until the unit
// reports the test mode after all; the item runs the test through the real menu.
TEST(ReportsOnWindow, TheTestModeItemIsOffAfterTheUnitRefusesItAndOnAgainWithItsReport)
{
    for (const QByteArray refusal : {QByteArray("NOT implemented"), QByteArray("Illegal argument")}) {
        SCOPED_TRACE(refusal.constData());
        ReportsOnWindow w;
        ASSERT_TRUE(w.ok);
        w.rig.sim.Unit().Status().distressTestRefusal = refusal;
        QAction *item = w.window.Menus().Item(QStringLiteral("DistressTestModeMenu"));
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
        ASSERT_TRUE(w.rig.Settle());
        EXPECT_TRUE(w.rig.ReceivedTexts().contains("se -q 1"));
        EXPECT_FALSE(item->isEnabled());
        ASSERT_TRUE(w.Report({803}));
        EXPECT_TRUE(item->isEnabled());
    }
}
