/*
 * Drives an AddressCardEditor through the steps of a card: open a new or existing entry, take its
 * fields, change them and pass them to CheckAndStore. The outcome is read from the book's file,
 * the Stored and NameRefused signals, the recorded message boxes and the message queue. A failed
 * check must leave the file as it was. A successful store emits Stored with the old and the new
 * name, the old one being empty for a new entry.
 */
#include "AddressBookRig.h"

#include "addressbook/AddressCardEditor.h"

#include "sending/RecipientTypes.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
// OpenExisting and DeleteAddressBookEntry take indices into this order: Alice is 0, Bob is 1 and
// Coast Telex, the one with a prefix, is 2.
const QByteArray Book = "Alice:Email:7:alice@example.com\r\n"
                        "Bob:Email:7:bob@example.com\r\n"
                        "Coast Telex:Telex:5:123456:12\r\n";

// Puts an editor on the rig's own book, texts, messages and prompt, so what the editor does can be
// seen through the rig. The two spies must be declared after the editor, because they connect to
// it as they are constructed.
struct CardRig : AddressBookRig
{
    explicit CardRig(const QByteArray &bytes = Book)
    {
        WriteBook(bytes);
        book.ReadAddressBookFile();
    }

    // Empties the queue as it collects, so a second call returns just what was queued since. An
    // empty string from Dequeue ends the loop.
    QStringList Queued()
    {
        QStringList texts;
        for (QString text = messages.Dequeue(); !text.isEmpty(); text = messages.Dequeue())
            texts.append(text);
        return texts;
    }

    AddressCardEditor editor{{book, texts, messages, &prompt}};
    QSignalSpy stored{&editor, &AddressCardEditor::Stored};
    QSignalSpy refused{&editor, &AddressCardEditor::NameRefused};
};

// Fills a card with no member number and no prefix. Cases that need either spell out the whole
// list, where the last three values are member number, prefix tick and prefix.
AddressCardFields Card(const QString &name, int type, int presentation, const QString &address)
{
    return {name, type, presentation, address, {}, false, {}};
}
}

TEST(AddressCardEditor, ANewEntryGoesIntoTheBookAndItsFileAsTheCardShowsIt)
{
    // The file's last field takes the member number for a DNID and the prefix for Telex and
    // Inmarsat-C. A prefix of "12" is dropped when its box is not ticked, a ticked but empty one
    // is accepted, and a ticked "99" is dropped for SMS. Blanks around "  Harbour Master " are
    // trimmed before storing.
    const struct
    {
        AddressCardFields card;
        QByteArray line;
    } cases[] = {
        {Card("Bob", Network::Email, Presentation::SevenBit, "bob@example.org"), "Bob:Email:7:bob@example.org"},
        {Card("  Harbour Master ", Network::Email, Presentation::EightBit, "hm@port.example"), "Harbour Master:Email:8:hm@port.example"},
        {{"Coast", Network::Telex, Presentation::FiveBit, "654321", {}, true, "12"}, "Coast:Telex:5:654321:12"},
        {{"Coast", Network::Telex, Presentation::FiveBit, "654321", {}, false, "12"}, "Coast:Telex:5:654321"},
        {{"Coast", Network::Fax, Presentation::SevenBit, "+4712", {}, true, ""}, "Coast:Fax:7:+4712"},
        {{"Fleet", Network::Dnid, Presentation::EightBit, "12345", "017", false, {}}, "Fleet:DNID:8:12345:017"},
        {{"Ship", Network::InmarsatC, Presentation::SevenBit, "583412345678", {}, true, "01"}, "Ship:InmC:7:583412345678:01"},
        {{"Skipper", Network::Sms, Presentation::SevenBit, "4790011223", {}, true, "99"}, "Skipper:SMS:7:4790011223"},
    };
    for (const auto &c : cases) {
        // An empty book makes the file hold exactly the one stored line. CheckAndStore is called
        // without opening a card first, and the editor then treats the fields as a new entry.
        CardRig rig("");
        rig.editor.CheckAndStore(c.card);
        EXPECT_EQ(rig.BookBytes(), c.line + "\r\n") << c.line.constData();
        ASSERT_EQ(rig.stored.size(), 1) << c.line.constData();
        // The expected new name is the line up to its first colon, so for the trimmed case the
        // signal must carry "Harbour Master" without the blanks.
        EXPECT_EQ(rig.stored[0], (QList<QVariant>{QString(), QString::fromLatin1(c.line.left(c.line.indexOf(':')))}));
        EXPECT_TRUE(rig.prompt.shown.isEmpty()) << c.line.constData();
    }
}

