// Windows are at least as wide as a title bar needs to show their whole title: a narrow
// prompt with a long title, a fixed-size one, and one whose title grows while it is shown.
#include "ui_support/WholeWindowTitles.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace
{
// The title's own width in the bold font title bars use, without the bar's buttons.
int TitleTextWidth(const QWidget &window)
{
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(window.windowTitle());
}
}

TEST(WholeWindowTitles, WindowsAreWideEnoughForTheirWholeTitle)
{
    const struct
    {
        const char *title;
        bool fixedSize;
    } cases[] = {{"Password verification", false},
                 {"Password verification", true},
                 {"Transceiver Status last updated at 2026-12-14 08:05 UTC", false},
                 {"Transceiver Status last updated at 2026-12-14 08:05 UTC", true}};
    const WholeWindowTitles titles;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.title << (c.fixedSize ? " fixed" : ""));
        QDialog window;
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("Password:"), &window));
        window.setWindowTitle(QLatin1String(c.title));
        if (c.fixedSize)
            window.setFixedSize(120, 60);
        else
            window.resize(120, 60);
        window.show();
        EXPECT_GE(window.width(), WholeWindowTitles::TitleBarWidth(window));
        // Beside the title, room is left for the bar's picture and buttons.
        EXPECT_GE(window.width(), TitleTextWidth(window) + 80);
        EXPECT_GE(window.minimumWidth(), TitleTextWidth(window) + 80) << "the operator cannot narrow it to cut the title";
        EXPECT_EQ(window.height(), 60) << "only the width changes";
    }
}

TEST(WholeWindowTitles, ATitleThatGrowsWidensItsWindowAndAWideWindowIsKept)
{
    const WholeWindowTitles titles;
    QDialog window;
    window.setWindowTitle(QStringLiteral("Transceiver Status"));
    window.resize(900, 200);
    window.show();
    EXPECT_EQ(window.width(), 900);

    window.setFixedSize(150, 200);
    window.setWindowTitle(QStringLiteral("Transceiver Status last updated at 2026-12-14 08:05 UTC and on"));
    EXPECT_GE(window.width(), TitleTextWidth(window) + 80);
}

// Menus and tool tips have no title bar and keep their size; once the watcher is gone, windows
// are left as they are.
TEST(WholeWindowTitles, WindowsWithoutATitleBarAndWindowsShownAfterwardsAreLeftAlone)
{
    QMenu menu;
    menu.setWindowTitle(QStringLiteral("A long title no menu ever shows on the screen"));
    menu.addAction(QStringLiteral("Open"));
    QDialog later;
    later.setWindowTitle(QStringLiteral("Transceiver Status last updated at 2026-12-14 08:05 UTC"));
    later.resize(120, 60);
    {
        const WholeWindowTitles titles;
        menu.show();
        EXPECT_LT(menu.width(), TitleTextWidth(menu));
    }
    later.show();
    EXPECT_EQ(later.width(), 120);
}
