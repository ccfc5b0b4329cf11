#include "AddressBookRig.h"

#include "main_menus/MainMenus.h"
#include "ui_support/WholeWindowTitles.h"

#include "sending/RecipientTypes.h"

#include "l10n/Localisation.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
const QByteArray Fixture = "Boris:Telex:5:123456:12\r\n"
                        "alice:Email:7:alice@example.com\r\n"
                        "Carl:Fax:7:+4755512345\r\n"
                        "Bob:Email:7:bob@example.com\r\n";
}

// The Contacts button opens the book for To: the entries sorted without regard to case
// beside the names of the three recipient fields; OK writes each list back, one name and
// ";" at a time, and a field whose list is empty becomes empty.
TEST(AddressBookForm, ShowsTheEntriesBesideTheRecipientsAndOkWritesTheFieldsBack)
{
    AddressBookRig rig(Fixture);
    rig.Field("ToFieldText")->setText(QStringLiteral("Boris; ;"));
    rig.Field("CCFieldText")->setText(QStringLiteral("Gone;"));
    rig.Field("BccFieldText")->setText(QStringLiteral("Carl;Bob"));
    rig.window.InboxButtonClick();
    rig.uses.clear();
    rig.Click("AddrbookButton");
    ASSERT_TRUE(rig.Book());
    EXPECT_TRUE(rig.Book()->isVisible());
    EXPECT_EQ(rig.uses, (QList<QPair<int, int>>{{2014, 0}}));
    EXPECT_EQ(rig.window.ShownView(), MainForm::View::Editor) << "the book is for the editor's fields";
    EXPECT_EQ(rig.Book()->windowTitle(), "Address Book");
    EXPECT_EQ(rig.InBook<QLabel>("Label1")->text(), "Address Book entries:");

    auto *entries = rig.InBook<QListWidget>("List1");
    auto *to = rig.InBook<QListWidget>("List2");
    auto *cc = rig.InBook<QListWidget>("List3");
    auto *bcc = rig.InBook<QListWidget>("List4");
    EXPECT_EQ(rig.Items(entries), (QStringList{"alice", "Bob", "Boris", "Carl"}));
    EXPECT_EQ(rig.Items(to), QStringList{"Boris"});
    EXPECT_EQ(rig.Items(cc), QStringList{"Gone"});
    EXPECT_EQ(rig.Items(bcc), (QStringList{"Carl", "Bob"}));

    // The same name twice is written twice; the name stays among the entries.
    rig.Select(entries, "alice");
    rig.InBook<QPushButton>("ToButton")->click();
    rig.Select(entries, "Bob");
    rig.InBook<QPushButton>("ToButton")->click();
    rig.InBook<QPushButton>("ToButton")->click();
    EXPECT_EQ(rig.Items(entries).size(), 4);
    // One list holds a selection at a time.
    rig.Select(cc, "Gone");
    EXPECT_TRUE(entries->selectedItems().isEmpty());
    QTest::keyClick(cc, Qt::Key_Delete);
    EXPECT_EQ(rig.Items(cc), QStringList());

    rig.window.InboxButtonClick();
    rig.InBook<QPushButton>("OKButton")->click();
    rig.Flush();
    EXPECT_FALSE(rig.Book());
    EXPECT_EQ(rig.Field("ToFieldText")->text(), "Boris;alice;Bob;Bob;");
    EXPECT_EQ(rig.Field("CCFieldText")->text(), "");
    EXPECT_EQ(rig.Field("BccFieldText")->text(), "Carl;Bob;");
    EXPECT_EQ(rig.window.ShownView(), MainForm::View::Editor) << "OK shows the fields it wrote";
    EXPECT_EQ(rig.BookBytes(), Fixture);
}

