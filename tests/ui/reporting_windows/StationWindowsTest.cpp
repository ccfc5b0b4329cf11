#include "reporting_windows/DefaultISPForm.h"
#include "reporting_windows/DefaultLESForm.h"
#include "reporting_windows/EMailServicesForm.h"
#include "reporting_windows/GPSStatusForm.h"
#include "reporting_windows/LESConfigForm.h"
#include "reporting_windows/LesEditForm.h"
#include "reporting_windows/LesServicesForm.h"
#include "reporting_windows/StationWindows.h"
#include "ui_support/CommonDialogs.h"
#include "ui_support/WholeWindowTitles.h"

#include "CommandEngine.h"


#include "support/CentredOver.h"
#include "l10n/Localisation.h"
#include "support/FileBytes.h"
#include "support/ShownCaptions.h"
#include "support/TestRoot.h"
#include "ui/main_menus/MenuServicesOf.h"
#include "ui/ui_support/ScriptedDialogs.h"

#include <QAction>
#include <QDir>
#include <QFormLayout>
#include <QApplication>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
// The windows over a main window of their own, on a data folder with known lists and providers.
struct Windows
{
    Windows()
    {
        EXPECT_TRUE(WriteFileBytes(data.File(QStringLiteral("les_aorw.dat")), "021|Aussaguel\r\n012|Burum\r\n065|Nobody\r\n"));
        EXPECT_TRUE(WriteFileBytes(data.File(QStringLiteral("les_aore.dat")), "112|Burum\r\n"));
        EXPECT_TRUE(WriteFileBytes(data.File(QStringLiteral("les_por.dat")), "201|Southbury\r\n"));
        EXPECT_TRUE(WriteFileBytes(data.File(QStringLiteral("les_ior.dat")), "301|Southbury\r\n"));
        EXPECT_TRUE(WriteFileBytes(data.File(QStringLiteral("isp.dat")),
                                   "VERSION 116\r\nFirst|001|101|||TO:|||SU:||SAC|28|;||||\r\n"
                                   "Second|||201|301|TO:|||SU:||SAC|28|;||||\r\n"));
        AppRoot &root = *t.root;
        root.Settings().ReadIniFile();
        root.Stations().UpdateAvailableLesLists();
        stations = std::make_unique<StationWindows>(
            StationWindows::Services{root.Stations(), root.StationNames(), root.StationServices(), root.DefaultLes(),
                                     root.DefaultIsp(), root.ProviderEdits(), root.Engine().Replies(), dialogs, root.Texts()},
            &main);
        stations->SetMenuHandlers(menus);
        // The items as a link leaves them; the transceiver itself stays unconnected.
        menus.UpdateMenu(true);
    }
    void Trigger(const char *menuItem) { menus.Item(QLatin1String(menuItem))->trigger(); }
    template <typename T> T *Find(const char *name) { return main.findChild<T *>(QLatin1String(name)); }
    QStringList Items(QListWidget *list)
    {
        QStringList items;
        for (int row = 0; row < list->count(); ++row)
            items.append(list->item(row)->text());
        return items;
    }

    TempDataFolder data;
    TestRoot t{data.Path()};
    ScriptedDialogs platformDialogs;
    CommonDialogs dialogs{platformDialogs, t.root->Saved(), t.root->Engine().Printer(), t.root->User(), t.root->Texts(),
                          t.root->ErrorQueue()};
    QMainWindow main;
    MainMenus menus{MenuServicesOf(*t.root), &main};
    std::unique_ptr<StationWindows> stations;
};
}

