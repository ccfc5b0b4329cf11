// The transceiver status and link test windows of the main window on the simulated
// transceiver: chosen from the menus, they stand behind the wait window until the reply is
// in, and the reply closes it.
#include "InfoWindowsOnSim.h"

#include "info_windows/LinkTestForm.h"
#include "info_windows/TransceiverStatusForm.h"
#include "ui_support/WholeWindowTitles.h"

#include "support/FileBytes.h"

#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

TEST(StatusWindowOnSim, TheStatusMenuShowsTheTransceiversAnswerAndItCanBeSaved)
{
    InfoWindowsOnSim w;
    ASSERT_TRUE(w.ok);
    w.rig.Engine().Status().tick();   // a status burst: the transceiver's time is known
    ASSERT_TRUE(w.rig.Settle());

    w.Choose("TransceiverStatusMenu");
    EXPECT_TRUE(w.WaitShown());
    ASSERT_TRUE(w.rig.Settle());
    EXPECT_FALSE(w.WaitShown()) << "the reply closes the wait window";
    TransceiverStatusForm *form = w.windows.StatusWindow();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Transceiver Status last updated at 2026-12-14 08:05 UTC"));
    EXPECT_GE(form->width(), WholeWindowTitles::TitleBarWidth(*form)) << "the title bar shows the whole title";
    const QString shown = form->findChild<QPlainTextEdit *>(QStringLiteral("statusoutput"))->toPlainText();
    // The one report asked for, as the transceiver gave it.
    EXPECT_EQ(shown.count(QStringLiteral("Software version")), 1) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Serial no        : 62315")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Mobile no        : 492512345")));
    for (const auto &[name, caption] : {std::pair{"OKButton", "&Ok"}, {"CancelButton", "&Cancel"}, {"SaveButton", "&Save..."},
                                        {"PrintButton", "&Print..."}})
        EXPECT_EQ(w.Button(form, name)->text(), QLatin1String(caption));

    // Saved under the proposed name in the saved-files folder.
    const QString savedFolder = w.Root().State().Folders.SavedFilesDir;
    w.platform.savePath = QDir(savedFolder).filePath(QStringLiteral("Status.txt"));
    w.Button(form, "SaveButton")->click();
    ASSERT_EQ(w.platform.asked.size(), 1);
    EXPECT_EQ(w.platform.asked[0], QStringLiteral("save Save Transceiver status ") + *w.platform.savePath);
    EXPECT_EQ(QString::fromLatin1(FileBytes(*w.platform.savePath)), w.Root().Engine().Replies().StatusReportText());

    // Closed, it lets its reports go: the next opening starts empty.
    w.Button(form, "OKButton")->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(w.Root().Engine().Replies().StatusReportText().isEmpty());
}

TEST(LinkTestWindowOnSim, TheLinkTestShowsItsResultsAndStartsATestAfterTheWarning)
{
    InfoWindowsOnSim w;
    ASSERT_TRUE(w.ok);
    w.rig.sim.SetCannedReply("st -m", {"No test results available"});
    w.Choose("LinktestMenu");
    EXPECT_TRUE(w.WaitShown());
    ASSERT_TRUE(w.rig.Settle());
    EXPECT_FALSE(w.WaitShown()) << "the reply closes the wait window";
    LinkTestForm *form = w.windows.LinkTestWindow();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Linktest"));
    EXPECT_EQ(form->findChild<QGroupBox *>(QStringLiteral("Frame1"))->title(), QStringLiteral("Link test results"));
    auto *result = form->findChild<QLabel *>(QStringLiteral("LinkTestResult"));
    EXPECT_EQ(result->text(), QStringLiteral("No LINK Test results available"));
    // The transceiver lines its values up by blanks: every letter is as wide as a blank.
    const QFontMetrics metrics(result->font());
    EXPECT_EQ(metrics.horizontalAdvance(u'i'), metrics.horizontalAdvance(u' '));
    EXPECT_EQ(metrics.horizontalAdvance(u'M'), metrics.horizontalAdvance(u' '));

    const auto warning = [&] { return form->findChild<QMessageBox *>(QStringLiteral("LinkTestWarning")); };
    // Cancel on the warning: nothing is sent and the window stays.
    w.Button(form, "ExecuteButton")->click();
    ASSERT_NE(warning(), nullptr);
    EXPECT_EQ(warning()->windowTitle(), QStringLiteral("Link test warning"));
    EXPECT_EQ(warning()->text(), QStringLiteral("ATTENTION!\r\n\r\nA Link test can take up to about 30 minutes.\r\n\r\n"
                                                "Do you want to proceed with the Link test?"));
    warning()->button(QMessageBox::Cancel)->click();
    ASSERT_TRUE(w.rig.Settle());
    EXPECT_EQ(w.Sent("test"), 0);
    EXPECT_TRUE(form->isVisible());

    // OK: the transceiver starts its test, the crew is told, the window closes.
    w.Button(form, "ExecuteButton")->click();
    warning()->button(QMessageBox::Ok)->click();
    EXPECT_FALSE(form->isVisible());
    ASSERT_TRUE(w.rig.Settle());
    EXPECT_EQ(w.Sent("test"), 1);
    w.window.ShowNextQueuedMessage();
    auto *notice = w.window.findChild<QMessageBox *>(QStringLiteral("QueuedMessageBox"));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text(), QStringLiteral("The Link test Request has been sent."));
    notice->close();

    // Later the results are asked for again and shown.
    w.rig.sim.SetCannedReply("st -m", {"Latest Link Test results", "Result      : \x02Passed\x03", "Test at UTC : 26-12-14 08:20",
                                       "BER         : 0.0"});
    w.Choose("LinktestMenu");
    ASSERT_TRUE(w.rig.Settle());
    EXPECT_FALSE(w.WaitShown());
    ASSERT_NE(w.windows.LinkTestWindow(), nullptr);
    EXPECT_EQ(w.windows.LinkTestWindow()->findChild<QLabel *>(QStringLiteral("LinkTestResult"))->text(),
              QStringLiteral("Latest Link Test results\r\nResult      : Passed\r\nTest at UTC : 26-12-14 08:20\r\n"));
}

TEST(LinkTestWindowOnSim, WithoutTheLinkTheWindowsOpenAtOnceWithWhatTheyHold)
{
    InfoWindowsOnSim w;
    ASSERT_TRUE(w.ok);
    w.rig.Engine().ReportLostConnection();
    w.Root().MenuCommands().LinkTest();
    w.Root().MenuCommands().TransceiverStatus();
    EXPECT_FALSE(w.WaitShown());
    ASSERT_NE(w.windows.LinkTestWindow(), nullptr);
    EXPECT_EQ(w.windows.LinkTestWindow()->findChild<QLabel *>(QStringLiteral("LinkTestResult"))->text(),
              QStringLiteral("No test results"));
    ASSERT_NE(w.windows.StatusWindow(), nullptr);
    EXPECT_EQ(w.windows.StatusWindow()->windowTitle(), QStringLiteral("Transceiver Status"));
    ASSERT_TRUE(w.rig.Settle());
    EXPECT_EQ(w.Sent("st -m"), 0);
}
