/*
 * Types into the two small command windows and checks which lines reach the simulated transceiver,
 * and in what order. Both windows get only the engine's command queue, so the tests let the rig
 * settle before they read the received lines. The number window stays open after a sent number,
 * while the command window goes after one line.
 */
#include "link/CommandForm.h"
#include "link/SimInfoForm.h"

#include "core/link/engine/EngineOnSim.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
struct WindowsOnSim
{
    WindowsOnSim()
    {
        ok = rig.simStarted && rig.started;
        rig.handlers.StopWatching();
        ok = ok && rig.Settle();
        // The tests compare the whole list of received lines, so what the start sent must have
        // settled and be cleared first.
        rig.sim.ClearCommandLog();
    }

    EngineOnSim rig;
    bool ok = false;
};
}

TEST(SimInfoForm, TheTypedNumberAsksForItsReportWhichComesWithTheStatusPoll)
{
    WindowsOnSim t;
    ASSERT_TRUE(t.ok);
    QPointer<SimInfoForm> form = new SimInfoForm(t.rig.Engine().Queue());
    form->show();
    auto *field = form->findChild<QLineEdit *>(QStringLiteral("InfonumberField"));
    ASSERT_TRUE(field);
    QTest::keyClicks(field, QStringLiteral("25"));
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(t.rig.Settle());
    EXPECT_EQ(t.rig.Received(), (QList<ReceivedLine>{{"", "\r\n"}, {"db usrrep 25 1", "\r\n"}, {"st -l", "\r\n"}}));
    const auto log = t.rig.t.root->InfoLog().ReadLog();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.first().Code, 25);
    ASSERT_TRUE(form) << "the window stays for the next number";

    // A text that is no number is told; nothing goes out.
    t.rig.sim.ClearCommandLog();
    field->setText(QStringLiteral("x"));
    form->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
    auto *box = form->findChild<QMessageBox *>(QStringLiteral("NotANumberBox"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), QStringLiteral("Error: not a number"));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Error"));
    box->accept();
    // Settling gives a wrongly queued command time to arrive; without it the empty list would
    // prove little.
    ASSERT_TRUE(t.rig.Settle());
    EXPECT_TRUE(t.rig.Received().isEmpty());

    // Nothing typed closes the window.
    field->setText(QStringLiteral("  "));
    form->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
    // No event loop runs here to carry out a deferred delete, so it is delivered by hand; only
    // then does the QPointer turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form);
}

TEST(CommandForm, SendsTheTypedLineWithoutItsBlanksAndCloses)
{
    WindowsOnSim t;
    ASSERT_TRUE(t.ok);
    QPointer<CommandForm> form = new CommandForm(t.rig.Engine().Queue());
    form->show();
    form->findChild<QLineEdit *>(QStringLiteral("CommandLine"))->setText(QStringLiteral(" ver "));
    form->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form);
    // The form is already gone here, so the queued "ver" must go out without it.
    ASSERT_TRUE(t.rig.Settle());
    EXPECT_EQ(t.rig.Received(), (QList<ReceivedLine>{{"", "\r\n"}, {"ver", "\r\n"}}));
}
