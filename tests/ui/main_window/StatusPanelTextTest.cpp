// The status bar's text at the main window's first size and a wider one: a long status message
// takes a second line rather than being cut, the lists above give it room, and a short one
// brings the bar back to one line.
#include "main_window/MainForm.h"
#include "main_window/MainFormPlacement.h"
#include "main_window/MainWindowAssembly.h"

#include "TestWindowOptions.h"
#include "support/TestRoot.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStatusBar>
#include <gtest/gtest.h>

TEST(StatusPanelText, ALongStatusMessageIsShownWholeAtEveryWidth)
{
    const QString longText = QStringLiteral("Transmission to LES 102 done. File OUT.001 Reference number 123456, delivered over AOR East "
                                            "to the addressee, whose LES keeps it for the next ten days");
    for (const int width : {MainFormPlacement::DefaultWidth, 1270}) {
        SCOPED_TRACE(width);
        TempDataFolder data;
        TestRoot t(data.Path());
        MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
        MainForm &window = program.Window();
        window.resize(width, MainFormPlacement::DefaultHeight);
        window.show();
        auto *panel = window.findChild<QLabel *>(QStringLiteral("StatusPanel"));
        ASSERT_NE(panel, nullptr);
        const int oneLineBar = window.statusBar()->height();

        t.root->Status().ShowStatusText(longText);
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
        const QFontMetrics metrics(panel->font());
        ASSERT_TRUE(panel->text().endsWith(longText));
        const bool needsTwoLines = metrics.horizontalAdvance(panel->text()) > panel->contentsRect().width();
        if (width == MainFormPlacement::DefaultWidth) {
            EXPECT_TRUE(needsTwoLines) << "the text is longer than the first size's panel";
        }
        if (needsTwoLines) {
            EXPECT_GE(panel->height(), panel->heightForWidth(panel->width())) << "every line of the text is in sight";
        }
        EXPECT_EQ(window.statusBar()->height() > oneLineBar, needsTwoLines);
        // The editor above ends where the status bar begins.
        auto *editor = window.findChild<QWidget *>(QStringLiteral("Editor"));
        ASSERT_TRUE(editor->isVisible());
        EXPECT_LE(editor->mapTo(&window, QPoint(0, editor->height())).y(), window.statusBar()->geometry().top());

        t.root->Status().ShowStatusText(QStringLiteral("Connected"));
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
        EXPECT_EQ(window.statusBar()->height(), oneLineBar);
    }
}
