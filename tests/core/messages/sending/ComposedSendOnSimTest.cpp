#include "SendingOnSim.h"

#include "sending/MessageSending.h"
#include "sending/SendComposedMessage.h"
#include "sent/cOutBox.h"

#include "TransmissionWebSender.h"
#include "WebMessageSubmit.h"

#include "l10n/Localisation.h"
#include "text/TextCodec.h"

#include "support/FileSizeLimit.h"

#include <QFile>
#include <gtest/gtest.h>

namespace
{
constexpr int TickMs = 20;

ComposedMessage Composed(const QString &to, const QString &cc = {})
{
    ComposedMessage message;
    message.fields[0] = to;
    message.fields[1] = cc;
    message.subject = QStringLiteral("Noon report");
    message.text = QStringLiteral("All well");
    return message;
}

// What reached the transceiver of uploads and transmissions.
QList<QByteArray> UploadsAndTransmissions(const SendingOnSim &s)
{
    QList<QByteArray> lines;
    for (const QByteArray &line : s.ReceivedLines())
        if (line.startsWith("tr ") || line.startsWith("ls ") || line.startsWith("tx "))
            lines.append(line);
    return lines;
}

QList<QByteArray> Uploads(const SendingOnSim &s)
{
    QList<QByteArray> uploads;
    for (const QByteArray &line : s.ReceivedLines())
        if (line.startsWith("tr "))
            uploads.append(line.split(' ').at(1));
    return uploads;
}
}

// A group that fails after others were queued ends the send there. The recipient fields keep
// only the names whose transmission was not queued, so sending again, once the address is
// put right, sends the rest and nothing twice.
TEST(ComposedSendOnSim, ASendThatStopsPartWayLeavesOnlyWhatWasNotSent)
{
    SendingOnSim s;
    ASSERT_TRUE(s.ready);
    AddressBook &book = s.Root().Book();
    ASSERT_EQ(book.AddEntry({QStringLiteral("Tx2"), 1, 1, QStringLiteral("47-555"), {}}), AddressBook::AddResult::Added);

    // The e-mail group (Alice and Bob) goes; the telex group (Harbour and Tx2) cannot.
    ComposedSendResult result = SendComposedMessage(s.Root().Sending().ForTransmission(),
                                                    Composed(QStringLiteral("Alice; Harbour;Tx2;"), QStringLiteral("Bob;")), {});
    EXPECT_EQ(result.outcome.stoppedAt, SendOutcome::Step::ConvertAddresses);
    EXPECT_EQ(result.outcome.sentFiles, QStringList{"26121401.out"});
    EXPECT_EQ(result.fields[0], QStringLiteral("Harbour;Tx2;"));
    EXPECT_EQ(result.fields[1], QString());
    EXPECT_EQ(result.fields[2], QString());
    ASSERT_TRUE(s.rig.Settle(TickMs));
    EXPECT_EQ(Uploads(s), QList<QByteArray>{"26121401.out"});

    // The address is put right in the book, and the message sent again from the fields as left.
    QByteArray file = FileBytes(book.FilePath());
    ASSERT_TRUE(file.contains("47-555"));
    ASSERT_TRUE(WriteFileBytes(book.FilePath(), file.replace("47-555", "47555")));
    book.ReadAddressBookFile();
    result = SendComposedMessage(s.Root().Sending().ForTransmission(), Composed(result.fields[0], result.fields[1]), {});
    EXPECT_EQ(result.outcome.stoppedAt, SendOutcome::Step::None);
    EXPECT_EQ(result.outcome.sentFiles, QStringList{"26121402.out"});
    ASSERT_TRUE(s.rig.Settle(TickMs));
    EXPECT_EQ(Uploads(s), (QList<QByteArray>{"26121401.out", "26121402.out"}));
    EXPECT_EQ(s.Stored("26121402.out"), "47123456+\r\n47555+\r\n\r\nSubject: Noon report\r\nAll well");
    EXPECT_EQ(s.Index().count('\n'), 2);
    EXPECT_EQ(s.Unit().TransmissionsUnderWay(), 2);
}

