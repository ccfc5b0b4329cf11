/*
 * Exercises the main window's views, compose fields, timers, keys and status bar, and checks both
 * what is on show and what the window asks of its hooks. The Window fixture replaces several hooks
 * with ones that write into a record, so a test runs a command or clicks a button and then reads
 * the controls and the recorded calls. The session of the root's engine is shared state: tests set
 * the message priority or the SOLAS type there and the window acts on it. Building the fixture is
 * enough for view and compose tests, while those that depend on running timers or on menu state
 * call Start first.
 */
#include "main_menus/MainMenus.h"
#include "main_window/MainForm.h"
#include "TestWindowOptions.h"

#include "support/TestRoot.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{
// One control for each of the six views; exactly one of them may be on show at a time.
const QStringList ViewControls{"Editor", "InboxMSGrid", "OutboxMSGrid", "EGCMSGrid", "MessageGrid", "oWebBrowser"};
const QStringList ComposeControls{"ToButton", "ToFieldText", "SubjectLabel", "SubjectFieldText"};

// What the window asked of the operations it is given.
struct Recorded
{
    // One entry for each call, in the order made, so a test can check the sequence and not just
    // the last value.
    QList<bool> editorGui;
    QList<int> lists;
    QList<QPair<int, int>> uses;
    int sends = 0;
    int distressEditor = 0;
    int hotList = 0;
};

// The record is declared before the assembly and so outlives the window whose hooks write into it.
// Those hooks capture this, so a fixture must stay where it was built and must not be copied.
struct Window
{
    Window() : t(data.Path()), program(*t.root, TestWindowOptions(*t.root)), window(program.Window())
    {
        // Set on the finished window through a reference, so calls made while the window was being
        // built are not recorded.
        MainFormHooks &hooks = window.Hooks();
        hooks.enableEditorGui = [this](bool editable) { recorded.editorGui << editable; };
        hooks.loadList = [this](int view) { recorded.lists << view; };
        hooks.countUse = [this](int item, int parent) { recorded.uses << qMakePair(item, parent); };
        hooks.send = [this] { ++recorded.sends; };
        hooks.distressEditor = [this] { ++recorded.distressEditor; };
        hooks.showHotList = [this] { ++recorded.hotList; };
        window.resize(780, 580);
        window.show();
    }

    // Asks isHidden and not isVisible: it tells whether the control itself was hidden, whatever
    // the state of its parents. The result keeps the order of the names given, and a name that
    // does not exist would be a null pointer here.
    QStringList Shown(const QStringList &names) const
    {
        QStringList shown;
        for (const QString &name : names)
            if (!window.findChild<QWidget *>(name)->isHidden())
                shown << name;
        return shown;
    }
    QLineEdit *Field(const char *name) const { return window.findChild<QLineEdit *>(name); }

    TempDataFolder data;
    TestRoot t;
    Recorded recorded;
    MainWindowAssembly program;
    MainForm &window;
};
}

TEST(MainFormViews, TheWindowOpensInTheEditorWithItsComposeRows)
{
    Window w;
    EXPECT_EQ(w.window.ShownView(), MainForm::View::Editor);
    EXPECT_EQ(w.Shown(ViewControls), QStringList{"Editor"});
    EXPECT_EQ(w.Shown(ComposeControls), ComposeControls);
    EXPECT_EQ(w.Shown({"LogFrame", "SendButton", "AddrbookButton", "StatusFrame"}).size(), 4);
    EXPECT_EQ(w.t.root->Engine().Session().MessagePriority(), 0);
}

