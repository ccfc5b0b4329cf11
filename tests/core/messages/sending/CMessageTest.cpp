/*
 * Checks the message object on its own: its starting state, the two matrices it holds (recipients
 * and field aliases), and its status, subject and text. A matrix cell is addressed by network,
 * presentation and kind, and the helpers flatten both matrices into one list so that a test can
 * look for a stray write in any cell. The tests fill cells singly or hand over whole matrices,
 * then read them back through the getters. Indexes out of range must be refused on writing and
 * read as empty.
 */
#include "sending/CMessage.h"
#include "sending/RecipientTypes.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace
{
// Every cell of both matrices, so a test sees any cell that changed.
QStringList AllCells(const CMessage &message)
{
    QStringList cells;
    for (quint8 network = 0; network < RecipientMatrix::NetworkTypes; ++network)
        for (quint8 presentation = 0; presentation < RecipientMatrix::Presentations; ++presentation)
            for (quint8 kind = 0; kind < RecipientMatrix::Kinds; ++kind)
                cells << message.GetRecipients(network, presentation, kind)
                      << message.GetFieldAliases(network, presentation, kind);
    return cells;
}

// An empty list would pass this check too, so it only means something while AllCells really visits
// the cells; the size check in the first test covers that.
bool AllEmpty(const CMessage &message)
{
    const QStringList cells = AllCells(message);
    return std::all_of(cells.cbegin(), cells.cend(), [](const QString &cell) { return cell.isEmpty(); });
}
}

TEST(CMessage, ANewMessageIsSendingWithEmptyTextsAndMatrices)
{
    const CMessage message;
    EXPECT_EQ(message.Status(), 1);
    EXPECT_TRUE(message.Subject().isEmpty());
    EXPECT_TRUE(message.TextField().isEmpty());
    // 9 networks by 3 presentations by 3 kinds make 81 cells, counted once for the recipients and
    // once for the aliases, 162 in all.
    EXPECT_EQ(AllCells(message).size(), 2 * 9 * 9);
    EXPECT_TRUE(AllEmpty(message));
}

TEST(CMessage, AddRecipientJoinsEntriesWithSemicolonsAndSkipsEmptyOnes)
{
    CMessage message;
    EXPECT_TRUE(message.AddRecipient("Ship", Network::Telex, Presentation::FiveBit, RecipientKind::Cc));
    EXPECT_TRUE(message.AddRecipient("Office", Network::Telex, Presentation::FiveBit, RecipientKind::Cc));
    // An empty entry is accepted, not refused: the call returns true, yet leaves neither a name
    // nor an extra semicolon behind.
    EXPECT_TRUE(message.AddRecipient("", Network::Telex, Presentation::FiveBit, RecipientKind::Cc));
    EXPECT_EQ(message.GetRecipients(Network::Telex, Presentation::FiveBit, RecipientKind::Cc), "Ship;Office");

    // The neighbouring cells of the same row and the aliases stay empty.
    EXPECT_TRUE(message.GetRecipients(Network::Telex, Presentation::FiveBit, RecipientKind::To).isEmpty());
    EXPECT_TRUE(message.GetRecipients(Network::Telex, Presentation::SevenBit, RecipientKind::Cc).isEmpty());
    EXPECT_TRUE(message.GetFieldAliases(Network::Telex, Presentation::FiveBit, RecipientKind::Cc).isEmpty());

    // Setting replaces the whole cell where adding would append to it, and the trailing semicolon
    // is kept as given.
    EXPECT_TRUE(message.SetRecipients("00000;", Network::Telex, Presentation::FiveBit, RecipientKind::Cc));
    EXPECT_EQ(message.GetRecipients(Network::Telex, Presentation::FiveBit, RecipientKind::Cc), "00000;");
}

TEST(CMessage, ACellOutsideTheMatrixIsRefusedAndNothingChanges)
{
    // The first three rows each put one index just past its last valid value (8, 2 and 2), so each
    // bound is tested alone; the last row takes the largest quint8 for all three.
    const struct
    {
        quint8 network;
        quint8 presentation;
        quint8 kind;
    } outside[] = {{9, 0, 0}, {0, 3, 0}, {0, 0, 3}, {255, 255, 255}};
    for (const auto &cell : outside) {
        CMessage message;
        EXPECT_FALSE(message.AddRecipient("Ship", cell.network, cell.presentation, cell.kind));
        EXPECT_FALSE(message.SetRecipients("Ship", cell.network, cell.presentation, cell.kind));
        EXPECT_TRUE(AllEmpty(message)) << int(cell.network) << " " << int(cell.presentation) << " " << int(cell.kind);
        EXPECT_TRUE(message.GetRecipients(cell.network, cell.presentation, cell.kind).isEmpty());
        EXPECT_TRUE(message.GetFieldAliases(cell.network, cell.presentation, cell.kind).isEmpty());
    }
}

TEST(CMessage, KeepsItsOwnCopiesOfTheMatricesItIsGiven)
{
    RecipientMatrix names;
    names.SetCell(Network::Email, Presentation::SevenBit, RecipientKind::To, "Ship;Office;");
    names.SetCell(Network::Sms, Presentation::EightBit, RecipientKind::Bcc, "Mobile");

    CMessage message;
    message.SetRecipientMatrix(names);
    message.SetFieldAliases(names);
    // The source matrix is changed after the handover, so a message that only referred to it would
    // show "Changed" below.
    names.SetCell(Network::Email, Presentation::SevenBit, RecipientKind::To, "Changed");

    EXPECT_EQ(message.GetRecipients(Network::Email, Presentation::SevenBit, RecipientKind::To), "Ship;Office;");
    // The aliases take commas in place of semicolons, the closing one included, while the
    // recipients keep the text as it was.
    EXPECT_EQ(message.GetFieldAliases(Network::Email, Presentation::SevenBit, RecipientKind::To), "Ship,Office,");
    EXPECT_EQ(message.GetRecipients(Network::Sms, Presentation::EightBit, RecipientKind::Bcc), "Mobile");
    EXPECT_EQ(message.GetFieldAliases(Network::Sms, Presentation::EightBit, RecipientKind::Bcc), "Mobile");

    // The recipients are converted later; the aliases keep the names as typed.
    message.SetRecipients("a@example.com", Network::Email, Presentation::SevenBit, RecipientKind::To);
    EXPECT_EQ(message.GetFieldAliases(Network::Email, Presentation::SevenBit, RecipientKind::To), "Ship,Office,");
}

TEST(CMessage, KeepsStatusSubjectAndText)
{
    CMessage message;
    message.SetStatus(CMessage::StatusStop);
    message.SetSubject("Noon report");
    message.SetTextField("Position 59 N 010 E\r\n");
    EXPECT_EQ(message.Status(), 32);
    EXPECT_EQ(message.Subject(), "Noon report");
    EXPECT_EQ(message.TextField(), "Position 59 N 010 E\r\n");
}
