#include "AddressBookRig.h"

#include "support/CentredOver.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
const QByteArray Fixture = "Alice:Email:7:alice@example.com\r\n";

// The book for To with the card open for a new entry.
struct NewCard : AddressBookRig
{
    NewCard() : AddressBookRig(Fixture)
    {
        Click("ToButton");
        InBook<QPushButton>("NewEntryButton")->click();
    }
    QLineEdit *Name() const { return InCard<QLineEdit>("NameTextField"); }
    QLineEdit *Address() const { return InCard<QLineEdit>("NumberTextField"); }
    void Destination(int type) { InCard<QRadioButton>(QStringLiteral("DestinationOption%1").arg(type).toLatin1())->click(); }
    void Ok()
    {
        InCard<QPushButton>("OKButton")->click();
        Flush();
    }
};
}

// New opens an empty e-mail card; typed in and stored, the entry is written as one line and
// joins the book's entries.
TEST(AddressCard, ANewEntryIsWrittenAsOneLineAndJoinsTheEntries)
{
    NewCard rig;
    ASSERT_TRUE(rig.Card());
    EXPECT_TRUE(rig.Card()->isVisible());
    EXPECT_TRUE(CentredOver(*rig.Card(), rig.window.frameGeometry()));
    EXPECT_EQ(rig.Card()->windowTitle(), "Address Card");
    EXPECT_TRUE(rig.InCard<QRadioButton>("DestinationOption0")->isChecked());
    EXPECT_TRUE(rig.InCard<QRadioButton>("FormatOption1")->isChecked());
    EXPECT_EQ(rig.InCard<QLabel>("DestinationLabel")->text(), "E-Mail Address:");

    QTest::keyClicks(rig.Name(), QStringLiteral("Bob"));
    QTest::keyClicks(rig.Address(), QStringLiteral("bob@example.org"));
    rig.Ok();
    EXPECT_FALSE(rig.Card());
    EXPECT_EQ(rig.BookBytes(), Fixture + "Bob:Email:7:bob@example.org\r\n");
    EXPECT_EQ(rig.Items(rig.InBook<QListWidget>("List1")), (QStringList{"Alice", "Bob"}));
}

// A telex entry: the card shows the prefix and no 8-bit format; the prefix is stored while
// its box is ticked.
TEST(AddressCard, ATelexEntryIsStoredWithItsPrefix)
{
    NewCard rig;
    QTest::keyClicks(rig.Name(), QStringLiteral("Coast Radio"));
    rig.Destination(1);
    EXPECT_EQ(rig.InCard<QLabel>("DestinationLabel")->text(), "Telex No.:");
    EXPECT_TRUE(rig.InCard<QRadioButton>("FormatOption0")->isChecked());
    EXPECT_TRUE(rig.InCard<QRadioButton>("FormatOption2")->isHidden());
    EXPECT_FALSE(rig.InCard<QCheckBox>("PrefixCheck")->isHidden());
    EXPECT_TRUE(rig.InCard<QLineEdit>("MemberNo")->isHidden());
    auto *prefix = rig.InCard<QLineEdit>("TwoDigitPrefix");
    EXPECT_FALSE(prefix->isEnabled());

    QTest::keyClicks(rig.Address(), QStringLiteral("654321"));
    rig.InCard<QCheckBox>("PrefixCheck")->click();
    EXPECT_TRUE(prefix->isEnabled());
    QTest::keyClicks(prefix, QStringLiteral("1x2"));
    EXPECT_EQ(prefix->text(), "12");
    rig.Ok();
    EXPECT_EQ(rig.BookBytes(), Fixture + "Coast Radio:Telex:5:654321:12\r\n");
}

// Each destination shows its own fields and keeps what was typed for it.
TEST(AddressCard, EachDestinationHasItsLayoutAndKeepsItsFields)
{
    const struct
    {
        int type;
        const char *label;
        bool eightBit;
        bool member;
        bool prefix;
    } cases[] = {
        {0, "E-Mail Address:", true, false, false},        {1, "Telex No.:", false, false, true},
        {2, "Telefax No.:", true, false, true},            {3, "Inmarsat-C Mobile No.:", true, false, true},
        {4, "Telephone No.:", true, false, true},          {5, "Special Access Code Service:", true, false, false},
        {6, "DNID No.:", true, true, false},               {7, "X.25 No.:", true, false, true},
        {8, "SMS Mobile phone number:", false, false, false},
    };
    NewCard rig;
    QTest::keyClicks(rig.Address(), QStringLiteral("pilot@example.org"));
    for (const auto &c : cases) {
        rig.Destination(c.type);
        EXPECT_EQ(rig.InCard<QLabel>("DestinationLabel")->text(), c.label);
        EXPECT_EQ(!rig.InCard<QRadioButton>("FormatOption2")->isHidden(), c.eightBit) << c.type;
        EXPECT_EQ(!rig.InCard<QLineEdit>("MemberNo")->isHidden(), c.member) << c.type;
        EXPECT_EQ(!rig.InCard<QLabel>("MemLabel")->isHidden(), c.member) << c.type;
        EXPECT_EQ(!rig.InCard<QLineEdit>("TwoDigitPrefix")->isHidden(), c.prefix) << c.type;
        EXPECT_EQ(!rig.InCard<QCheckBox>("PrefixCheck")->isHidden(), c.prefix) << c.type;
        rig.Card()->layout()->activate();
        if (c.type == 6) {
            EXPECT_EQ(rig.Address()->width(), 73);
        } else {
            // As wide as the name: an e-mail address of a usual length is seen whole.
            EXPECT_GE(rig.Address()->width(), 145) << c.type;
            EXPECT_EQ(rig.Address()->geometry().right(), rig.Name()->geometry().right()) << c.type;
            EXPECT_GE(rig.Address()->width(), rig.Address()->fontMetrics().horizontalAdvance("john.smith@example.com") + 8)
                << c.type;
        }
    }
    rig.Destination(3);
    EXPECT_EQ(rig.Address()->text(), "58");
    rig.Destination(0);
    EXPECT_EQ(rig.Address()->text(), "pilot@example.org");
}

