// The settings window as the operator uses it: its first opening, what OK stores, the
// printer fields, the transceiver's model, and its opening without the configuration password.
#include "SetupWindowsServices.h"
#include "setup_windows/SettingsForm.h"

#include "settings/AppName.h"

#include "main_menus/MainMenus.h"
#include "main_menus/VerifyConfigPasswordForm.h"
#include "main_window/MainForm.h"

#include "support/SavedEntry.h"
#include "support/TestRoot.h"
#include "ui/main_window/TestWindowOptions.h"

#include "ElectronicFormsSettings.h"
#include "hotlist/cHotList.h"
#include "settings/UserSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
// The set-up windows over a test root, without a main window or a simulator. The members are built
// in the order of their declaration and each needs the ones before it: the folder, the root on it,
// the owner, the windows. They go in reverse, so the windows never outlive the root they refer to.
struct SettingsWindowRig
{
    // Opens the window by the menu's handler, as the program does, and gives back what
    // SetupWindows then holds, which a test should check for null before it uses the controls.
    SettingsForm *Open()
    {
        windows.mnuSettings_Click();
        return windows.SettingsWindow();
    }
    template <typename T>
    T *Control(const char *name)
    {
        // Needs an open window: unlike the routing rig's helper this one does not check for null,
        // so it must not be called after OK has closed the form.
        return windows.SettingsWindow()->findChild<T *>(QLatin1String(name));
    }
    QLineEdit *Field(const char *name) { return Control<QLineEdit>(name); }
    QCheckBox *Box(const char *name) { return Control<QCheckBox>(name); }
    QString Stored(const char *key)
    {
        // The default is a text no setting has, so a key that was never written can be told from
        // one stored empty.
        return t.root->User().ReadSetting(AppName, QStringLiteral("Settings"), QLatin1String(key), QStringLiteral("<none>"));
    }
    // For values the window is to find, so it is called before Open.
    void Store(const char *key, const char *value)
    {
        t.root->User().WriteSetting(AppName, QStringLiteral("Settings"), QLatin1String(key), QLatin1String(value));
    }
    QString Saved(const QString &name) { return SavedEntry(*t.root, name); }

    TempDataFolder data;
    TestRoot t{data.Path()};
    QWidget owner;
    SetupWindows windows{SetupServicesOf(*t.root), &owner};
};
}

