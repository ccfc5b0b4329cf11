/*
 * Builds the program's menus over a root on a temporary data folder and checks what they show and
 * do: order, captions, enabled and visible states, and the command text that chosen items leave in
 * the engine's queue. One fixture holds the assembled main window; the other holds the menus
 * alone, so a test there supplies its own handlers. Tests find items by object name, trigger them,
 * then read the queue, the session or the window that came up. Two switches stand for the link:
 * UpdateMenu() sets which items are enabled, and the session's connected flag decides whether link
 * commands go out. Tests often set only one, to tell the two checks apart.
 */
#include "main_menus/MainMenus.h"
#include "main_menus/MobileNoChangeForm.h"
#include "main_menus/VerifyConfigPasswordForm.h"
#include "main_window/MainForm.h"


#include "support/TestRoot.h"
#include "l10n/Localisation.h"
#include "settings/AppName.h"
#include "ui/main_menus/MenuServicesOf.h"
#include "ui/main_window/TestWindowOptions.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace
{
// ASSERT_TRUE needs a function returning void and leaves only that function: after a failed store
// the calling test still runs on, already marked as failed.
void StorePassword(AppRoot &root, const QString &password)
{
    ASSERT_TRUE(root.Passwords().Config().Store(password));
}

struct MainMenusTest : testing::Test
{
    CommandEngine &Engine() { return t.root->Engine(); }
    MainMenus &Menus() { return window.Menus(); }
    QAction *Item(const char *name) { return Menus().Item(QLatin1String(name)); }
    // An unknown name fails the test and returns before the null item is used. Only this helper is
    // left, so the caller's next lines still run.
    void Choose(const char *name)
    {
        QAction *item = Item(name);
        ASSERT_NE(item, nullptr) << name;
        item->trigger();
    }
    QString Queued() { return Engine().Queue().Text(); }
    void ClearQueue()
    {
        // The loop ends at the first empty string, so the blank line that opens many commands must
        // not come back as one. After "\r\nnc -s\r\n" is cleared, a later check expects the queue
        // to hold "\r\nli 144\r\n" and nothing else.
        while (!Engine().Queue().TakeLine().isEmpty()) {
        }
    }
    // The leading :: is needed: inside the fixture the plain name finds this one-argument member
    // first and hides the function outside.
    void StorePassword(const QString &password) { ::StorePassword(*t.root, password); }
    // The names of a menu's items in order, "-" for a separator.
    QStringList ItemsOf(const char *menu)
    {
        QStringList names;
        // Neither the item nor its submenu is checked for null here, so the name must belong to an
        // item that opens a menu.
        for (QAction *action : Item(menu)->menu()->actions())
            names.append(action->isSeparator() ? QStringLiteral("-") : action->objectName());
        return names;
    }

    // The order of these members matters. The folder must exist before the root gets its path, and
    // the root before the window assembly is built on it; the reference comes last. Destruction
    // runs backwards, so the window goes before the root and the folder goes last.
    TempDataFolder data;
    TestRoot t{data.Path()};
    MainWindowAssembly program{*t.root, TestWindowOptions(*t.root)};
    MainForm &window = program.Window();
};

// The menus alone over a window of the test's own: no other window gave them a handler.
struct BareMainMenus : testing::Test
{
    QAction *Item(const char *name) { return menus.Item(QLatin1String(name)); }

    TempDataFolder data;
    TestRoot t{data.Path()};
    QMainWindow main;
    // Declared after the window it points to, so the window is built first and destroyed after the
    // menus.
    MainMenus menus{MenuServicesOf(*t.root), &main};
};

QStringList Names(const char *names)
{
    // Splitting keeps empty parts, so two spaces in a row would add an empty name. Where a list
    // runs over several literals, each one but the last must end in a space, or two names would
    // join.
    return QString::fromLatin1(names).split(u' ');
}
}

