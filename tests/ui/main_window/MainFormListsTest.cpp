// The lists made over the main window's tables: each view button builds its list, leaving
// the list views tells the lists, and without a message viewer nothing can be opened.
#include "lists/ListModel.h"
#include "lists/MainLists.h"
#include "main_window/MainForm.h"
#include "TestWindowOptions.h"

#include "support/FileBytes.h"
#include "support/ListFolders.h"
#include "support/TestRoot.h"

#include "hotlist/cHotList.h"
#include "l10n/Localisation.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTableView>
#include <gtest/gtest.h>

namespace
{
using List = MainLists::List;

struct WindowWithLists
{
    WindowWithLists() : t(data.Path()), program(*t.root, TestWindowOptions(*t.root)), window(program.Window()), lists(program.Lists())
    {
        DataFolders &folders = t.root->State().Folders;
        MakeListFolders(folders, data);
        WriteFileBytes(folders.InboxDir + "/IN.IDX", "IN.001:044:0:0:26-12-10 06:00:5:6::Yes:26121001.in\r\n"
                                                     "IN.002:102:3:0:26-12-11 07:00:9:7::No:26121101.in\r\n");
    }

    TempDataFolder data;
    TestRoot t;
    MainWindowAssembly program;
    MainForm &window;
    MainLists &lists;
};
}

TEST(MainFormLists, EachListViewBuildsItsListAndTheEditorLeavesThem)
{
    WindowWithLists w;
    w.window.InboxButtonClick();
    EXPECT_EQ(w.lists.Shown(), List::Inbox);
    QTableView &inbox = *w.window.ListView(MainForm::View::Inbox);
    ASSERT_NE(inbox.model(), nullptr);
    ASSERT_EQ(inbox.model()->rowCount(), 2);
    EXPECT_EQ(inbox.model()->index(0, 0).data().toString(), "26121101.in");

    const struct
    {
        void (MainForm::*click)();
        List shown;
    } views[] = {{&MainForm::OutboxButton_Click, List::SentItems},
                 {&MainForm::EGCButtonClick, List::Egc},
                 {&MainForm::mnuInfoLog_Click, List::InfoLog},
                 {&MainForm::EditorButton_Click, List::None},
                 {&MainForm::InboxButtonClick, List::Inbox},
                 {&MainForm::PrepareFormMessage, List::None}};
    for (const auto &view : views) {
        (w.window.*view.click)();
        EXPECT_EQ(w.lists.Shown(), view.shown);
    }
}

TEST(MainFormLists, TheOpenCommandsAreThereForTheMessageViewer)
{
    WindowWithLists w;
    w.window.InboxButtonClick();
    for (const char *name : {"OpenMessage", "OpenSentMessage", "OpenEgc", "InboxDeleteMessage"}) {
        auto *command = w.window.findChild<QAction *>(QLatin1String(name));
        ASSERT_NE(command, nullptr) << name;
        EXPECT_TRUE(command->isEnabled()) << name;
    }
}

// Mark Unread reads the inbox again as its view button does, and counts as the button does
// for the hot list: one opening of the inbox for each message marked; none for a message
// whose file is gone, which leaves the index alone.
TEST(MainFormLists, MarkUnreadCountsAnOpeningOfTheInboxForEachMessageMarked)
{
    WindowWithLists w;
    const QString inbox = w.t.root->State().Folders.InboxDir;
    WriteFileBytes(inbox + "/26121001.in", "First message");
    WriteFileBytes(inbox + "/26121101.in", "Second message");
    w.window.InboxButtonClick();
    const auto hits = [&w] {
        const HotListItem *inboxUse = w.t.root->HotList().Find(2003, 0);
        return inboxUse ? int(inboxUse->Hits) : -1;
    };
    const int before = hits();
    ASSERT_GE(before, 0) << "the view button counts";
    QTableView &view = *w.window.ListView(MainForm::View::Inbox);
    auto *markUnread = w.window.findChild<QAction *>(QStringLiteral("InboxMarkUnread"));
    ASSERT_NE(markUnread, nullptr);

    view.selectAll();
    markUnread->trigger();
    EXPECT_EQ(hits(), before + 2);

    QFile::remove(inbox + "/26121001.in");
    w.lists.ListOf(List::Inbox).SelectRow(1);
    markUnread->trigger();
    EXPECT_EQ(hits(), before + 2);
}

// A change of language while the sent items are shown leaves them shown, in the new language,
// and is no use of the Sent Items button for the hot list.
TEST(MainFormLists, ALanguageChangeKeepsTheSentItemsShownAndCountsNoUse)
{
    WindowWithLists w;
    const QString index = w.t.root->State().Folders.OutboxDir + "/OUT.IDX";
    ASSERT_TRUE(WriteFileBytes(index, "26121401.out;ops@example.com;021;E-Mail 8 Bit;26-12-14;08:00; 120;4711;Delivered;0\r\n"));
    w.window.OutboxButton_Click();
    const auto hits = [&w] {
        const HotListItem *sentItemsUse = w.t.root->HotList().Find(2004, 0);
        return sentItemsUse ? int(sentItemsUse->Hits) : -1;
    };
    const int before = hits();
    ASSERT_GE(before, 0) << "the view button counts";

    w.t.root->Texts().SetLanguage(Localisation::Russian);
    EXPECT_EQ(hits(), before);
    EXPECT_EQ(w.lists.Shown(), List::SentItems);
    QTableView &view = *w.window.ListView(MainForm::View::SentItems);
    ASSERT_EQ(view.model()->rowCount(), 1);
    EXPECT_EQ(view.model()->index(0, 9).data().toString(), w.t.root->Texts().LoadResString(3003));
    EXPECT_NE(view.model()->index(0, 9).data().toString(), "Delivered");
}