// The LES window lists the valid stations with their names; a rename through the edit window
// changes the item and that one line of the list file; "Default" reloads the built-in names.
TEST(LESConfigForm, RenamesAStationAndReloadsTheBuiltInNames)
{
    Windows w;
    w.Trigger("LESMenu");
    auto *west = w.Find<QListWidget>("LesList0");
    auto *edit = w.Find<QPushButton>("EditButton0");
    ASSERT_TRUE(west && edit);
    EXPECT_EQ(w.Items(west), (QStringList{"021, Aussaguel", "012, Burum"}));
    EXPECT_EQ(w.Items(w.Find<QListWidget>("LesList1")), QStringList{"112, Burum"});
    EXPECT_FALSE(edit->isEnabled());

    west->setCurrentRow(1);
    emit west->itemClicked(west->item(1));
    ASSERT_TRUE(edit->isEnabled());
    edit->click();
    auto *form = w.Find<LesEditForm>("LesEditForm");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->findChild<QLabel *>("LesNo")->text(), QStringLiteral("012"));
    // Not connected: the services cannot be asked for.
    EXPECT_FALSE(form->findChild<QPushButton *>("InfoButton")->isEnabled());
    // Only the LES window waits for the edit; the main window and the services window stay usable.
    auto *lesWindow = w.Find<LESConfigForm>("LESConfigForm");
    ASSERT_TRUE(lesWindow);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(west->isEnabled());
    EXPECT_FALSE(lesWindow->findChild<QPushButton *>("OKButton")->isEnabled());
    EXPECT_TRUE(form->isEnabled());
    lesWindow->close();
    EXPECT_TRUE(lesWindow->isVisible());
    form->findChild<QLineEdit *>("LESName")->setText(QStringLiteral(" Burum NL "));
    form->findChild<QPushButton *>("OKButton")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(west->isEnabled());
    EXPECT_EQ(w.Items(west), (QStringList{"021, Aussaguel", "012, Burum NL"}));
    EXPECT_EQ(FileBytes(w.data.File(QStringLiteral("les_aorw.dat"))), QByteArray("021|Aussaguel\r\n012|Burum NL\r\n065|Nobody\r\n"));

    // Cancel keeps the name as it was.
    edit->click();
    form = w.Find<LesEditForm>("LesEditForm");
    ASSERT_TRUE(form);
    form->findChild<QLineEdit *>("LESName")->setText(QStringLiteral("Other"));
    form->findChild<QPushButton *>("CancelButton")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w.Find<LesEditForm>("LesEditForm"));
    EXPECT_EQ(w.Items(west), (QStringList{"021, Aussaguel", "012, Burum NL"}));

    w.Find<QPushButton>("DefaultButton1")->click();
    ASSERT_EQ(w.t.prompt.shown.size(), 1);
    EXPECT_EQ(w.t.prompt.shown[0].title, QStringLiteral("Load Default LES names"));
    EXPECT_EQ(w.Items(w.Find<QListWidget>("LesList1")).size(), 9);
    EXPECT_TRUE(FileBytes(w.data.File(QStringLiteral("les_aore.dat"))).startsWith("101|Southbury\r\n102|Burum\r\n"));
}

// The LES window and its rename window speak the crew's language and follow a change.
TEST(LESConfigForm, TheLesWindowAndTheRenameWindowAreInTheLanguageOfTheMoment)
{
    Windows w;
    const WholeWindowTitles titles;   // every window as wide as its title, as in the program
    Localisation &texts = w.t.root->Texts();
    texts.SetLanguage(Localisation::Russian);
    w.Trigger("LESMenu");
    auto *lesWindow = w.Find<LESConfigForm>("LESConfigForm");
    ASSERT_TRUE(lesWindow && lesWindow->isVisible());
    EXPECT_EQ(lesWindow->windowTitle(), QStringLiteral("Настройка береговых земных станций")) << "opened in Russian";
    ExpectCaptionsInEachLanguage(
        lesWindow, texts,
        {{"", "Land Earth Stations Configuration", "Configuration des stations terriennes terrestres",
          "Настройка береговых земных станций"},
         {"Frame4", "West Atlantic", "Atlantique Ouest", "Западная Атлантика"},
         {"Frame1", "East Atlantic", "Atlantique Est", "Восточная Атлантика"},
         {"Frame2", "Pacific Ocean", "Océan Pacifique", "Тихий океан"},
         {"Frame3", "Indian Ocean", "Océan Indien", "Индийский океан"},
         {"LesList0", "DoubleClick to Edit Lesnames", "Double-cliquez pour renommer une LES", "Двойной щелчок: изменить название БЗС", true},
         {"DefaultButton0", "Default", "Par défaut", "По умолчанию"},
         {"EditButton3", "Edit", "Modifier", "Изменить"},
         {"OKButton", "OK", "OK", "OK"}});

    texts.SetLanguage(Localisation::French);
    auto *west = w.Find<QListWidget>("LesList0");
    west->setCurrentRow(0);
    emit west->itemClicked(west->item(0));
    w.Find<QPushButton>("EditButton0")->click();
    auto *edit = w.Find<LesEditForm>("LesEditForm");
    ASSERT_TRUE(edit && edit->isVisible());
    EXPECT_EQ(edit->windowTitle(), QStringLiteral("Renommer la LES")) << "opened in French";
    ExpectCaptionsInEachLanguage(edit, texts,
                                 {{"", "Change LES Name", "Renommer la LES", "Изменение названия БЗС"},
                                  {"Label1", "LES Number:", "Numéro de LES :", "Номер БЗС:"},
                                  {"Label2", "LES Name:", "Nom de la LES :", "Название БЗС:"},
                                  {"InfoButton", "Info", "Info", "Информация"},
                                  {"OKButton", "OK", "OK", "OK"},
                                  {"CancelButton", "Cancel", "Annuler", "Отмена"}});
}

