/*
 * Checks the sent-items list against index text the tests write themselves. One group of tests
 * goes through the whole window rig: the index is put on disk, the list is told to show it, and
 * rows, selection, prompts and opened messages are then read back. The other group calls the
 * model's reader directly on a folder and looks at the cells or at the displayed text. In both,
 * the index has to be written before the list or reader is asked for it, and row numbers in the
 * tests depend on the newest-first order.
 */
#include "ListsRig.h"

#include "core/messages/sent/SentItemsFolder.h"

#include "engine/CommandQueue.h"
#include "lists/SentItemsListModel.h"
#include "sent/ConfirmationRequest.h"
#include "sent/OutboxStatus.h"

#include "l10n/Localisation.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <gtest/gtest.h>

namespace
{
using List = MainLists::List;

// Takes the line by value, so the caller's line stays as it was and the dated copy can go straight
// into an index list.
OutboxIndexLine At(OutboxIndexLine line, const char *date, const char *time)
{
    line.Date = date;
    line.Time = time;
    return line;
}

// Three messages and a distress alert; by date the 14 December message is the newest.
struct SentRig : ListsRig
{
    SentRig()
    {
        // The lines are stored out of date order on purpose. Merely reversing the file would give
        // 26121302, 26121401, the alert, 26121301; sorting by date and time gives 26121401,
        // 26121302, 26121301, the alert. The two messages of 13 December differ by their time
        // alone, 10:00 against 09:00.
        WriteFileBytes(Sent() + "/OUT.IDX",
                       IndexOf({At(SentLine("26121301.out", "112", "12345", "Delivered"), "26-12-13", "09:00"),
                                OutboxIndexLine::DistressAlert("Auto", QDateTime(QDate(2026, 12, 12), QTime(23, 5)), "Sending"),
                                At(SentLine("26121401.out", "044", "<None>", "Initiated"), "26-12-14", "07:30"),
                                At(SentLine("26121302.out", "112", "777", "Delivered"), "26-12-13", "10:00")}));
        lists->ShowSentItems();
    }

    // The list's view shown at about the main window's first size, so that first widths
    // share out the room it leaves over.
    void ShowView()
    {
        View(List::SentItems).resize(800, 300);
        View(List::SentItems).show();
        // Delivers the pending show and layout events, so that column widths read afterwards are
        // those of a laid-out view.
        QCoreApplication::processEvents();
    }
    QStringList Captions()
    {
        QStringList captions;
        for (int column = 0; column < Model(List::SentItems).columnCount(); ++column)
            captions.append(Model(List::SentItems).headerData(column, Qt::Horizontal).toString());
        return captions;
    }
    // Read from the view, not the model, so the numbers reflect the first layout only once
    // ShowView has run.
    QList<int> Widths()
    {
        QList<int> widths;
        for (int column = 0; column < Model(List::SentItems).columnCount(); ++column)
            widths.append(View(List::SentItems).columnWidth(column));
        return widths;
    }
};
}

TEST(SentItemsList, ShowsTheIndexByDateNewestFirstWithDistressAlertsInRed)
{
    SentRig rig;
    // The alert has no message file, so its name cell holds "-".
    EXPECT_EQ(rig.Column(List::SentItems, 0), (QStringList{"26121401.out", "26121302.out", "26121301.out", "-"}));
    // The Date column carries date and time together, "26-12-12 23:05", while the Time column
    // repeats the time by itself.
    EXPECT_EQ(rig.Rows(List::SentItems).last(), (QStringList{"-", "SEARCH & RESCUE", "MRCC", "Auto", "Distress Alert",
                                                            "26-12-12 23:05", "23:05", "-", "-", "Sending"}));
    EXPECT_EQ(rig.Rows(List::SentItems).first(), (QStringList{"26121401.out", "Operations", "ops@example.com", "044", "E-Mail 8 Bit",
                                                             "26-12-14 07:30", "07:30", "120", "<None>", "Initiated"}));
    for (int row = 0; row < 4; ++row) {
        EXPECT_FALSE(rig.Bold(List::SentItems, row)) << row;
        EXPECT_EQ(rig.Red(List::SentItems, row), row == 3) << row;
    }
    // Nothing has been selected by the test: showing the list makes the newest message current.
    EXPECT_EQ(rig.CurrentName(List::SentItems), "26121401.out");
    QStringList captions;
    for (int column = 0; column < 10; ++column)
        captions.append(rig.Model(List::SentItems).headerData(column, Qt::Horizontal).toString());
    EXPECT_EQ(captions, (QStringList{"Filename", "Address", "Destination", "LES", "Bits", "Date", "Time", "Size", "Ref.No.", "Status"}));
}

