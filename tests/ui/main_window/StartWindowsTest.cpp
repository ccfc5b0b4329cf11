// The windows of the program's start: the disclaimer until it is accepted once, and the
// splash window while the start runs.
#include "main_window/ASISForm.h"
#include "main_window/MainForm.h"
#include "main_window/frmSplash.h"
#include "TestWindowOptions.h"

#include "support/CentredOver.h"
#include "support/FileBytes.h"
#include "support/TestRoot.h"
#include "support/TestSettings.h"

#include "l10n/LanguageChoice.h"
#include "l10n/Localisation.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// Runs the start of the program on a fresh temporary data folder and checks its splash and
// disclaimer windows. MainForm::Start either puts the disclaimer question to a callback given by
// the test, or shows the real ASISForm. In the second case a zero timer set before Start finds the
// form and clicks a button while Start is still running. The answer decides whether Start returns
// true and leaves a splash, or false with none. The settings file in the data folder carries the
// language into a start and the refusal on to the next one.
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
    // Each way of ending needs a program of its own, as the splash is hidden once one of them has
    // run.
    for (const auto &e : ends) {
        SCOPED_TRACE(e.how);
        TempDataFolder data;
        TestRoot t(data.Path());
        MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
        MainForm &window = program.Window();
        // The callback answers the disclaimer with yes, so no form has to be clicked.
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
        // The first case calls the timer's handler directly, so the test need not wait the 1000
        // ms.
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
    // The main window is the parent but is never shown, so the form is measured against the whole
    // primary screen.
    ASISForm form(t.root->Texts(), &window);
    form.show();
    EXPECT_TRUE(CentredOver(form, QGuiApplication::primaryScreen()->geometry()));
}

// The disclaimer as the start shows it, in each language: its buttons stand whole inside the
// window, at the style's margin from its right and bottom edges, and the window stands whole on
// the screen.
TEST(ASISForm, TheButtonsStandWholeAtTheirMarginFromTheWindowsEdges)
{
    const struct
    {
        int language;
        // The caption expected on Command1, which shows that the stored language reached the form.
        const char *refuse;
    } cases[] = {{Localisation::English, "I don't accept"}, {Localisation::French, "Je refuse"}, {Localisation::Russian, "Не принимаю"}};
    for (const auto &[language, refuse] : cases) {
        SCOPED_TRACE(language);
        TempDataFolder data;
        {
            // The block closes these settings before TestRoot opens the same folder and reads the
            // language from it.
            TestSettings stored(data.Path());
            LanguageChoice(stored.user).Store(language, false);
        }
        TestRoot t(data.Path());
        MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
        MainForm &window = program.Window();
        // Gathered inside the timer's lambda and checked once Start has returned, so one run
        // reports every fault found.
        QStringList faults;
        QTimer::singleShot(0, [&] {
            auto *form = window.findChild<ASISForm *>(QStringLiteral("ASISForm"));
            if (!form) {
                faults.append(QStringLiteral("no disclaimer"));
                return;
            }
            const QStyle &style = *form->style();
            const int rightMargin = style.pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, form);
            const int bottomMargin = style.pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, form);
            QPushButton *last = nullptr;
            // Command1 must come last: the right margin and the language are checked on the button
            // left in last.
            for (const char *name : {"AcceptButton", "Command1"}) {
                auto *button = form->findChild<QPushButton *>(QLatin1String(name));
                const QRect shown = button->geometry();
                const QString what = button->text() + QStringLiteral(" at ")
                    + QStringLiteral("%1,%2 %3x%4 in %5x%6")
                          .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())
                          .arg(form->width()).arg(form->height());
                if (shown.width() < button->sizeHint().width() || shown.height() < button->sizeHint().height())
                    faults.append(what + QStringLiteral(": smaller than its caption needs"));
                // QRect::bottom() is y + height - 1, hence the extra 1: a button at y 160, 31
                // high, in a form of 200 has bottom() 190 and leaves 9 below.
                if (form->height() - shown.bottom() - 1 < bottomMargin)
                    faults.append(what + QStringLiteral(": no margin below"));
                last = button;
            }
            const QRect lastShown = last->geometry();
            if (form->width() - lastShown.right() - 1 < rightMargin)
                faults.append(last->text() + QStringLiteral(": no margin to the right edge"));
            // frameGeometry counts the title bar and borders, and availableGeometry leaves out the
            // space the desktop keeps for itself.
            if (!form->screen()->availableGeometry().contains(form->frameGeometry()))
                faults.append(QStringLiteral("the window reaches past the screen"));
            if (last->text() != QString::fromUtf8(refuse))
                faults.append(QStringLiteral("shown in another language: ") + last->text());
            // Accepting lets Start go on and return true, even when faults were noted.
            form->findChild<QPushButton *>(QStringLiteral("AcceptButton"))->click();
        });
        ASSERT_TRUE(window.Start({}));
        EXPECT_EQ(faults.join(u'\n').toStdString(), "");
    }
}

TEST(MainForm, IDontAcceptEndsTheProgramAndTheNextStartAsksAgain)
{
    TempDataFolder data;
    {
        // The block destroys the first program before its files are read and the folder is used
        // again.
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
    // The assignment yields true, so the callback notes that it was asked and accepts at once; a
    // stored NO must not count as an answer already given.
    EXPECT_TRUE(window.Start({}, [&] { return asked = true; }));
    EXPECT_TRUE(asked);
}