// The services of the station being renamed open in their own window.
TEST(LesServicesForm, ShowsTheServicesOfTheShownStation)
{
    Windows w;
    w.main.setGeometry(100, 80, 1000, 700);
    const QString services = QStringLiteral("LES id  12\r\n  Status   : Operational\r\n  Services : Telex Fax E-mail X.400");
    emit w.t.root->StationServices().ServicesShown(services);
    auto *form = w.Find<LesServicesForm>("LesServicesForm");
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->findChild<QLabel *>("ServicesText")->text(), services);
    // Placed in the middle of the main window at the size the services give it.
    EXPECT_GE(form->width(), form->sizeHint().width());
    EXPECT_TRUE(CentredOver(*form, w.main.frameGeometry()));
}

// The default-LES window shows the stored defaults and OK stores the picked stations.
TEST(DefaultLESForm, ShowsTheDefaultsAndStoresThePickedStations)
{
    Windows w;
    w.t.root->Settings().SetIniValue(QStringLiteral("[Default LES West]"), QStringLiteral("021"), true);
    w.Trigger("SetDefaultLESMenu");
    auto *west = w.Find<QComboBox>("LesList0");
    ASSERT_TRUE(west);
    EXPECT_EQ(west->currentText(), QStringLiteral("021, Aussaguel"));
    EXPECT_EQ(west->count(), 2);
    EXPECT_EQ(w.Find<QComboBox>("LesList2")->currentText(), QStringLiteral("000"));
    west->setCurrentIndex(1);
    w.Find<DefaultLESForm>("DefaultLESForm")->findChild<QPushButton *>("OKButton")->click();
    EXPECT_EQ(w.t.root->Settings().GetIniValue(QStringLiteral("[Default LES West]")), QStringLiteral("012"));
    EXPECT_EQ(w.t.root->Configuration().DefaultLes(0), QStringLiteral("012"));
}

// Each drop-down of the default-LES window, and so its list, is wide enough for its longest
// station, also when the window was first shown before the lists were filled.
TEST(DefaultLESForm, EachDropDownFitsItsLongestStation)
{
    Windows w;
    w.t.root->Settings().SetIniValue(QStringLiteral("[Default LES West]"), QStringLiteral("021"), true);
    w.Trigger("SetDefaultLESMenu");
    w.Trigger("SetDefaultLESMenu");
    QCoreApplication::sendPostedEvents();
    for (const char *name : {"LesList0", "LesList1", "LesList2", "LesList3"}) {
        SCOPED_TRACE(name);
        auto *combo = w.Find<QComboBox>(name);
        ASSERT_TRUE(combo);
        int longest = combo->fontMetrics().horizontalAdvance(combo->currentText());
        for (int n = 0; n < combo->count(); ++n)
            longest = std::max(longest, combo->fontMetrics().horizontalAdvance(combo->itemText(n)));
        // A line edit keeps 2 px free on each side of its text.
        const QLineEdit *shown = combo->lineEdit();
        EXPECT_GE(shown->contentsRect().width() - shown->textMargins().left() - shown->textMargins().right() - 4, longest);
    }
    ASSERT_GT(w.Find<QComboBox>("LesList0")->count(), 0);
}