TEST(AddressCardEditor, EachFailedCheckTellsWhyAndStoresNothing)
{
    const QString name = QStringLiteral("The name field can not be empty.");
    const QString fields = QStringLiteral("The name, address, member number and prefix can not hold ':', ';' or control characters.");
    const QString prefix = QStringLiteral("Two digit prefix must have exactly two digits");
    const QString inmcLength =
        QStringLiteral("Inm-C addresses needs to be a 12 digits No., 3 digit for Ocean Region & 9 digit for the Mobile No.");
    const QString inmcStart = QStringLiteral(
        "Inm-C addresses must start with the ocean region (581,582,583,584 or 580 for any ocean) and a '4' in Mobile Number.");
    const QString dnid = QStringLiteral("DNID Numbers can max. be a 5 digit No.");
    // Failures reach the user in two ways: name, character and prefix failures open a box, while
    // Inmarsat-C and DNID address failures queue a message. "5834123" is too short; "585412345678"
    // has its 12 digits but names region 585. The last case fails both address and prefix, so it
    // fills both lists.
    const struct
    {
        AddressCardFields card;
        QStringList shown;    // message boxes of the card, "title: text"
        QStringList queued;   // messages for the main window to show
    } cases[] = {
        {Card("   ", Network::Email, 1, "x@y.z"), {"Name failure: " + name}, {}},
        {Card("Bob:Telex", Network::Email, 1, "x@y.z"), {"Brevanto: " + fields}, {}},
        {Card("Bob;Alice", Network::Email, 1, "x@y.z"), {"Brevanto: " + fields}, {}},
        {Card("Bob", Network::Telex, 0, "12\r\n34"), {"Brevanto: " + fields}, {}},
        {{"Bob", Network::Dnid, 1, "12345", "0:1", false, {}}, {"Brevanto: " + fields}, {}},
        {Card("Ship", Network::InmarsatC, 1, "5834123"), {}, {inmcLength}},
        {Card("Ship", Network::InmarsatC, 1, "585412345678"), {}, {inmcStart}},
        {Card("Fleet", Network::Dnid, 1, "123456"), {}, {dnid}},
        {{"Coast", Network::Telex, 0, "1", {}, true, "1"}, {"Brevanto: " + prefix}, {}},
        {{"Coast", Network::X25, 1, "1", {}, true, "1a"}, {"Brevanto: " + prefix}, {}},
        // The prefix is checked after the address, whatever the address gave.
        {{"Ship", Network::InmarsatC, 1, "58", {}, true, "7"}, {"Brevanto: " + prefix}, {inmcLength}},
    };
    for (const auto &c : cases) {
        CardRig rig;
        rig.editor.CheckAndStore(c.card);
        QStringList shown;
        for (const RecordingPrompt::Shown &box : rig.prompt.shown)
            shown << box.title + ": " + box.text;
        EXPECT_EQ(shown, c.shown) << c.card.Name.toStdString();
        EXPECT_EQ(rig.Queued(), c.queued) << c.card.Name.toStdString();
        EXPECT_TRUE(rig.stored.isEmpty());
        // The rig's book is not empty here, so a failed check that still wrote something would
        // change these bytes.
        EXPECT_EQ(rig.BookBytes(), Book);
    }
}

