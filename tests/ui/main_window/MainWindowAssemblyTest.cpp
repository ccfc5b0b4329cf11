// The program's main window as the program builds it: every menu item it enables runs
// something, and the items of the windows it wires open those windows.
#include "main_menus/MainMenus.h"
#include "main_menus/MenuTree.h"
#include "main_menus/VerifyConfigPasswordForm.h"
#include "main_window/MainForm.h"
#include "main_window/MainWindowAssembly.h"

#include "support/FileBytes.h"
#include "support/TestRoot.h"
#include "ui/main_window/TestWindowOptions.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace
{
struct ProgramWindow
{
    ProgramWindow() : program(*t.root, TestWindowOptions(*t.root)), window(program.Window()), menus(window.Menus())
    {
        started = window.Start({}, [] { return true; });
    }

    // The command items of the whole tree, with the link up and the developers' menus open,
    // that are enabled (true) or not (false) and have nothing to run.
    QStringList WithoutWork(bool enabled) const
    {
        QStringList names;
        for (const MenuRow &row : MainMenuTree()) {
            if (!row.name)
                continue;
            const QString name = QLatin1String(row.name);
            if (menus.Item(name)->isEnabled() == enabled && !menus.HasWork(name))
                names << name;
        }
        return names;
    }

    TempDataFolder data;
    TestRoot t{data.Path()};
    MainWindowAssembly program;
    MainForm &window;
    MainMenus &menus;
    bool started = false;
};
}

TEST(MainWindowAssembly, EveryEnabledMenuItemHasSomethingToRun)
{
    ProgramWindow p;
    ASSERT_TRUE(p.started);
    p.t.root->Engine().Session().SetSolasType(3);
    for (bool link : {false, true}) {
        p.menus.UpdateMenu(link);
        EXPECT_EQ(p.WithoutWork(true).join(u' ').toStdString(), "") << "link " << link;
    }
    p.menus.OpenDebugMenus();
    EXPECT_EQ(p.WithoutWork(true).join(u' ').toStdString(), "") << "developers' menus";
}

// Every item of the program runs something: none is left without a handler.
TEST(MainWindowAssembly, TheItemsWithoutAHandlerAreThese)
{
    ProgramWindow p;
    ASSERT_TRUE(p.started);
    p.menus.UpdateMenu(true);
    p.menus.OpenDebugMenus();
    EXPECT_EQ(p.WithoutWork(false).join(u' ').toStdString(), "");
    EXPECT_EQ(p.WithoutWork(true).join(u' ').toStdString(), "");
}

// Each window-openers class the program wires answers its own items: the window opens over
// the main window, or its request goes to the transceiver.
TEST(MainWindowAssembly, TheWiredItemsOpenTheirWindowsOrAskTheTransceiver)
{
    ProgramWindow p;
    ASSERT_TRUE(p.started);
    p.menus.UpdateMenu(true);
    CommandQueue &queue = p.t.root->Engine().Queue();
    const struct
    {
        const char *item;
        const char *window;    // opens over the main window
        const char *command;   // or is asked of the transceiver
    } cases[] = {{"LESMenu", "LESConfigForm", ""},
                 {"SetDefaultLESMenu", "DefaultLESForm", ""},
                 {"SetDefaultISPMenu", "DefaultISPForm", ""},
                 {"EMailServicesMenu", "EMailServicesForm", ""},
                 {"GPSStatusMenu", "GPSStatusForm", ""},
                 {"DNID", "PUReportingForm", ""},
                 {"DNIDMenu", "DNIDForm", ""},
                 {"mnuVesselData", "VesselDataForm", ""},
                 {"PositionInfoMenu", "", "se -p\r\n"},
                 {"mnuLatestDistress", "", "st -a\r\n"}};
    for (const auto &c : cases) {
        while (!queue.TakeLine().isEmpty()) {
        }
        QAction *item = p.menus.Item(QLatin1String(c.item));
        ASSERT_TRUE(item->isEnabled()) << c.item;
        item->trigger();
        if (*c.window) {
            auto *opened = p.window.findChild<QWidget *>(QLatin1String(c.window));
            ASSERT_NE(opened, nullptr) << c.item;
            EXPECT_TRUE(opened->isVisible()) << c.item;
            opened->close();
        } else {
            EXPECT_TRUE(queue.Text().endsWith(QLatin1String(c.command))) << c.item << ": " << queue.Text().toStdString();
        }
    }
}