// The default-LES window opens at a size that shows each ocean's label whole beside its
// drop-down, and every drop-down inside the window.
TEST(DefaultLESForm, OpensWithEveryLabelAndDropDownWhole)
{
    Windows w;
    // Station names as long as those of the built-in lists.
    ASSERT_TRUE(WriteFileBytes(w.data.File(QStringLiteral("les_aorw.dat")),
                               "021|Aussaguel Satellite Earth Station\r\n012|Burum Satellite Earth Station\r\n"));
    ASSERT_TRUE(WriteFileBytes(w.data.File(QStringLiteral("les_ior.dat")), "301|Southbury Satellite Earth Station\r\n"));
    w.main.setGeometry(100, 80, 1000, 700);
    w.main.show();
    // As in the program, every window is kept wide enough for its title.
    const WholeWindowTitles titles;
    w.Trigger("SetDefaultLESMenu");
    auto *form = w.Find<DefaultLESForm>("DefaultLESForm");
    ASSERT_TRUE(form && form->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    QCoreApplication::sendPostedEvents();
    auto *rows = qobject_cast<QFormLayout *>(form->layout());
    ASSERT_TRUE(rows);
    const QRect inside = form->rect();
    const struct
    {
        const char *list;
        const char *label;
    } oceans[] = {{"LesList0", "[584] West Atlantic"},
                  {"LesList1", "[581] East Atlantic"},
                  {"LesList2", "[582] Pacific Ocean"},
                  {"LesList3", "[583] Indian Ocean"}};
    for (const auto &ocean : oceans) {
        SCOPED_TRACE(ocean.list);
        auto *combo = w.Find<QComboBox>(ocean.list);
        ASSERT_TRUE(combo);
        auto *label = qobject_cast<QLabel *>(rows->labelForField(combo));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), QLatin1String(ocean.label));
        EXPECT_TRUE(label->isVisible());
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        EXPECT_TRUE(inside.contains(label->geometry()));
        EXPECT_TRUE(inside.contains(combo->geometry()));
        EXPECT_GE(combo->width(), combo->minimumSizeHint().width());
    }
    EXPECT_TRUE(CentredOver(*form, w.main.frameGeometry()));
}