TEST_F(MainMenusTest, TheMenuBarHoldsTheWholeTreeInOrder)
{
    QStringList top;
    for (QAction *action : window.menuBar()->actions())
        top.append(action->objectName());
    // actions() returns hidden entries too, which is why mnuDebug and mnuTest stand in this list
    // although they start out invisible.
    EXPECT_EQ(top, Names("FileMenu Edit mnuView SendMenu DistressMenu ConfigMenu OptionsMenu mnuForms HelpMenu mnuDebug mnuTest"));
    const struct
    {
        const char *menu;
        const char *items;
    } menus[] = {
        {"FileMenu", "mnuNewMsg mnuOpenMsg mnuSaveMsg mnuMergeMsg - mnuPrintEditor - mnuExit"},
        {"Edit", "mnuCut mnuCopy mnuPaste - mnuMsgTextSize mnuInsert - DefineSignature mnuVesselData"},
        {"mnuInsert", "InsertPosition mnuInsertSpeedCourse InsertSignature insertmobilenumber Insertutcdatetime "
                      "InsertLocalDateTime mnuInsertVesselName mnuInsertVesselData"},
        {"mnuView", "mnuViewEditor mnuViewDistressEditor InboxMenu SentItemsMenu EgcMenu mnuInfoLog - TransceiverStatusMenu "
                    "GPSStatusMenu PositionInfoMenu TerminalModeMenu - mnuCompactMode"},
        {"SendMenu", "mnuNewMessage mnuContacts mnuFunctionKeyS DNID - SendMessage"},
        {"mnuFunctionKeyS", "mnuFunctionKeySetup mnuF(0) mnuF(1) mnuF(2) mnuF(3) mnuF(4) mnuF(5) mnuF(6) mnuF(7)"},
        {"DistressMenu", "DistressGeneratorMenu mnuLatestDistress DistressTestModeMenu mnuTestSound"},
        {"ConfigMenu", "SetDefaultISPMenu SetDefaultLESMenu - ConfigEGCMenu DNIDMenu ENIDMenu RoutingMenu LMAlertSetting LESMenu "
                       "EMailServicesMenu - mobileNoMenu SetPcTimeMenu - PasswordMenu mnuLanguage mnuSelectCodePage "
                       "CommSettings mnuSettings"},
        {"OptionsMenu", "LoginMenu LogoutMenu mnuPreferredOcean LinktestMenu mnuAbortTransmission"},
        {"LoginMenu", "LoginEastMenu LoginPacificMenu LoginIndianMenu LoginWestMenu"},
        {"SetPreferredOceanMenu", "PreferredEastMenu PreferredPacificMenu PreferredIndianMenu PreferredWestMenu PreferredNoneMenu"},
        {"HelpMenu", "SystemInfoMenu mnuAbout"},
        {"mnuDebug", "DebugMenu mnuChangeTo6450L mnuChangeTo6450M mnuChangeTo6450D mnuChangeTo6450SSA"},
        {"mnuTest", "mnuLogWindow mnuTestEGC mnuSimMessage mnuSimulateInfos mnuSendCommand"},
    };
    // Whole lists are compared, so an added, missing or moved item or separator fails, and the
    // message names the menu.
    for (const auto &m : menus)
        EXPECT_EQ(ItemsOf(m.menu), Names(m.items)) << m.menu;
    for (QAction *separator : Item("FileMenu")->menu()->actions()) {
        // Some styles draw a separator that has a text as a section heading, so the text must stay
        // empty.
        if (separator->isSeparator()) {
            EXPECT_TRUE(separator->text().isEmpty());
        }
    }
    // All 64 entries exist from the start, whether or not they can be seen; the next test finds
    // the first disabled and the last hidden.
    EXPECT_EQ(Item("mnuForms")->menu()->actions().size(), 64);
}