// With a transceiver the same items ask it first; the distress generator's item goes to the
// windows of the terminal's kind.
TEST(MainWindowAssembly, OverALinkTheWiredItemsAskTheTransceiver)
{
    ProgramWindow p;
    ASSERT_TRUE(p.started);
    CSession &session = p.t.root->Engine().Session();
    session.SetMesConnected(true);
    p.menus.UpdateMenu(true);
    CommandQueue &queue = p.t.root->Engine().Queue();
    const struct
    {
        const char *item;
        int mobileType;
        const char *command;   // the last command queued
        const char *window;    // or the window that opens
    } cases[] = {{"DNIDMenu", 2, "st -d\r\n", ""},
                 {"ENIDMenu", 2, "st -g\r\n", ""},
                 {"LMAlertSetting", 4, "se -m \r\n", ""},
                 {"DistressTestModeMenu", 2, "se -q 1\r\n", ""},
                 {"DistressGeneratorMenu", 1, "st -n\r\n\r\n", ""},
                 {"DistressGeneratorMenu", 2, "", "DistressInfoForm"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        while (!queue.TakeLine().isEmpty()) {
        }
        session.SetMobileType(c.mobileType);
        p.menus.Item(QLatin1String(c.item))->trigger();
        if (*c.window) {
            auto *opened = p.window.findChild<QWidget *>(QLatin1String(c.window));
            ASSERT_NE(opened, nullptr);
            EXPECT_TRUE(opened->isVisible());
            EXPECT_TRUE(queue.Text().isEmpty()) << queue.Text().toStdString();
        } else {
            EXPECT_TRUE(queue.Text().endsWith(QLatin1String(c.command))) << queue.Text().toStdString();
        }
    }
}

// The service-provider item behind a configuration password: once the password is given the
// provider file is copied to "newisp.dat" before the window opens; without a password the
// window opens at once and nothing is copied.
TEST(MainWindowAssembly, TheProviderFileIsConvertedAfterThePasswordBeforeTheWindowOpens)
{
    for (const bool password : {true, false}) {
        SCOPED_TRACE(password ? "with a password" : "without");
        ProgramWindow p;
        ASSERT_TRUE(p.started);
        const QString dataPath = p.t.root->Configuration().DataPath();
        const QByteArray providers = FileBytes(dataPath + QStringLiteral("/isp.dat"));
        ASSERT_TRUE(providers.startsWith("VERSION 116\r\n"));
        if (password) {
            ASSERT_TRUE(p.t.root->Passwords().Config().Store(QStringLiteral("Keel")));
        }
        p.menus.Item(QStringLiteral("EMailServicesMenu"))->trigger();
        const auto opened = [&p] {
            auto *form = p.window.findChild<QWidget *>(QStringLiteral("EMailServicesForm"));
            return form && form->isVisible();
        };
        if (password) {
            VerifyConfigPasswordForm *ask = p.menus.PasswordWindow();
            ASSERT_NE(ask, nullptr);
            EXPECT_FALSE(opened());
            EXPECT_FALSE(QFile::exists(dataPath + QStringLiteral("/newisp.dat")));
            ask->findChild<QLineEdit *>(QStringLiteral("Password"))->setText(QStringLiteral("Keel"));
            ask->OKButton_Click();
        }
        EXPECT_TRUE(opened());
        EXPECT_EQ(QFile::exists(dataPath + QStringLiteral("/newisp.dat")), password);
        if (password) {
            EXPECT_EQ(FileBytes(dataPath + QStringLiteral("/newisp.dat")), providers);
        }
    }
}