// Each field's button opens the book for that field, and a double-click on an entry adds it
// to that field's list; Cancel and the close box leave the fields as they were.
TEST(AddressBookForm, ADoubleClickAddsToTheFieldTheBookWasOpenedForAndCancelWritesNothing)
{
    const struct
    {
        const char *button;
        const char *list;
    } cases[] = {{"ToButton", "List2"}, {"CCButton", "List3"}, {"BccButton", "List4"}};
    for (const auto &c : cases) {
        for (const bool closeBox : {false, true}) {
            AddressBookRig rig(Fixture);
            rig.Field("ToFieldText")->setText(QStringLiteral("Boris;"));
            rig.Click(c.button);
            ASSERT_TRUE(rig.Book());
            auto *entries = rig.InBook<QListWidget>("List1");
            rig.Select(entries, "Carl");
            emit entries->itemDoubleClicked(entries->currentItem());
            EXPECT_TRUE(rig.Items(rig.InBook<QListWidget>(c.list)).contains("Carl")) << c.button;
            if (closeBox)
                rig.Book()->close();
            else
                rig.InBook<QPushButton>("CancelButton")->click();
            rig.Flush();
            EXPECT_FALSE(rig.Book());
            EXPECT_EQ(rig.Field("ToFieldText")->text(), "Boris;") << c.button;
            EXPECT_TRUE(rig.uses.isEmpty());
        }
    }
}

// The Contacts item of the Messaging menu does what the Contacts button does.
TEST(AddressBookForm, TheContactsMenuItemOpensTheBookForTo)
{
    AddressBookRig rig(Fixture);
    rig.window.Menus().UpdateMenu(true);
    QAction *contacts = rig.window.Menus().Item(QStringLiteral("mnuContacts"));
    ASSERT_TRUE(contacts && contacts->isEnabled());
    contacts->trigger();
    ASSERT_TRUE(rig.Book());
    EXPECT_TRUE(rig.Book()->isVisible());
    EXPECT_EQ(rig.uses, (QList<QPair<int, int>>{{2014, 0}}));
}

// Delete asks first; Yes takes the selected entry out of the book, its file and the recipient
// lists, and selects the entry now at its row, or the last.
TEST(AddressBookForm, DeleteAsksRewritesTheFileAndMovesTheSelection)
{
    AddressBookRig rig(Fixture);
    rig.Field("ToFieldText")->setText(QStringLiteral("Bob;Carl;BOB;Bob;"));
    rig.Field("CCFieldText")->setText(QStringLiteral("Bob;"));
    rig.Click("ToButton");
    auto *entries = rig.InBook<QListWidget>("List1");
    auto *remove = rig.InBook<QPushButton>("DeleteButton");

    rig.Select(entries, "Bob");
    remove->click();
    EXPECT_EQ(rig.BoxText(rig.Book()), "Delete confirmation!: Do you want to delete the address: Bob?");
    rig.Answer(rig.Book(), QMessageBox::No);
    EXPECT_EQ(rig.BookBytes(), Fixture);
    EXPECT_EQ(rig.Items(entries).size(), 4);

    remove->click();
    rig.Answer(rig.Book(), QMessageBox::Yes);
    EXPECT_EQ(rig.BookBytes(), "Boris:Telex:5:123456:12\r\nalice:Email:7:alice@example.com\r\nCarl:Fax:7:+4755512345\r\n");
    EXPECT_EQ(rig.Items(entries), (QStringList{"alice", "Boris", "Carl"}));
    ASSERT_TRUE(entries->currentItem());
    EXPECT_EQ(entries->currentItem()->text(), "Boris");   // now at the row Bob had
    // The name leaves the recipient lists too; another name, if only in case, stays.
    EXPECT_EQ(rig.Items(rig.InBook<QListWidget>("List2")), (QStringList{"Carl", "BOB"}));
    EXPECT_EQ(rig.Items(rig.InBook<QListWidget>("List3")), QStringList());

    rig.Select(entries, "Carl");
    QTest::keyClick(entries, Qt::Key_Delete);
    rig.Answer(rig.Book(), QMessageBox::Yes);
    ASSERT_TRUE(entries->currentItem());
    EXPECT_EQ(entries->currentItem()->text(), "Boris");   // the new last

    for (const char *name : {"Boris", "alice"}) {
        rig.Select(entries, name);
        remove->click();
        rig.Answer(rig.Book(), QMessageBox::Yes);
    }
    EXPECT_EQ(entries->count(), 0);
    EXPECT_EQ(rig.BookBytes(), "");

    // With nothing selected Delete asks nothing.
    remove->click();
    EXPECT_FALSE(rig.Box(rig.Book()));
}

