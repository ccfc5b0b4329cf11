/*
 * Checks how a typed recipient field becomes a list of stored address book names, and when the
 * user is asked about a name. CheckRig writes a small book to disk and reads it in; Offer then
 * hands the text to OfferAddToAddressBook and keeps what the callback delivers. ScriptedWindows
 * stands in for the chooser and the address card and records what was asked of them, so a test can
 * compare both the answer and the questions. The answer holds a flag, false here for blank text or
 * an unknown name, and the names in typed order.
 */
#include "AddressBookRig.h"

#include "addressbook/IAddressWindows.h"
#include "addressbook/RecipientFieldCheck.h"

#include <deque>
#include <gtest/gtest.h>

namespace
{
// The two mail addresses share 'example.com', so that text matches two entries and needs the
// chooser, while 'ops@' or '123456' matches one and is settled at once.
const QByteArray Book = "Head Office:Email:7:ops@example.com\r\n"
                        "Crew Mail:Email:7:crew@example.com\r\n"
                        "Coast Telex:Telex:5:123456:12\r\n";

// The chooser and the address card as the user works them: the chooser answers from a script
// (or is left open, to answer later), and the card is open once a new entry was asked for.
struct ScriptedWindows final : IAddressWindows
{
    bool AddressListVisible() const override { return listVisible; }
    void ChooseAddress(const QString &typed, const QStringList &candidates, Chosen chosen) override
    {
        choices.append({typed, candidates});
        if (answers.empty()) {
            // The callback is kept uncalled, so the check stays unfinished until the test calls
            // it.
            waiting = std::move(chosen);
            return;
        }
        const QString answer = answers.front();
        // Taken off the script before the callback runs, so that a question asked from inside the
        // callback would get the next answer.
        answers.pop_front();
        chosen(answer);
    }
    bool AddressCardVisible() const override { return cardVisible; }
    bool AddressCardForNewEntry(const QString &text, Saved saved) override
    {
        newEntries.append(text);
        cardSaved = std::move(saved);
        // From here on the card counts as open, which keeps a second unknown name in the same text
        // from being offered.
        cardVisible = true;
        return cardKeepsText;
    }

    struct Choice
    {
        QString typed;
        QStringList candidates;
    };
    bool listVisible = false;
    bool cardVisible = false;
    bool cardKeepsText = true;
    std::deque<QString> answers;
    QList<Choice> choices;
    Chosen waiting;
    QStringList newEntries;
    Saved cardSaved;   // what the card tells when it stores its entry
};

struct CheckRig : AddressBookRig
{
    CheckRig()
    {
        WriteBook(Book);
        book.ReadAddressBookFile();
    }

    std::optional<RecipientLookup> Offer(const QString &text, bool askToAdd)
    {
        std::optional<RecipientLookup> result;
        // The lambda writes into a local by reference, so the callback has to run before Offer
        // returns. A test that leaves the chooser open calls the check itself.
        check.OfferAddToAddressBook(text, ";", askToAdd, [&](const RecipientLookup &lookup) { result = lookup; });
        return result;
    }

    ScriptedWindows windows;
    RecipientFieldCheck check{book, windows, &prompt, texts};
};
}

TEST(OfferAddToAddressBook, NamesFoundAreGivenAsStoredWithoutAnyQuestion)
{
    const struct
    {
        QString text;
        RecipientLookup lookup;
    } cases[] = {
        {"head office; COAST TELEX; ", {true, {"Head Office", "Coast Telex"}}},
        {"  crew@example.com;;ops@", {true, {"Crew Mail", "", "Head Office"}}},   // by address, an empty name stays
        {"123456", {true, {"Coast Telex"}}},
        {"   ", {false, {}}},
        {"", {false, {}}},
    };
    for (const auto &c : cases) {
        CheckRig rig;
        EXPECT_EQ(rig.Offer(c.text, true), c.lookup) << c.text.toStdString();
        EXPECT_TRUE(rig.prompt.shown.isEmpty());
        EXPECT_TRUE(rig.windows.choices.isEmpty());
        EXPECT_TRUE(rig.windows.newEntries.isEmpty());
    }
}