TEST(MainFormViews, EachViewCommandShowsExactlyItsControl)
{
    Window w;
    // Several views are reached twice, by their button and by a command, to show that both roads
    // end in the same state. The later cases also leave a different view each time, so a control
    // left over from the one before would be seen.
    const struct
    {
        const char *button;   // clicked when given, else the command is run
        std::function<void(MainForm &)> command;
        MainForm::View view;
        const char *control;
    } cases[] = {
        {"InboxButton", {}, MainForm::View::Inbox, "InboxMSGrid"},
        {"OutboxButton", {}, MainForm::View::SentItems, "OutboxMSGrid"},
        {"EGCButton", {}, MainForm::View::EgcList, "EGCMSGrid"},
        {nullptr, &MainForm::mnuInfoLog_Click, MainForm::View::InfoLog, "MessageGrid"},
        {nullptr, &MainForm::PrepareFormMessage, MainForm::View::ElectronicForm, "oWebBrowser"},
        {"EditorButton", {}, MainForm::View::Editor, "Editor"},
        {nullptr, &MainForm::EGCButtonClick, MainForm::View::EgcList, "EGCMSGrid"},
        {nullptr, &MainForm::ChangeViewEditor, MainForm::View::Editor, "Editor"},
        {nullptr, &MainForm::InboxButtonClick, MainForm::View::Inbox, "InboxMSGrid"},
    };
    for (const auto &c : cases) {
        // Raised before each case, so the zero checked at the end of the round has to come from
        // the view switch and not from the round before.
        w.t.root->Engine().Session().SetMessagePriority(1);
        if (c.button)
            w.window.findChild<QPushButton *>(c.button)->click();
        else
            c.command(w.window);
        EXPECT_EQ(w.window.ShownView(), c.view) << c.control;
        EXPECT_EQ(w.Shown(ViewControls), QStringList{c.control});
        EXPECT_EQ(w.Shown(ComposeControls).isEmpty(), c.view != MainForm::View::Editor) << c.control;
        EXPECT_EQ(w.t.root->Engine().Session().MessagePriority(), 0) << "a view switch ends distress priority";
    }
    // Six of the nine cases load a list: inbox 1, sent items 2, EGC 3, information log 4, then EGC
    // 3 and inbox 1 again. The electronic form and the two ways into the editor load none.
    EXPECT_EQ(w.recorded.lists, (QList<int>{1, 2, 3, 4, 3, 1}));
    // Each view command counts its use, whichever road reached it; the forms button and the
    // editor view the other commands open count nothing.
    EXPECT_EQ(w.recorded.uses, (QList<QPair<int, int>>{{2003, 0}, {2004, 0}, {2005, 0}, {2006, 0}, {2001, 0}, {2005, 0}, {2003, 0}}));
    EXPECT_EQ(w.window.ListView(MainForm::View::SentItems), w.window.findChild<QTableView *>("OutboxMSGrid"));
    // The editor has no list, so callers of ListView must be ready for a null pointer.
    EXPECT_EQ(w.window.ListView(MainForm::View::Editor), nullptr);
}

TEST(MainFormViews, ChangeViewEditorBringsBackTheTextsTheDistressEditorKept)
{
    Window w;
    const char *fields[] = {"ToFieldText", "CCFieldText", "BccFieldText", "SubjectFieldText"};
    const QStringList crew{"Harbour master;", "Agent;", "Owner;", "ETA"};
    for (int i = 0; i < 4; ++i)
        w.Field(fields[i])->setText(crew[i]);
    // Keeps the four texts as they are now. The distress address written into the To field next is
    // what makes the later return to the editor bring them back.
    w.window.SaveComposeTexts();
    w.Field("ToFieldText")->setText("SEARCH & RESCUE;");
    w.Field("SubjectFieldText")->setText("Distress");
    w.window.InboxButton_Click();
    w.t.root->Engine().Session().SetMessagePriority(1);

    w.window.ChangeViewEditor();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w.Field(fields[i])->text(), crew[i]);
    EXPECT_EQ(w.t.root->Engine().Session().MessagePriority(), 0);
    EXPECT_EQ(w.recorded.editorGui, (QList<bool>{false, true})) << "first still in the inbox, then in the editor";

    // Kept texts are used once: the next distress address finds nothing to bring back.
    w.Field("ToFieldText")->setText("SEARCH & RESCUE;");
    // The first return emptied what was kept, so this one restores four empty texts and wipes the
    // crew's fields along with the distress address.
    w.window.ChangeViewEditor();
    for (const char *field : fields)
        EXPECT_EQ(w.Field(field)->text(), QString()) << field;
}

TEST(MainFormViews, TheDistressAddressInOtherLettersKeepsTheFieldsButClearsTheKeptTexts)
{
    Window w;
    w.Field("CCFieldText")->setText("Agent;");
    w.window.SaveComposeTexts();
    w.Field("ToFieldText")->setText("search & rescue;");
    w.Field("CCFieldText")->setText("Other;");
    // The address is compared with its letters' case, so the lower-case one counts as ordinary and
    // the fields stay. The kept "Agent;" is dropped all the same.
    w.window.ChangeViewEditor();
    EXPECT_EQ(w.Field("ToFieldText")->text(), "search & rescue;");
    EXPECT_EQ(w.Field("CCFieldText")->text(), "Other;");
    w.Field("ToFieldText")->setText("SEARCH & RESCUE;");
    w.window.ChangeViewEditor();
    // Now the address matches exactly and the kept texts are brought back, but they were emptied
    // above. The field therefore goes from "Other;" to nothing and not back to "Agent;".
    EXPECT_EQ(w.Field("CCFieldText")->text(), QString());
}