// The delete question's box shows its whole title in each language, however short the
// question under it.
TEST(AddressBookForm, TheDeleteQuestionShowsItsWholeTitleInEachLanguage)
{
    for (const int language : {Localisation::English, Localisation::French, Localisation::Russian}) {
        SCOPED_TRACE(language);
        AddressBookRig rig(Fixture);
        rig.t.root->Texts().SetLanguage(language);
        rig.Click("ToButton");
        rig.Select(rig.InBook<QListWidget>("List1"), "Bob");
        rig.InBook<QPushButton>("DeleteButton")->click();
        const QMessageBox *box = rig.Box(rig.Book());
        ASSERT_TRUE(box);
        EXPECT_GE(box->width(), WholeWindowTitles::TitleBarWidth(*box)) << box->windowTitle().toStdString();
        rig.Answer(rig.Book(), QMessageBox::No);
    }
}

// The delete question ends as each language writes a question: French puts a blank before "?".
TEST(AddressBookForm, TheDeleteQuestionEndsAsEachLanguageWritesAQuestion)
{
    const struct
    {
        int language;
        const char *question;
    } cases[] = {{Localisation::English, "Do you want to delete the address: Bob?"},
                 {Localisation::French, "Voulez-vous supprimer l'adresse : Bob ?"},
                 {Localisation::Russian, "Удалить адрес: Bob?"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        AddressBookRig rig(Fixture);
        rig.t.root->Texts().SetLanguage(c.language);
        rig.Click("ToButton");
        rig.Select(rig.InBook<QListWidget>("List1"), "Bob");
        rig.InBook<QPushButton>("DeleteButton")->click();
        const QMessageBox *box = rig.Box(rig.Book());
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text().toStdString(), c.question);
        rig.Answer(rig.Book(), QMessageBox::No);
    }
}

// Of two entries whose names differ only in case, Delete takes the one selected.
TEST(AddressBookForm, DeleteTakesTheSelectedEntryNotTheFirstOfItsName)
{
    AddressBookRig rig("Ship:Email:7:first@example.com\r\nSHIP:Telex:5:654321\r\n");
    rig.Click("ToButton");
    auto *entries = rig.InBook<QListWidget>("List1");
    rig.Select(entries, "SHIP");
    rig.InBook<QPushButton>("DeleteButton")->click();
    rig.Answer(rig.Book(), QMessageBox::Yes);
    EXPECT_EQ(rig.BookBytes(), "Ship:Email:7:first@example.com\r\n");
    EXPECT_EQ(rig.Items(entries), QStringList{"Ship"});
}

// Delete in a recipient list takes the recipient out without a question and leaves the
// book alone; the next recipient is selected.
TEST(AddressBookForm, DeleteInARecipientListRemovesTheRecipientOnly)
{
    AddressBookRig rig(Fixture);
    rig.Field("ToFieldText")->setText(QStringLiteral("Boris;Carl;Bob;"));
    rig.Click("ToButton");
    auto *to = rig.InBook<QListWidget>("List2");
    rig.Select(to, "Carl");
    rig.InBook<QPushButton>("DeleteButton")->click();
    EXPECT_FALSE(rig.Box(rig.Book()));
    EXPECT_EQ(rig.Items(to), (QStringList{"Boris", "Bob"}));
    ASSERT_TRUE(to->currentItem());
    EXPECT_EQ(to->currentItem()->text(), "Bob");
    QTest::keyClick(to, Qt::Key_Delete);
    QTest::keyClick(to, Qt::Key_Delete);
    EXPECT_EQ(rig.Items(to), QStringList());
    EXPECT_EQ(rig.BookBytes(), Fixture);
}

