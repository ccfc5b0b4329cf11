#include "ListsRig.h"

#include "inbox/IReceivedMessageWindows.h"

#include "l10n/Localisation.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace
{
using List = MainLists::List;

QByteArray InFile(int day)
{
    return "2612" + QByteArray::number(day) + "01.in";
}

QByteArray InLine(int day, const char *read = "Yes")
{
    const QByteArray d = QByteArray::number(day);
    return "IN.0" + d + ":044:0:0:26-12-" + d + " 08:00:5:6:R:" + read + ":" + InFile(day) + "\r\n";
}

// Four messages, newest first in the list: 14, 13, 12 and 11 December.
struct FourMessages : ListsRig
{
    FourMessages()
    {
        WriteFileBytes(Inbox() + "/IN.IDX", InLine(11) + InLine(12) + InLine(13) + InLine(14));
        for (int day = 11; day <= 14; ++day)
            WriteFileBytes(Inbox() + "/" + InFile(day), "text");
        lists->ShowInbox();
    }
    QStringList Stored() const { return QDir(Inbox()).entryList({"*.in"}, QDir::Files, QDir::Name); }
    QByteArray IndexBytes() const { return FileBytes(Inbox() + "/IN.IDX"); }
};
}

// Three rows selected (12 to 14 December), bottom up; the answers decide which go: file,
// index line and row.
TEST(DeleteSelected, AsksForEachRowFromTheBottomUntilToldForAll)
{
    const struct
    {
        std::deque<PromptAnswer> answers;
        int questions;
        QStringList left;   // the stored files that stay, by day
    } cases[] = {
        {{PromptAnswer::Yes, PromptAnswer::Yes, PromptAnswer::Yes}, 3, {"11"}},
        {{PromptAnswer::Yes, PromptAnswer::YesToAll}, 2, {"11"}},
        {{PromptAnswer::YesToAll}, 1, {"11"}},
        {{PromptAnswer::NoToAll}, 1, {"11", "12", "13", "14"}},
        {{PromptAnswer::Yes, PromptAnswer::NoToAll}, 2, {"11", "13", "14"}},
        {{PromptAnswer::Cancel, PromptAnswer::Yes, PromptAnswer::Cancel}, 3, {"11", "12", "14"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.questions);
        FourMessages rig;
        rig.SelectRows(List::Inbox, 0, 2);
        rig.prompt->answers = c.answers;
        rig.lists->DeleteSelected(List::Inbox);

        QStringList files;
        QByteArray index;
        for (const QString &day : c.left) {
            files.append("2612" + day + "01.in");
            index += InLine(day.toInt());
        }
        EXPECT_EQ(rig.Stored(), files);
        EXPECT_EQ(rig.IndexBytes(), index);
        QStringList rows = files;
        std::reverse(rows.begin(), rows.end());
        EXPECT_EQ(rig.Column(List::Inbox, 0), rows);
        ASSERT_EQ(rig.prompt->shown.size(), c.questions);
        const QStringList asked{"26121201.in", "26121301.in", "26121401.in"};
        for (int i = 0; i < c.questions; ++i) {
            EXPECT_EQ(rig.prompt->shown[i].text, "Delete " + QDir::toNativeSeparators(rig.Inbox() + "/") + asked[i] + " ?");
            EXPECT_EQ(rig.prompt->shown[i].buttons, PromptButtons::YesYesToAllNoToAll);
        }
    }
}

// The answer comes after the call returned, as from a real box; meanwhile a new message
// arrives on top and the deletion stays on the message named in the question.
TEST(DeleteSelected, ALaterAnswerDeletesTheMessageItNamed)
{
    FourMessages rig;
    IUserPrompt::Answered answer;
    struct LaterPrompt final : IUserPrompt
    {
        void Show(const QString &, const QString &, PromptButtons, Answered answered) override { *pending = std::move(answered); }
        IUserPrompt::Answered *pending;
    } later;
    later.pending = &answer;
    rig.UsePrompt(&later);
    rig.lists->ShowInbox();
    rig.ListOf(List::Inbox).SelectRow(3);
    rig.lists->DeleteSelected(List::Inbox);
    ASSERT_TRUE(answer);
    InboxEntry entry;
    entry.DiskFile = QStringLiteral("26121501.in");
    rig.lists->AddInboxRow(entry);
    answer(PromptAnswer::Yes);
    EXPECT_EQ(rig.Column(List::Inbox, 0), (QStringList{"26121501.in", "26121401.in", "26121301.in", "26121201.in"}));
    EXPECT_EQ(rig.Stored(), (QStringList{"26121201.in", "26121301.in", "26121401.in"}));
    EXPECT_EQ(rig.CurrentName(List::Inbox), "26121201.in") << "the last row is current after the last one went";
}

// A file removed by hand: its line and row go all the same, without a message.
TEST(DeleteSelected, AFileAlreadyGoneStillLosesItsLineAndRow)
{
    FourMessages rig;
    ASSERT_TRUE(QFile::remove(rig.Inbox() + "/26121401.in"));
    rig.lists->DeleteSelected(List::Inbox);
    EXPECT_EQ(rig.IndexBytes(), InLine(11) + InLine(12) + InLine(13));
    EXPECT_EQ(rig.Column(List::Inbox, 0), (QStringList{"26121301.in", "26121201.in", "26121101.in"}));
    EXPECT_EQ(rig.CurrentName(List::Inbox), "26121301.in");
    EXPECT_EQ(rig.Root().ErrorQueue().Count(), 0);
}

// A line edited to name a file outside the inbox: nothing goes, neither that file nor the line
// nor the row, and the operator is told which name it was.
TEST(DeleteSelected, ALineNamingAFileOutsideTheFolderDeletesNothingAndSaysSo)
{
    ListsRig rig;
    const QByteArray outside = "../outside.in";
    WriteFileBytes(rig.Inbox() + "/../outside.in", "not in the inbox");
    const QByteArray index = "IN.011:044:0:0:26-12-11 08:00:5:6:R:Yes:" + outside + "\r\n";
    WriteFileBytes(rig.Inbox() + "/IN.IDX", index);
    rig.lists->ShowInbox();
    rig.lists->DeleteSelected(List::Inbox);

    EXPECT_EQ(FileBytes(rig.Inbox() + "/../outside.in"), QByteArray("not in the inbox"));
    EXPECT_EQ(FileBytes(rig.Inbox() + "/IN.IDX"), index);
    EXPECT_EQ(rig.Column(List::Inbox, 0), QStringList{QString::fromLatin1(outside)});
    ASSERT_EQ(rig.Root().ErrorQueue().Count(), 1);
    const QString told = rig.Root().ErrorQueue().Dequeue();
    EXPECT_TRUE(told.contains(QString::fromLatin1(outside)) && told.contains(QStringLiteral("nothing was deleted"))) << told.toStdString();
}

// Only the read field of the selected messages' lines changes; their rows turn bold.
TEST(MarkUnread, RewritesTheReadFieldOfTheSelectedMessages)
{
    FourMessages rig;
    rig.SelectRows(List::Inbox, 1, 2);
    rig.lists->MarkUnread(List::Inbox);
    EXPECT_EQ(rig.IndexBytes(), InLine(11) + InLine(12, "No") + InLine(13, "No") + InLine(14));
    EXPECT_EQ(QList<bool>({rig.Bold(List::Inbox, 0), rig.Bold(List::Inbox, 1), rig.Bold(List::Inbox, 2), rig.Bold(List::Inbox, 3)}),
              QList<bool>({false, true, true, false}));
    EXPECT_EQ(rig.ListOf(List::Inbox).SelectedRowsBottomUp(), QList<int>{1}) << "back on the row the command was on";
}

// The inbox sorted by another column comes back in date order, newest first, its unread rows
// bold, after Mark Unread.
TEST(MarkUnread, RebuildsTheInboxInDateOrder)
{
    FourMessages rig;
    rig.ListOf(List::Inbox).SortBy(0, Qt::AscendingOrder);
    ASSERT_EQ(rig.Column(List::Inbox, 0), (QStringList{"26121101.in", "26121201.in", "26121301.in", "26121401.in"}));
    rig.SelectRows(List::Inbox, 0, 0);
    rig.lists->MarkUnread(List::Inbox);
    EXPECT_EQ(rig.Column(List::Inbox, 0), (QStringList{"26121401.in", "26121301.in", "26121201.in", "26121101.in"}));
    EXPECT_EQ(QList<bool>({rig.Bold(List::Inbox, 0), rig.Bold(List::Inbox, 1), rig.Bold(List::Inbox, 2), rig.Bold(List::Inbox, 3)}),
              QList<bool>({false, false, false, true}));
    EXPECT_EQ(rig.IndexBytes(), InLine(11, "No") + InLine(12) + InLine(13) + InLine(14));
}

// The stored file is gone: the row shows bold, the index keeps its mark.
TEST(MarkUnread, AMissingFileLeavesTheIndexAlone)
{
    FourMessages rig;
    ASSERT_TRUE(QFile::remove(rig.Inbox() + "/26121401.in"));
    rig.lists->MarkUnread(List::Inbox);
    EXPECT_EQ(rig.IndexBytes(), InLine(11) + InLine(12) + InLine(13) + InLine(14));
    EXPECT_TRUE(rig.Bold(List::Inbox, 0));
}

// The EGC list: the same questions, its own folder and index, "?" right after the name.
TEST(DeleteSelected, EgcsGoWithTheirIndexLines)
{
    ListsRig rig;
    const QByteArray first = "EGC.012:101:31:2:0:2026-12-13 09:41:512:7:Unknown:No:26121301.egc\r\n";
    const QByteArray second = "EGC.013:101:31:0:0:2026-12-14 09:41:512:8:Unknown:Yes:26121401.egc\r\n";
    WriteFileBytes(rig.Egc() + "/EGC.IDX", first + second);
    WriteFileBytes(rig.Egc() + "/26121301.egc", "text");
    WriteFileBytes(rig.Egc() + "/26121401.egc", "text");
    rig.lists->ShowEgcList();
    rig.SelectRows(List::Egc, 0, 1);
    rig.prompt->answers = {PromptAnswer::Yes, PromptAnswer::NoToAll};
    rig.lists->DeleteSelected(List::Egc);
    EXPECT_EQ(FileBytes(rig.Egc() + "/EGC.IDX"), second);
    EXPECT_EQ(QDir(rig.Egc()).entryList({"*.egc"}, QDir::Files), QStringList{"26121401.egc"});
    ASSERT_EQ(rig.prompt->shown.size(), 2);
    EXPECT_EQ(rig.prompt->shown[0].text, "Delete " + QDir::toNativeSeparators(rig.Egc() + "/") + "26121301.egc?");

    rig.lists->MarkUnread(List::Egc);
    EXPECT_EQ(FileBytes(rig.Egc() + "/EGC.IDX"), QByteArray(second).replace(":Yes:", ":No:"));
    EXPECT_TRUE(rig.Bold(List::Egc, 0));
}

// The delete question ends as each language writes a question: in French a blank comes
// before "?" in every list, the EGC list's included.
TEST(DeleteSelected, TheQuestionEndsAsEachLanguageWritesAQuestion)
{
    const struct
    {
        int language;
        List list;
        const char *start;
        const char *end;
    } cases[] = {{Localisation::French, List::Egc, "Supprimer ", "26121301.egc ?"},
                 {Localisation::French, List::Inbox, "Supprimer ", "26121101.in ?"},
                 {Localisation::Russian, List::Egc, "Удалить ", "26121301.egc?"},
                 {Localisation::English, List::Egc, "Delete ", "26121301.egc?"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.language) + " " + c.end);
        ListsRig rig;
        rig.Root().Texts().SetLanguage(c.language);
        WriteFileBytes(rig.Egc() + "/EGC.IDX", "EGC.012:101:31:2:0:2026-12-13 09:41:512:7:Unknown:No:26121301.egc\r\n");
        WriteFileBytes(rig.Egc() + "/26121301.egc", "text");
        WriteFileBytes(rig.Inbox() + "/IN.IDX", InLine(11));
        WriteFileBytes(rig.Inbox() + "/" + InFile(11), "text");
        const QString folder = c.list == List::Egc ? rig.Egc() : rig.Inbox();
        if (c.list == List::Egc)
            rig.lists->ShowEgcList();
        else
            rig.lists->ShowInbox();
        rig.SelectRows(c.list, 0, 0);
        rig.prompt->answers = {PromptAnswer::NoToAll};
        rig.lists->DeleteSelected(c.list);
        ASSERT_EQ(rig.prompt->shown.size(), 1);
        EXPECT_EQ(rig.prompt->shown[0].text.toStdString(),
                  (QString::fromUtf8(c.start) + QDir::toNativeSeparators(folder + "/") + QString::fromUtf8(c.end)).toStdString());
    }
}

// The pop-up menu's items run the list's commands.
TEST(ListPopups, TheMenuItemsRunTheCommands)
{
    FourMessages rig;
    auto *menu = rig.View(List::Inbox).findChild<QMenu *>("InboxPopup");
    ASSERT_NE(menu, nullptr);
    QStringList captions;
    for (const QAction *action : menu->actions())
        captions.append(action->text());
    EXPECT_EQ(captions, (QStringList{"Open Message", "Sort by Column", "Mark Unread", "Delete Message"}));
    menu->findChild<QAction *>("InboxMarkUnread")->trigger();
    EXPECT_EQ(rig.IndexBytes(), InLine(11) + InLine(12) + InLine(13) + InLine(14, "No"));
    menu->findChild<QAction *>("OpenMessage")->trigger();
    EXPECT_EQ(rig.opener.calls.size(), 1);
    rig.prompt->answers = {PromptAnswer::Yes};
    menu->findChild<QAction *>("InboxDeleteMessage")->trigger();
    EXPECT_EQ(rig.Stored(), (QStringList{"26121101.in", "26121201.in", "26121301.in"}));
    EXPECT_EQ(rig.View(List::Egc).findChildren<QMenu *>().size(), 1);
}