TEST(MainFormViews, ChangeToEditorKeepsTheDistressEditor)
{
    Window w;
    w.window.OutboxButton_Click();
    w.t.root->Engine().Session().SetMessagePriority(1);
    // At priority 1 the request is passed to the distress editor's hook, and neither the view nor
    // the priority is touched. At priority 0, further down, the same call switches to the editor
    // and leaves the hook alone.
    w.window.ChangeToEditor();
    EXPECT_EQ(w.recorded.distressEditor, 1);
    EXPECT_EQ(w.t.root->Engine().Session().MessagePriority(), 1);
    EXPECT_EQ(w.window.ShownView(), MainForm::View::SentItems) << "the distress editor switches the view itself";

    w.t.root->Engine().Session().SetMessagePriority(0);
    w.window.ChangeToEditor();
    EXPECT_EQ(w.recorded.distressEditor, 1);
    EXPECT_EQ(w.window.ShownView(), MainForm::View::Editor);
}

TEST(MainFormViews, ComposeIsEditableOnlyInTheEditorAtRoutinePriority)
{
    Window w;
    CSession &session = w.t.root->Engine().Session();
    // The editor comes first, so index 0 is the one view in which composing may be allowed.
    const std::function<void(MainForm &)> views[] = {&MainForm::EditorButton_Click, &MainForm::InboxButton_Click,
                                                     &MainForm::OutboxButton_Click, &MainForm::EGCButton_Click,
                                                     &MainForm::mnuInfoLog_Click, &MainForm::PrepareFormMessage};
    for (int view = 0; view < 6; ++view) {
        views[view](w.window);
        EXPECT_EQ(w.window.IsComposeEditable(), view == 0) << view;
        // Both conditions are needed, so even the editor must refuse now. The priority stays at 1
        // until the next view command sets it back to 0, ahead of the next round's first check.
        session.SetMessagePriority(1);
        EXPECT_FALSE(w.window.IsComposeEditable()) << view;
    }
}

TEST(MainFormViews, TheDistressEditorButtonFollowsTheSolasType)
{
    Window w;
    QSignalSpy menu(&w.window, &MainForm::DistressEditorMenuShown);
    auto *button = w.window.findChild<QPushButton *>("DistressEditorButton");
    // Types 0 and 1 hide the button, 2 and 3 show it. The closing 1 checks that it also goes away
    // again after having been shown.
    for (int solas : {0, 1, 2, 3, 1}) {
        w.t.root->Engine().Session().SetSolasType(solas);
        w.window.UpdateDistressEditorButton();
        const bool shown = solas >= 2;
        EXPECT_EQ(!button->isHidden(), shown) << solas;
        EXPECT_EQ(button->isEnabled(), shown) << solas;
        // takeLast needs an entry, so the signal has to be sent on every update. It also empties
        // the spy, which keeps an old value from answering for the next round.
        EXPECT_EQ(menu.takeLast().at(0).toBool(), shown) << solas;
    }
}

// The transceiver says what it is after the start: each refresh of the status panel brings
// the distress editor's button and menu entry to what the unit now is.
TEST(MainFormViews, TheStatusPanelsRefreshShowsTheDistressEditorOnceTheUnitIsASolasTerminal)
{
    Window w;
    w.t.root->Settings().SetIniValue(QStringLiteral("[HOST Interface]"), QStringLiteral("COM"), true);
    w.t.root->Settings().SetIniValue(QStringLiteral("[COM port]"), w.data.File(QStringLiteral("no-such-port")), true);
    ASSERT_TRUE(w.window.Start({}, [] { return true; }));
    // Created after the start, so it records the refreshes made from here on and nothing the start
    // itself sent.
    QSignalSpy menu(&w.window, &MainForm::DistressEditorMenuShown);
    auto *button = w.window.findChild<QPushButton *>("DistressEditorButton");
    QTimer *panel = w.window.findChild<QTimer *>(QStringLiteral("GUITimer"));
    EXPECT_TRUE(button->isHidden());
    EXPECT_FALSE(button->icon().isNull()) << "without a caption, its picture says what it opens";
    // Type 3 brings the button and 0 takes it away again, with nothing but the panel's timer in
    // between: the test does not call the update itself.
    for (int solas : {3, 0}) {
        w.t.root->Engine().Session().SetSolasType(solas);
        ASSERT_TRUE(QMetaObject::invokeMethod(panel, "timeout"));
        EXPECT_EQ(!button->isHidden(), solas == 3) << solas;
        EXPECT_EQ(button->isEnabled(), solas == 3) << solas;
        ASSERT_FALSE(menu.isEmpty());
        EXPECT_EQ(menu.takeLast().at(0).toBool(), solas == 3) << solas;
    }
}

