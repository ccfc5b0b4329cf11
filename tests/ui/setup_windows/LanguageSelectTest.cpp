// The language chooser: the languages it offers, what it stores, and the choice of French
// closing the program without its questions so that the next start speaks French.
#include "SetupWindowsServices.h"
#include "setup_windows/LanguageSelect.h"

#include "main_menus/MainMenus.h"
#include "main_window/MainForm.h"
#include "ui/main_window/TestWindowOptions.h"

#include "support/StoredUserValue.h"
#include "support/TestRoot.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
// The tests read the settings back from the data folder, mostly after the block holding the
// TestRoot has ended, so the value seen is what the finished run left on disk and not something
// still held in memory.
QString Stored(const TempDataFolder &data, const char *key)
{
    return StoredUserValue(data, QStringLiteral("Brevanto/MultiLang/") + QLatin1String(key));
}
}

// The rows checked here are the ones the later tests pick by number: 0 is English, 1 Russian and 2
// French.
TEST(LanguageSelect, OffersTheThreeLanguagesByTheirOwnNamesAndCancelKeepsTheOneInUse)
{
    TempDataFolder data;
    {
        TestRoot t(data.Path());
        // The language is set before the window opens, because the window takes its current row
        // from it: Russian gives row 1.
        t.root->Texts().SetLanguage(Localisation::Russian);
        QWidget owner;
        // Declared after the root and the owner it is built on, so it is destroyed before both
        // when the block ends.
        SetupWindows windows(SetupServicesOf(*t.root), &owner);
        windows.mnuLanguage_Click();
        LanguageSelect *form = windows.LanguageWindow();
        ASSERT_NE(form, nullptr);
        auto *list = form->findChild<QListWidget *>(QStringLiteral("LanguageList"));
        ASSERT_EQ(list->count(), 3);
        EXPECT_TRUE(list->item(0)->text().contains(QStringLiteral("English")));
        EXPECT_EQ(list->item(1)->text(), QStringLiteral("русский"));
        EXPECT_EQ(list->item(2)->text(), QStringLiteral("français"));
        EXPECT_EQ(list->currentRow(), 1);
        // Moving to French first gives Escape something to drop. Had the row stayed at 1, the
        // stored 1049 below would prove nothing, since a window that stored the highlighted row
        // would pass as well.
        list->setCurrentRow(2);
        QTest::keyClick(list, Qt::Key_Escape);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(t.root->Texts().Language(), Localisation::Russian);
    }
    EXPECT_EQ(Stored(data, "LangId"), QStringLiteral("1049"));
    EXPECT_EQ(Stored(data, "LangName"), QStringLiteral("Russian"));
    // Leaving by Escape keeps the flag at -1; the next test shows that OK turns it to 0.
    EXPECT_EQ(Stored(data, "ShowDialog"), QStringLiteral("-1"));
}

TEST(LanguageSelect, ChoosingFrenchClosesTheProgramWithoutQuestionsAndTheNextStartIsInFrench)
{
    // The folder outlives both program runs in this test: the first run writes the choice into it
    // and the second one starts from it.
    TempDataFolder data;
    {
        TestRoot t(data.Path());
        MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
        MainForm &window = program.Window();
        ASSERT_TRUE(window.Start({}, [] { return true; }));
        window.show();
        SetupWindows &windows = program.Windows<SetupWindows>();
        window.Menus().Item(QStringLiteral("mnuLanguage"))->trigger();
        LanguageSelect *form = windows.LanguageWindow();
        ASSERT_NE(form, nullptr);
        form->findChild<QListWidget *>(QStringLiteral("LanguageList"))->setCurrentRow(2);
        QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("OKButton")), Qt::LeftButton);

        // The box is looked up under the main window, not under the chooser, and with no wait: the
        // change has to be done by the time the click on OK returns. Its text is already French,
        // so the language switches before the restart and not only at the next start.
        auto *notice = window.findChild<QMessageBox *>(QStringLiteral("RestartBox"));
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->windowTitle(), QStringLiteral("Redémarrer Brevanto"));
        EXPECT_EQ(notice->text(), QStringLiteral("Brevanto doit être fermé pour changer de langue. Veuillez le relancer manuellement."));
        EXPECT_TRUE(window.isVisible()) << "the program closes once the operator has read it";
        QTest::mouseClick(notice->button(QMessageBox::Ok), Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
        EXPECT_TRUE(t.prompt.shown.isEmpty()) << "neither the exit question nor the unsent-messages question";
        // Read inside the block, as the state goes with the root.
        EXPECT_TRUE(t.root->State().Closing);
    }
    EXPECT_EQ(Stored(data, "LangId"), QStringLiteral("1036"));
    EXPECT_EQ(Stored(data, "LangName"), QStringLiteral("French (France)"));
    EXPECT_EQ(Stored(data, "ShowDialog"), QStringLiteral("0"));

    // No SetLanguage call here, unlike the tests that set the language themselves: the French menu
    // texts can only come from what the first run stored.
    TestRoot next(data.Path());
    MainWindowAssembly program(*next.root, TestWindowOptions(*next.root));
    MainMenus &menus = program.Window().Menus();
    EXPECT_EQ(menus.Item(QStringLiteral("ConfigMenu"))->text(), QStringLiteral("&Configuration"));
    EXPECT_EQ(menus.Item(QStringLiteral("mnuLanguage"))->text(), QStringLiteral("Langue..."));
    EXPECT_EQ(menus.Item(QStringLiteral("CommSettings"))->text(), QStringLiteral("Configuration de la communication..."));
}

