// The hot list over a run: the commands used are counted, F12 offers them most used first and
// runs the one chosen, "Hotlist.xml" is written at the close and read at the next start.
#include "QuickAccessOnSim.h"

#include "reporting_windows/ReportingWindows.h"
#include "reporting_windows/VesselDataForm.h"

#include "support/FileBytes.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

namespace
{
QMenu *OpenPopup()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QStringLiteral("HotListPopup") && widget->isVisible())
            return qobject_cast<QMenu *>(widget);
    return nullptr;
}

// Presses F12, lets its timer tick and chooses the entry with that text (none when empty);
// gives the texts offered.
QStringList ChooseFromF12(QuickAccessOnSim &q, const QString &entry)
{
    QTest::keyClick(q.Field("ToFieldText"), Qt::Key_F12);
    QMetaObject::invokeMethod(q.window.findChild<QTimer *>(QStringLiteral("HotListTimer")), "timeout");
    QMenu *popup = OpenPopup();
    QStringList offered;
    if (!popup)
        return offered;
    for (QAction *action : popup->actions()) {
        offered.append(action->text());
        if (action->text() == entry)
            action->trigger();
    }
    popup->hide();
    QCoreApplication::processEvents();
    return offered;
}

void Trigger(QuickAccessOnSim &q, const char *item)
{
    QAction *action = q.window.Menus().Item(QLatin1String(item));
    ASSERT_TRUE(action && action->isEnabled()) << item;
    action->trigger();
}

QByteArray Item(const QByteArray &menuId, const QByteArray &parent, const QByteArray &hits)
{
    return "    <Item>\r\n        <MenuId>" + menuId + "</MenuId>\r\n        <ParentMenuId>" + parent
        + "</ParentMenuId>\r\n        <Hits>" + hits + "</Hits>\r\n    </Item>\r\n";
}
}

TEST(HotListOnSim, F12RunsTheChosenCommandOfItsOwnMenuAndOffersOnlyWhatTheLinkAllows)
{
    QuickAccessOnSim q;
    ASSERT_TRUE(q.ready);
    EXPECT_TRUE(ChooseFromF12(q, {}).isEmpty()) << "an empty list shows no pop-up";

    Trigger(q, "PreferredEastMenu");
    Trigger(q, "LoginEastMenu");
    Trigger(q, "LoginEastMenu");
    ASSERT_TRUE(q.s.rig.Settle(ComposeOnSim::TickMs));
    q.s.rig.sim.ClearCommandLog();

    const QStringList offered = ChooseFromF12(q, QStringLiteral("Set &Preferred ocean -> [581] &East Atlantic (AOR-E)"));
    EXPECT_EQ(offered, (QStringList{"&Login -> [581] &East Atlantic (AOR-E)", "Set &Preferred ocean -> [581] &East Atlantic (AOR-E)"}));
    ASSERT_TRUE(q.s.rig.Settle(ComposeOnSim::TickMs));
    EXPECT_EQ(q.s.ReceivedLines(), QList<QByteArray>{"se -o e\r\n"}) << "the preferred ocean, not a login";
    EXPECT_EQ(q.HotList(), (QList<std::tuple<int, int, int>>{{2049, 2048, 1}, {2049, 2056, 1}}));

    q.s.rig.sim.ClearCommandLog();
    ChooseFromF12(q, QStringLiteral("&Login -> [581] &East Atlantic (AOR-E)"));
    ASSERT_TRUE(q.s.rig.Settle(ComposeOnSim::TickMs));
    const QList<QByteArray> login = q.s.ReceivedLines();
    EXPECT_TRUE(login.contains("li 144\r\n"));
    EXPECT_FALSE(std::any_of(login.begin(), login.end(), [](const QByteArray &line) { return line.startsWith("se -o"); }));

    // Escape chooses nothing; without the link the transceiver's commands are not offered.
    q.s.rig.sim.ClearCommandLog();
    Trigger(q, "mnuInfoLog");
    ChooseFromF12(q, {});
    ASSERT_TRUE(q.s.rig.Settle(ComposeOnSim::TickMs));
    EXPECT_TRUE(q.s.ReceivedLines().isEmpty());
    q.window.Menus().UpdateMenu(false);
    EXPECT_EQ(ChooseFromF12(q, {}), QStringList{"Info &Log"});
    q.window.Menus().UpdateMenu(true);
    EXPECT_EQ(ChooseFromF12(q, {}).size(), 3);

    // The settings window's reset empties the list at once.
    EXPECT_TRUE(q.quick->ResetHotList());
    EXPECT_TRUE(ChooseFromF12(q, {}).isEmpty());
}