TEST(MainFormViews, EnableTimersSwitchesExactlyThePartsTimers)
{
    Window w;
    // On the serial link a queued command has a line to go out on, here one that does not exist.
    w.t.root->Settings().SetIniValue(QStringLiteral("[HOST Interface]"), QStringLiteral("COM"), true);
    w.t.root->Settings().SetIniValue(QStringLiteral("[COM port]"), w.data.File(QStringLiteral("no-such-port")), true);
    ASSERT_TRUE(w.window.Start({}, [] { return true; }));
    ProgramTimers &program = w.t.root->Timers();
    // The timers have two owners: those of the window are tried first, then those of the program.
    // A name known to neither gives a null pointer.
    const auto timer = [&](const char *name) {
        QTimer *found = w.window.findChild<QTimer *>(name);
        return found ? found : program.findChild<QTimer *>(name);
    };
    // Work for each: a message waits, "Please wait" is up, a command is queued.
    w.t.root->ErrorQueue().PostMessageBox(QStringLiteral("Waiting"));
    w.t.root->Engine().Waits().ShowPleaseWait(QStringLiteral("Please wait"));
    // The six timers the switch governs. Those that rest without work were given some above, or
    // they would be inactive for another reason than the switch.
    const QStringList switched{"MBoxTimer", "Timer2", "ProgressTimer", "Timer1", "Timer_60S", "GUITimer"};
    for (const QString &name : switched)
        EXPECT_TRUE(timer(name.toLatin1())->isActive()) << name.toStdString() << " runs after the start";

    w.window.EnableTimers(false);
    for (const QString &name : switched)
        EXPECT_FALSE(timer(name.toLatin1())->isActive()) << name.toStdString();
    EXPECT_TRUE(timer("EventTimer")->isActive());
    w.t.root->ErrorQueue().PostMessageBox(QStringLiteral("Another"));
    EXPECT_FALSE(timer("MBoxTimer")->isActive()) << "a message posted meanwhile waits for the switch";
    // These three wait for an event that has not happened, so the switch must not have started
    // them either.
    for (const char *name : {"CloseDownTimer", "ScreensaverTimer", "HotListTimer"})
        EXPECT_FALSE(timer(name)->isActive()) << name;
    EXPECT_EQ(timer("HotListTimer")->interval(), 100);
    EXPECT_EQ(timer("GUITimer")->interval(), 100);
    EXPECT_EQ(timer("ProgressTimer")->interval(), 100);

    // The work given above is still waiting, so all six have a reason to run again once the switch
    // allows it.
    w.window.EnableTimers(true);
    for (const QString &name : switched)
        EXPECT_TRUE(timer(name.toLatin1())->isActive()) << name.toStdString();
    w.t.root->Engine().Waits().HidePleaseWait();
}

// An idle window does not wake: each of its timers stops when its work is done and starts
// again when work comes.
TEST(MainFormViews, TheWindowsTimersRestWithoutWork)
{
    Window w;
    ASSERT_TRUE(w.window.Start({}, [] { return true; }));
    auto *messages = w.window.findChild<QTimer *>("MBoxTimer");
    auto *panel = w.window.findChild<QTimer *>("GUITimer");
    auto *progress = w.window.findChild<QTimer *>("ProgressTimer");
    WaitWindows &waits = w.t.root->Engine().Waits();

    ASSERT_TRUE(QMetaObject::invokeMethod(messages, "timeout"));
    EXPECT_FALSE(messages->isActive()) << "no message waits";
    w.t.root->ErrorQueue().PostMessageBox(QStringLiteral("Waiting"));
    EXPECT_TRUE(messages->isActive());

    EXPECT_TRUE(panel->isSingleShot()) << "the panel looks once after a change";
    // Stopped by hand before each trigger, so that a running timer afterwards can only have been
    // started by that trigger. The same is done before the selection and before the clipboard
    // change.
    panel->stop();
    emit w.t.root->Engine().Poll().ReplyHandled();
    EXPECT_TRUE(panel->isActive()) << "a reply may have changed what it shows";
    panel->stop();
    w.window.findChild<QPlainTextEdit *>("Editor")->setPlainText(QStringLiteral("Noon position"));
    w.window.findChild<QPlainTextEdit *>("Editor")->selectAll();
    EXPECT_TRUE(panel->isActive()) << "the selection sets Cut and Copy";
    panel->stop();
    QGuiApplication::clipboard()->setText(QStringLiteral("copied"));
    EXPECT_TRUE(panel->isActive()) << "the clipboard sets Paste";

    // This timer has two independent reasons to run, the "Please wait" notice and debug mode. Each
    // is switched on and off by itself, and the timer has to rest again after both.
    EXPECT_FALSE(progress->isActive());
    waits.ShowPleaseWait(QStringLiteral("Please wait"));
    EXPECT_TRUE(progress->isActive());
    waits.HidePleaseWait();
    EXPECT_FALSE(progress->isActive());
    w.window.SetDebugMode(true);
    EXPECT_TRUE(progress->isActive()) << "the debug display's heartbeat";
    w.window.SetDebugMode(false);
    EXPECT_FALSE(progress->isActive());
}

