/*
 * Opens the About window from its menu item in a started main window and checks where it stands,
 * what its labels say and how it closes. The fixture starts the main window but does not show it,
 * so a test chooses whether it is shown, minimised or neither when the menu item is triggered.
 * Open returns the window that InfoWindows holds, and its widgets are then found by object name,
 * so renaming a widget breaks these checks even where its text stays the same.
 */
#include "info_windows/AboutBrevanto.h"
#include "info_windows/InfoWindows.h"
#include "main_menus/MainMenus.h"
#include "main_window/MainForm.h"
#include "ui_support/CommonDialogs.h"

#include "support/CentredOver.h"
#include "ui/ui_support/ScriptedDialogs.h"
#include "l10n/Localisation.h"
#include "support/TestRoot.h"
#include "ui/main_window/TestWindowOptions.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
struct AboutTest : testing::Test
{
    AboutTest() { window.Start({}, [] { return true; }); }

    AboutBrevanto *Open()
    {
        window.Menus().Item(QStringLiteral("mnuAbout"))->trigger();
        return windows.AboutWindow();
    }
    QString Label(QWidget *form, const char *name) { return form->findChild<QLabel *>(QLatin1String(name))->text(); }

    TempDataFolder data;
    TestRoot t{data.Path()};
    ScriptedDialogs platform;
    // The root and the scripted dialogs go into the options, so both are declared before this. The
    // two references below point at what program holds and have to follow it.
    MainWindowAssembly program{*t.root, TestWindowOptions(*t.root, platform)};
    MainForm &window = program.Window();
    InfoWindows &windows = program.Windows<InfoWindows>();
};
}

TEST_F(AboutTest, ShowsTheVersionBuildFixedDateAndTheDisclaimer)
{
    // Shown before the About window opens, so that frameGeometry gives the frame on the screen
    // that the About window is centred over.
    window.show();
    AboutBrevanto *about = Open();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(CentredOver(*about, window.frameGeometry()));
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About Brevanto"));
    // The texts are compared whole, so the blank at the end of "1.04 " counts.
    const struct
    {
        const char *name;
        const char *text;
    } labels[] = {
        {"Label2", "Brevanto"},
        {"Label3", "A graphical terminal for Orvalt (Vindel & Vindel) Inmarsat-C transceivers"},
        {"VersionLabel", "Version:"},
        {"VersionValueLabel", "1.04 "},
        {"BuildLabel", "Build:"},
        {"BuildValueLabel", "000"},
        {"BuildDateLabel", "Date:"},
        {"BuildDateValueLabel", "2/28/2013"},
        {"OsLabel", "Supported OS:"},
        {"OsValueLabel", "Linux (X11 or Wayland desktop)"},
        {"Label6", "Other supported transceivers:"},
        {"Label7", "OEM brands of QX-6470"},
    };
    for (const auto &label : labels)
        EXPECT_EQ(Label(about, label.name), QLatin1String(label.text)) << label.name;
    EXPECT_TRUE(about->findChild<QPlainTextEdit *>(QStringLiteral("DisclaimerField"))->toPlainText().startsWith(
        QStringLiteral("Disclaimer of Warranty!")));

    auto *ok = about->findChild<QPushButton *>(QStringLiteral("cmdOK"));
    EXPECT_EQ(ok->text(), QStringLiteral("&OK"));
    ok->click();
    EXPECT_FALSE(about->isVisible());
    // Esc on the button closes it too.
    about = Open();
    QTest::keyClick(about->findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::Key_Escape);
    EXPECT_FALSE(about->isVisible());
}

// The systems named are those the program runs on, in each language.
TEST_F(AboutTest, TheSupportedSystemsAreTheOnesItRunsOnInEveryLanguage)
{
    // The window stays open through the whole loop, so its labels must change in place. It opens
    // in English, so with English as the last case each step is a real change of language.
    AboutBrevanto *about = Open();
    ASSERT_NE(about, nullptr);
    const struct
    {
        int language;
        const char *label;
        const char *systems;
    } cases[] = {{Localisation::French, "OS pris en charge :", "Linux (bureau X11 ou Wayland)"},
                 {Localisation::Russian, "Поддерживаемые ОС:", "Linux (рабочий стол X11 или Wayland)"},
                 {Localisation::English, "Supported OS:", "Linux (X11 or Wayland desktop)"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        t.root->Texts().SetLanguage(c.language);
        EXPECT_EQ(Label(about, "OsLabel"), QString::fromUtf8(c.label));
        EXPECT_EQ(Label(about, "OsValueLabel"), QString::fromUtf8(c.systems));
    }
}

// A minimised window has no useful place on the screen to centre over, so the primary screen's
// geometry is the measure here.
TEST_F(AboutTest, WithTheMainWindowMinimisedItOpensInTheMiddleOfTheScreen)
{
    window.showMinimized();
    AboutBrevanto *about = Open();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(CentredOver(*about, QGuiApplication::primaryScreen()->geometry()));
}
