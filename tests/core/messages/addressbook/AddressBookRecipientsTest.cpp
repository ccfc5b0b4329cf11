/*
 * Checks how an address book sorts recipient names into a matrix by network, presentation and
 * kind, and how it finds, adds and deletes entries. Tests start from a book file written to a
 * temporary folder and loaded with ReadAddressBookFile, so reading the file is part of the path.
 * Matrix results are flattened by FilledCells into a list and compared whole, so a name in an
 * unexpected cell fails just as a missing one does. The tests that change the book compare the
 * file's bytes as well as the entries in memory.
 */
#include "AddressBookRig.h"

#include "sending/RecipientMatrix.h"
#include "sending/RecipientTypes.h"

#include <gtest/gtest.h>

namespace
{
// Fields are parted by colons: name, network word, presentation digit (5, 7 or 8), address and, on
// some lines, a last field such as the telex's 12. The lines end in CRLF. Later checks rely on
// there being six entries in this order.
const QByteArray Book = "Head Office:Email:7:ops@example.com\r\n"
                        "Crew Mail:Email:7:crew@example.com\r\n"
                        "Coast Telex:Telex:5:123456:12\r\n"
                        "Fleet:DNID:8:12345:017\r\n"
                        "Data Net:X25:8:2040123:01\r\n"
                        "Skipper Mobile:SMS:7:4790011223\r\n";

struct Cell
{
    int network;
    int presentation;
    int kind;
    QString names;
};

// Every filled cell of the matrix, in matrix order.
QList<Cell> FilledCells(const RecipientMatrix &matrix)
{
    // The network loop is outermost, so expected lists must name the lower network first, whatever
    // order the names were given in. "Skipper Mobile" before "Head Office" still yields the Email
    // cell first, then the SMS one.
    QList<Cell> cells;
    for (int network = 0; network < RecipientMatrix::NetworkTypes; ++network)
        for (int presentation = 0; presentation < RecipientMatrix::Presentations; ++presentation)
            for (int kind = 0; kind < RecipientMatrix::Kinds; ++kind)
                if (const QString names = matrix.Cell(network, presentation, kind); !names.isEmpty())
                    cells.append({network, presentation, kind, names});
    return cells;
}

// EXPECT_EQ on two QList<Cell> needs this to compare their elements.
bool operator==(const Cell &a, const Cell &b)
{
    return a.network == b.network && a.presentation == b.presentation && a.kind == b.kind && a.names == b.names;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Cell.
// Without it a failure could not show the cell in readable form.
void PrintTo(const Cell &cell, std::ostream *os)
{
    *os << cell.network << "/" << cell.presentation << "/" << cell.kind << " " << cell.names.toStdString();
}

// The base class is complete before this constructor runs, so the "contacts" folder already exists
// when the file is written. The book must then be read explicitly; writing the file alone does not
// fill it.
struct BookRig : AddressBookRig
{
    BookRig()
    {
        WriteBook(Book);
        book.ReadAddressBookFile();
    }
};
}

TEST(DistributeRecipients, SortsEachNameByItsEntrysNetworkAndPresentation)
{
    const struct
    {
        // Names are looked up without regard to case but land in the matrix as typed: "crew mail"
        // stays in lower case beside "Head Office". An empty name between two others is passed
        // over without failing the call, and an empty list succeeds with no cell filled.
        QStringList names;
        quint8 kind;
        bool found;
        QList<Cell> cells;
    } cases[] = {
        {{"Head Office", "crew mail"}, RecipientKind::To, true, {{Network::Email, Presentation::SevenBit, RecipientKind::To, "Head Office;crew mail"}}},
        {{"Coast Telex"}, RecipientKind::Cc, true, {{Network::Telex, Presentation::FiveBit, RecipientKind::Cc, "Coast Telex"}}},
        {{"Fleet", "", "Data Net"}, RecipientKind::Bcc, true,
         {{Network::Dnid, Presentation::EightBit, RecipientKind::Bcc, "Fleet"}, {Network::X25, Presentation::EightBit, RecipientKind::Bcc, "Data Net"}}},
        {{"Skipper Mobile", "Head Office"}, RecipientKind::To, true,
         {{Network::Email, Presentation::SevenBit, RecipientKind::To, "Head Office"}, {Network::Sms, Presentation::SevenBit, RecipientKind::To, "Skipper Mobile"}}},
        // The walk stops at a name not in the book; the names before it stay.
        {{"Fleet", "Nobody", "Data Net"}, RecipientKind::To, false, {{Network::Dnid, Presentation::EightBit, RecipientKind::To, "Fleet"}}},
        {{}, RecipientKind::To, true, {}},
    };
    for (const auto &c : cases) {
        // DistributeRecipients adds to the matrix it is given, so each case needs a fresh one.
        BookRig rig;
        RecipientMatrix matrix;
        EXPECT_EQ(rig.book.DistributeRecipients(c.names, matrix, c.kind), c.found) << c.names.join(u',').toStdString();
        EXPECT_EQ(FilledCells(matrix), c.cells) << c.names.join(u',').toStdString();
    }
}

TEST(DistributeRecipients, FieldsAddToTheSameMatrix)
{
    BookRig rig;
    RecipientMatrix matrix;
    EXPECT_TRUE(rig.book.DistributeRecipients({"Head Office"}, matrix, RecipientKind::To));
    EXPECT_TRUE(rig.book.DistributeRecipients({"Crew Mail"}, matrix, RecipientKind::Cc));
    // The second To call appends to the cell the first one filled, giving "Head Office;Crew Mail".
    // The same name already standing under Cc does not keep it out of To.
    EXPECT_TRUE(rig.book.DistributeRecipients({"Crew Mail"}, matrix, RecipientKind::To));
    EXPECT_EQ(FilledCells(matrix), (QList<Cell>{{Network::Email, Presentation::SevenBit, RecipientKind::To, "Head Office;Crew Mail"},
                                                {Network::Email, Presentation::SevenBit, RecipientKind::Cc, "Crew Mail"}}));
}

TEST(DistributeRecipients, ADistressMessageGoesToTheDistressTelexWhateverTheNames)
{
    for (const quint8 kind : {RecipientKind::To, RecipientKind::Cc, RecipientKind::Bcc}) {
        BookRig rig;
        // The book was built on this session, so the priority set here reaches it even though the
        // address file was read earlier.
        rig.session.SetMessagePriority(1);
        RecipientMatrix matrix;
        // "Nobody" is not in the book and would make an ordinary call return false. Here the call
        // succeeds, and neither name reaches the matrix.
        EXPECT_TRUE(rig.book.DistributeRecipients({"Head Office", "Nobody"}, matrix, kind));
        // The one cell is under To for each of the three kinds passed in, and is seven bit
        // although the book's own telex entry is five bit.
        EXPECT_EQ(FilledCells(matrix), (QList<Cell>{{Network::Telex, Presentation::SevenBit, RecipientKind::To, "00000;"}}));
    }
}

TEST(FindMatchingEntries, AWholeNameWinsElseEveryEntryHoldingTheText)
{
    // The flag tells whether anything matched, and the names come in book order. "MAIL" finds just
    // "Crew Mail", although "Head Office" is an Email entry too, so the network word is not
    // searched. "2040" matches inside the X25 address 2040123.
    const struct
    {
        QString name;
        RecipientLookup lookup;
    } cases[] = {
        {"head office", {true, {"Head Office"}}},
        {"MAIL", {true, {"Crew Mail"}}},
        {"example.com", {true, {"Head Office", "Crew Mail"}}},   // by address
        {"e", {true, {"Head Office", "Crew Mail", "Coast Telex", "Fleet", "Data Net", "Skipper Mobile"}}},
        {"2040", {true, {"Data Net"}}},
        {"Nobody", {false, {}}},
    };
    BookRig rig;
    for (const auto &c : cases)
        EXPECT_EQ(rig.book.FindMatchingEntries(c.name), c.lookup) << c.name.toStdString();
}

TEST(AddEntry, AddsANewNameAndWritesTheFile)
{
    AddressBookRig rig;
    // Starts from a file of no bytes, which reads as one empty entry instead of an empty list.
    ASSERT_TRUE(rig.WriteBook(""));
    rig.book.ReadAddressBookFile();

    EXPECT_EQ(rig.book.AddEntry({"Ship", Network::Email, Presentation::SevenBit, "ship@example.com", ""}), AddressBook::AddResult::Added);
    EXPECT_EQ(rig.book.AddEntry({"Fleet", Network::Dnid, Presentation::EightBit, "12345", "017"}), AddressBook::AddResult::Added);

    EXPECT_EQ(rig.book.Entries().size(), 2);   // the empty book's empty entry took the first
    // An entry with an empty last field is written without a trailing colon, as the Ship line
    // shows; Fleet's 017 adds a fifth field.
    EXPECT_EQ(rig.BookBytes(), "Ship:Email:7:ship@example.com\r\nFleet:DNID:8:12345:017\r\n");
}

TEST(AddEntry, ANameTakenInAnyCaseOrAFieldTheFileCannotHoldIsRefused)
{
    // A taken name is refused even when the network differs. The other rows hold a colon, a line
    // break, a tab, the 0x7f control character or a name of blanks. A colon would shift the fields
    // when the line is read back, and a line break would split one entry into two.
    const struct
    {
        AddressBookEntry entry;
        AddressBook::AddResult result;
    } cases[] = {
        {{"HEAD OFFICE", Network::Telex, Presentation::FiveBit, "1", ""}, AddressBook::AddResult::NameExists},
        {{"head office", Network::Email, Presentation::SevenBit, "x@example.com", ""}, AddressBook::AddResult::NameExists},
        {{"Ship:Telex", Network::Email, Presentation::SevenBit, "a@b.c", ""}, AddressBook::AddResult::CannotHold},
        {{"Ship\r\nEvil", Network::Email, Presentation::SevenBit, "a@b.c", ""}, AddressBook::AddResult::CannotHold},
        {{"Ship", Network::Email, Presentation::SevenBit, "mailto:a@b.c", ""}, AddressBook::AddResult::CannotHold},
        {{"Ship", Network::Telex, Presentation::FiveBit, "123", "1\t2"}, AddressBook::AddResult::CannotHold},
        {{"Ship", Network::Telex, Presentation::FiveBit, "12\x7f", ""}, AddressBook::AddResult::CannotHold},
        {{"   ", Network::Email, Presentation::SevenBit, "a@b.c", ""}, AddressBook::AddResult::CannotHold},
    };
    for (const auto &c : cases) {
        BookRig rig;
        EXPECT_EQ(rig.book.AddEntry(c.entry), c.result) << c.entry.Name.toStdString();
        // A refusal must leave both the list in memory and the file as they were.
        EXPECT_EQ(rig.book.Entries().size(), 6);
        EXPECT_EQ(rig.BookBytes(), Book);
    }
}

TEST(DeleteAddressBookEntry, RemovesTheEntryAtItsPlaceAndTheLastLeavesAnEmptyBook)
{
    AddressBookRig rig;
    // Reading accepts two names that differ just in case, although AddEntry would refuse the
    // second. Deletion therefore has to go by index, as a name would be ambiguous here.
    ASSERT_TRUE(rig.WriteBook("Ship:Email:7:first@example.com\r\nSHIP:Telex:5:123\r\n"));
    rig.book.ReadAddressBookFile();

    // With two entries the valid indices are 0 and 1, so 2 is the first one past the end.
    EXPECT_FALSE(rig.book.DeleteAddressBookEntry(2));
    EXPECT_FALSE(rig.book.DeleteAddressBookEntry(-1));
    ASSERT_TRUE(rig.book.DeleteAddressBookEntry(1));   // the second of two names alike, not the first
    EXPECT_EQ(rig.book.Entries(), (QList<AddressBookEntry>{{"Ship", Network::Email, Presentation::SevenBit, "first@example.com", ""}}));

    ASSERT_TRUE(rig.book.DeleteAddressBookEntry(0));
    // Deleting the last entry leaves one default entry in the list, the same state that reading an
    // empty file gives. Code that uses Entries() must expect this blank entry.
    EXPECT_EQ(rig.book.Entries(), QList<AddressBookEntry>{AddressBookEntry{}});
    EXPECT_TRUE(rig.book.WriteAddressBookFile());
    // The blank entry produces no line, not even a CRLF, so the file ends up with no bytes.
    EXPECT_EQ(rig.BookBytes(), "");
}