// A message file that cannot be kept in the sent-items folder is not uploaded, since the
// upload is made from it, and gets no "Initiated" line.
TEST(ComposedSendOnSim, AGroupWhoseFileCannotBeSavedIsNotSent)
{
    SendingOnSim s;
    ASSERT_TRUE(s.ready);
    const QString blocker = s.rig.data.File(QStringLiteral("not-a-folder"));
    ASSERT_TRUE(WriteFileBytes(blocker, "x"));
    s.Root().State().Folders.OutboxDir = blocker + QStringLiteral("/sent items");

    const ComposedSendResult result =
        SendComposedMessage(s.Root().Sending().ForTransmission(), Composed(QStringLiteral("Harbour;")), {});
    EXPECT_EQ(result.outcome.stoppedAt, SendOutcome::Step::SaveFileInOutBox);
    EXPECT_TRUE(result.outcome.sentFiles.isEmpty());
    EXPECT_EQ(result.fields[0], QStringLiteral("Harbour;"));
    ASSERT_TRUE(s.rig.Settle(TickMs));
    EXPECT_TRUE(Uploads(s).isEmpty());
    EXPECT_TRUE(s.rig.Engine().Queue().Text().isEmpty());
    EXPECT_FALSE(QFile::exists(s.Root().SentItems().IndexPath()));
}

// The code page of an upload is the one chosen when it was queued, whatever is chosen before
// its bytes go out.
TEST(ComposedSendOnSim, AnUploadKeepsTheCodePageOfItsQueuing)
{
    using Page = MessageSending::SendCodePage;
    for (const auto &[queued, later] : {std::pair{Page::Dos866, Page::Windows1251}, std::pair{Page::Windows1251, Page::Dos866}}) {
        SendingOnSim s;
        ASSERT_TRUE(s.ready);
        s.Root().Texts().SetLanguage(Localisation::Russian);
        s.Root().Sending().SetSendCodePage(queued);
        // Cyrillic goes only in 8 bits.
        AddressBook &book = s.Root().Book();
        ASSERT_TRUE(book.StoreEntry(book.FindAddressBookEntry(QStringLiteral("Harbour"), false),
                                    {QStringLiteral("Harbour"), 1, 2, QStringLiteral("0047123456"), {}}));
        ComposedMessage message = Composed(QStringLiteral("Harbour;"));
        message.subject.clear();
        message.text = QStringLiteral("Привет");
        ASSERT_EQ(SendComposedMessage(s.Root().Sending().ForTransmission(), message, {}).outcome.sentFiles,
                  QStringList{"26121401.out"});
        s.Root().Sending().SetSendCodePage(later);
        ASSERT_TRUE(s.rig.Settle(TickMs));
        const CodePage wire = queued == Page::Dos866 ? CodePage::Dos866 : CodePage::Windows1251;
        EXPECT_EQ(s.Stored("26121401.out"), "47123456+\r\n\r\n" + TextCodec::Encode(message.text, wire));
    }
}

// A name the address book does not know (the chooser or the card was cancelled) stops the send
// before anything is queued, also to the names that are known; the fields stay as typed.
TEST(ComposedSendOnSim, ANameNotInTheAddressBookSendsNothingAndIsNamed)
{
    SendingOnSim s;
    ASSERT_TRUE(s.ready);
    ComposedMessage message = Composed(QStringLiteral("Alice; Nobody;"), QStringLiteral("Harbour;Nowhere"));

    const ComposedSendResult result = SendComposedMessage(s.Root().Sending().ForTransmission(), message, {});
    EXPECT_EQ(result.outcome.stoppedAt, SendOutcome::Step::UnknownNames);
    EXPECT_EQ(result.outcome.unknownNames, (QStringList{"Nobody", "Nowhere"}));
    EXPECT_TRUE(result.outcome.sentFiles.isEmpty());
    EXPECT_EQ(result.fields[0], QStringLiteral("Alice; Nobody;"));
    EXPECT_EQ(result.fields[1], QStringLiteral("Harbour;Nowhere"));
    ASSERT_TRUE(s.rig.Settle(TickMs));
    EXPECT_TRUE(UploadsAndTransmissions(s).isEmpty());
    EXPECT_TRUE(QDir(s.Outbox()).entryList({QStringLiteral("*.out")}, QDir::Files).isEmpty());
    EXPECT_TRUE(s.Index().isEmpty());
}