// The cells as the operator reads them: colons and blanks that the fields carry left out,
// the names as typed joined by "," between the lists that hold any.
TEST(SentItemsList, EachRowShowsTenColumnsMadeFromItsLine)
{
    SentItemsFolder f;
    OutboxIndexLine older = SentLine("26121301.out", " 21", " 4711 ", "Delivered");
    older.ToNames = "Ops:Desk";
    older.Destination = "ops@example.com,agent:1@example.com";
    OutboxIndexLine ccOnly = SentLine("26121401.OUT", "021", "<None>", "Initiated");
    ccOnly.ToNames.clear();
    ccOnly.CcNames = "Agent";
    ccOnly.BccNames = "Owner";
    OutboxIndexLine unknown = SentLine("26121402.out", "021", "OUT.002", "Failed. Error code: '12'");
    const OutboxIndexLine alert = OutboxIndexLine::DistressAlert("Auto", QDateTime(QDate(2026, 12, 1), QTime(23, 5)), "Unknown");
    // The lone "\r\n" puts a blank line in the middle of the index, and "short;line" has just two
    // fields. Six lines therefore give five rows: the blank one is skipped, the short one is kept.
    ASSERT_TRUE(f.WriteIndex(IndexOf({older, alert}) + "\r\n" + IndexOf({ccOnly, unknown}) + "short;line\r\n"));

    const QList<ListRow> rows = SentItemsListModel::Read(f.Store());
    ASSERT_EQ(rows.size(), 5);
    // The two fields land in Filename and Destination, and the fields that are absent become empty
    // cells. The Date cell is a single blank because date and time are joined by one even when
    // both are empty.
    EXPECT_EQ(rows[0].cells.ToList(), (QStringList{"short", "", "line", "", "", " ", "", "", "", ""}));
    // The three messages share the time 08:00 on 14 December and come back in reverse of their
    // stored order. The colon inside this status survives, unlike the one in "Ops:Desk".
    EXPECT_EQ(rows[1].cells.ToList(), (QStringList{"26121402.out", "Operations", "ops@example.com", "021", "E-Mail 8 Bit",
                                                   "26-12-14 08:00", "08:00", "120", "OUT.002", "Failed. Error code: '12'"}));
    // With no To names the address starts at the Cc name, without a leading comma, and the file
    // name keeps its capitals.
    EXPECT_EQ(rows[2].cells.ToList(), (QStringList{"26121401.OUT", "Agent,Owner", "ops@example.com", "021", "E-Mail 8 Bit",
                                                   "26-12-14 08:00", "08:00", "120", "<None>", "Initiated"}));
    EXPECT_EQ(rows[3].cells.ToList(), (QStringList{"26121301.out", "OpsDesk", "ops@example.com,agent1@example.com", "21",
                                                   "E-Mail 8 Bit", "26-12-14 08:00", "08:00", "120", "4711", "Delivered"}));
    EXPECT_EQ(rows[4].cells.ToList(), (QStringList{"-", "SEARCH & RESCUE", "MRCC", "Auto", "Distress Alert", "26-12-01 23:05",
                                                   "23:05", "-", "-", "Unknown"}));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rows[i].red, i == 4) << i;
        EXPECT_FALSE(rows[i].bold) << i;
    }
}