TEST(SettingsForm, TheFirstOpeningShowsTheDefaultsOnFourTabs)
{
    SettingsWindowRig rig;
    SettingsForm *form = rig.Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Brevanto settings"));
    QTabWidget *tabs = rig.Control<QTabWidget>("TabStrip1");
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->tabText(3), QStringLiteral("Misc"));
    EXPECT_EQ(tabs->tabToolTip(1), QStringLiteral("Message settings"));
    EXPECT_EQ(rig.Field("PageLines")->text(), QStringLiteral("53"));
    EXPECT_EQ(rig.Field("LineWidth")->text(), QStringLiteral("70"));
    EXPECT_EQ(rig.Field("WrapMargin")->text(), QStringLiteral("3"));
    EXPECT_TRUE(rig.Box("CheckNewMessageInfoBox")->isChecked());
    EXPECT_TRUE(rig.Box("CheckAllowRemoteConfig")->isChecked());
    // These three depend on the type of the connected unit, and a fresh root has none. They are
    // enabled for type 4, in the land-mobile test further down.
    for (const char *name : {"CheckPrintIncomingMsg", "CheckPrintEgcs", "CheckPrintMsgConf"}) {
        EXPECT_FALSE(rig.Box(name)->isChecked()) << name;
        EXPECT_FALSE(rig.Box(name)->isEnabled()) << name << ": no land-mobile unit connected";
    }
    EXPECT_TRUE(rig.Control<QRadioButton>("PrintOption_1")->isChecked());
    // The page and line fields belong to the other print option, so they are disabled as long as
    // PrintOption_1 is the chosen one.
    EXPECT_FALSE(rig.Field("PageLines")->isEnabled());
    EXPECT_FALSE(rig.Box("CheckShowInHarbourButton")->isChecked());
    EXPECT_EQ(rig.Control<QComboBox>("MsgTypeCombo")->currentText(), QString());
    EXPECT_EQ(rig.Field("IPText")->text(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(rig.Field("PortText")->text(), QStringLiteral("80"));
}

// The forms server's address and port are shown as its own settings hold them, never
// changed here: the fields are disabled and OK leaves the settings alone.
TEST(SettingsForm, TheFormsServersAddressAndPortAreShownAsStoredAndNotChanged)
{
    SettingsWindowRig rig;
    UserSettings &user = rig.t.root->User();
    user.WriteSetting(AppName, ElectronicFormsSettings::Section, QStringLiteral("LocalIP"), QStringLiteral("127.0.0.2"));
    user.WriteSetting(AppName, ElectronicFormsSettings::Section, QStringLiteral("LocalPort"), QStringLiteral("8080"));
    rig.Open();
    EXPECT_EQ(rig.Field("IPText")->text(), QStringLiteral("127.0.0.2"));
    EXPECT_EQ(rig.Field("PortText")->text(), QStringLiteral("8080"));
    EXPECT_FALSE(rig.Field("IPText")->isEnabled());
    EXPECT_FALSE(rig.Field("PortText")->isEnabled());
    QTest::mouseClick(rig.Control<QPushButton>("OKButton"), Qt::LeftButton);
    // Read back through ElectronicFormsSettings and not from the fields, so an OK that wrote the
    // defaults over them would fail here.
    EXPECT_EQ(ElectronicFormsSettings::LocalIp(user), QStringLiteral("127.0.0.2"));
    EXPECT_EQ(ElectronicFormsSettings::LocalPortText(user), QStringLiteral("8080"));
}

TEST(SettingsForm, OkStoresTheTwelveValuesAndTheInHarbourButtonAndTellsTheMainWindow)
{
    SettingsWindowRig rig;
    QSignalSpy saved(&rig.windows, &SetupWindows::SettingsSaved);
    SettingsForm *form = rig.Open();
    // Has to come before the texts are set: this option is what enables the printer fields.
    QTest::mouseClick(rig.Control<QRadioButton>("PrintOption_0"), Qt::LeftButton);
    EXPECT_TRUE(rig.Field("PageLines")->isEnabled());
    rig.Field("PageLines")->setText(QStringLiteral("60"));
    rig.Field("LineWidth")->setText(QStringLiteral("72"));
    rig.Field("WrapMargin")->setText(QStringLiteral("2"));
    rig.Box("CheckAllowRemoteConfig")->setChecked(false);
    QTest::keyClicks(rig.Field("MsgAddress"), QStringLiteral("ops@example.com.au"));
    rig.Control<QComboBox>("MsgTypeCombo")->setCurrentText(QStringLiteral("e-mail"));
    rig.Control<QComboBox>("MsgFormatCombo")->setCurrentIndex(1);
    rig.Box("CheckShowInHarbourButton")->setChecked(true);
    // A QPointer turns null when its object is destroyed, so the end of the form can be seen
    // without touching the raw pointer, which dangles by then.
    const QPointer<SettingsForm> alive(form);
    QTest::mouseClick(rig.Control<QPushButton>("OKButton"), Qt::LeftButton);

    // The values as the settings keep them, which is not one style: the printer option is the word
    // True, the check boxes are 1 or 0, and the format is the text of the item at index 1.
    const struct
    {
        const char *key;
        const char *value;
    } stored[] = {{"UseMesPrinter", "True"},     {"PageLines", "60"},        {"LineWidth", "72"},
                  {"WrapMargin", "2"},           {"NewMessageNotify", "1"},  {"AllowRemoteConfig", "0"},
                  {"PrintIncomingMsg", "0"},     {"PrintEgcs", "0"},         {"PrintMsgConf", "0"},
                  {"DefaultMsgAddress", "ops@example.com"}, {"DefaultMsgType", "e-mail"}, {"DefaultMsgFormat", "7-bit"}};
    for (const auto &s : stored)
        EXPECT_EQ(rig.Stored(s.key), QLatin1String(s.value)) << s.key;
    // This one value is looked up with Saved and not with Stored, as it is not among the user
    // settings the twelve go to.
    EXPECT_EQ(rig.Saved(QStringLiteral("[InHarbourButton]")), QStringLiteral("1"));
    EXPECT_EQ(saved.count(), 1);
    // The form is not deleted inside the click but later from the event loop, so the test has to
    // let events run, here for up to a second.
    ASSERT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 1000)) << "closed and released";
    // Not connected: the set-up waits for the next print on the transceiver.
    EXPECT_TRUE(rig.t.root->Engine().Queue().Text().isEmpty());
}