// The sent items cannot take the message (the disk is full for the index, or even for the
// message file): nothing is uploaded or transmitted, as it would go out unlisted, the send
// says why, and no message file is left without its line. The same holds for a form's
// message, whose answer page gives the code and the reason.
TEST(ComposedSendOnSim, AMessageTheSentItemsCannotTakeQueuesNothingAndSaysWhy)
{
    const struct
    {
        const char *what;
        bool fromForm;
        bool roomForTheFile;
        SendOutcome::Step stoppedAt;
        const char *page;
    } cases[] = {
        {"no room for the line", false, true, SendOutcome::Step::WriteOutLog, nullptr},
        {"no room for the line, from a form", true, true, SendOutcome::Step::None,
         "<HTML><BODY>Error 1013: The message was not sent: it could not be entered in the sent items (Disk full).</BODY></HTML>"},
        {"no room for the file", false, false, SendOutcome::Step::SaveFileInOutBox, nullptr},
        {"no room for the file, from a form", true, false, SendOutcome::Step::None,
         "<HTML><BODY>Error 1011: The message was not sent: it could not be entered in the sent items (Disk full).</BODY></HTML>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const bool fromForm = c.fromForm;
        SendingOnSim s;
        ASSERT_TRUE(s.ready);
        QByteArray index;
        for (int i = 10; i < 50; ++i)
            index += "261201" + QByteArray::number(i)
                + ".out;47123456;002;Telex 7 Bit;26-12-01;08:00; 20;4711;Delivered;0;0;0;0;01;12;08;00;Harbour;;;Log\r\n";
        ASSERT_TRUE(WriteFileBytes(s.Root().SentItems().IndexPath(), index));

        ComposedSendResult result;
        QString page;
        {
            // Room for the message file and none for an index longer than the one there, or
            // room for neither.
            FileSizeLimit full(c.roomForTheFile ? static_cast<rlim_t>(index.size()) : 4);
            if (fromForm) {
                TransmissionWebSender sender(s.Root().Sending());
                WebMessageSubmit::Message form;
                form.entry = QStringLiteral("Harbour");
                form.useEntry = true;
                form.text = QStringLiteral("All well");
                page = WebMessageSubmit::Send(form, sender, s.Root().Texts());
            } else {
                result = SendComposedMessage(s.Root().Sending().ForTransmission(), Composed(QStringLiteral("Harbour;")), {});
            }
        }
        if (fromForm) {
            EXPECT_EQ(page.toStdString(), c.page);
        } else {
            EXPECT_EQ(result.outcome.stoppedAt, c.stoppedAt);
            ASSERT_TRUE(result.outcome.sentItemsError.has_value());
            EXPECT_TRUE(result.outcome.sentItemsError->IsDiskFull());
            EXPECT_TRUE(result.outcome.sentFiles.isEmpty());
            EXPECT_EQ(result.fields[0], QStringLiteral("Harbour;"));
        }
        ASSERT_TRUE(s.rig.Settle(TickMs));
        EXPECT_TRUE(UploadsAndTransmissions(s).isEmpty());
        EXPECT_TRUE(s.rig.Engine().Queue().Text().isEmpty());
        EXPECT_EQ(s.Index(), index);
        // Beside the index, at most what the program knows of the unit.
        QStringList files = QDir(s.Outbox()).entryList(QDir::Files);
        files.removeOne(cOutBox::PlacementFileName);
        files.removeOne(cOutBox::AnswerNoteFileName);
        EXPECT_EQ(files, QStringList{"OUT.IDX"});
    }
}