// Properties opens the card for the entry selected; a rename there changes the entry in the
// book, in its file and in all four lists, and OK carries it into the fields.
TEST(AddressBookForm, ARenameThroughPropertiesReachesTheBookTheListsAndTheFields)
{
    AddressBookRig rig(Fixture);
    rig.Field("ToFieldText")->setText(QStringLiteral("Bob;Carl;"));
    rig.Field("CCFieldText")->setText(QStringLiteral("Bob;"));
    rig.Field("BccFieldText")->setText(QStringLiteral("Bob;BOB;"));
    rig.Click("ToButton");
    auto *entries = rig.InBook<QListWidget>("List1");
    rig.Select(entries, "Bob");
    rig.InBook<QPushButton>("PropertiesButton")->click();
    ASSERT_TRUE(rig.Card());
    EXPECT_TRUE(rig.Card()->isVisible());
    auto *name = rig.InCard<QLineEdit>("NameTextField");
    EXPECT_EQ(name->text(), "Bob");
    EXPECT_EQ(rig.InCard<QLineEdit>("NumberTextField")->text(), "bob@example.com");

    name->setText(QStringLiteral("Robert"));
    rig.InCard<QPushButton>("OKButton")->click();
    rig.Flush();
    EXPECT_FALSE(rig.Card());
    EXPECT_EQ(rig.BookBytes(), "Boris:Telex:5:123456:12\r\nalice:Email:7:alice@example.com\r\nCarl:Fax:7:+4755512345\r\n"
                               "Robert:Email:7:bob@example.com\r\n");
    EXPECT_EQ(rig.Items(entries), (QStringList{"alice", "Boris", "Carl", "Robert"}));
    EXPECT_EQ(rig.Items(rig.InBook<QListWidget>("List2")), (QStringList{"Robert", "Carl"}));
    EXPECT_EQ(rig.Items(rig.InBook<QListWidget>("List3")), QStringList{"Robert"});
    EXPECT_EQ(rig.Items(rig.InBook<QListWidget>("List4")), (QStringList{"Robert", "BOB"}));   // exact names only

    rig.InBook<QPushButton>("OKButton")->click();
    EXPECT_EQ(rig.Field("ToFieldText")->text(), "Robert;Carl;");
    EXPECT_EQ(rig.Field("CCFieldText")->text(), "Robert;");
    EXPECT_EQ(rig.Field("BccFieldText")->text(), "Robert;BOB;");
}

// Properties on a recipient opens the card of its entry, or says that there is none.
TEST(AddressBookForm, PropertiesOfARecipientFindsItsEntryOrSaysItIsNotThere)
{
    AddressBookRig rig(Fixture);
    rig.Field("ToFieldText")->setText(QStringLiteral("CARL;Nobody;"));
    rig.Click("ToButton");
    auto *to = rig.InBook<QListWidget>("List2");
    rig.Select(to, "Nobody");
    rig.InBook<QPushButton>("PropertiesButton")->click();
    EXPECT_EQ(rig.BoxText(rig.Book()), "Error: Entry was not found in Address Book");
    EXPECT_FALSE(rig.Card());
    rig.Answer(rig.Book(), QMessageBox::Ok);

    rig.Select(to, "CARL");
    rig.InBook<QPushButton>("PropertiesButton")->click();
    ASSERT_TRUE(rig.Card());
    EXPECT_EQ(rig.InCard<QLineEdit>("NameTextField")->text(), "Carl");
    EXPECT_TRUE(rig.InCard<QRadioButton>("DestinationOption2")->isChecked());
}