// Every line has the same date, so the rows come back in reverse of the index, and the displayed
// statuses can be compared by position with the texts loaded by number.
TEST(SentItemsList, TheStatusIsShownInTheUsersLanguage)
{
    SentItemsFolder f;
    // The order matters: the first nine must match texts 3001 to 3009 one by one. "conf.ok"
    // differs from "Conf.Ok" in case alone and so must count as unknown.
    const char *statuses[] = {"Initiated", "Sending", "Delivered", "ConfReq", "Conf.Ok", "Failed", "PC Cleared", "MES Cleared",
                              "<None>", "Unknown", "conf.ok"};
    QList<OutboxIndexLine> lines;
    // Starting at 10 keeps the number at two digits for all eleven lines, 26121410.out to
    // 26121420.out.
    int number = 10;
    for (const char *status : statuses)
        lines.append(SentLine(QStringLiteral("261214%1.out").arg(number++), "021", "4711", QLatin1String(status)));
    ASSERT_TRUE(f.WriteIndex(IndexOf(lines)));
    f.t.root->Texts().SetLanguage(Localisation::Russian);

    SentItemsListModel list(f.t.root->Texts());
    list.SetRows(SentItemsListModel::Read(f.Store()));
    // Rows are newest first, so prepending each one restores the order of the statuses array.
    QStringList shown;
    for (int row = 0; row < list.rowCount(); ++row)
        shown.prepend(list.index(row, SentItemsListModel::StatusColumn).data().toString());
    // The nine known statuses take their texts 3001 to 3009; any other is shown as stored.
    QStringList expected;
    for (int id = 3001; id <= 3009; ++id)
        expected << f.t.root->Texts().LoadResString(id);
    expected << "Unknown" << "conf.ok";
    EXPECT_EQ(shown, expected);
    // Without this the test would also pass if the loaded texts were still English, since both
    // sides of the comparison above come from the same table.
    for (int i = 0; i < 9; ++i)
        EXPECT_NE(shown[i], QLatin1String(statuses[i])) << "not in Russian: " << statuses[i];
}

// The command goes out with the row's reference and LES; the list follows the index, the
// selection staying on the message.
TEST(SentItemsList, RequestConfirmationQueuesTheCommandAndTheRowShowsIt)
{
    SentRig rig;
    // Row 2 is 26121301.out, with reference 12345 and LES 112, the two values the command must
    // carry.
    rig.ListOf(List::SentItems).SelectRow(2);
    rig.lists->RequestConfirmation();
    EXPECT_EQ(rig.Root().Engine().Queue().Text(), "co 12345 112\r\n");
    EXPECT_EQ(rig.Root().Settings().GetIniValue(ConfirmationRequest::SettingName), "26121301.out");
    EXPECT_EQ(rig.CurrentName(List::SentItems), "26121301.out");
    EXPECT_EQ(rig.Cell(List::SentItems, rig.ListOf(List::SentItems).CurrentRow(), rig.Model(List::SentItems).columnCount() - 1), "ConfReq");

    // Row 1 has a usable reference, 777, so the refusal can come from nothing but the request
    // still pending. The queue text stays as it was, which shows that no second command was added.
    rig.ListOf(List::SentItems).SelectRow(1);
    rig.lists->RequestConfirmation();
    EXPECT_EQ(rig.Root().Engine().Queue().Text(), "co 12345 112\r\n");
    ASSERT_EQ(rig.prompt->shown.size(), 1);
    EXPECT_TRUE(rig.prompt->shown[0].text.startsWith("Only one confirmation request can be sent at a time."));

    // Forgets the pending request, so that the next refusal is due to the row's own reference and
    // not to the one-at-a-time rule.
    rig.Root().Settings().SetIniValue(ConfirmationRequest::SettingName, QString(), false);
    rig.ListOf(List::SentItems).SelectRow(0);
    rig.lists->RequestConfirmation();
    EXPECT_EQ(rig.Root().Engine().Queue().Text(), "co 12345 112\r\n");
    EXPECT_EQ(rig.prompt->shown.size(), 2) << "the reference \"<None>\" is refused";
}

// A distress alert is never opened; another sent message is, with kind 2.
TEST(SentItemsList, ADistressAlertIsNotOpened)
{
    SentRig rig;
    rig.ListOf(List::SentItems).SelectRow(3);
    EXPECT_FALSE(rig.lists->Open(List::SentItems));
    EXPECT_TRUE(rig.opener.calls.isEmpty());
    // Steps from the alert in row 3 up to row 2 and opens it, which shows that the refusal above
    // belongs to the alert and not to the list.
    rig.lists->Previous(List::SentItems);
    EXPECT_EQ(rig.opener.calls, (QList<RecordingOpener::Call>{{rig.Sent(), "26121301.out", true, true, IMessageOpener::SentItem}}));
}