// The program ends while the window is open: the window goes first and stores the language in
// use and the flag as read, as Cancel would.
TEST(LanguageSelect, TheProgramEndingWithTheWindowOpenStoresTheChoiceAsCancelWould)
{
    TempDataFolder data;
    {
        TestRoot t(data.Path());
        t.root->Texts().SetLanguage(Localisation::French);
        // Declared after the root, so the block's end takes down the windows first, while the root
        // they store through is still there.
        MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
        program.Window().Menus().Item(QStringLiteral("mnuLanguage"))->trigger();
        LanguageSelect *form = program.Windows<SetupWindows>().LanguageWindow();
        ASSERT_NE(form, nullptr);
        // The highlighted row is Russian while French is in use, so the two outcomes differ: 1036
        // means the language in use was stored, 1049 would mean the highlighted row was.
        form->findChild<QListWidget *>(QStringLiteral("LanguageList"))->setCurrentRow(1);
    }
    EXPECT_EQ(Stored(data, "LangId"), QStringLiteral("1036"));
    EXPECT_EQ(Stored(data, "ShowDialog"), QStringLiteral("-1"));
}

// A message typed into the editor and not sent would go with the program: before the change
// begins the window says so, and No takes the crew back to the message, the language and the
// program as they were; Yes changes the language all the same.
TEST(LanguageSelect, AnUnsentMessageInTheEditorIsToldBeforeTheChangeAndNoGoesBackToIt)
{
    // Each case fills one field and leaves the other two empty, so each field has to raise the
    // question by itself.
    const struct
    {
        const char *what;
        const char *field;
        const char *text;
    } cases[] = {
        {"a text", "Editor", "Ice reported north of 66 N."},
        {"a subject", "SubjectFieldText", "Noon report"},
        {"a recipient", "ToFieldText", "ops@example.com"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, because the Yes of the case before has stored French and
        // this one must start in English again.
        TempDataFolder data;
        TestRoot t(data.Path());
        MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
        MainForm &window = program.Window();
        ASSERT_TRUE(window.Start({}, [] { return true; }));
        window.show();
        // The lookup goes by type as well as name: "Editor" is found as a plain text edit, while
        // the subject and recipient names give null here and are filled as line edits.
        if (auto *editor = window.findChild<QPlainTextEdit *>(QLatin1String(c.field)))
            editor->setPlainText(QLatin1String(c.text));
        else
            window.findChild<QLineEdit *>(QLatin1String(c.field))->setText(QLatin1String(c.text));
        // Leaving the editor first gives the later check of the shown view its meaning: No has to
        // bring the Editor view back, not merely leave it showing.
        window.OutboxButton_Click();

        SetupWindows &windows = program.Windows<SetupWindows>();
        // No has to come first, since it leaves the program running for a second pass, while Yes
        // ends with the window closed. The second pass also shows that the message kept by No
        // raises the question again.
        for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
            window.Menus().Item(QStringLiteral("mnuLanguage"))->trigger();
            // The answer may delete the language window. The QPointer then turns null, so the
            // check after No can accept a window that is deleted or just hidden without touching
            // freed memory.
            const QPointer<LanguageSelect> form = windows.LanguageWindow();
            ASSERT_NE(form, nullptr);
            form->findChild<QListWidget *>(QStringLiteral("LanguageList"))->setCurrentRow(2);
            QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("OKButton")), Qt::LeftButton);
            auto *question = form->findChild<QMessageBox *>(QStringLiteral("UnsentMessageBox"));
            ASSERT_NE(question, nullptr);
            EXPECT_TRUE(question->isVisible());
            EXPECT_EQ(question->text(),
                      QStringLiteral("The editor holds a message that has not been sent. Brevanto closes to change its language, and "
                                     "the message would be lost. Change the language all the same? No takes you back to the message, "
                                     "to send it or save it first."));
            EXPECT_EQ(t.root->Texts().Language(), Localisation::English) << "nothing changed before the answer";
            QTest::mouseClick(question->button(answer), Qt::LeftButton);
            if (answer == QMessageBox::No) {
                EXPECT_TRUE(!form || !form->isVisible()) << "the language window is gone";
                EXPECT_EQ(window.ShownView(), MainForm::View::Editor);
                // Joining the three fields checks them all at once: for the subject case the sum
                // is "" + "Noon report" + "", which matches only if the subject is kept and
                // nothing has strayed into the other two.
                EXPECT_EQ(window.findChild<QPlainTextEdit *>(QStringLiteral("Editor"))->toPlainText()
                              + window.findChild<QLineEdit *>(QStringLiteral("SubjectFieldText"))->text()
                              + window.findChild<QLineEdit *>(QStringLiteral("ToFieldText"))->text(),
                          QLatin1String(c.text));
                EXPECT_EQ(t.root->Texts().Language(), Localisation::English);
                EXPECT_TRUE(window.isVisible());
                EXPECT_FALSE(t.root->State().Closing);
            } else {
                auto *notice = window.findChild<QMessageBox *>(QStringLiteral("RestartBox"));
                ASSERT_NE(notice, nullptr);
                EXPECT_EQ(t.root->Texts().Language(), Localisation::French);
                QTest::mouseClick(notice->button(QMessageBox::Ok), Qt::LeftButton);
                EXPECT_FALSE(window.isVisible());
                // The message is still unsent when the program closes, yet nothing more is asked.
                // The list spans both passes, so it also shows that the language window's own
                // question does not go through this prompt.
                EXPECT_TRUE(t.prompt.shown.isEmpty()) << "neither the exit question nor the unsent-messages question";
            }
        }
    }
}
