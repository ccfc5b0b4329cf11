/*
 * Checks the main window's frame: its minimum size, the placement kept between runs, compact mode
 * and the banner row. The placement goes through the user settings in twips and compact mode
 * through the settings table, so the tests write or read those stores around a start, a resize or
 * a close. Start has to run before a saved placement shows in the window's geometry.
 */
#include "main_window/MainForm.h"
#include "TestWindowOptions.h"

#include "settings/AppName.h"

#include "support/TestRoot.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QDir>
#include <gtest/gtest.h>

namespace
{
// The fallback "missing" keeps a value that was never written apart from one that was written
// empty.
QString Placement(AppRoot &root, const char *key)
{
    return root.User().ReadSetting(AppName, QStringLiteral("MainForm"), QLatin1String(key), QStringLiteral("missing"));
}

void SavePlacement(AppRoot &root, const QStringList &values)
{
    // The values are matched to these keys by position, and there may be at most five. A shorter
    // list leaves the later keys unwritten: four values give no WindowState, and an empty list
    // stands for a first start.
    const char *keys[] = {"Left", "Top", "Width", "Height", "WindowState"};
    for (int i = 0; i < values.size(); ++i)
        root.User().WriteSetting(AppName, QStringLiteral("MainForm"), QLatin1String(keys[i]), values[i]);
}
}

TEST(MainFormFrame, TheWindowRefusesSizesBelowTheMinimum)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
    MainForm &window = program.Window();
    window.show();
    window.resize(300, 200);
    EXPECT_EQ(window.size(), QSize(640, 480));
    window.resize(700, 520);
    EXPECT_EQ(window.size(), QSize(700, 520));
}

TEST(MainFormFrame, ThePlacementIsWrittenAtCloseAndRestoredAtTheNextStart)
{
    // The inner block ends the first run completely before the second one starts on the same data
    // folder.
    TempDataFolder data;
    {
        TestRoot t(data.Path());
        MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
        MainForm &window = program.Window();
        ASSERT_TRUE(window.Start({}, [] { return true; }));
        window.setGeometry(40, 30, 700, 500);
        // Closing asks the operator first, so the answer has to be ready before close() is called.
        t.prompt.answers = {PromptAnswer::Yes};
        window.show();
        ASSERT_TRUE(window.close());
        // One pixel is 1440 / 96 = 15 twips: 40 gives 600, 30 gives 450, 700 gives 10500 and 500
        // gives 7500.
        EXPECT_EQ(Placement(*t.root, "Left"), "600");   // twips at 96 dots per inch
        EXPECT_EQ(Placement(*t.root, "Top"), "450");
        EXPECT_EQ(Placement(*t.root, "Width"), "10500");
        EXPECT_EQ(Placement(*t.root, "Height"), "7500");
        EXPECT_EQ(Placement(*t.root, "WindowState"), "0");
    }
    TestRoot t(data.Path());
    MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
    MainForm &window = program.Window();
    ASSERT_TRUE(window.Start({}, [] { return true; }));
    EXPECT_EQ(window.geometry(), QRect(40, 30, 700, 500));
    EXPECT_FALSE(window.isMaximized());
}

TEST(MainFormFrame, ASavedStateAndBadValuesAreRestoredAsThePartSays)
{
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // The first start centres an 821 by 655 window. On a 1920 by 1080 screen that is (1920 - 821)
    // / 2 = 549 across and (1080 - 655) / 2 = 212 down. The lower limit of 0 keeps the top left
    // corner on a smaller screen.
    const QRect first = QRect(QPoint(std::max((screen.width() - 821) / 2, 0), std::max((screen.height() - 655) / 2, 0)), QSize(821, 655));
    const struct
    {
        QStringList saved;
        bool maximised;
        // One bad value discards the whole placement: with a height of -1 the good left, top and
        // width are not used either.
        std::optional<QRect> geometry;   // nothing: the first start's size and place, then fitted to the screen
    } cases[] = {
        {{"600", "450", "10500", "7500", "2"}, true, QRect(40, 30, 700, 500)},
        {{"600", "450", "10500", "-1"}, false, std::nullopt},     // never saved
        {{"600", "abc", "10500", "7500"}, false, std::nullopt},   // no number
        {{}, false, std::nullopt},
    };
    for (const auto &c : cases) {
        TempDataFolder data;
        TestRoot t(data.Path());
        SavePlacement(*t.root, c.saved);
        MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
        MainForm &window = program.Window();
        ASSERT_TRUE(window.Start({}, [] { return true; }));
        EXPECT_EQ(window.isMaximized(), c.maximised) << c.saved.join(u',').toStdString();
        if (c.geometry) {
            // A maximised window's geometry() is that of the maximised frame, so the restored
            // place is read from normalGeometry().
            EXPECT_EQ(window.normalGeometry(), *c.geometry);
        } else if (screen.width() >= 821 && screen.height() >= 655) {
            EXPECT_EQ(window.geometry(), first);
        } else {
            // The first start's size does not fit this screen: back at the minimum, centred.
            EXPECT_EQ(window.size(), QSize(640, 480)) << c.saved.join(u',').toStdString();
        }
    }
}