// The Cc and Bcc buttons and lists follow what the default service provider allows.
TEST(AddressBookForm, CcAndBccAreOfferedAsTheServiceProviderAllows)
{
    AddressBookRig rig(Fixture);
    CcBccFields allowed;
    allowed.AddressBookCcEnabled = false;
    allowed.AddressBookBccEnabled = true;
    AddressBookWindows windows({rig.t.root->Book(), rig.t.root->Texts(), rig.t.root->ErrorQueue(), {}, [&allowed] { return allowed; }, {}},
                               &rig.window);
    windows.ChooseAddresses(RecipientKind::Cc);
    AddressBookForm *book = windows.BookWindow();
    ASSERT_TRUE(book);
    EXPECT_FALSE(book->findChild<QPushButton *>(QStringLiteral("CCButton"))->isEnabled());
    EXPECT_FALSE(book->findChild<QListWidget *>(QStringLiteral("List3"))->isEnabled());
    EXPECT_TRUE(book->findChild<QPushButton *>(QStringLiteral("BccButton"))->isEnabled());
    EXPECT_TRUE(book->findChild<QListWidget *>(QStringLiteral("List4"))->isEnabled());
}

// Names resolved in the main window's Cc or Bcc field join the open book's list; with the
// book closed nothing opens.
TEST(AddressBookForm, NamesResolvedInCcOrBccJoinTheOpenBook)
{
    AddressBookRig rig(Fixture);
    rig.windows.AddToOpenBook(RecipientKind::Cc, {"Carl"});
    EXPECT_FALSE(rig.Book());
    rig.Click("ToButton");
    rig.windows.AddToOpenBook(RecipientKind::Cc, {"Carl", "Bob"});
    rig.windows.AddToOpenBook(RecipientKind::Bcc, {"alice"});
    EXPECT_EQ(rig.Items(rig.InBook<QListWidget>("List3")), (QStringList{"Carl", "Bob"}));
    EXPECT_EQ(rig.Items(rig.InBook<QListWidget>("List4")), QStringList{"alice"});
    EXPECT_EQ(rig.Items(rig.InBook<QListWidget>("List2")), QStringList());
}

// An address typed into Cc or Bcc while the book is open joins the book's list as typed; once
// its card has stored the new entry, the entry's name takes its place in the list as in the
// field, and the book lists the entry.
TEST(AddressBookForm, AnAddressTypedIntoCcOrBccGivesWayInTheOpenBookToTheNameItsCardStored)
{
    const struct
    {
        const char *field;
        const char *list;
    } cases[] = {{"CCFieldText", "List3"}, {"BccFieldText", "List4"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        AddressBookRig rig(Fixture);
        rig.Click("ToButton");
        ASSERT_TRUE(rig.Book());
        QLineEdit *field = rig.Field(c.field);
        field->setText(QStringLiteral("Carl;new@example.com"));
        QTest::keyClick(field, Qt::Key_K, Qt::ControlModifier);
        ASSERT_EQ(rig.t.prompt.shown.size(), 1);
        EXPECT_EQ(rig.t.prompt.shown[0].text.toStdString(), "'new@example.com' will be added to the address book . ");
        EXPECT_EQ(rig.t.prompt.shown[0].buttons, PromptButtons::Ok);
        ASSERT_TRUE(rig.Card());
        EXPECT_EQ(rig.InCard<QLineEdit>("NumberTextField")->text(), "new@example.com");
        auto *list = rig.InBook<QListWidget>(c.list);
        EXPECT_EQ(rig.Items(list), (QStringList{"Carl", "new@example.com"}));

        QTest::keyClicks(rig.InCard<QLineEdit>("NameTextField"), QStringLiteral("Nemo"));
        rig.InCard<QPushButton>("OKButton")->click();
        AddressBookRig::Flush();
        EXPECT_FALSE(rig.Card());
        EXPECT_EQ(field->text(), "Carl;Nemo;");
        EXPECT_EQ(rig.Items(list), (QStringList{"Carl", "Nemo"}));
        EXPECT_TRUE(rig.Items(rig.InBook<QListWidget>("List1")).contains(QStringLiteral("Nemo")));
        EXPECT_EQ(rig.Items(rig.InBook<QListWidget>("List2")), QStringList());
    }
}