TEST(SettingsForm, ThePrinterFieldsTakeDigitsOnlyBecome0WhenLeftEmptyAndExplainThemselves)
{
    SettingsWindowRig rig;
    SettingsForm *form = rig.Open();
    // The focus moves only in the active window.
    form->activateWindow();
    // An assertion, because all the checks on help text and empty fields below hang on focus
    // events that an inactive window does not get.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    QTest::mouseClick(rig.Control<QRadioButton>("PrintOption_0"), Qt::LeftButton);
    QLineEdit *width = rig.Field("LineWidth");
    width->setFocus();
    // With the old 70 selected, the first accepted key replaces it. The x is refused and the 8 is
    // taken, so the field reads 8 and not 708.
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("x8"));
    EXPECT_EQ(width->text(), QStringLiteral("8"));
    QLabel *help = rig.Control<QLabel>("HelpLabel");
    // The range is the width less and plus the wrap margin, worked out from what the fields hold
    // now: 8 - 3 = 5 and 8 + 3 = 11.
    EXPECT_EQ(help->text(), QStringLiteral("This value sets the line width. The maximum line width is a sum of line width and the wrap "
                                           "margin. Currently the linewidth varies between 5 and 11 characters."));
    width->clear();
    // Moving the focus does two things: the field that is left empty gets its 0, and the help
    // changes to the field entered.
    rig.Field("WrapMargin")->setFocus();
    EXPECT_EQ(width->text(), QStringLiteral("0"));
    EXPECT_EQ(help->text(), QStringLiteral("This value sets the wrap margin. This affects how much the line width will vary. Currently "
                                           "the maximum line width will vary +/- 3 characters."));
    // A click on the label explains its field just as focus does.
    QTest::mouseClick(rig.Control<QLabel>("PageLinesLabel"), Qt::LeftButton);
    EXPECT_EQ(help->text(), QStringLiteral("This value sets the number of lines printed on each page. Currently 53 lines will be printed on each page."));

    // Set to default puts the printer tab back and nothing else.
    rig.Box("CheckAllowRemoteConfig")->setChecked(false);
    // The remote-configuration box was cleared just before so that it differs from its default. It
    // must still be clear afterwards, while the width goes from 0 back to 70 and is disabled again
    // with the print option.
    form->DefaultButton_Click();
    EXPECT_EQ(width->text(), QStringLiteral("70"));
    EXPECT_TRUE(rig.Control<QRadioButton>("PrintOption_1")->isChecked());
    EXPECT_FALSE(width->isEnabled());
    EXPECT_FALSE(rig.Box("CheckAllowRemoteConfig")->isChecked());

    // A line width of 0 is stored as the narrowest the printer takes.
    QTest::mouseClick(rig.Control<QRadioButton>("PrintOption_0"), Qt::LeftButton);
    // The field itself accepts 0, so the lower limit is applied by OK on the way to the settings,
    // where 10 arrives.
    width->setText(QStringLiteral("0"));
    form->OKButton_Click();
    EXPECT_EQ(rig.Stored("LineWidth"), QStringLiteral("10"));
}