// The book's file is in the code page of the interface's language: Windows Cyrillic in
// Russian, as a Russian installation writes it, so a name typed in Cyrillic comes back whole.
TEST(AddressCardEditor, ANameTypedInRussianIsStoredInWindowsCyrillicAndReadsBackWhole)
{
    CardRig rig;
    rig.texts.SetLanguage(Localisation::Russian);
    // The rig read the file before the language was changed, so it is read again under the Russian
    // code page.
    rig.book.ReadAddressBookFile();
    rig.editor.CheckAndStore(Card("Диспетчер", Network::Email, 1, "ops@port.example"));
    EXPECT_TRUE(rig.prompt.shown.isEmpty());
    // Windows Cyrillic uses one byte a letter, so the nine letters become nine bytes, beginning
    // with c4. In UTF-8 the name would take eighteen.
    EXPECT_EQ(rig.BookBytes(), Book + "\xc4\xe8\xf1\xef\xe5\xf2\xf7\xe5\xf0:Email:7:ops@port.example\r\n");

    rig.book.ReadAddressBookFile();
    ASSERT_EQ(rig.book.Entries().size(), 4);
    EXPECT_EQ(rig.book.Entries()[3].Name, QStringLiteral("Диспетчер"));
    // The name was stored in mixed case and is looked up in capitals, so ignoring case has to work
    // for Cyrillic as well as for Latin letters. The new entry follows the three of the book,
    // hence index 3.
    EXPECT_EQ(rig.book.FindAddressBookEntry(QStringLiteral("ДИСПЕТЧЕР"), false), 3);
}

// A letter the language's code page has no byte for would come back as "?": the card says
// which letters it cannot keep and stores nothing.
TEST(AddressCardEditor, ALetterTheLanguagesCodePageCannotHoldIsRefusedAndNothingIsStored)
{
    // The refused letters are listed once each, in order of first appearance: the name has nine
    // letters, but its second "е" is left out, which gives eight. The address is checked as well
    // as the name, as the second row shows. Russian text is refused under English and "é" under
    // Russian, so the result depends on the language set.
    const struct
    {
        int language;
        AddressCardFields card;
        QString refused;
    } cases[] = {
        {Localisation::English, Card("Диспетчер", Network::Email, 1, "ops@port.example"), QStringLiteral("Д и с п е т ч р")},
        {Localisation::Russian, Card("Agent", Network::Email, 1, "agent@caf\u00e9.example"), QStringLiteral("\u00e9")},
        {Localisation::Russian, Card("Caf\u00e9", Network::Fax, 1, "4712345"), QStringLiteral("\u00e9")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.card.Name.toStdString());
        CardRig rig;
        rig.texts.SetLanguage(c.language);
        rig.book.ReadAddressBookFile();
        rig.editor.CheckAndStore(c.card);
        ASSERT_EQ(rig.prompt.shown.size(), 1);
        // Compares just the end of the message, the list of letters after a blank, so the wording
        // before it may differ between languages.
        EXPECT_TRUE(rig.prompt.shown[0].text.endsWith(u' ' + c.refused)) << rig.prompt.shown[0].text.toStdString();
        EXPECT_TRUE(rig.stored.isEmpty());
        EXPECT_EQ(rig.BookBytes(), Book);
        EXPECT_EQ(rig.book.Entries().size(), 3);
    }
}

TEST(AddressCardEditor, AnEmailAddressWithoutAtSignAndFullStopIsKeptOnlyOnYes)
{
    for (const PromptAnswer answer : {PromptAnswer::No, PromptAnswer::Yes}) {
        CardRig rig;
        // The answer has to be in place before CheckAndStore, which asks the question and acts on
        // the reply within the same call.
        rig.prompt.answers = {answer};
        rig.editor.CheckAndStore(Card("Agent", Network::Email, 1, "agent"));
        ASSERT_EQ(rig.prompt.shown.size(), 1);
        EXPECT_EQ(rig.prompt.shown[0].text, "E-mail addresses must have an '@' character. Continue anyway?");
        EXPECT_EQ(rig.prompt.shown[0].title, "Address failure");
        EXPECT_EQ(rig.prompt.shown[0].buttons, PromptButtons::YesNo);
        EXPECT_EQ(rig.stored.size(), answer == PromptAnswer::Yes ? 1 : 0);
        // Yes overrides the check fully: "agent" goes into the file as typed.
        EXPECT_EQ(rig.BookBytes(), answer == PromptAnswer::Yes ? Book + "Agent:Email:7:agent\r\n" : Book);
    }
}

