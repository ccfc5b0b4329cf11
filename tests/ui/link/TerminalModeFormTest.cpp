/*
 * Drives the terminal window with key events against the simulated transceiver and checks both
 * ends: the text in the window and the line the simulator received. Each test builds its own
 * TerminalWindowOnSim, asserts ok, enters terminal mode through the session and waits with Shows
 * for the prompt before going on. The tests never show the window themselves: it comes and goes
 * with the session's mode, and closing it ends that mode.
 */
#include "link/TerminalModeForm.h"

#include "core/link/engine/EngineOnSim.h"
#include "support/CentredOver.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace
{
// The program started on the simulated transceiver, with the terminal window waiting for
// terminal mode.
struct TerminalWindowOnSim
{
    TerminalWindowOnSim()
    {
        // A constructor cannot use ASSERT, so the outcome is kept in ok for the test to assert.
        // Settle runs only if both starts succeeded.
        ok = rig.simStarted && rig.started && rig.Settle();
        box = form.findChild<QPlainTextEdit *>(QStringLiteral("TerminalWindow"));
    }

    TerminalSession &Terminal() { return rig.Engine().Terminal(); }
    // Ticks until the window shows text that ends so.
    bool Shows(const QString &end)
    {
        return rig.TickUntil([&] { return box->toPlainText().endsWith(end); });
    }
    // Calling last() on an empty list is not allowed, so an empty line stands for nothing
    // received.
    ReceivedLine LastReceived() const { return rig.Received().isEmpty() ? ReceivedLine{} : rig.Received().last(); }

    // The order of these members matters: form is built from rig and main, so it must come after
    // them and be destroyed before them. If main went first, it would delete form as its child,
    // although form is a member and not on the heap.
    EngineOnSim rig;
    QWidget main;
    TerminalModeForm form{rig.Engine().Terminal(), rig.t.root->Texts(), &main};
    QPlainTextEdit *box = nullptr;
    bool ok = false;
};
}

TEST(TerminalModeForm, OpensWithTheTerminalAndSendsWhatIsTypedInIt)
{
    TerminalWindowOnSim t;
    ASSERT_TRUE(t.ok);
    ASSERT_TRUE(t.box);
    EXPECT_FALSE(t.form.isVisible());
    EXPECT_EQ(t.form.windowTitle(), QStringLiteral("Terminal Mode"));
    EXPECT_EQ(t.form.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Terminal Mode"));
    EXPECT_TRUE(t.form.findChild<QLabel *>(QStringLiteral("Label2"))->text().endsWith(QStringLiteral("Press 'Esc' to exit.")));

    t.Terminal().Enter();
    ASSERT_TRUE(t.Shows(QStringLiteral("can0:/$ ")));
    EXPECT_TRUE(t.form.isVisible());

    QTest::keyClicks(t.box, QStringLiteral("st -l"));
    EXPECT_EQ(t.box->toPlainText(), QStringLiteral("\ncan0:/$ st -l"));
    // The prompt is not to be edited: Delete and Up do nothing, Backspace takes back only
    // what was typed.
    QTest::keyClick(t.box, Qt::Key_Delete);
    QTest::keyClick(t.box, Qt::Key_Backspace);
    // Backspace left "st -"; Key_L without Shift types a small l, which makes it "st -l" again.
    QTest::keyClick(t.box, Qt::Key_L);
    EXPECT_EQ(t.box->toPlainText(), QStringLiteral("\ncan0:/$ st -l"));
    QTest::keyClick(t.box, Qt::Key_Return);
    ASSERT_TRUE(t.Shows(QStringLiteral("st -l\ncan0:/$ ")));
    EXPECT_EQ(t.LastReceived(), (ReceivedLine{"st -l", "\r\n"}));
    EXPECT_EQ(t.box->textCursor().position(), t.box->toPlainText().size()) << "the caret follows the text";

    // Escape ends terminal mode and the window goes.
    QTest::keyClick(t.box, Qt::Key_Escape);
    // No tick runs after the key, so mode, window and text must all have changed within the key
    // press itself.
    EXPECT_FALSE(t.Terminal().Mode());
    EXPECT_FALSE(t.form.isVisible());
    EXPECT_TRUE(t.box->toPlainText().isEmpty());
}

TEST(TerminalModeForm, APasswordTypedOrPastedShowsAsStarsAndReachesTheTransceiver)
{
    TerminalWindowOnSim t;
    ASSERT_TRUE(t.ok);
    t.rig.sim.AskPassword("login");
    t.Terminal().Enter();
    ASSERT_TRUE(t.Shows(QStringLiteral("can0:/$ ")));
    QTest::keyClicks(t.box, QStringLiteral("login"));
    QTest::keyClick(t.box, Qt::Key_Return);
    ASSERT_TRUE(t.Shows(QStringLiteral("login\nEnter password: ")));

    QTest::keyClicks(t.box, QStringLiteral("ab"));
    QApplication::clipboard()->setText(QStringLiteral("cd"));
    QTest::keyClick(t.box, Qt::Key_V, Qt::ControlModifier);
    // Two typed and two pasted characters give four stars, while the simulator must get the real
    // "abcd" below.
    EXPECT_TRUE(t.box->toPlainText().endsWith(QStringLiteral("Enter password: ****")));
    QTest::keyClick(t.box, Qt::Key_Return);
    ASSERT_TRUE(t.Shows(QStringLiteral("Enter password: ****\ncan0:/$ ")));
    EXPECT_EQ(t.LastReceived(), (ReceivedLine{"abcd", "\r\n"}));
    EXPECT_FALSE(t.box->toPlainText().contains(QStringLiteral("abcd")));
}

TEST(TerminalModeForm, ClosingTheWindowEndsTerminalMode)
{
    TerminalWindowOnSim t;
    ASSERT_TRUE(t.ok);
    t.Terminal().Enter();
    ASSERT_TRUE(t.Shows(QStringLiteral("can0:/$ ")));
    t.form.close();
    EXPECT_FALSE(t.Terminal().Mode());
    EXPECT_FALSE(t.Terminal().IsOpen());
}

// Every opening puts the window in the middle of the main window, wherever that stands.
TEST(TerminalModeForm, EachOpeningIsCentredOverTheMainWindow)
{
    TerminalWindowOnSim t;
    ASSERT_TRUE(t.ok);
    // The two places differ in size and centre, about (650, 450) and (620, 410), so a position
    // kept from the first opening would fail the second.
    for (const QRect &main : {QRect(200, 100, 900, 700), QRect(20, 30, 1200, 760)}) {
        t.main.setGeometry(main);
        t.Terminal().Enter();
        ASSERT_TRUE(t.Shows(QStringLiteral("can0:/$ ")));
        ASSERT_TRUE(t.form.isVisible());
        EXPECT_TRUE(CentredOver(t.form, main));
        QTest::keyClick(t.box, Qt::Key_Escape);
        ASSERT_FALSE(t.form.isVisible());
    }
}