TEST(SettingsForm, ALandMobileUnitPrintsOnThePcAndOffersAutomaticPrinting)
{
    SettingsWindowRig rig;
    // The type must be set before the window opens, since the opening decides from it which
    // controls are enabled.
    rig.t.root->Engine().Session().SetProductType(4);
    // A setting that does not fit this unit, as if left from another one. The opening has to
    // override it both on the screen and in the settings.
    rig.Store("UseMesPrinter", "True");
    rig.Store("PrintEgcs", "1");
    rig.Open();
    EXPECT_FALSE(rig.Control<QRadioButton>("PrintOption_0")->isEnabled());
    EXPECT_TRUE(rig.Control<QRadioButton>("PrintOption_1")->isChecked());
    // Read before any OK, so it is the opening that wrote it. The value for off is 0, although the
    // value for on is the word True.
    EXPECT_EQ(rig.Stored("UseMesPrinter"), QStringLiteral("0")) << "put right at the opening";
    EXPECT_TRUE(rig.Box("CheckPrintEgcs")->isEnabled());
    EXPECT_TRUE(rig.Box("CheckPrintEgcs")->isChecked());
}

// The program's own options are not the transceiver's set-up: Setup > Settings... opens the
// window at once, also with a configuration password stored, and asks for no password.
TEST(SettingsForm, TheSetupMenuOpensTheWindowWithoutAskingTheConfigurationPassword)
{
    TempDataFolder data;
    TestRoot t{data.Path()};
    MainWindowAssembly program{*t.root, TestWindowOptions(*t.root)};
    // Without a stored password there would be nothing to ask for, and the test would pass for the
    // wrong reason.
    ASSERT_TRUE(t.root->Passwords().Config().Store(QStringLiteral("bridge")));
    program.Window().show();
    QAction *item = program.Window().Menus().Item(QStringLiteral("mnuSettings"));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    SettingsForm *form = program.Windows<SetupWindows>().SettingsWindow();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    // The password window may never have been made, so the pointer can be null; both that and a
    // hidden window count as not asked.
    const VerifyConfigPasswordForm *asked = program.Window().Menus().PasswordWindow();
    EXPECT_FALSE(asked && asked->isVisible());
}

TEST(SettingsForm, TheHotListIsResetAtOnceAfterTheQuestionWhateverTheWindowsOkOrCancel)
{
    // Each answer gets its own data folder and root, so what one round does to the hot list cannot
    // reach the other.
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        TempDataFolder data;
        TestRoot t{data.Path()};
        // The whole program is needed here, because the services of SetupServicesOf carry no hot
        // list reset.
        MainWindowAssembly program{*t.root, TestWindowOptions(*t.root)};
        // One entry, so that an emptied list can be told from one that was left alone.
        t.root->HotList().add(2003, 0);
        program.Windows<SetupWindows>().mnuSettings_Click();
        SettingsForm *form = program.Windows<SetupWindows>().SettingsWindow();
        ASSERT_NE(form, nullptr);
        form->findChild<QPushButton *>(QStringLiteral("ResetHotlistButton"))->click();
        // The question is a child of the form and is found right after the click, so it must not
        // block: with a modal loop inside the click this line would not be reached.
        auto *question = form->findChild<QMessageBox *>(QStringLiteral("ResetHotlistQuestion"));
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->windowTitle(), QStringLiteral("Reset HotList ?"));
        EXPECT_EQ(question->text(), QStringLiteral("Are you sure you want to reset the hotlist ?"));
        question->button(answer)->click();
        // Cancel comes after the answer in both rounds. With Yes the list must stay empty all the
        // same, since the reset does not wait for the window's OK.
        form->findChild<QPushButton *>(QStringLiteral("CancelButton"))->click();
        EXPECT_EQ(t.root->HotList().GetItems().isEmpty(), answer == QMessageBox::Yes);
    }
}