TEST(AddressCardEditor, ANameOfAnotherEntryInAnyCaseIsRefusedForNewAndRenamedEntries)
{
    // The name is compared with the other entries and not with the one being edited. Bob may
    // therefore become "BOB" at index 1, while Alice at index 0 may not.
    const struct
    {
        int opened;   // -1: a new entry
        QString name;
        bool refused;
        QByteArray file;
        QString oldName;
    } cases[] = {
        {-1, "bob", true, Book, {}},
        {-1, "COAST TELEX", true, Book, {}},
        {0, "BOB", true, Book, {}},   // Alice renamed to Bob's name
        {2, "alice", true, Book, {}},
        {1, "BOB", false, "Alice:Email:7:alice@example.com\r\nBOB:Email:7:bob@example.com\r\nCoast Telex:Telex:5:123456:12\r\n", "Bob"},
        {0, "Alicia", false, "Alicia:Email:7:alice@example.com\r\nBob:Email:7:bob@example.com\r\nCoast Telex:Telex:5:123456:12\r\n",
         "Alice"},
    };
    for (const auto &c : cases) {
        CardRig rig;
        AddressCardFields card = Card(c.name, Network::Email, 1, "bob@example.com");
        if (c.opened >= 0) {
            // OpenExisting must come before FillAddressCard, since it loads the entry and sets the
            // type that ShownType returns. With just the name changed afterwards, the rest of the
            // line must come back as it was.
            ASSERT_TRUE(rig.editor.OpenExisting(c.opened));
            card = rig.editor.FillAddressCard(rig.editor.ShownType());
            card.Name = c.name;
        }
        rig.editor.CheckAndStore(card);
        EXPECT_EQ(rig.refused.size(), c.refused ? 1 : 0) << c.name.toStdString();
        EXPECT_EQ(rig.BookBytes(), c.file) << c.name.toStdString();
        if (c.refused) {
            ASSERT_EQ(rig.prompt.shown.size(), 1);
            EXPECT_EQ(rig.prompt.shown[0].text, "Name '" + c.name + "' already exists. Try a different name.");
            EXPECT_EQ(rig.prompt.shown[0].title, "Name already exists");
        } else {
            ASSERT_EQ(rig.stored.size(), 1);
            // Stored gives the former name first, "Alice" before "Alicia", so a listener can tell
            // a rename from a new entry, where it is empty.
            EXPECT_EQ(rig.stored[0], (QList<QVariant>{c.oldName, c.name}));
        }
    }
}

TEST(AddressCardEditor, TheCardStoresTheEntryItWasOpenedForWhereverItStandsNow)
{
    // Twins by name: the card opened on the second one changes that one.
    CardRig rig("Bob:Email:7:first@example.com\r\nAlice:Email:7:alice@example.com\r\nBob:Email:7:second@example.com\r\n");
    ASSERT_TRUE(rig.editor.OpenExisting(2));
    AddressCardFields card = rig.editor.FillAddressCard(rig.editor.ShownType());
    EXPECT_EQ(card, Card("Bob", Network::Email, 1, "second@example.com"));

    // The entry before it goes while the card is open.
    ASSERT_TRUE(rig.book.DeleteAddressBookEntry(1));
    // The opened entry has now moved from index 2 to 1. Storing by the old index would miss it,
    // and searching for "Bob" would find the twin at index 0, so the editor has to follow the
    // entry itself.
    card.Address = QStringLiteral("changed@example.com");
    card.Name = QStringLiteral("Bobby");
    rig.editor.CheckAndStore(card);
    // The first Bob is unchanged and the edited entry keeps its place after it.
    EXPECT_EQ(rig.BookBytes(), "Bob:Email:7:first@example.com\r\nBobby:Email:7:changed@example.com\r\n");
    ASSERT_EQ(rig.stored.size(), 1);
    EXPECT_EQ(rig.stored[0], (QList<QVariant>{QString("Bob"), QString("Bobby")}));
}

TEST(AddressCardEditor, AnEntryDeletedWhileItsCardWasOpenIsStoredAsANewOne)
{
    CardRig rig;
    ASSERT_TRUE(rig.editor.OpenExisting(1));
    AddressCardFields card = rig.editor.FillAddressCard(rig.editor.ShownType());
    ASSERT_TRUE(rig.book.DeleteAddressBookEntry(1));
    card.Address = QStringLiteral("robert@example.com");
    rig.editor.CheckAndStore(card);
    // The entry goes to the end of the book, behind Coast Telex, and does not return to its former
    // second place.
    EXPECT_EQ(rig.BookBytes(), "Alice:Email:7:alice@example.com\r\nCoast Telex:Telex:5:123456:12\r\nBob:Email:7:robert@example.com\r\n");
    ASSERT_EQ(rig.stored.size(), 1);
    // The old name is empty although the card was opened on an existing entry, because there was
    // no longer an entry to replace.
    EXPECT_EQ(rig.stored[0], (QList<QVariant>{QString(), QString("Bob")}));
}