TEST(MainFormViews, OnlyExactlyCtrlEnterSends)
{
    Window w;
    auto *editor = w.window.findChild<QPlainTextEdit *>("Editor");
    // The numeric pad's Enter arrives with the keypad modifier, which must not stop the sending.
    // Shift or Alt held along with Ctrl must stop it.
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int sends;
    } cases[] = {
        {Qt::Key_Return, Qt::ControlModifier, 1},
        {Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, 1},
        {Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier, 0},
        {Qt::Key_Return, Qt::ControlModifier | Qt::AltModifier, 0},
        {Qt::Key_Return, Qt::NoModifier, 0},
        {Qt::Key_Return, Qt::ShiftModifier, 0},
    };
    for (const auto &c : cases) {
        // Set back for each key, so a send caused by one case cannot be counted for the next.
        w.recorded.sends = 0;
        QTest::keyClick(editor, c.key, c.modifiers);
        EXPECT_EQ(w.recorded.sends, c.sends) << int(c.modifiers);
    }
    EXPECT_TRUE(editor->toPlainText().contains(u'\n')) << "a plain Enter still reaches the editor";
}

TEST(MainFormViews, F12OpensTheHotListOnTheTimersFirstTick)
{
    Window w;
    // The key goes to an address field and not to the editor, so the window has to catch it
    // outside the message text too.
    QTest::keyClick(w.window.findChild<QLineEdit *>("ToFieldText"), Qt::Key_F12);
    auto *timer = w.window.findChild<QTimer *>("HotListTimer");
    EXPECT_TRUE(timer->isActive());
    // The key only starts the timer; the list opens from the tick, after the key press has been
    // fully handled.
    EXPECT_EQ(w.recorded.hotList, 0);
    ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout"));
    EXPECT_EQ(w.recorded.hotList, 1);
    EXPECT_FALSE(timer->isActive()) << "once";
}

TEST(MainFormViews, TheStatusBarShowsTheTransceiversTimeAndItsMessagePanelLeadsToTheInfoLog)
{
    // Declared before the window, whose hook refers to it, so that it outlives the hook.
    int hotListLoads = 0;
    Window w;
    // Has to be in place before Start, because the start is what calls it; the zero below shows
    // that building the window does not.
    w.window.Hooks().loadHotList = [&] { ++hotListLoads; };
    EXPECT_EQ(hotListLoads, 0);
    ASSERT_TRUE(w.window.Start({}, [] { return true; }));
    EXPECT_EQ(hotListLoads, 1) << "the start reads the hot list";
    auto *timePanel = w.window.statusBar()->findChild<QLabel *>(QStringLiteral("StatusBarPanel1"));
    ASSERT_NE(timePanel, nullptr);
    CSession &session = w.t.root->Engine().Session();
    session.SetGpsStatus(QStringLiteral("OK"));
    session.SetSystemTime(QDateTime(QDate(2026, 12, 14), QTime(9, 5, 30), Qt::UTC));
    session.SetSystemTimeSet(true);
    // The session values do not write to the panel in this test, so a refresh is raised to carry
    // them over. It shows hours and minutes alone: 09:05:30 becomes 09:05, and the date appears in
    // the tooltip.
    ASSERT_TRUE(QMetaObject::invokeMethod(w.window.findChild<QTimer *>(QStringLiteral("GUITimer")), "timeout"));
    EXPECT_EQ(timePanel->text(), QStringLiteral("09:05 UTC"));
    EXPECT_EQ(timePanel->toolTip(), QStringLiteral("2026-12-14 09:05 UTC"));

    auto *messagePanel = w.window.statusBar()->findChild<QLabel *>(QStringLiteral("StatusPanel"));
    ASSERT_NE(messagePanel, nullptr);
    QTest::mouseClick(messagePanel, Qt::LeftButton);
    EXPECT_EQ(w.window.ShownView(), MainForm::View::InfoLog);
}

