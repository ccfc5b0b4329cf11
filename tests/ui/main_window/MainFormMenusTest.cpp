// The View and Edit menus drive the window's own commands and show its state.
#include "main_menus/MainMenus.h"
#include "main_window/MainForm.h"
#include "TestWindowOptions.h"

#include "settings/AppName.h"
#include "support/TestRoot.h"

#include <QAction>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace
{
// Members are built in the order they are declared, so the folder exists before the root that
// takes its path, and the assembly before the reference to its window. Destruction runs backwards
// and removes the folder after everything built on it.
struct StartedWindow
{
    StartedWindow() : t(data.Path()), program(*t.root, TestWindowOptions(*t.root)), window(program.Window())
    {
        // The lambda accepts the disclaimer, so no dialog has to be clicked. The result is stored
        // because an ASSERT macro cannot return from a constructor; the tests assert it first.
        started = window.Start({}, [] { return true; });
    }

    QAction &Item(const char *name) { return *window.Menus().Item(QLatin1String(name)); }

    TempDataFolder data;
    TestRoot t;
    MainWindowAssembly program;
    MainForm &window;
    bool started = false;
};
}

TEST(MainFormMenus, TheViewMenuSwitchesTheViews)
{
    StartedWindow w;
    ASSERT_TRUE(w.started);
    const struct
    {
        const char *item;
        MainForm::View view;
    } items[] = {{"SentItemsMenu", MainForm::View::SentItems}, {"mnuInfoLog", MainForm::View::InfoLog},
                 {"InboxMenu", MainForm::View::Inbox},         {"EgcMenu", MainForm::View::EgcList},
                 {"mnuViewEditor", MainForm::View::Editor}};
    for (const auto &item : items) {
        ASSERT_TRUE(w.Item(item.item).isEnabled()) << item.item;
        w.Item(item.item).trigger();
        EXPECT_EQ(w.window.ShownView(), item.view) << item.item;
    }
}

TEST(MainFormMenus, TheTextSizeItemsStepTheEditorAndStopAtTheEnds)
{
    StartedWindow w;
    ASSERT_TRUE(w.started);
    auto *editor = w.window.findChild<QPlainTextEdit *>(QStringLiteral("Editor"));
    const int before = editor->font().pointSize();
    w.Item("mnuMsgTextSizeInc").trigger();
    EXPECT_GT(editor->font().pointSize(), before);
    // The cap of 30 steps ends the loop even if the item stayed enabled, so a missing lower limit
    // fails the checks below instead of hanging the test.
    for (int i = 0; i < 30 && w.Item("mnuMsgTextSizeDec").isEnabled(); ++i)
        w.Item("mnuMsgTextSizeDec").trigger();
    EXPECT_EQ(editor->font().pointSize(), 8);
    EXPECT_FALSE(w.Item("mnuMsgTextSizeDec").isEnabled());
    EXPECT_TRUE(w.Item("mnuMsgTextSizeInc").isEnabled());
    EXPECT_EQ(w.t.root->User().ReadSetting(AppName, "Settings", "MsgFontSize", ""), "8");
}

TEST(MainFormMenus, TheCompactModeItemSwitchesTheModeAndCarriesItsCheckMark)
{
    StartedWindow w;
    ASSERT_TRUE(w.started);
    QAction &compact = w.Item("mnuCompactMode");
    const bool was = w.window.CompactModeChecked();
    // The mode found at the start is not assumed: one trigger must flip it, and a second must
    // bring back both the mode and the check mark.
    compact.trigger();
    EXPECT_NE(w.window.CompactModeChecked(), was);
    EXPECT_EQ(compact.isChecked(), w.window.CompactModeChecked());
    compact.trigger();
    EXPECT_EQ(w.window.CompactModeChecked(), was);
    EXPECT_EQ(compact.isChecked(), was);
}