// A sent-items folder that cannot be used: the list is empty, the operator is told, the
// program goes on.
TEST(SentItemsList, AFolderThatCannotBeReadShowsAnEmptyList)
{
    ListsRig rig;
    // The rig is built first, while the folder is still usable. A plain file then takes the
    // folder's place, so the "inner" path below it can neither be read nor created as a folder.
    ASSERT_TRUE(QDir(rig.Sent()).removeRecursively());
    ASSERT_TRUE(WriteFileBytes(rig.Sent(), "a file, not a folder"));
    rig.Root().State().Folders.OutboxDir = rig.Sent() + "/inner";
    rig.lists->ShowSentItems();
    EXPECT_EQ(rig.Model(List::SentItems).rowCount(), 0);
    // An empty list has no current row, which is reported as -1.
    EXPECT_EQ(rig.ListOf(List::SentItems).CurrentRow(), -1);
    EXPECT_GE(rig.Root().ErrorQueue().Count(), 1);
}

// A change of language translates the sent items where they stand, without reading the index
// again: the captions, rows and first widths are those of the list built in the new language,
// an order by status follows the new language's words, and the selection stays on its message.
TEST(SentItemsList, ALanguageChangeTranslatesTheRowsWhereTheyStand)
{
    // The status case is chosen because the two languages disagree: Initiated sorts before Sending
    // in English, but their Russian words sort the other way round. A list that kept its English
    // order would put 26121401.out ahead of the alert. The two Delivered messages tie and stay
    // newest first.
    const struct
    {
        const char *sortedBy;
        int column;
        Qt::SortOrder order;
        QStringList names;
    } cases[] = {
        {"date", SentItemsListModel::DateColumn, Qt::DescendingOrder, {"26121401.out", "26121302.out", "26121301.out", "-"}},
        // Delivered, Initiated, Sending in English; "Доставлено", "Передаётся", "Создано" in Russian.
        {"status", SentItemsListModel::StatusColumn, Qt::AscendingOrder, {"26121302.out", "26121301.out", "-", "26121401.out"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sortedBy);
        // The reference list: the language is set and the items are shown again before the view
        // first appears, so its first widths are worked out from Russian texts.
        SentRig built;
        built.Root().Texts().SetLanguage(Localisation::Russian);
        built.lists->ShowSentItems();
        built.ShowView();
        built.View(List::SentItems).sortByColumn(c.column, c.order);

        SentRig changed;
        // Shown while still in English, so the widths have already been shared out once and must
        // be worked out anew after the change.
        changed.ShowView();
        changed.View(List::SentItems).sortByColumn(c.column, c.order);
        // Found by name, because the row number depends on the sort order of the case.
        changed.ListOf(List::SentItems).SelectRow(changed.Model(List::SentItems).FindRow("26121301.out"));
        // Behind the list's back: a list that read its index again would show this line alone.
        ASSERT_TRUE(WriteFileBytes(changed.Sent() + "/OUT.IDX", IndexOf({SentLine("26121501.out")})));
        // No call to the list follows: it has to react to the change of language by itself.
        changed.Root().Texts().SetLanguage(Localisation::Russian);

        EXPECT_EQ(changed.Column(List::SentItems, 0), c.names);
        EXPECT_EQ(changed.Rows(List::SentItems), built.Rows(List::SentItems));
        // The cell in the row still holds the status as stored; the translation is made for
        // display. That is why a new language needs no second reading of the index.
        EXPECT_EQ(changed.Cell(List::SentItems, 0, SentItemsListModel::StatusColumn),
                  OutboxStatus::Shown(changed.Model(List::SentItems).Row(0).cells.At(SentItemsListModel::StatusColumn).toString(),
                                      changed.Root().Texts()));
        EXPECT_EQ(changed.Captions(), built.Captions());
        EXPECT_NE(changed.Captions().first(), "Filename");
        EXPECT_EQ(changed.Widths(), built.Widths());
        EXPECT_EQ(changed.CurrentName(List::SentItems), "26121301.out");
        // The header must go on showing the column and direction the operator chose, in step with
        // the re-sorted rows.
        const QHeaderView &header = *changed.View(List::SentItems).horizontalHeader();
        EXPECT_EQ(header.sortIndicatorSection(), c.column);
        EXPECT_EQ(header.sortIndicatorOrder(), c.order);
    }
}
