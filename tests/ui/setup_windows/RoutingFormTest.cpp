// The routing window as the operator uses it: opened from the transceiver's replies on the
// simulator, the boxes it shows and keeps, the folders it chooses, and its OK.
#include "SetupWindowsServices.h"
#include "setup_windows/RoutingForm.h"

#include "core/reporting/ReportingOnSim.h"

#include "support/SavedEntry.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
// Adds to the simulator rig a SetupWindows whose folder browser is a lambda, so no dialog opens.
// The constructor fixes what the simulated unit replies, and a test that wants another reply must
// set it before it opens the window, since the opening is what asks.
struct RoutingWindowOnSim : ReportingOnSim
{
    RoutingWindowOnSim()
    {
        // One mask for each row, in the order mail, system, FleetNET, safety, distress. Each is a
        // sum of 1, 2 and 4 as in Shown, so 5 is disk and remote printer without the local one.
        sim.Unit().Routing().masks = {7, 5, 0, 3, 1};
        sim.Unit().Answer("se -z PRINTER=NO");
    }

    template <typename T>
    T *Control(const char *name)
    {
        // Gives null while no window is open or when no child has that name. Callers use the
        // result without a check, so a test asserts the window first.
        return windows.RoutingWindow() ? windows.RoutingWindow()->findChild<T *>(QLatin1String(name)) : nullptr;
    }
    QCheckBox *Box(const char *name) { return Control<QCheckBox>(name); }
    // Disk, local printer and remote printer of a row, as 1, 2 and 4.
    int Shown(const char *row)
    {
        const QString name = QLatin1String(row);
        // A box's object name is the row followed by the column, as "Mail" and "Disk" make
        // "MailDisk".
        const auto checked = [&](const char *column) {
            return windows.RoutingWindow()->findChild<QCheckBox *>(name + QLatin1String(column))->isChecked();
        };
        return (checked("Disk") ? 1 : 0) + (checked("LocalPrinter") ? 2 : 0) + (checked("RemotePrinter") ? 4 : 0);
    }
    QString Saved(const QString &name) { return SavedEntry(*t.root, name); }

    QWidget owner;
    QString browsed;   // what the folder browser answers
    QStringList browsedFrom;
    // The lambda reads the answer at each call, so a test can change it between two clicks; an
    // empty answer stands for a cancelled browser. It uses the two fields above through this, and
    // they must stay declared before the windows so that they outlive them.
    SetupWindows windows{SetupServicesOf(*t.root), &owner, [this](QWidget *, const QString &title, const QString &start) {
                             browsedFrom.append(title + u'|' + start);
                             return browsed;
                         }};
};
}

TEST(RoutingFormOnSim, TheMenuAsksTheTransceiverAndTheWindowShowsAndSendsItsRouting)
{
    RoutingWindowOnSim r;
    ASSERT_TRUE(r.settled);
    // The click only sends the questions. The window is still null on the next line and exists
    // once Settle has let the replies come in.
    r.windows.RoutingMenu_Click();
    EXPECT_EQ(r.windows.RoutingWindow(), nullptr) << "the reply opens it";
    ASSERT_TRUE(r.Settle());
    EXPECT_EQ(r.ReceivedTexts(), (QList<QByteArray>{"set -z", "ro", "0"}));
    ASSERT_NE(r.windows.RoutingWindow(), nullptr);
    EXPECT_TRUE(r.windows.RoutingWindow()->isVisible());
    const struct
    {
        const char *row;
        int mask;
    } rows[] = {{"Mail", 7}, {"System", 5}, {"FleetNET", 0}, {"Safety", 3}, {"Distress", 1}};
    for (const auto &row : rows)
        EXPECT_EQ(r.Shown(row.row), row.mask) << row.row;
    EXPECT_TRUE(r.Control<QRadioButton>("OptionPC")->isChecked());
    EXPECT_TRUE(r.Control<QRadioButton>("OptionModem")->isEnabled());
    EXPECT_FALSE(r.Control<QRadioButton>("OptionOFF")->isEnabled());

    // The safety and distress broadcasts always go to the disk; any other box can be cleared
    // and a clear one checked.
    for (const char *disk : {"SafetyDisk", "DistressDisk"}) {
        QTest::mouseClick(r.Box(disk), Qt::LeftButton);
        EXPECT_TRUE(r.Box(disk)->isChecked()) << disk;
    }
    // Clearing the remote printer takes 4 from the mail mask, 7 to 3, and checking the disk adds 1
    // to the FleetNET mask of 0.
    QTest::mouseClick(r.Box("MailRemotePrinter"), Qt::LeftButton);
    QTest::mouseClick(r.Box("FleetNETDisk"), Qt::LeftButton);
    EXPECT_EQ(r.Shown("Mail"), 3);
    EXPECT_EQ(r.Shown("FleetNET"), 1);

    // Without this the questions sent at the opening would stand before the lines that OK sends.
    r.sim.ClearCommandLog();
    QTest::mouseClick(r.Control<QPushButton>("OKButton"), Qt::LeftButton);
    ASSERT_TRUE(r.Settle());
    // One line for each row in the window's order, unchanged rows included, and then the printer
    // option. The masks are those after the clicks: 3, 5, 1, 3, 1.
    EXPECT_EQ(r.ReceivedTexts(), (QList<QByteArray>{"ro 10  3", "ro 30  5", "ro 31  1", "ro 32  3", "ro 33  1", "se -z PRINTER=NO"}));
    EXPECT_FALSE(r.Waits().PleaseWaitVisible());
    const DataFolders &folders = r.t.root->State().Folders;
    EXPECT_EQ(r.Saved(QStringLiteral("[inbox]")), folders.InboxDir);
    EXPECT_EQ(r.Saved(QStringLiteral("[outbox]")), folders.OutboxDir);
    EXPECT_EQ(r.Saved(QStringLiteral("[egc]")), folders.EgcDir);
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.windows.RoutingWindow() == nullptr; }, 1000));
    // The next window starts from what the transceiver says then.
    EXPECT_EQ(r.t.root->Routing().Values().routes, (std::array<int, 5>{}));
}