// An open default-LES window's buttons take a new language at once; its stations stay.
TEST(DefaultLESForm, TheButtonsFollowALanguageChange)
{
    Windows w;
    w.t.root->Settings().SetIniValue(QStringLiteral("[Default LES West]"), QStringLiteral("021"), true);
    w.Trigger("SetDefaultLESMenu");
    auto *form = w.Find<DefaultLESForm>("DefaultLESForm");
    ASSERT_TRUE(form);
    const struct
    {
        int language;
        const char *cancel;
    } cases[] = {{Localisation::French, "Annuler"}, {Localisation::Russian, "Отмена"}, {Localisation::English, "Cancel"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        w.t.root->Texts().SetLanguage(c.language);
        EXPECT_EQ(form->findChild<QPushButton *>("OKButton")->text(), QStringLiteral("OK"));
        EXPECT_EQ(form->findChild<QPushButton *>("CancelButton")->text(), QString::fromUtf8(c.cancel));
        EXPECT_EQ(w.Find<QComboBox>("LesList0")->currentText(), QStringLiteral("021, Aussaguel"));
    }
}

// The default-LES window's title and its regions' names are in the crew's language, and
// follow a change with its buttons.
TEST(DefaultLESForm, TheWindowIsInTheLanguageOfTheMoment)
{
    Windows w;
    const WholeWindowTitles titles;   // every window as wide as its title, as in the program
    Localisation &texts = w.t.root->Texts();
    texts.SetLanguage(Localisation::French);
    w.Trigger("SetDefaultLESMenu");
    auto *form = w.Find<DefaultLESForm>("DefaultLESForm");
    ASSERT_TRUE(form && form->isVisible());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Choix des LES par défaut")) << "opened in French";
    ExpectCaptionsInEachLanguage(form, texts,
                                 {{"", "Default LES Selection", "Choix des LES par défaut", "Выбор БЗС по умолчанию"},
                                  {"Label4", "[584] West Atlantic", "[584] Atlantique Ouest", "[584] Западная Атлантика"},
                                  {"Label1", "[581] East Atlantic", "[581] Atlantique Est", "[581] Восточная Атлантика"},
                                  {"Label2", "[582] Pacific Ocean", "[582] Océan Pacifique", "[582] Тихий океан"},
                                  {"Label3", "[583] Indian Ocean", "[583] Océan Indien", "[583] Индийский океан"},
                                  {"OKButton", "OK", "OK", "OK"},
                                  {"CancelButton", "Cancel", "Annuler", "Отмена"}});
}

// The default-ISP window lists the providers of the region and stores the choice with its stations.
TEST(DefaultISPForm, ListsTheRegionsProvidersAndStoresTheChoice)
{
    Windows w;
    w.t.root->Engine().Session().SetTDMOrigin(212);
    w.Trigger("SetDefaultISPMenu");
    auto *providers = w.Find<QComboBox>("ISPComboBox");
    ASSERT_TRUE(providers);
    ASSERT_EQ(providers->count(), 1);
    EXPECT_EQ(providers->itemText(0), QStringLiteral("Second"));
    EXPECT_TRUE(w.Find<QCheckBox>("CheckSetDefaultLES")->isChecked());
    providers->setCurrentIndex(0);
    w.Find<DefaultISPForm>("DefaultISPForm")->findChild<QPushButton *>("OKButton")->click();
    EXPECT_EQ(w.t.root->Settings().GetIniValue(QStringLiteral("[Default ISP]")), QStringLiteral("Second"));
    EXPECT_EQ(w.t.root->Configuration().DefaultLes(2), QStringLiteral("201"));
    EXPECT_EQ(w.t.root->Configuration().DefaultLes(0), QString());
}

// The default-ISP window reads its captions in the user's language.
TEST(DefaultISPForm, CaptionsAreInTheUsersLanguage)
{
    const struct
    {
        int language;
        const char *title;
        const char *label;
        const char *check;
    } cases[] = {
        {Localisation::English, "Set Default ISP", "Default ISP:", "Set Default LES's to ISP settings."},
        {Localisation::French, "Fournisseur (ISP) par défaut", "ISP par défaut :", "Prendre les LES de l'ISP comme LES par défaut."},
        {Localisation::Russian, "ISP по умолчанию", "ISP по умолчанию:", "Сделать БЗС этого ISP БЗС по умолчанию."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        Windows w;
        w.t.root->Texts().SetLanguage(c.language);
        w.Trigger("SetDefaultISPMenu");
        auto *form = w.Find<DefaultISPForm>("DefaultISPForm");
        ASSERT_TRUE(form);
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(w.Find<QCheckBox>("CheckSetDefaultLES")->text(), QString::fromUtf8(c.check));
        QStringList labels;
        for (const QLabel *label : form->findChildren<QLabel *>())
            labels << label->text();
        EXPECT_EQ(labels, QStringList{QString::fromUtf8(c.label)});
    }
}

// An open default-ISP window takes a new language at once, its buttons too, and shows each
// text whole; the provider chosen stays.
TEST(DefaultISPForm, AnOpenWindowFollowsALanguageChange)
{
    Windows w;
    const WholeWindowTitles titles;   // every window as wide as its title, as in the program
    w.Trigger("SetDefaultISPMenu");
    auto *form = w.Find<DefaultISPForm>("DefaultISPForm");
    ASSERT_TRUE(form);
    auto *providers = w.Find<QComboBox>("ISPComboBox");
    providers->setCurrentIndex(1);
    const struct
    {
        int language;
        const char *title;
        const char *label;
        const char *check;
        const char *cancel;
    } cases[] = {
        {Localisation::French, "Fournisseur (ISP) par défaut", "ISP par défaut :", "Prendre les LES de l'ISP comme LES par défaut.",
         "Annuler"},
        {Localisation::Russian, "ISP по умолчанию", "ISP по умолчанию:", "Сделать БЗС этого ISP БЗС по умолчанию.", "Отмена"},
        {Localisation::English, "Set Default ISP", "Default ISP:", "Set Default LES's to ISP settings.", "Cancel"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        w.t.root->Texts().SetLanguage(c.language);
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(w.Find<QCheckBox>("CheckSetDefaultLES")->text(), QString::fromUtf8(c.check));
        QStringList labels;
        for (const QLabel *label : form->findChildren<QLabel *>())
            labels << label->text();
        EXPECT_EQ(labels, QStringList{QString::fromUtf8(c.label)});
        EXPECT_EQ(form->findChild<QPushButton *>("OKButton")->text(), QStringLiteral("OK"));
        EXPECT_EQ(form->findChild<QPushButton *>("CancelButton")->text(), QString::fromUtf8(c.cancel));
        EXPECT_EQ(providers->currentText(), QStringLiteral("Second"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (QWidget *shown : {static_cast<QWidget *>(w.Find<QCheckBox>("CheckSetDefaultLES")),
                               static_cast<QWidget *>(form->findChildren<QLabel *>().value(0))})
            EXPECT_GE(shown->width(), shown->sizeHint().width()) << shown->objectName().toStdString();
    }
}

// The provider editor: a new provider is named and added, a refused field keeps its provider
// in view, and Cancel leaves the file and the list as the file holds them.
TEST(EMailServicesForm, AddsRefusesAndCancels)
{
    Windows w;
    w.Trigger("EMailServicesMenu");
    auto *form = w.Find<EMailServicesForm>("EMailServicesForm");
    ASSERT_TRUE(form);
    auto *list = form->findChild<QListWidget *>("ISPListBox");
    auto *name = form->findChild<QLineEdit *>("ProvName");
    auto *west = form->findChild<QLineEdit *>("WestNo");
    EXPECT_EQ(w.Items(list), (QStringList{"First", "Second"}));
    EXPECT_EQ(name->text(), QStringLiteral("First"));
    EXPECT_EQ(west->text(), QStringLiteral("001"));
    EXPECT_TRUE(name->isReadOnly());

    form->findChild<QAction *>("addprovider")->trigger();
    EXPECT_FALSE(name->isReadOnly());
    EXPECT_FALSE(west->isEnabled());
    name->setText(QStringLiteral("Second"));
    form->findChild<QPushButton *>("NameAddButton")->click();
    ASSERT_EQ(w.t.prompt.shown.size(), 1);
    EXPECT_FALSE(name->isReadOnly()) << "a taken name leaves the window naming";
    name->setText(QStringLiteral(" Third "));
    form->findChild<QPushButton *>("NameAddButton")->click();
    EXPECT_EQ(w.Items(list), (QStringList{"First", "Second", "Third"}));
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("Third"));
    EXPECT_TRUE(west->isEnabled());

    form->findChild<QLineEdit *>("ToText")->setText(QStringLiteral("TO|"));
    list->setCurrentRow(0);
    ASSERT_EQ(w.t.prompt.shown.size(), 2);
    EXPECT_EQ(w.t.prompt.shown[1].title, QStringLiteral("Validation error"));
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("Third"));
    EXPECT_EQ(name->text(), QStringLiteral("Third"));

    form->findChild<QPushButton *>("CancelButton")->click();
    EXPECT_EQ(w.t.root->ProviderEdits().Names(), (QStringList{"First", "Second"}));
    EXPECT_EQ(FileBytes(w.data.File(QStringLiteral("isp.dat"))),
              QByteArray("VERSION 116\r\nFirst|001|101|||TO:|||SU:||SAC|28|;||||\r\nSecond|||201|301|TO:|||SU:||SAC|28|;||||\r\n"));
}

// Without a link the GPS status menu shows the last reply's text and caption; Save writes
// exactly that text to the file the crew chooses, "GPSStatus.txt" proposed in the saved-files
// folder; Print without a printer says so.
TEST(GPSStatusForm, ShowsTheLastReplySavesAndPrintsIt)
{
    Windows w;
    StatusReplies &replies = w.t.root->Engine().Replies();
    replies.HandleGpsStatus(QStringLiteral("ru -g\r\nGPS receiver self test\r\nTest Summary: OK\r\nSpeed over ground : 12 mph\r\ncan0:/$ "));
    w.Trigger("GPSStatusMenu");
    auto *form = w.Find<GPSStatusForm>("GPSStatusForm");
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("GPS Status last updated at ")));
    EXPECT_EQ(form->findChild<QPlainTextEdit *>("statusoutput")->toPlainText(),
              QStringLiteral("Test Summary: OK\nSpeed over ground : 12 mph"));

    // The saved-files folder of this data folder, so that nothing is written outside it.
    const QString savedFolder = w.data.File(QStringLiteral("Saved files"));
    ASSERT_TRUE(QDir().mkpath(savedFolder));
    w.t.root->State().Folders.SavedFilesDir = savedFolder;
    w.platformDialogs.savePath = QDir(savedFolder).filePath(QStringLiteral("gps.txt"));
    form->findChild<QPushButton *>("SaveButton")->click();
    EXPECT_EQ(w.platformDialogs.asked,
              QStringList{QStringLiteral("save Save GPS status ") + QDir(savedFolder).filePath(QStringLiteral("GPSStatus.txt"))});
    EXPECT_EQ(FileBytes(*w.platformDialogs.savePath), QByteArray("Test Summary: OK\r\nSpeed over ground : 12 mph"));

    w.platformDialogs.hasPrinter = false;
    form->findChild<QPushButton *>("PrintButton")->click();
    EXPECT_EQ(w.t.root->ErrorQueue().Dequeue(), QStringLiteral("No PC printer is available. Add a printer in the desktop's printer "
                                                               "settings or in CUPS (http://localhost:631/), then print again."));

    // A later reply refreshes the open window.
    replies.HandleGpsStatus(QStringLiteral("ru -g\r\nTest Summary: NO\r\n1 mph\r\ncan0:/$ "));
    EXPECT_EQ(form->findChild<QPlainTextEdit *>("statusoutput")->toPlainText(), QStringLiteral("Test Summary: NO\n1 mph"));
}
