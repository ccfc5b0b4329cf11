// The password menu's change windows on the main window's menus: what they store, what they
// say, and the control keys of the transmit and remote windows.
#include "main_menus/MainMenus.h"
#include "main_window/MainForm.h"
#include "password_windows/PasswordChangeForm.h"
#include "password_windows/PasswordWindows.h"

#include "passwords/AccessPasswords.h"

#include "support/TestRoot.h"
#include "ui/main_window/TestWindowOptions.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
// A main window on a fresh data folder, so each rig starts with no stored passwords and an empty
// list of prompts. The order of the members matters: the root needs the folder, and the program
// needs the root.
struct PasswordRig
{
    // Opens a window the way the user does, by its menu item, then looks it up by object name;
    // null means that the item opened no such window.
    PasswordChangeForm *Open(const char *item, const char *form)
    {
        window.Menus().Item(QLatin1String(item))->trigger();
        return window.findChild<PasswordChangeForm *>(QLatin1String(form));
    }
    // Types each text into the box at the same index, so texts must be at least as long as boxes.
    // Typing goes through key events and clears nothing first: a box that already holds text keeps
    // it.
    void Fill(PasswordChangeForm *form, const QStringList &boxes, const QStringList &texts)
    {
        for (int i = 0; i < boxes.size(); ++i)
            QTest::keyClicks(form->findChild<QLineEdit *>(boxes[i]), texts[i]);
    }

    TempDataFolder data;
    TestRoot t{data.Path()};
    MainWindowAssembly program{*t.root, TestWindowOptions(*t.root)};
    MainForm &window = program.Window();
};
}

// Runs each window through a first password, which needs no old one, and then an attempt with a
// wrong old password, which must leave the first in place.
TEST(PasswordWindows, EachChangeWindowStoresItsPasswordAndSaysSo)
{
    const struct
    {
        const char *item;
        const char *form;
        QStringList boxes;
        AccessPasswords::Which which;
        const char *success;
        const char *failure;
    } cases[] = {
        {"ConfigPasswordMenu", "ConfigPasswordForm", {"OldConfigPassword", "ConfigPassword", "ConfirmConfigPassword"},
         AccessPasswords::Which::Config, "New Config Password Registered OK!", "Config Password Failure!"},
        {"TransmitPasswordMenu", "TransmitPasswordForm", {"OldTransmitPassword", "TransmitPassword", "ConfirmTransmitPassword"},
         AccessPasswords::Which::Transmit, "New Transmit Password Registered OK!", "Transmit Password Failure!"},
        {"mnuRemoteConfigPassword", "RemotePasswordForm", {"OldRemotePassword", "RemotePassword", "ConfirmRemotePassword"},
         AccessPasswords::Which::Remote, "New Remote Password Registered OK!", "Remote Password Failure!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form);
        // Made anew for each case, so the prompt count below starts at zero and no password
        // carries over from the case before.
        PasswordRig rig;
        AccessPasswords &passwords = rig.t.root->Passwords();
        // The config and transmit passwords are only compared through Matches, while the remote
        // one is read back as text; its case leaves the switch and ends at the last return.
        const auto matches = [&](const QString &typed) {
            switch (c.which) {
            case AccessPasswords::Which::Config: return passwords.Config().Matches(typed);
            case AccessPasswords::Which::Transmit: return passwords.Transmit().Matches(typed);
            case AccessPasswords::Which::Remote: break;
            }
            return passwords.Remote().Read() == typed;
        };

        PasswordChangeForm *form = rig.Open(c.item, c.form);
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->isVisible());
        for (const QString &box : c.boxes)
            EXPECT_EQ(form->findChild<QLineEdit *>(box)->echoMode(), QLineEdit::Password);
        // mid(1) skips the old-password box: nothing is stored yet, so it stays empty and only the
        // new password and its confirmation are typed.
        rig.Fill(form, c.boxes.mid(1), {"Bridge7", "Bridge7"});
        form->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
        ASSERT_EQ(rig.t.prompt.shown.size(), 1);
        EXPECT_EQ(rig.t.prompt.shown[0].text, QLatin1String(c.success));
        EXPECT_EQ(rig.t.prompt.shown[0].title, QStringLiteral("Brevanto"));
        EXPECT_TRUE(matches(QStringLiteral("Bridge7")));
        // Delivers the pending deletion of the closed window. Without it the lookup on the next
        // line could still find the old window, and so could the second Open.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(rig.window.findChild<PasswordChangeForm *>(QLatin1String(c.form)), nullptr);

        // A fresh window with empty boxes; a wrong old password changes nothing.
        form = rig.Open(c.item, c.form);
        ASSERT_NE(form, nullptr);
        for (const QString &box : c.boxes)
            EXPECT_TRUE(form->findChild<QLineEdit *>(box)->text().isEmpty());
        // "bridge7" differs from the stored "Bridge7" only in its first letter, so this also shows
        // that upper and lower case count in the old password. The new password and its
        // confirmation agree, which leaves the old one as the only reason to refuse.
        rig.Fill(form, c.boxes, {"bridge7", "Harbour", "Harbour"});
        form->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
        // Takes the last prompt because the success message of the first round is still in the
        // list.
        EXPECT_EQ(rig.t.prompt.shown.last().text, QLatin1String(c.failure));
        EXPECT_TRUE(matches(QStringLiteral("Bridge7")));
    }
}