TEST_F(MainMenusTest, ItemsCarryTheirShortcutsCaptionsAndFirstStates)
{
    const struct
    {
        const char *name;
        const char *shortcut;
        const char *caption;
    } items[] = {
        {"mnuMsgTextSizeInc", "Ctrl+F2", " +"}, {"mnuMsgTextSizeDec", "Ctrl+F1", " -"},
        {"InsertPosition", "Ctrl+P", "&position"}, {"mnuInsertSpeedCourse", "Ctrl+E", "speed and &course"},
        {"InsertSignature", "Ctrl+S", "&signature"}, {"insertmobilenumber", "Ctrl+M", "&mobile number"},
        {"Insertutcdatetime", "Ctrl+U", "&UTC date && time"}, {"InsertLocalDateTime", "Ctrl+L", "&local date && time"},
        {"mnuInsertVesselName", "Ctrl+N", "vessel name"}, {"TransceiverStatusMenu", "Ctrl+T", "&Transceiver status"},
        {"GPSStatusMenu", "Ctrl+G", "&GPS status"}, {"mnuFunctionKeySetup", "Ctrl+F", "Set up function keys..."},
        {"DistressGeneratorMenu", "Ctrl+D", "&Distress Alert setup..."}, {"RoutingMenu", "Ctrl+R", "&Routing..."},
        {"LoginEastMenu", "", "[581] &East Atlantic (AOR-E)"}, {"PreferredNoneMenu", "", "&None"},
        {"SetPcTimeMenu", "", "Set PC t&ime..."}, {"mnuAbortTransmission", "", "Abort Transmission"},
        {"mnuF(4)", "", "F5 [Empty]"}, {"OffMenu", "", "Off"}, {"mnuChangeTo6450M", "", "Change to Maritime"},
    };
    for (const auto &i : items) {
        QAction *item = Item(i.name);
        ASSERT_NE(item, nullptr) << i.name;
        // The text is parsed into a key sequence first, so the keys are compared and not their
        // spelling.
        EXPECT_EQ(item->shortcut(), QKeySequence(QLatin1String(i.shortcut))) << i.name;
        // The raw text still holds its mnemonic marks: one & underlines the next letter and &&
        // shows a plain ampersand, so "&UTC date && time" reads "UTC date & time".
        EXPECT_EQ(item->text(), QLatin1String(i.caption)) << i.name;
    }
    // QAction::isVisible() reports the action's own flag, so the result does not depend on the
    // main window being on screen.
    for (const char *hidden : {"mnuViewDistressEditor", "mnuSelectCodePage", "mnuDebug", "mnuTest"})
        EXPECT_FALSE(Item(hidden)->isVisible()) << hidden;
    EXPECT_TRUE(Item("RoutingMenu")->isVisible()) << "the EGC folder warning names it";
    EXPECT_TRUE(Item("OffMenu")->isChecked());
    EXPECT_FALSE(Item("OnMenu")->isChecked());
    EXPECT_TRUE(Item("PreferredNoneMenu")->isChecked());
    EXPECT_FALSE(Item("mnuForms")->menu()->actions().first()->isEnabled());
    EXPECT_FALSE(Item("mnuForms")->menu()->actions().last()->isVisible());
}

TEST_F(MainMenusTest, TheActionsQueueTheirCommandsOnlyAsTheLinkAllows)
{
    // The items are enabled while the session is still unconnected. An empty queue after the login
    // is therefore the work of the check behind the item, not of a greyed-out menu. ScanMenu has
    // no such check and queues its command anyway.
    Menus().UpdateMenu(true);
    Choose("LoginEastMenu");
    EXPECT_EQ(Queued(), QString());   // not connected: nothing
    Choose("ScanMenu");
    EXPECT_EQ(Queued(), QStringLiteral("\r\nnc -s\r\n"));
    ClearQueue();

    Engine().Session().SetMesConnected(true);
    Choose("LoginEastMenu");
    EXPECT_EQ(Queued(), QStringLiteral("\r\nli 144\r\n"));
    ClearQueue();
    // Two choices in a row are both queued, in order, while the check mark and the stored setting
    // follow the last one.
    Choose("PreferredWestMenu");
    Choose("PreferredNoneMenu");
    EXPECT_EQ(Queued(), QStringLiteral("se -o w\r\nse -o n\r\n"));
    EXPECT_TRUE(Item("PreferredNoneMenu")->isChecked());
    EXPECT_FALSE(Item("PreferredWestMenu")->isChecked());
    EXPECT_EQ(t.root->Settings().GetIniValue(QStringLiteral("[Preferred Ocean]")), QStringLiteral("None"));
    Choose("mnuAbortTransmission");
    // The earlier command is still in front of "cl": aborting adds to the queue and does not empty
    // it.
    EXPECT_TRUE(Queued().endsWith(QStringLiteral("se -o n\r\ncl\r\n")));
    ClearQueue();
    Choose("TransceiverStatusMenu");
    EXPECT_EQ(Queued(), QStringLiteral("\r\nst -w\r\n"));
    // Asking for the status does more than queue a command: it also puts the wait window up.
    EXPECT_TRUE(Engine().Waits().WaitFormShown());
}

TEST_F(MainMenusTest, AtStartUpOnlyTheStoredPreferredOceanIsChecked)
{
    const struct
    {
        const char *stored;
        const char *checked;
    } cases[] = {{"Indian", "PreferredIndianMenu"}, {"East", "PreferredEastMenu"}, {"Pacific", "PreferredPacificMenu"},
                 {"West", "PreferredWestMenu"}, {"Arctic", "PreferredNoneMenu"}, {"", "PreferredNoneMenu"}};
    // The same menus serve every row, so each row also shows that the mark of the row before is
    // taken away: after "Indian", the "East" row expects PreferredIndianMenu unchecked. "Arctic"
    // is no known ocean and falls back to PreferredNoneMenu.
    for (const auto &c : cases) {
        t.root->Settings().SetIniValue(QStringLiteral("[Preferred Ocean]"), QLatin1String(c.stored), false);
        Menus().CheckStoredPreferredOcean();
        for (const char *item : {"PreferredEastMenu", "PreferredPacificMenu", "PreferredIndianMenu", "PreferredWestMenu",
                                 "PreferredNoneMenu"})
            EXPECT_EQ(Item(item)->isChecked(), QLatin1String(item) == QLatin1String(c.checked)) << c.stored << ' ' << item;
    }
}

