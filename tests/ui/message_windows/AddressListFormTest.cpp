#include "AddressBookRig.h"

#include "addressbook/RecipientFieldCheck.h"
#include "addressbook/RecipientFieldText.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace
{
const QByteArray Fixture = "Boris:Telex:5:123456:12\r\n"
                        "Alice:Email:7:alice@example.com\r\n"
                        "Bob:Email:7:bob@example.com\r\n";

// The To field checked as the main window checks it when the field is left: each name is
// looked up, and the field is written anew from the names that come back.
struct Lookup : AddressBookRig
{
    Lookup() : AddressBookRig(Fixture) {}

    void LeaveTo(const QString &typed)
    {
        Field("ToFieldText")->setText(typed);
        check.OfferAddToAddressBook(
            typed, QStringLiteral(";"), true,
            [this](const RecipientLookup &lookup) {
                Field("ToFieldText")->setText(RecipientFieldText(lookup.Names));
                ++answers;
            },
            [this](const QString &name, const QString &entry) { added.append({name, entry}); });
    }
    AddressListForm *Chooser() const { return windows.ChooserWindow(); }
    QListWidget *Candidates() const { return Chooser()->findChild<QListWidget *>(QStringLiteral("AddressList")); }
    QPushButton *ChooserButton(const char *name) const { return Chooser()->findChild<QPushButton *>(QLatin1String(name)); }

    RecipientFieldCheck check{t.root->Book(), windows, &t.prompt, t.root->Texts()};
    int answers = 0;
    QList<QPair<QString, QString>> added;   // a name typed, and the entry the card stored for it
};
}

// "bo" matches Bob and Boris: the chooser lists both in the order of the book, over a main
// window that waits for it, and the name chosen replaces the one typed.
TEST(AddressListForm, SeveralMatchesAreChosenAmongInTheOrderOfTheBook)
{
    Lookup rig;
    rig.LeaveTo(QStringLiteral("bo;"));
    ASSERT_TRUE(rig.Chooser());
    EXPECT_TRUE(rig.Chooser()->isVisible());
    EXPECT_TRUE(rig.windows.AddressListVisible());
    EXPECT_EQ(rig.Chooser()->windowModality(), Qt::WindowModal);
    EXPECT_EQ(rig.Chooser()->windowTitle(), "Matching addresses");
    EXPECT_EQ(rig.Chooser()->findChild<QLabel *>(QStringLiteral("AddressText"))->text(),
              "Choose one of the matching addresses for 'bo'");
    EXPECT_EQ(rig.Items(rig.Candidates()), (QStringList{"Boris", "Bob"}));
    EXPECT_FALSE(rig.ChooserButton("OKButton")->isEnabled());
    EXPECT_EQ(rig.answers, 0);

    rig.Select(rig.Candidates(), "Bob");
    EXPECT_TRUE(rig.ChooserButton("OKButton")->isEnabled());
    rig.ChooserButton("OKButton")->click();
    rig.Flush();
    EXPECT_EQ(rig.answers, 1);
    EXPECT_EQ(rig.Field("ToFieldText")->text(), "Bob;");
    EXPECT_FALSE(rig.Chooser());
}

// Without a choice the name stays as typed: Cancel (even with a name selected), the close
// box, and Enter with nothing selected. A double-click chooses.
TEST(AddressListForm, OnlyAChoiceReplacesTheNameTyped)
{
    const struct
    {
        const char *how;
        const char *field;
    } cases[] = {{"cancel", "bo;Alice;"}, {"close", "bo;Alice;"}, {"enter", "bo;Alice;"}, {"double-click", "Boris;Alice;"}};
    for (const auto &c : cases) {
        Lookup rig;
        rig.LeaveTo(QStringLiteral("bo;alice"));
        ASSERT_TRUE(rig.Chooser());
        const QString how = QString::fromLatin1(c.how);
        if (how == "cancel") {
            rig.Select(rig.Candidates(), "Bob");
            rig.ChooserButton("CancelButton")->click();
        } else if (how == "close") {
            rig.Chooser()->close();
        } else if (how == "enter") {
            QTest::keyClick(rig.Candidates(), Qt::Key_Return);
        } else {
            rig.Select(rig.Candidates(), "Boris");
            emit rig.Candidates()->itemDoubleClicked(rig.Candidates()->currentItem());
        }
        rig.Flush();
        EXPECT_EQ(rig.answers, 1) << c.how;
        EXPECT_EQ(rig.Field("ToFieldText")->text(), c.field) << c.how;
        EXPECT_FALSE(rig.Chooser()) << c.how;
    }
}

// A name of an entry in another case is that entry, without a chooser, even when other
// entries hold it too.
TEST(AddressListForm, AnExactNameInAnotherCaseNeedsNoChooser)
{
    Lookup rig;
    rig.LeaveTo(QStringLiteral("BOB;boris"));
    EXPECT_FALSE(rig.Chooser());
    EXPECT_EQ(rig.answers, 1);
    EXPECT_EQ(rig.Field("ToFieldText")->text(), "Bob;Boris;");
    EXPECT_TRUE(rig.t.prompt.shown.isEmpty());
}