TEST(MainFormFrame, CompactModeFollowsTheWindowSizeUnlessSaved)
{
    // The round with "0" shows that a small window forces compact mode for a time; the one with
    // "1" shows that growing back does not undo a saved choice.
    for (const char *saved : {"0", "1"}) {
        TempDataFolder data;
        // With a forms folder the Forms button stands in the view-button column.
        ASSERT_TRUE(QDir(data.Path()).mkdir(QStringLiteral("html")));
        TestRoot t(data.Path());
        MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
        MainForm &window = program.Window();
        window.Hooks().readDefaultIsp = [] { return CcBccFields{true, true}; };
        ASSERT_TRUE(window.Start({}, [] { return true; }));
        t.root->Settings().SetIniValue(QStringLiteral("[Compact Mode]"), QLatin1String(saved), false);
        // Start has already run when the setting is written, so the mode is set here to match it.
        window.SetCompactMode(QLatin1String(saved) == QLatin1String("1"), false);
        window.show();
        window.resize(780, 600);
        EXPECT_EQ(window.CompactModeChecked(), QLatin1String(saved) == QLatin1String("1")) << saved;
        // Created after the first resize, so it records only the signals from the shrinking and
        // growing below.
        QSignalSpy menu(&window, &MainForm::CompactModeMenuChanged);

        window.resize(640, 480);   // the view-button column no longer fits
        EXPECT_TRUE(window.CompactModeChecked()) << saved;
        EXPECT_FALSE(window.CompactModeMenuEnabled()) << saved;
        EXPECT_TRUE(window.findChild<QWidget *>("LogFrame")->isHidden()) << saved;
        EXPECT_TRUE(window.findChild<QWidget *>("CCFieldText")->isHidden()) << saved;

        window.resize(780, 600);
        EXPECT_EQ(window.CompactModeChecked(), QLatin1String(saved) == QLatin1String("1")) << saved;
        EXPECT_TRUE(window.CompactModeMenuEnabled()) << saved;
        EXPECT_EQ(window.findChild<QWidget *>("LogFrame")->isHidden(), QLatin1String(saved) == QLatin1String("1")) << saved;
        // The forced change must leave the setting alone, or a window made small once would stay
        // compact for good.
        EXPECT_EQ(t.root->Settings().GetIniValue(QStringLiteral("[Compact Mode]")), QLatin1String(saved)) << "never saved here";
        EXPECT_FALSE(menu.isEmpty());
        // The last signal comes from growing back, when the menu item is enabled again in both
        // rounds.
        EXPECT_EQ(menu.last().at(1).toBool(), true);
    }
}

TEST(MainFormFrame, TheCompactCommandSavesTheChoiceAndCountsItsUse)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    QList<QPair<int, int>> uses;
    MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
    MainForm &window = program.Window();
    // Records each reported use in place of the real counter, so the test can compare the pairs at
    // the end.
    window.Hooks().countUse = [&](int item, int parent) { uses << qMakePair(item, parent); };
    ASSERT_TRUE(window.Start({}, [] { return true; }));
    // Wide enough that compact mode is not forced, so the command alone decides it.
    window.resize(780, 580);
    window.mnuCompactMode_Click();
    EXPECT_TRUE(window.CompactModeChecked());
    EXPECT_EQ(t.root->Settings().GetIniValue(QStringLiteral("[Compact Mode]")), "1");
    EXPECT_TRUE(window.findChild<QWidget *>("LogFrame")->isHidden());
    window.mnuCompactMode_Click();
    EXPECT_FALSE(window.CompactModeChecked());
    EXPECT_EQ(t.root->Settings().GetIniValue(QStringLiteral("[Compact Mode]")), "0");
    EXPECT_FALSE(window.findChild<QWidget *>("LogFrame")->isHidden());
    // Switching on and switching off both count as a use, with the same pair of numbers.
    EXPECT_EQ(uses, (QList<QPair<int, int>>{{2011, 0}, {2011, 0}}));
}

TEST(MainFormFrame, TheBannerOfTheAutomaticTestModeMovesTheRowsDown)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
    MainForm &window = program.Window();
    window.resize(780, 580);
    // Taken after the resize and before the banner, so the difference below comes from the banner
    // alone.
    const int rowTop = window.findChild<QWidget *>("ToFieldText")->y();
    // The signal is raised by hand, so no transceiver has to be in that mode.
    emit t.root->Engine().Replies().AutomaticTestModeShown(QStringLiteral("Automatic test mode"));
    EXPECT_FALSE(window.findChild<QWidget *>("InfoBox")->isHidden());
    EXPECT_EQ(window.findChild<QLabel *>("Infofield")->text(), "Automatic test mode");
    // At 15 twips to the pixel, 675 twips are 45 pixels.
    EXPECT_EQ(window.findChild<QWidget *>("ToFieldText")->y(), rowTop + 45) << "600 + 75 twips";
}