TEST_F(MainMenusTest, SetPreferredOceanWithoutTheLinkKeepsTheCheckMark)
{
    Menus().UpdateMenu(true);
    // QAction::trigger() toggles a checkable item before its handler runs. A handler that merely
    // returned without a link would leave East checked, so the mark has to be put back to None.
    Choose("PreferredEastMenu");
    EXPECT_TRUE(Item("PreferredNoneMenu")->isChecked());
    EXPECT_FALSE(Item("PreferredEastMenu")->isChecked());
    EXPECT_TRUE(Queued().isEmpty());
}

TEST_F(MainMenusTest, ALostLinkDisablesTheLinkItemsAndHidesTheDistressSetUp)
{
    // The distress items are shown only for a suitable SOLAS type. Without this line they would be
    // hidden from the start, and their vanishing below would prove nothing.
    Engine().Session().SetSolasType(3);
    Menus().UpdateMenu(true);
    // The same list is checked after both updates, so each of these items is seen to change with
    // the argument of UpdateMenu(); the session's own connected flag is not touched.
    const char *linkItems[] = {"LoginMenu", "LogoutMenu", "ScanMenu", "SetPreferredOceanMenu", "TransceiverStatusMenu",
                               "LinktestMenu", "ConfigEGCMenu", "TerminalModeMenu", "mobileNoMenu"};
    for (const char *name : linkItems)
        EXPECT_TRUE(Item(name)->isEnabled()) << name;
    EXPECT_TRUE(Item("DistressGeneratorMenu")->isVisible());
    EXPECT_TRUE(Item("DistressTestModeMenu")->isVisible());

    Menus().UpdateMenu(false);
    for (const char *name : linkItems)
        EXPECT_FALSE(Item(name)->isEnabled()) << name;
    // These are checked in the disabled state only; the test says nothing about when they are
    // enabled.
    for (const char *name : {"GPSStatusMenu", "RoutingMenu", "DNID", "DNIDMenu", "ENIDMenu", "LMAlertSetting", "LESMenu",
                             "SetPcTimeMenu", "PositionInfoMenu", "SendMessage", "mnuLatestDistress", "InsertPosition",
                             "insertmobilenumber", "Insertutcdatetime"})
        EXPECT_FALSE(Item(name)->isEnabled()) << name;
    EXPECT_FALSE(Item("DistressGeneratorMenu")->isVisible());
    EXPECT_FALSE(Item("DistressTestModeMenu")->isVisible());
    // Items that do not need the transceiver stay as they were.
    for (const char *name : {"mnuAbortTransmission", "InboxMenu", "EgcMenu", "mnuTestSound", "mnuExit"})
        EXPECT_TRUE(Item(name)->isEnabled()) << name;
}

TEST_F(BareMainMenus, ItemsOfWindowsNotBuiltStayDisabledWhateverTheLink)
{
    // The link is reported up, so the missing handler is the only thing left that can keep these
    // items disabled.
    menus.UpdateMenu(true);
    for (const char *name : {"PositionInfoMenu", "DNIDMenu", "ENIDMenu", "DNID", "SystemInfoMenu", "mnuSettings", "mnuLogWindow"})
        EXPECT_FALSE(Item(name)->isEnabled()) << name;
    // The handler arrives after the update and the item is enabled at once, without another
    // UpdateMenu(). DNID is a different item and still has no work.
    menus.SetHandler(QStringLiteral("DNIDMenu"), [] {});
    EXPECT_TRUE(Item("DNIDMenu")->isEnabled());
    EXPECT_TRUE(menus.HasWork(QStringLiteral("DNIDMenu")));
    EXPECT_FALSE(menus.HasWork(QStringLiteral("DNID")));
}