TEST(HotListOnSim, ARunsUsesAreWrittenAtTheCloseAndTheNextStartRanksThemAgain)
{
    QuickAccessOnSim q;
    ASSERT_TRUE(q.ready);
    const QString file = q.s.Root().HotList().FilePath();
    // Inbox three times, the EGC list twice, the send command once (the view buttons and the
    // menu count alike), the status window and the preferred ocean once each.
    q.window.findChild<QPushButton *>(QStringLiteral("InboxButton"))->click();
    Trigger(q, "EgcMenu");
    Trigger(q, "InboxMenu");
    Trigger(q, "TransceiverStatusMenu");
    Trigger(q, "EgcMenu");
    Trigger(q, "InboxMenu");
    Trigger(q, "PreferredNoneMenu");
    Trigger(q, "EgcMenu");
    q.window.findChild<QPushButton *>(QStringLiteral("SendButton"))->click();
    const auto before = q.HotList();
    EXPECT_EQ(before, (QList<std::tuple<int, int, int>>{{2003, 0, 2}, {2005, 0, 2}, {2007, 0, 0}, {2057, 2056, 0}, {2020, 0, 0}}));
    EXPECT_EQ(FileBytes(file), QByteArray("<missing>")) << "counts reach the file at the close only";

    q.s.Root().ShutDownSteps().Unload();
    EXPECT_EQ(FileBytes(file).toStdString(),
              ("<?xml version='1.0'?>\r\n<HotList>\r\n    <Version>2</Version>\r\n" + Item("2003", "0", "2") + Item("2005", "0", "2")
               + Item("2007", "0", "0") + Item("2057", "2056", "0") + Item("2020", "0", "0") + "</HotList>\r\n")
                  .toStdString());

    // The next start reads it back, order and counts, through the start's own step.
    const QByteArray written = FileBytes(file);
    ASSERT_TRUE(q.s.Root().HotList().Reset());
    EXPECT_TRUE(q.HotList().isEmpty());
    ASSERT_TRUE(WriteFileBytes(file, written));
    q.quick->LoadHotList();
    EXPECT_EQ(q.HotList(), before);
    // 254 uses of the sixth command: it climbs one place per use and, at 255, every entry
    // is ranked from the bottom.
    for (int use = 0; use < 256; ++use)
        Trigger(q, "mnuInfoLog");
    EXPECT_EQ(q.HotList(), (QList<std::tuple<int, int, int>>{{2006, 0, 6}, {2003, 0, 5}, {2005, 0, 4}, {2007, 0, 3},
                                                             {2057, 2056, 2}, {2020, 0, 1}}));
}

// The vessel-name entry of F12 follows the stored name as its menu item does: stored through
// the vessel data window, it is offered; emptied there, it is not, and the other entries stay.
TEST(HotListOnSim, TheVesselNameEntryFollowsTheStoredName)
{
    QuickAccessOnSim q;
    ASSERT_TRUE(q.ready);
    auto &reporting = q.program.Windows<ReportingWindows>();
    const auto store = [&](const QString &name) {
        reporting.mnuVesselData_Click();
        VesselDataForm *form = reporting.Vessel();
        ASSERT_TRUE(form);
        form->findChild<QLineEdit *>(QStringLiteral("VesselName"))->setText(name);
        form->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
    };
    QAction *item = q.window.Menus().Item(QStringLiteral("mnuInsertVesselName"));
    store(QStringLiteral("Nordlys"));
    ASSERT_TRUE(item->isEnabled());
    q.window.EditorButton_Click();
    item->trigger();
    const QString entry = QStringLiteral("Insert -> vessel name");
    const QStringList withName{QStringLiteral("E&ditor"), entry};
    EXPECT_EQ(ChooseFromF12(q, {}), withName);

    store(QString());
    EXPECT_FALSE(item->isEnabled());
    const QString text = q.Editor()->toPlainText();
    EXPECT_EQ(ChooseFromF12(q, entry), QStringList{QStringLiteral("E&ditor")});
    EXPECT_EQ(q.Editor()->toPlainText(), text);

    store(QStringLiteral("Polar Star"));
    EXPECT_EQ(ChooseFromF12(q, entry), withName);
    EXPECT_TRUE(q.Editor()->toPlainText().contains(QStringLiteral("Vessel name: Polar Star"))) << q.Editor()->toPlainText().toStdString();
}
