// The windows of the program's start: the disclaimer until it is accepted once, and the
// splash window while the start runs.
#include "main_window/ASISForm.h"
#include "main_window/MainForm.h"
#include "main_window/frmSplash.h"
#include "TestWindowOptions.h"

#include "support/CentredOver.h"
#include "support/FileBytes.h"
#include "support/TestRoot.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

TEST(frmSplash, StandsWhileTheProgramStartsAndGoesASecondAfterOrAtAClickOrKey)
{
    const struct
    {
        const char *how;
        std::function<void(frmSplash &)> end;
    } ends[] = {
        {"the second after the start", [](frmSplash &splash) { splash.HideTimer_Timer(); }},
        {"a click", [](frmSplash &splash) { QTest::mouseClick(&splash, Qt::LeftButton); }},
        {"a key", [](frmSplash &splash) { QTest::keyClick(&splash, Qt::Key_Space); }},
    };
    for (const auto &e : ends) {
        SCOPED_TRACE(e.how);
        TempDataFolder data;
        TestRoot t(data.Path());
        MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
        MainForm &window = program.Window();
        ASSERT_TRUE(window.Start({}, [] { return true; }));
        frmSplash *splash = window.Splash();
        ASSERT_NE(splash, nullptr);
        EXPECT_TRUE(splash->isVisible());
        EXPECT_EQ(splash->findChild<QLabel *>(QStringLiteral("Label3"))->text(), QStringLiteral("Please Wait...."));
        EXPECT_EQ(splash->findChild<QLabel *>(QStringLiteral("Label2"))->text(), QStringLiteral("Brevanto"));
        auto *timer = splash->findChild<QTimer *>(QStringLiteral("HideTimer"));
        ASSERT_NE(timer, nullptr);
        EXPECT_TRUE(timer->isActive()) << "the start is done: the second runs";
        EXPECT_EQ(timer->interval(), 1000);
        e.end(*splash);
        EXPECT_FALSE(splash->isVisible());
    }
}

TEST(ASISForm, StandsInTheMiddleOfTheScreenBeforeTheMainWindowIsShown)
{
    TempDataFolder data;
    TestRoot t(data.Path());
    MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
    MainForm &window = program.Window();
    ASISForm form(t.root->Texts(), &window);
    form.show();
    EXPECT_TRUE(CentredOver(form, QGuiApplication::primaryScreen()->geometry()));
}

TEST(MainForm, IDontAcceptEndsTheProgramAndTheNextStartAsksAgain)
{
    TempDataFolder data;
    {
        TestRoot t(data.Path());
        MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
        MainForm &window = program.Window();
        QTimer::singleShot(0, [&] {
            auto *form = window.findChild<ASISForm *>(QStringLiteral("ASISForm"));
            ASSERT_NE(form, nullptr);
            form->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        });
        EXPECT_FALSE(window.Start({}));
        EXPECT_EQ(window.Splash(), nullptr) << "nothing of the start runs";
    }
    EXPECT_TRUE(FileBytes(data.File(QStringLiteral("Brevanto.ini"))).contains("[AS IS Accepted?]\r\nNO\r\n"));
    EXPECT_FALSE(QFileInfo::exists(data.File(QStringLiteral("#Brevanto.tmp"))));

    TestRoot next(data.Path());
    MainWindowAssembly program(*next.root, TestWindowOptions(*next.root));
    MainForm &window = program.Window();
    bool asked = false;
    EXPECT_TRUE(window.Start({}, [&] { return asked = true; }));
    EXPECT_TRUE(asked);
}