// A handler that names no item, has nothing to run or comes second for one item is a fault
// of the wiring: it stops the program's start instead of leaving a dead or wrong item.
TEST_F(BareMainMenus, AHandlerForNoItemOrASecondHandlerFailsTheWiring)
{
    // The first handler does nothing, while the later ones count. If one of them replaced it, the
    // trigger at the end would raise run above 0.
    menus.SetHandler(QStringLiteral("LESMenu"), [] {});
    int run = 0;
    // Names must match in case: "lesmenu" is refused although LESMenu exists. An empty
    // std::function is refused as well, even for a valid item that has no handler yet.
    const struct
    {
        const char *name;
        std::function<void()> handler;
        const char *message;
    } cases[] = {{"NoSuchMenu", [&run] { ++run; }, "No menu item is named NoSuchMenu"},
                 {"lesmenu", [&run] { ++run; }, "No menu item is named lesmenu"},
                 {"", [&run] { ++run; }, "No menu item is named "},
                 {"DNIDMenu", {}, "The menu item DNIDMenu is given no handler"},
                 {"LESMenu", [&run] { ++run; }, "The menu item LESMenu already has a handler"}};
    for (const auto &c : cases) {
        // Caught by hand to compare the message word for word. An accepted handler is recorded
        // with ADD_FAILURE, so the remaining rows still run.
        try {
            menus.SetHandler(QLatin1String(c.name), c.handler);
            ADD_FAILURE() << "accepted: " << c.name;
        } catch (const std::logic_error &error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    // The refused empty handler must leave no trace: the item stays disabled as before.
    EXPECT_FALSE(Item("DNIDMenu")->isEnabled());
    Item("LESMenu")->trigger();
    EXPECT_EQ(run, 0) << "the first handler stays";
}

TEST_F(MainMenusTest, TheModelDecidesTheDistressMenuTheAlertSettingsAndTheLanguageTheCodePages)
{
    CSession &session = Engine().Session();
    const struct
    {
        int mobileType;
        int solasType;
        const char *version;
        bool distressMenu;
        // Rows two and three differ only in the version: for mobile type 1 the alert settings are
        // hidden at 1.51 and shown at 1.52, while type 4 has them at 1.43 already. Rows three and
        // four share SOLAS type 1, yet type 1 loses the distress menu and type 5 keeps it.
        bool alertSettings;
    } cases[] = {{2, 3, "2.05", true, false}, {1, 1, "1.51", false, false}, {1, 1, "1.52", false, true},
                 {5, 1, "2.05", true, false}, {4, 2, "1.43", true, true},   {0, 0, "", true, false}};
    for (const auto &c : cases) {
        // One session serves all rows, so all three values are set before the update; otherwise a
        // row would be judged on leftovers of the one before.
        session.SetMobileType(c.mobileType);
        session.SetSolasType(c.solasType);
        session.SetSwVersion(QLatin1String(c.version));
        Menus().UpdateModelDependentControls();
        EXPECT_EQ(Item("DistressMenu")->isVisible(), c.distressMenu) << c.mobileType << ' ' << c.solasType;
        EXPECT_EQ(Item("LMAlertSetting")->isVisible(), c.alertSettings) << c.mobileType << ' ' << c.version;
    }
    // Russian comes first, so the French pass shows that the submenu is hidden again and not
    // merely left hidden.
    for (int language : {Localisation::Russian, Localisation::French}) {
        t.root->Texts().SetLanguage(language);
        Menus().UpdateModelDependentControls();
        EXPECT_EQ(Item("mnuSelectCodePage")->isVisible(), language == Localisation::Russian);
    }
}

TEST_F(MainMenusTest, WithoutAPasswordTheProtectedCommandsRunTheirDirectPaths)
{
    Engine().Session().SetMesConnected(true);
    Menus().UpdateMenu(true);
    Choose("ConfigEGCMenu");
    // With no password stored the request is queued during the trigger itself. The exact text also
    // shows that nothing else went out with it.
    EXPECT_EQ(Queued(), QStringLiteral("fx \r\nse\r\nse -x\r\nse -sn\r\n"));
    Choose("mobileNoMenu");
    ASSERT_NE(Menus().MobileNumberWindow(), nullptr);
    EXPECT_TRUE(Menus().MobileNumberWindow()->isVisible());
    Choose("TerminalModeMenu");
    EXPECT_TRUE(Engine().Terminal().Mode());
    // The password window is made only when it is needed; after three protected commands there is
    // still none.
    EXPECT_EQ(Menus().PasswordWindow(), nullptr);
}

// The mobile-number window comes up ready for typing, also when chosen again while open: the
// number box has the keyboard, and Escape closes the window.
TEST_F(MainMenusTest, TheMobileNumberWindowTakesTheKeyboardAndEscapeClosesIt)
{
    window.show();
    // Keyboard focus belongs to a widget of the active window, so the main window is made active
    // first; the mobile-number window then has to take that over.
    QApplication::setActiveWindow(&window);
    Engine().Session().SetMesConnected(true);
    Menus().UpdateMenu(true);
    Choose("mobileNoMenu");
    // A QPointer turns null if the window is deleted on closing, so the last check holds whether
    // the window is only hidden or gone.
    QPointer<MobileNoChangeForm> form = Menus().MobileNumberWindow();
    ASSERT_TRUE(form);
    // Lets pending activation and focus events be delivered before the focus is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), form.data());
    ASSERT_EQ(QApplication::focusWidget(), form->findChild<QLineEdit *>(QStringLiteral("Text1")));
    EXPECT_FALSE(form->isModal());
    // Chosen again after a click on the main window: it comes back with the keyboard.
    QApplication::setActiveWindow(&window);
    ASSERT_EQ(QApplication::activeWindow(), &window);
    Choose("mobileNoMenu");
    // The open window is brought back; no second one is made.
    ASSERT_EQ(Menus().MobileNumberWindow(), form.data());
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), form.data());
    ASSERT_EQ(QApplication::focusWidget(), form->findChild<QLineEdit *>(QStringLiteral("Text1")));
    // The key goes to the number box, as a typed one would, so the window closes only if Escape is
    // passed on from there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(form && form->isVisible());
}