// A name that matches no entry is announced and the card opens for it: with "@" as the
// address of an e-mail entry whose name is still to be typed, without as the name.
TEST(AddressListForm, AnUnknownNameOpensTheCardFilledInWithIt)
{
    const struct
    {
        const char *typed;
        const char *name;
        bool nameEnabled;
        const char *address;
    } cases[] = {{"pilot@example.org", "", true, "pilot@example.org"}, {"Pilot Station", "Pilot Station", false, ""}};
    for (const auto &c : cases) {
        Lookup rig;
        rig.LeaveTo(QString::fromLatin1(c.typed) + u';');
        ASSERT_EQ(rig.t.prompt.shown.size(), 1);
        EXPECT_EQ(rig.t.prompt.shown[0].text, QStringLiteral("'%1' will be added to the address book . ").arg(c.typed));
        EXPECT_EQ(rig.t.prompt.shown[0].title, "Info");
        ASSERT_TRUE(rig.Card());
        EXPECT_TRUE(rig.windows.AddressCardVisible());
        auto *name = rig.InCard<QLineEdit>("NameTextField");
        EXPECT_EQ(name->text(), c.name);
        EXPECT_EQ(name->isEnabled(), c.nameEnabled);
        EXPECT_EQ(rig.InCard<QLineEdit>("NumberTextField")->text(), c.address);
        EXPECT_TRUE(rig.InCard<QRadioButton>("DestinationOption0")->isChecked());
        // The name typed stays in the field while the card is open.
        EXPECT_EQ(rig.Field("ToFieldText")->text(), QString::fromLatin1(c.typed) + u';');
    }
}

// The card completed for an unknown name stores the entry, and the name now resolves.
TEST(AddressListForm, ANameAddedThroughTheCardResolvesAfterwards)
{
    Lookup rig;
    rig.LeaveTo(QStringLiteral("Pilot Station"));
    ASSERT_TRUE(rig.Card());
    rig.InCard<QRadioButton>("DestinationOption2")->click();
    QTest::keyClicks(rig.InCard<QLineEdit>("NumberTextField"), QStringLiteral("+4755512345"));
    rig.InCard<QPushButton>("OKButton")->click();
    rig.Flush();
    EXPECT_EQ(rig.BookBytes(), Fixture + "Pilot Station:Fax:7:+4755512345\r\n");

    rig.LeaveTo(QStringLiteral("pilot station"));
    EXPECT_EQ(rig.Field("ToFieldText")->text(), "Pilot Station;");
}

// The card opened for an address typed tells the entry it stores under the crew's name; not
// when it is cancelled, nor once the book's New has opened it for another entry.
TEST(AddressListForm, TheCardTellsOnlyTheEntryItStoredForTheNameTyped)
{
    using Added = QList<QPair<QString, QString>>;
    const struct
    {
        const char *what;
        std::function<void(Lookup &)> crew;
        Added added;
    } cases[] = {
        {"stored",
         [](Lookup &rig) {
             QTest::keyClicks(rig.InCard<QLineEdit>("NameTextField"), QStringLiteral("Pilot"));
             rig.InCard<QPushButton>("OKButton")->click();
         },
         {{"pilot@example.org", "Pilot"}}},
        {"cancelled", [](Lookup &rig) { rig.InCard<QPushButton>("CancelButton")->click(); }, {}},
        {"opened again for another entry",
         [](Lookup &rig) {
             rig.Click("AddrbookButton");
             rig.InBook<QPushButton>("NewEntryButton")->click();
             QTest::keyClicks(rig.InCard<QLineEdit>("NameTextField"), QStringLiteral("Agent"));
             QTest::keyClicks(rig.InCard<QLineEdit>("NumberTextField"), QStringLiteral("agent@example.org"));
             rig.InCard<QPushButton>("OKButton")->click();
         },
         {}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.what);
        Lookup rig;
        rig.LeaveTo(QStringLiteral("pilot@example.org"));
        ASSERT_TRUE(rig.Card());
        row.crew(rig);
        rig.Flush();
        EXPECT_FALSE(rig.Card());
        EXPECT_EQ(rig.added, row.added);
    }
}

// Two names of one field with several matches each: a chooser for each in turn, each naming
// its own name.
TEST(AddressListForm, EachNameWithSeveralMatchesGetsItsOwnChooser)
{
    Lookup rig;
    rig.LeaveTo(QStringLiteral("bo;example.com"));
    ASSERT_TRUE(rig.Chooser());
    rig.Select(rig.Candidates(), "Bob");
    rig.ChooserButton("OKButton")->click();
    rig.Flush();

    ASSERT_TRUE(rig.Chooser());
    EXPECT_EQ(rig.Chooser()->findChild<QLabel *>(QStringLiteral("AddressText"))->text(),
              "Choose one of the matching addresses for 'example.com'");
    EXPECT_EQ(rig.Items(rig.Candidates()), (QStringList{"Alice", "Bob"}));
    EXPECT_EQ(rig.answers, 0);
    rig.Select(rig.Candidates(), "Alice");
    rig.ChooserButton("OKButton")->click();
    rig.Flush();
    EXPECT_EQ(rig.answers, 1);
    EXPECT_EQ(rig.Field("ToFieldText")->text(), "Bob;Alice;");
}