// The limit is applied when the password is set, so one that is too long is refused with its own
// message and nothing is stored.
TEST(PasswordWindows, ATransmitPasswordLongerThanItsQuestionIsRefusedWhenSet)
{
    PasswordRig rig;
    PasswordChangeForm *form = rig.Open("TransmitPasswordMenu", "TransmitPasswordForm");
    ASSERT_NE(form, nullptr);
    // One character more than the 20 that the message allows, the shortest length that must be
    // refused.
    const QString longer(21, u'x');
    rig.Fill(form, {"TransmitPassword", "ConfirmTransmitPassword"}, {longer, longer});
    form->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
    ASSERT_EQ(rig.t.prompt.shown.size(), 1);
    EXPECT_EQ(rig.t.prompt.shown[0].text, QStringLiteral("The transmit password may have at most 20 characters."));
    EXPECT_FALSE(rig.t.root->Passwords().Transmit().IsSet());
}

// In the transmit window Ctrl+A in a box moves on to the next one and leaves the box as it
// was; in the configuration window it acts as in any box.
TEST(PasswordWindows, AControlKeyMovesOnInTheTransmitAndRemoteWindowsOnly)
{
    // Each row names the menu item, the window, its boxes in order, and whether Ctrl+A is expected
    // to move the focus on.
    for (const auto &[item, form, boxes, movesOn] :
         {std::tuple{"TransmitPasswordMenu", "TransmitPasswordForm",
                     QStringList{"OldTransmitPassword", "TransmitPassword", "ConfirmTransmitPassword"}, true},
          std::tuple{"mnuRemoteConfigPassword", "RemotePasswordForm",
                     QStringList{"OldRemotePassword", "RemotePassword", "ConfirmRemotePassword"}, true},
          std::tuple{"ConfigPasswordMenu", "ConfigPasswordForm",
                     QStringList{"OldConfigPassword", "ConfigPassword", "ConfirmConfigPassword"}, false}}) {
        SCOPED_TRACE(form);
        PasswordRig rig;
        PasswordChangeForm *window = rig.Open(item, form);
        ASSERT_NE(window, nullptr);
        QLineEdit *old = window->findChild<QLineEdit *>(boxes[0]);
        // Gives the first box the focus explicitly, so that a later change of focusWidget can only
        // come from the keys sent.
        old->setFocus();
        QTest::keyClicks(old, QStringLiteral("ab"));
        QTest::keyClick(old, Qt::Key_A, Qt::ControlModifier);
        // Sent to whichever box has the focus now, not to the first one, so the place where "c"
        // lands shows what Ctrl+A did: "ab" and "c" in two boxes if it moved on, "c" alone in the
        // first if it selected the text.
        QTest::keyClicks(window->focusWidget(), QStringLiteral("c"));
        if (movesOn) {
            EXPECT_EQ(old->text(), QStringLiteral("ab"));
            EXPECT_EQ(window->focusWidget(), window->findChild<QLineEdit *>(boxes[1]));
            EXPECT_EQ(window->findChild<QLineEdit *>(boxes[1])->text(), QStringLiteral("c"));
        } else {
            // Ctrl+A selected the box's text, which the next key replaced.
            EXPECT_EQ(old->text(), QStringLiteral("c"));
            EXPECT_EQ(window->focusWidget(), old);
        }
    }
}