TEST_F(MainMenusTest, WithAPasswordTheWindowAsksAndTheLastCommandChosenWins)
{
    // One password window serves all protected commands and remembers one command at a time. Here
    // the EGC request is chosen first and the mobile number second, so only the second may run
    // once the password is accepted.
    StorePassword(QStringLiteral("Keel"));
    Engine().Session().SetMesConnected(true);
    Menus().UpdateMenu(true);
    Choose("ConfigEGCMenu");
    VerifyConfigPasswordForm *ask = Menus().PasswordWindow();
    ASSERT_NE(ask, nullptr);
    EXPECT_TRUE(ask->isVisible());
    auto *box = ask->findChild<QLineEdit *>(QStringLiteral("Password"));
    // Half a password is left in the box on purpose: choosing another command must clear it.
    box->setText(QStringLiteral("Kee"));
    Choose("mobileNoMenu");
    EXPECT_EQ(Menus().PasswordWindow(), ask);
    EXPECT_TRUE(box->text().isEmpty());

    // The comparison respects case: "keel" is refused for the stored "Keel", the window stays and
    // the command does not run.
    box->setText(QStringLiteral("keel"));
    ask->OKButton_Click();
    EXPECT_TRUE(ask->isVisible());
    EXPECT_EQ(Menus().MobileNumberWindow(), nullptr);
    box->setText(QStringLiteral("Keel"));
    ask->OKButton_Click();
    ASSERT_NE(Menus().MobileNumberWindow(), nullptr);
    EXPECT_TRUE(Menus().MobileNumberWindow()->isVisible());
    // The session is connected, so the EGC request would have left its commands here had it run
    // too.
    EXPECT_TRUE(Queued().isEmpty()) << "the EGC request was replaced";
}

// A wrong configuration password is told in a box titled with the program's name, in the
// operator's language; the window stays for another try.
TEST_F(MainMenusTest, AWrongConfigPasswordIsToldInABoxTitledWithTheProgramsName)
{
    StorePassword(QStringLiteral("Keel"));
    Engine().Session().SetMesConnected(true);
    Menus().UpdateMenu(true);
    // The second pass finds the password window still open from the first, so the box must take
    // its texts from the language set now, not from the one the window was opened in.
    for (const int language : {Localisation::English, Localisation::French}) {
        SCOPED_TRACE(language);
        t.root->Texts().SetLanguage(language);
        Choose("mobileNoMenu");
        VerifyConfigPasswordForm *ask = Menus().PasswordWindow();
        ASSERT_NE(ask, nullptr);
        ask->findChild<QLineEdit *>(QStringLiteral("Password"))->setText(QStringLiteral("keel"));
        ask->OKButton_Click();
        auto *box = ask->findChild<QMessageBox *>(QStringLiteral("InvalidPasswordBox"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), AppName);
        EXPECT_EQ(box->text(), t.root->Texts().LoadResString(2786));
        EXPECT_NE(box->windowTitle(), ask->windowTitle());
        box->close();
        // A widget that deletes itself on closing does so through a DeferredDelete event. Sending
        // it here keeps the second pass from finding the first pass's box under the same name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(ask->isVisible());
    }
}