// The keys typed into the card's fields follow the rules of the destination shown; a refusal
// with a message shows it in a box of the card.
TEST(AddressCard, TheFieldsTakeOnlyTheKeysTheirDestinationAllows)
{
    NewCard rig;
    QTest::keyClicks(rig.Name(), QStringLiteral("Ship;/:1"));
    EXPECT_EQ(rig.Name()->text(), "Ship1");

    rig.Destination(3);
    QLineEdit *address = rig.Address();
    address->setCursorPosition(2);
    QTest::keyClicks(address, QStringLiteral("5x34123456789"));
    EXPECT_EQ(address->text(), "583412345678");
    EXPECT_EQ(rig.BoxText(rig.Card()), "Brevanto: Inmarsat-C mobile numbers consist of a 3 digit sat. code + 9 digits.");
    rig.Answer(rig.Card(), QMessageBox::Ok);
    address->setCursorPosition(1);
    QTest::keyClick(address, Qt::Key_Delete);
    QTest::keyClick(address, Qt::Key_Backspace);
    EXPECT_EQ(address->text(), "583412345678");
    address->setCursorPosition(12);
    QTest::keyClick(address, Qt::Key_Backspace);
    EXPECT_EQ(address->text(), "58341234567");

    rig.Destination(6);
    auto *member = rig.InCard<QLineEdit>("MemberNo");
    QTest::keyClicks(member, QStringLiteral("256"));
    EXPECT_EQ(member->text(), "25");
    EXPECT_EQ(rig.BoxText(rig.Card()), "Brevanto: Member No. has to be within [1..255]!");
    rig.Answer(rig.Card(), QMessageBox::Ok);
    QTest::keyClicks(rig.Address(), QStringLiteral("123456"));
    EXPECT_EQ(rig.Address()->text(), "12345");
    EXPECT_EQ(rig.BoxText(rig.Card()), "Brevanto: DNID numbers can be max. 5 digits long!");
}

// A name that differs from another entry's only in case is refused; the card stays open
// with what was typed, and the book is unchanged.
TEST(AddressCard, ANameTakenInAnotherCaseIsRefused)
{
    NewCard rig;
    QTest::keyClicks(rig.Name(), QStringLiteral("ALICE"));
    QTest::keyClicks(rig.Address(), QStringLiteral("other@example.com"));
    rig.Ok();
    ASSERT_TRUE(rig.Card());
    EXPECT_TRUE(rig.Card()->isVisible());
    EXPECT_EQ(rig.BoxText(rig.Card()), "Name already exists: Name 'ALICE' already exists. Try a different name.");
    EXPECT_EQ(rig.BookBytes(), Fixture);
    EXPECT_EQ(rig.Items(rig.InBook<QListWidget>("List1")), QStringList{"Alice"});
}

// Failed checks keep the card open: an e-mail address without "@" is kept only on Yes, a
// one-digit prefix is refused; Cancel then changes nothing.
TEST(AddressCard, FailedChecksKeepTheCardOpenAndCancelChangesNothing)
{
    NewCard rig;
    rig.Ok();
    EXPECT_EQ(rig.BoxText(rig.Card()), "Name failure: The name field can not be empty.");
    rig.Answer(rig.Card(), QMessageBox::Ok);

    QTest::keyClicks(rig.Name(), QStringLiteral("Agent"));
    QTest::keyClicks(rig.Address(), QStringLiteral("agent"));
    rig.Ok();
    EXPECT_EQ(rig.BoxText(rig.Card()), "Address failure: E-mail addresses must have an '@' character. Continue anyway?");
    rig.Answer(rig.Card(), QMessageBox::No);
    ASSERT_TRUE(rig.Card());

    rig.Destination(2);
    QTest::keyClicks(rig.Address(), QStringLiteral("+4755"));
    rig.InCard<QCheckBox>("PrefixCheck")->click();
    QTest::keyClicks(rig.InCard<QLineEdit>("TwoDigitPrefix"), QStringLiteral("7"));
    rig.Ok();
    EXPECT_EQ(rig.BoxText(rig.Card()), "Brevanto: Two digit prefix must have exactly two digits");
    rig.Answer(rig.Card(), QMessageBox::Ok);
    ASSERT_TRUE(rig.Card());

    rig.InCard<QPushButton>("CancelButton")->click();
    rig.Flush();
    EXPECT_FALSE(rig.Card());
    EXPECT_EQ(rig.BookBytes(), Fixture);
    EXPECT_EQ(rig.t.root->Book().Entries().size(), 1);
}

// Yes to the e-mail question stores the entry after all.
TEST(AddressCard, YesToTheEmailQuestionStoresTheEntry)
{
    NewCard rig;
    QTest::keyClicks(rig.Name(), QStringLiteral(" Agent "));
    QTest::keyClicks(rig.Address(), QStringLiteral("agent"));
    rig.Ok();
    rig.Answer(rig.Card(), QMessageBox::Yes);
    EXPECT_FALSE(rig.Card());
    EXPECT_EQ(rig.BookBytes(), Fixture + "Agent:Email:7:agent\r\n");
}