TEST(AddressCardEditor, EachTypeKeepsWhatWasTypedForItUntilTheCardCloses)
{
    CardRig rig;
    rig.editor.OpenNew();
    AddressCardFields shown = rig.editor.FillAddressCard(rig.editor.ShownType());
    EXPECT_EQ(shown, Card("", Network::Email, Presentation::SevenBit, ""));
    shown.Name = QStringLiteral("Pilot");
    shown.Address = QStringLiteral("pilot@example.org");

    // DestinationChange takes the new type and the fields now on the card. It keeps those fields
    // under the type being left and returns the ones held for the new type, so the caller must
    // pass what is on the card at that moment.
    std::optional<AddressCardFields> fax = rig.editor.DestinationChange(Network::Fax, shown);
    ASSERT_TRUE(fax);
    // The typed name "Pilot" does not come along: the fields returned for Fax have an empty name.
    EXPECT_EQ(*fax, Card("", Network::Fax, Presentation::SevenBit, ""));
    fax->Address = QStringLiteral("+4755");
    fax->PrefixTicked = true;
    fax->Prefix = QStringLiteral("00");

    const std::optional<AddressCardFields> inmc = rig.editor.DestinationChange(Network::InmarsatC, *fax);
    ASSERT_TRUE(inmc);
    // A new Inmarsat-C address begins with the fixed digits "58" instead of being empty.
    EXPECT_EQ(inmc->Address, "58");
    const std::optional<AddressCardFields> telex = rig.editor.DestinationChange(Network::Telex, *inmc);
    ASSERT_TRUE(telex);
    EXPECT_EQ(telex->Presentation, Presentation::FiveBit);
    // Choosing the type already shown gives no fields, and neither does 9, which is outside the
    // types. In both cases the card is to stay as it is.
    EXPECT_EQ(rig.editor.DestinationChange(Network::Telex, *telex), std::nullopt);
    EXPECT_EQ(rig.editor.DestinationChange(9, *telex), std::nullopt);

    EXPECT_EQ(rig.editor.DestinationChange(Network::Email, *telex)->Address, "pilot@example.org");
    // The card is back on Email, so the Email fields are passed in again. Fax then returns its
    // address, tick and prefix from before, although three other types were shown in between.
    const std::optional<AddressCardFields> faxAgain = rig.editor.DestinationChange(Network::Fax, shown);
    EXPECT_EQ(*faxAgain, (AddressCardFields{"", Network::Fax, Presentation::SevenBit, "+4755", {}, true, "00"}));

    // The book is untouched until OK.
    EXPECT_EQ(rig.BookBytes(), Book);
}

TEST(AddressCardEditor, AnExistingTelexChangedToEmailLosesItsPrefix)
{
    CardRig rig;
    ASSERT_TRUE(rig.editor.OpenExisting(2));
    EXPECT_EQ(rig.editor.CardMode(), AddressCardEditor::Mode::Existing);
    const AddressCardFields telex = rig.editor.FillAddressCard(rig.editor.ShownType());
    // The 12 in the file's last field appears as a ticked prefix, and the member number stays
    // empty, because the network is Telex and not DNID.
    EXPECT_EQ(telex, (AddressCardFields{"Coast Telex", Network::Telex, Presentation::FiveBit, "123456", {}, true, "12"}));

    AddressCardFields email = *rig.editor.DestinationChange(Network::Email, telex);
    // The name is copied over by hand, since the fields of another type need not carry it.
    email.Name = telex.Name;
    email.Address = QStringLiteral("coast@example.com");
    rig.editor.CheckAndStore(email);
    // The entry changes network in place, as the third line. Its presentation becomes 7 and the
    // former prefix 12 is gone from the end.
    EXPECT_EQ(rig.BookBytes(), "Alice:Email:7:alice@example.com\r\nBob:Email:7:bob@example.com\r\nCoast Telex:Email:7:coast@example.com\r\n");
    // The book has three entries, so 3 is the first index past the end.
    EXPECT_FALSE(rig.editor.OpenExisting(3));
    EXPECT_FALSE(rig.editor.OpenExisting(-1));
}