// The routing window, which sends the transceiver's routing and the printer setting, is
// asked for only after the configuration password.
TEST_F(MainMenusTest, WithAPasswordTheRoutingItemAsksTheTransceiverOnlyAfterIt)
{
    StorePassword(QStringLiteral("Keel"));
    Engine().Session().SetMesConnected(true);
    Menus().UpdateMenu(true);
    Choose("RoutingMenu");
    VerifyConfigPasswordForm *ask = Menus().PasswordWindow();
    ASSERT_NE(ask, nullptr);
    EXPECT_TRUE(ask->isVisible());
    // Choosing the item only opens the password window; the link is up, so anything sent too early
    // would be seen here.
    EXPECT_TRUE(Queued().isEmpty());
    auto *box = ask->findChild<QLineEdit *>(QStringLiteral("Password"));
    box->setText(QStringLiteral("keel"));
    ask->OKButton_Click();
    EXPECT_TRUE(Queued().isEmpty());
    box->setText(QStringLiteral("Keel"));
    ask->OKButton_Click();
    EXPECT_TRUE(Queued().startsWith(QStringLiteral("set -z\r\nro\r\n"))) << Queued().toStdString();
}

// "ENIDs..." chosen straight away asks the transceiver only over a link; without one the
// operator is told and nothing is asked. After the password it asks in any case.
TEST_F(BareMainMenus, TheEnidItemWithoutALinkSaysSoInsteadOfAsking)
{
    int asked = 0;
    menus.SetHandler(QStringLiteral("ENIDMenu"), [&asked] { ++asked; });
    menus.UpdateMenu(true);
    // The box is looked up afresh at each call, since it does not exist before the first refusal
    // and is gone again after closing.
    const auto noLinkBox = [this] { return main.findChild<QMessageBox *>(QStringLiteral("NoLinkBox")); };

    t.root->Engine().Session().SetMesConnected(true);
    Item("ENIDMenu")->trigger();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(noLinkBox(), nullptr);

    // Only the session loses the link; UpdateMenu() is not called, so the item stays enabled and
    // the trigger reaches the check behind it.
    t.root->Engine().Session().SetMesConnected(false);
    Item("ENIDMenu")->trigger();
    EXPECT_EQ(asked, 1);
    QMessageBox *box = noLinkBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), QStringLiteral("Error: No transceiver commnuication"));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Information!"));
    box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(noLinkBox(), nullptr);

    // The link is still down. With a password stored the handler runs after the password is
    // accepted, so asked goes from 1 to 2 and no box appears.
    StorePassword(*t.root, QStringLiteral("Keel"));
    Item("ENIDMenu")->trigger();
    menus.PasswordWindow()->findChild<QLineEdit *>(QStringLiteral("Password"))->setText(QStringLiteral("Keel"));
    menus.PasswordWindow()->OKButton_Click();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(noLinkBox(), nullptr);
}

TEST_F(MainMenusTest, TerminalModeAfterThePasswordStartsWithoutTheWaitWindow)
{
    StorePassword(QStringLiteral("Keel"));
    // Enables the item only: the session is never set to connected, so terminal mode has to start
    // after the password without a link.
    Menus().UpdateMenu(true);
    Choose("TerminalModeMenu");
    EXPECT_FALSE(Engine().Terminal().Mode());
    Menus().PasswordWindow()->findChild<QLineEdit *>(QStringLiteral("Password"))->setText(QStringLiteral("Keel"));
    Menus().PasswordWindow()->OKButton_Click();
    EXPECT_TRUE(Engine().Terminal().Mode());
    EXPECT_FALSE(Engine().Waits().WaitFormShown());
}

TEST_F(MainMenusTest, TheDebugAndTestMenusOpenOnlyAfterTheConfigurationPassword)
{
    StorePassword(QStringLiteral("Keel"));
    // Without a password this opens the two menus at once, as the next test shows; with one stored
    // it must only bring up the password window.
    Menus().OpenDebugMenus();
    EXPECT_FALSE(Item("mnuDebug")->isVisible());
    EXPECT_FALSE(Item("mnuTest")->isVisible());
    VerifyConfigPasswordForm *ask = Menus().PasswordWindow();
    ASSERT_NE(ask, nullptr);
    ask->findChild<QLineEdit *>(QStringLiteral("Password"))->setText(QStringLiteral("Keel"));
    ask->OKButton_Click();
    EXPECT_TRUE(Item("mnuDebug")->isVisible());
    EXPECT_TRUE(Item("mnuTest")->isVisible());
    // Once opened they stay through the menu updates.
    Menus().UpdateMenu(false);
    EXPECT_TRUE(Item("mnuDebug")->isVisible());
}