TEST(OfferAddToAddressBook, SeveralCandidatesAreChosenAmongInTheChooser)
{
    CheckRig rig;
    rig.windows.answers = {"Crew Mail"};
    EXPECT_EQ(rig.Offer("Coast Telex;example.com", true), (RecipientLookup{true, {"Coast Telex", "Crew Mail"}}));
    ASSERT_EQ(rig.windows.choices.size(), 1);
    EXPECT_EQ(rig.windows.choices[0].typed, "example.com");
    EXPECT_EQ(rig.windows.choices[0].candidates, QStringList({"Head Office", "Crew Mail"}));
    EXPECT_TRUE(rig.prompt.shown.isEmpty());
}

TEST(OfferAddToAddressBook, TheAnswerWaitsForTheChooserToClose)
{
    CheckRig rig;
    std::optional<RecipientLookup> result;
    rig.check.OfferAddToAddressBook("example.com;coast telex", ";", true, [&](const RecipientLookup &l) { result = l; });
    // The second name needs no question, yet nothing is delivered until the first is settled: the
    // callback gets the list as a whole.
    EXPECT_EQ(result, std::nullopt);
    ASSERT_TRUE(rig.windows.waiting);

    rig.windows.waiting(std::nullopt);   // closed without a choice: the name stays as typed
    EXPECT_EQ(result, (RecipientLookup{true, {"example.com", "Coast Telex"}}));
}

TEST(OfferAddToAddressBook, AnOpenChooserLeavesTheNameAsTyped)
{
    CheckRig rig;
    rig.windows.listVisible = true;
    EXPECT_EQ(rig.Offer("example.com", true), (RecipientLookup{true, {"example.com"}}));
    EXPECT_TRUE(rig.windows.choices.isEmpty());
}

TEST(OfferAddToAddressBook, OnlyTheFirstUnknownNameIsOfferedForAdding)
{
    CheckRig rig;
    // 'Pilot Station' opens the card, so 'Harbour Master' finds it open and stays as typed. 'head
    // office' between them still gets its stored spelling.
    EXPECT_EQ(rig.Offer("Pilot Station; head office; Harbour Master", true),
              (RecipientLookup{false, {"Pilot Station", "Head Office", "Harbour Master"}}));

    ASSERT_EQ(rig.prompt.shown.size(), 1);
    EXPECT_EQ(rig.prompt.shown[0].text, "'Pilot Station' will be added to the address book . ");
    EXPECT_EQ(rig.prompt.shown[0].title, "Info");
    EXPECT_EQ(rig.prompt.shown[0].buttons, PromptButtons::Ok);
    EXPECT_EQ(rig.windows.newEntries, QStringList{"Pilot Station"});   // the card is open now
}

TEST(OfferAddToAddressBook, ANameTheCardDidNotKeepIsEmptied)
{
    CheckRig rig;
    rig.windows.cardKeepsText = false;
    EXPECT_EQ(rig.Offer("pilot@example.org;Coast Telex", true), (RecipientLookup{false, {"", "Coast Telex"}}));
    EXPECT_EQ(rig.windows.newEntries, QStringList{"pilot@example.org"});
}

TEST(OfferAddToAddressBook, WithoutTheOfferOrWithTheCardOpenUnknownNamesStayAsTyped)
{
    // One flag drives both cases: false is no offer with the card closed, true is an offer while
    // the card is already open.
    for (const bool askToAdd : {false, true}) {
        CheckRig rig;
        rig.windows.cardVisible = askToAdd;
        EXPECT_EQ(rig.Offer("Pilot Station", askToAdd), (RecipientLookup{false, {"Pilot Station"}}));
        EXPECT_TRUE(rig.prompt.shown.isEmpty());
        EXPECT_TRUE(rig.windows.newEntries.isEmpty());
    }
}