TEST(RoutingFormOnSim, WithOffChosenTheLocalPrinterColumnIsDisabledButItsMarksStillCount)
{
    RoutingWindowOnSim r;
    ASSERT_TRUE(r.settled);
    // Replaces the answer given in the constructor, so it has to come before the menu click.
    r.sim.Unit().Answer("se -z PRINTER=OFF");
    r.windows.RoutingMenu_Click();
    ASSERT_TRUE(r.Settle());
    ASSERT_NE(r.windows.RoutingWindow(), nullptr);
    EXPECT_TRUE(r.Control<QRadioButton>("OptionOFF")->isChecked());
    EXPECT_FALSE(r.Control<QRadioButton>("OptionOFF")->isEnabled()) << "chosen, but not offered by this model";
    EXPECT_FALSE(r.Box("MailLocalPrinter")->isEnabled());
    EXPECT_TRUE(r.Box("MailLocalPrinter")->isChecked());
    QTest::mouseClick(r.Control<QRadioButton>("OptionModem"), Qt::LeftButton);
    EXPECT_TRUE(r.Box("MailLocalPrinter")->isEnabled());
    r.sim.ClearCommandLog();
    r.windows.RoutingWindow()->OKButton_Click();
    ASSERT_TRUE(r.Settle());
    // The mask is still 7, so the local printer's 2 has survived the time in which its box was
    // disabled.
    EXPECT_EQ(r.ReceivedTexts().first(), QByteArray("ro 10  7"));
    EXPECT_EQ(r.ReceivedTexts().last(), QByteArray("se -z PRINTER=YES"));
}

TEST(RoutingFormOnSim, WithoutTheTransceiverTheWindowOpensAtOnceAndAChosenFolderIsUsedAtOnceButStoredOnlyByOk)
{
    RoutingWindowOnSim r;
    ASSERT_TRUE(r.settled);
    // With the link lost there are no replies to wait for, so the window is expected straight
    // after the menu click, without Settle.
    r.Engine().ReportLostConnection();
    r.windows.RoutingMenu_Click();
    ASSERT_NE(r.windows.RoutingWindow(), nullptr);
    for (const char *row : {"Mail", "System", "FleetNET", "Safety", "Distress"})
        EXPECT_EQ(r.Shown(row), 0) << row;
    for (const char *option : {"OptionPC", "OptionModem", "OptionOFF"})
        EXPECT_FALSE(r.Control<QRadioButton>(option)->isEnabled()) << option;

    const QString oldInbox = r.t.root->State().Folders.InboxDir;
    QDir(r.data.Path()).mkdir(QStringLiteral("NewInbox"));
    r.browsed = r.data.File(QStringLiteral("NewInbox"));
    QTest::mouseClick(r.Control<QPushButton>("InboxPathButton"), Qt::LeftButton);
    // The form adds the separator to the folder the browser gave, and the folders in the program's
    // state carry it too.
    const QString chosen = r.browsed + QDir::separator();
    EXPECT_EQ(r.Control<QLineEdit>("InboxPath")->text(), chosen);
    EXPECT_EQ(r.t.root->State().Folders.InboxDir, chosen) << "used by the whole program at once";
    ASSERT_EQ(r.browsedFrom.size(), 1);
    EXPECT_TRUE(r.browsedFrom.first().startsWith(QStringLiteral("Select A Directory|")));

    // A cancelled browser changes nothing.
    r.browsed.clear();
    const QString egc = r.t.root->State().Folders.EgcDir;
    QTest::mouseClick(r.Control<QPushButton>("EGCPathButton"), Qt::LeftButton);
    EXPECT_EQ(r.t.root->State().Folders.EgcDir, egc);

    QTest::mouseClick(r.Control<QPushButton>("CancelButton"), Qt::LeftButton);
    // Cancel leaves the stored entry at the old folder but does not take back the folder in use.
    // The two differ until an OK.
    EXPECT_EQ(r.Saved(QStringLiteral("[inbox]")), oldInbox);
    EXPECT_EQ(r.t.root->State().Folders.InboxDir, chosen);

    // The new window takes up the folder in use, so its OK stores the choice made in the cancelled
    // one.
    r.windows.RoutingMenu_Click();
    r.windows.RoutingWindow()->OKButton_Click();
    EXPECT_EQ(r.Saved(QStringLiteral("[inbox]")), chosen);
    EXPECT_TRUE(r.Engine().Queue().Text().isEmpty()) << "no transceiver: no routing line and no printer line";
}