TEST_F(MainMenusTest, TheDebugAndTestItemsSendTheirTestCommands)
{
    Menus().OpenDebugMenus();   // no password: at once
    ASSERT_TRUE(Item("mnuDebug")->isVisible());
    Choose("mnuChangeTo6450M");
    // Chosen twice, queued once: the expected text holds a single "cfg -t 2", so the repeated
    // choice adds nothing.
    Choose("mnuChangeTo6450M");
    EXPECT_EQ(Queued(), QStringLiteral("\r\ncfg -t 2\r\n"));
    Choose("mnuRxEGCDistress");
    // The test has not taken "cfg -t 2" from the queue, yet the new command must stand at its
    // head, so it is not simply added behind.
    EXPECT_TRUE(Queued().startsWith(QStringLiteral("\r\ndb egc sim 100\r\n")));
    Choose("OnMenu");
    EXPECT_TRUE(Item("OnMenu")->isChecked());
    EXPECT_FALSE(Item("OffMenu")->isChecked());
    // isVisibleTo() tells whether the label would show if the window did; isVisible() would be
    // false as long as the window itself is not shown.
    EXPECT_TRUE(window.findChild<QLabel *>(QStringLiteral("Label4"))->isVisibleTo(&window));
    Choose("OffMenu");
    EXPECT_FALSE(Item("OnMenu")->isChecked());
    EXPECT_TRUE(Item("OffMenu")->isChecked());
}

// The code-page submenu follows the interface's language from the start, before any
// transceiver has said what it is.
TEST(MainMenusLanguage, SelectCodePageIsThereFromTheStartInTheRussianInterfaceOnly)
{
    // No fixture is used, because the language must be set before the window is built. Each pass
    // gets its own folder, root and window.
    for (const int language : {Localisation::Russian, Localisation::English, Localisation::French}) {
        TempDataFolder data;
        TestRoot t{data.Path()};
        t.root->Texts().SetLanguage(language);
        MainWindowAssembly program{*t.root, TestWindowOptions(*t.root)};
        QAction *codePages = program.Window().Menus().Item(QStringLiteral("mnuSelectCodePage"));
        EXPECT_EQ(codePages->isVisible(), language == Localisation::Russian) << language;
        // A change of language later shows or hides it.
        t.root->Texts().SetLanguage(language == Localisation::Russian ? Localisation::English : Localisation::Russian);
        // The same action is read again with no menu update in between, and the expectation is
        // turned round: Russian has become English and hides it, English and French have become
        // Russian and show it.
        EXPECT_EQ(codePages->isVisible(), language != Localisation::Russian) << language;
    }
}

// In every language the items of each menu read differently, so that no two are taken for
// one another (the Edit menu's Paste and its Insert submenu).
TEST(MainMenusLanguage, NoTwoItemsOfAMenuReadAlike)
{
    // The lambda calls itself for submenus, so it needs a named std::function captured by
    // reference; a lambda declared with auto could not name itself in its own capture.
    const std::function<void(const QMenu &, QStringList &)> collect = [&collect](const QMenu &menu, QStringList &twice) {
        // Started anew for each menu, so two different menus may hold the same caption.
        QStringList seen;
        for (const QAction *action : menu.actions()) {
            // Items the operator cannot see cannot be confused; skipping them also leaves out the
            // submenus of hidden items.
            if (action->isSeparator() || !action->isVisible())
                continue;
            // Mnemonic marks and outer spaces are dropped, since they do not make two captions
            // read differently: "&None" counts as "None".
            const QString shown = QString(action->text()).remove(u'&').trimmed();
            if (seen.contains(shown, Qt::CaseInsensitive))
                twice.append(menu.title().remove(u'&') + QStringLiteral(" > ") + shown);
            seen.append(shown);
            if (action->menu())
                collect(*action->menu(), twice);
        }
    };
    for (const int language : {Localisation::English, Localisation::French, Localisation::Russian}) {
        TempDataFolder data;
        TestRoot t{data.Path()};
        t.root->Texts().SetLanguage(language);
        MainWindowAssembly program{*t.root, TestWindowOptions(*t.root)};
        QStringList twice;
        // Top-level menus are walked even while hidden, so the debug and test menus are covered
        // too.
        for (const QAction *top : program.Window().menuBar()->actions())
            if (top->menu())
                collect(*top->menu(), twice);
        EXPECT_TRUE(twice.isEmpty()) << language << ": " << twice.join(QStringLiteral(", ")).toStdString();
    }
}