// Each tick of the status panel also sets the Edit menu: Cut and Copy follow the editor's
// selection, Paste the clipboard, and outside the editor Paste is off.
TEST(MainFormViews, TheEditCommandsFollowTheSelectionAndTheClipboard)
{
    Window w;
    ASSERT_TRUE(w.window.Start({}, [] { return true; }));
    QAction *cut = w.window.Menus().Item(QStringLiteral("mnuCut"));
    QAction *copy = w.window.Menus().Item(QStringLiteral("mnuCopy"));
    QAction *paste = w.window.Menus().Item(QStringLiteral("mnuPaste"));
    QTimer *tick = w.window.findChild<QTimer *>(QStringLiteral("GUITimer"));
    auto *editor = w.window.findChild<QPlainTextEdit *>(QStringLiteral("Editor"));
    editor->setPlainText(QStringLiteral("Position 55N"));

    QGuiApplication::clipboard()->setText(QStringLiteral("from elsewhere"));
    ASSERT_TRUE(QMetaObject::invokeMethod(tick, "timeout"));
    EXPECT_TRUE(paste->isEnabled());
    EXPECT_FALSE(cut->isEnabled());
    EXPECT_FALSE(copy->isEnabled());

    // The reverse of the first round: text is selected and the clipboard is empty. Each command
    // thus changes state, and none can pass by following the other's source.
    editor->selectAll();
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(QMetaObject::invokeMethod(tick, "timeout"));
    EXPECT_FALSE(paste->isEnabled());
    EXPECT_TRUE(cut->isEnabled());
    EXPECT_TRUE(copy->isEnabled());

    // The clipboard is filled again before leaving the editor, so an empty clipboard cannot be the
    // reason why Paste is off in the inbox.
    QGuiApplication::clipboard()->setText(QStringLiteral("again"));
    w.window.InboxButtonClick();
    ASSERT_TRUE(QMetaObject::invokeMethod(tick, "timeout"));
    EXPECT_FALSE(paste->isEnabled()) << "nowhere to paste outside the editor";
    EXPECT_TRUE(cut->isEnabled()) << "kept as it was";
}

TEST(MainFormViews, CompactModeIsOfferedByTheScreensSizeWhenTheMenusFollowTheLink)
{
    Window w;
    ASSERT_TRUE(w.window.Start({}, [] { return true; }));
    QAction *compact = w.window.Menus().Item(QStringLiteral("mnuCompactMode"));
    // Turned off first, so that on a screen large enough the item is enabled only if UpdateMenu
    // really sets it.
    compact->setEnabled(false);
    w.window.Menus().UpdateMenu(true);
    const QSize screen = w.window.screen()->size();
    // Both sides must reach the limit: 1024 by 600 is enough, while 1280 by 480 is not, however
    // wide it is.
    EXPECT_EQ(compact->isEnabled(), screen.width() >= 800 && screen.height() >= 600);
}

// The vessel-name insert follows the stored vessel data whenever the menus follow the link.
TEST(MainFormViews, TheVesselNameInsertIsOfferedOnceAVesselNameIsStored)
{
    Window w;
    ASSERT_TRUE(w.window.Start({}, [] { return true; }));
    QAction *insert = w.window.Menus().Item(QStringLiteral("mnuInsertVesselName"));
    w.window.Menus().UpdateMenu(true);
    EXPECT_FALSE(insert->isEnabled());
    // Written straight into the user settings. The item keeps its old state until the menus are
    // updated again, so the call below has to follow.
    w.t.root->User().WriteSetting(QStringLiteral("Brevanto"), QStringLiteral("Settings"), QStringLiteral("VesselName"),
                                  QStringLiteral("M/V Example"));
    // Called with the opposite argument from before, and the insert is offered all the same, so it
    // depends on the stored name and not on that argument.
    w.window.Menus().UpdateMenu(false);
    EXPECT_TRUE(insert->isEnabled());
}
