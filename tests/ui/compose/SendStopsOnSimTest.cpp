// Sends from the main window that stop, as the crew sees them: what the box says, what the
// fields and the editor still hold, and which view the window shows.
#include "ComposeOnSim.h"

#include "support/FileSizeLimit.h"

#include "l10n/Localisation.h"
#include "text/TextCodec.h"

#include <QDir>
#include <QPushButton>
#include <gtest/gtest.h>

namespace
{
// The window shows the editor again, holding the message given back with these recipients.
void ExpectGivenBack(ComposeOnSim &c, const QString &to, const QString &text)
{
    EXPECT_EQ(c.window.ShownView(), MainForm::View::Editor);
    EXPECT_EQ(c.Field("ToFieldText")->text(), to);
    EXPECT_TRUE(c.Field("CCFieldText")->text().isEmpty());
    EXPECT_EQ(c.Field("SubjectFieldText")->text(), QStringLiteral("Noon report"));
    EXPECT_EQ(c.Editor()->toPlainText(), text);
}
}

// "Alice; Nobody;": the chooser and the card were cancelled, so "Nobody" is no entry. Nothing
// goes to Alice either, the box names "Nobody", and everything typed stays.
TEST(SendStopsOnSim, ANameNotInTheBookSendsNothingNamesItAndKeepsTheMessage)
{
    ComposeOnSim c;
    ASSERT_TRUE(c.s.ready && c.ready);
    ASSERT_TRUE(c.SendFromWindow(QStringLiteral("Alice; Nobody;"), QStringLiteral("All well")));
    ASSERT_TRUE(c.s.rig.Settle(ComposeOnSim::TickMs));

    EXPECT_TRUE(c.Uploads().isEmpty());
    ASSERT_EQ(c.Shown().size(), 1);
    EXPECT_EQ(c.Shown().first().text.toStdString(),
              "Nothing was sent: the address book has no entry named Nobody. The message and its address fields are kept as "
              "typed: correct the names or add them to the address book, then send again.");
    EXPECT_EQ(c.Field("ToFieldText")->text(), QStringLiteral("Alice; Nobody;"));
    EXPECT_EQ(c.Field("SubjectFieldText")->text(), QStringLiteral("Noon report"));
    EXPECT_EQ(c.Editor()->toPlainText(), QStringLiteral("All well"));
    EXPECT_EQ(c.window.ShownView(), MainForm::View::Editor);
    EXPECT_TRUE(c.SentRows().isEmpty());
}

// The transceiver refuses the "tx": the row fails, the crew is told, and the window goes back
// to the editor from the sent items the send had shown, with the message back in the fields
// and the editor, which the send had emptied, so it can be put right and sent again.
TEST(SendStopsOnSim, ARefusedTransmissionBringsTheEditorAndTheMessageBack)
{
    ComposeOnSim c;
    ASSERT_TRUE(c.s.ready && c.ready);
    c.s.Unit().RefuseTransmissions(SimulatedUnit::Refusal{121, "Message too long"});
    ASSERT_TRUE(c.SendFromWindow(QStringLiteral("Tx1;"), QStringLiteral("All well")));
    ASSERT_EQ(c.window.ShownView(), MainForm::View::SentItems);
    ASSERT_TRUE(c.Editor()->toPlainText().isEmpty());

    ASSERT_TRUE(c.s.rig.Settle(ComposeOnSim::TickMs));
    ExpectGivenBack(c, QStringLiteral("Tx1;"), QStringLiteral("All well"));
    EXPECT_TRUE(c.Editor()->isVisible());
    const QList<QStringList> rows = c.SentRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][8] + u' ' + rows[0][9], QStringLiteral("TX-Error Failed"));
    EXPECT_EQ(c.s.Posted(), QStringList{"Message Transmission failed.\r\n\r\nError 121: Message too long\r\nPlease check the "
                                        "message size and that the DNID exists in the transceiver."});
}

// A message to an e-mail and a telex recipient goes out as two transmissions; the transceiver
// takes the first and refuses the second. Only the telex recipient comes back to the To field,
// with the subject and the text; the e-mail goes on to "Sending", and sending again sends the
// telex alone: the e-mail is never transmitted twice.
TEST(SendStopsOnSim, ARefusedSecondGroupBringsBackOnlyItsOwnRecipients)
{
    ComposeOnSim c;
    ASSERT_TRUE(c.s.ready && c.ready);
    SimulatedUnit &unit = c.s.Unit();
    TransceiverSim &sim = c.s.rig.sim;
    QObject::connect(&sim, &TransceiverSim::CommandReceived, &sim, [&unit](const QByteArray &command) {
        if (command.startsWith("tx 26121402.out"))
            unit.RefuseTransmissions(SimulatedUnit::Refusal{121, "Message too long"});
    });
    ASSERT_TRUE(c.SendFromWindow(QStringLiteral("Alice; Tx1;"), QStringLiteral("All well")));
    ASSERT_TRUE(c.s.rig.Settle(ComposeOnSim::TickMs));
    QObject::disconnect(&sim, &TransceiverSim::CommandReceived, nullptr, nullptr);
    unit.RefuseTransmissions(std::nullopt);

    ExpectGivenBack(c, QStringLiteral("Tx1;"), QStringLiteral("All well"));
    ASSERT_TRUE(c.s.Poll());
    QList<QStringList> rows = c.SentRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].mid(0, 2) + rows[1].mid(8, 2), (QStringList{"26121401.out", "Alice", "OUT.001", "Sending"}));
    EXPECT_EQ(rows[0].mid(0, 2) + rows[0].mid(8, 2), (QStringList{"26121402.out", "Tx1", "TX-Error", "Failed"}));

    // Sent again: the telex alone.
    c.compose->SendMessage_Click();
    ASSERT_NE(c.Dialog(), nullptr);
    c.Dialog()->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
    ASSERT_TRUE(c.s.rig.Settle(ComposeOnSim::TickMs));
    ASSERT_TRUE(c.s.Poll());
    EXPECT_EQ(c.Uploads(), (QList<QByteArray>{"26121401.out", "26121402.out", "26121403.out"}));
    QList<QByteArray> transmitted;
    for (const SimulatedUnit::Transmission &sent : unit.Transmissions())
        transmitted.append(sent.fileName + ' ' + QByteArray::number(sent.les));
    EXPECT_EQ(transmitted, (QList<QByteArray>{"26121401.out 21", "26121403.out 2"}));
    rows = c.SentRows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].mid(0, 2) + rows[0].mid(8, 2), (QStringList{"26121403.out", "Tx1", "OUT.002", "Sending"}));
    EXPECT_EQ(rows[2].mid(0, 2) + rows[2].mid(8, 2), (QStringList{"26121401.out", "Alice", "OUT.001", "Sending"}));
}

// Both transmissions of a two-group message are refused: the recipients of each come back,
// one after the other, to the To field that holds the message given back.
TEST(SendStopsOnSim, ARefusalOfEveryGroupBringsBackEveryRecipient)
{
    ComposeOnSim c;
    ASSERT_TRUE(c.s.ready && c.ready);
    c.s.Unit().RefuseTransmissions(SimulatedUnit::Refusal{121, "Message too long"});
    ASSERT_TRUE(c.SendFromWindow(QStringLiteral("Alice; Tx1;"), QStringLiteral("All well\nPosition 55N 010E")));
    ASSERT_TRUE(c.s.rig.Settle(ComposeOnSim::TickMs));

    ExpectGivenBack(c, QStringLiteral("Alice;Tx1;"), QStringLiteral("All well\nPosition 55N 010E"));
    const QList<QStringList> rows = c.SentRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][9] + u' ' + rows[1][9], QStringLiteral("Failed Failed"));
}

// The disk of the sent items is full: the message cannot be kept there, so nothing goes to the
// transceiver. The crew is told it was not sent and why, the message stays in the fields and
// the editor, and no message file is left behind.
TEST(SendStopsOnSim, AFullDiskSaysNotSentAndWhyAndKeepsTheMessage)
{
    ComposeOnSim c;
    ASSERT_TRUE(c.s.ready && c.ready);
    {
        FileSizeLimit full(4);
        ASSERT_TRUE(c.SendFromWindow(QStringLiteral("Tx1;"), QStringLiteral("All well")));
    }
    ASSERT_TRUE(c.s.rig.Settle(ComposeOnSim::TickMs));
    EXPECT_TRUE(c.Uploads().isEmpty());
    ASSERT_FALSE(c.Shown().isEmpty());
    EXPECT_EQ(c.Shown().first().text.toStdString(),
              "Nothing was sent: the message could not be entered in the sent items (Disk full), so it was not passed to the "
              "transceiver. The message is kept in the editor.");
    EXPECT_EQ(c.Field("ToFieldText")->text(), QStringLiteral("Tx1;"));
    EXPECT_EQ(c.Field("SubjectFieldText")->text(), QStringLiteral("Noon report"));
    EXPECT_EQ(c.Editor()->toPlainText(), QStringLiteral("All well"));
    EXPECT_TRUE(c.SentRows().isEmpty());
    EXPECT_EQ(QDir(c.s.Outbox()).entryList({QStringLiteral("*.out")}, QDir::Files), QStringList());
}

// The link is lost while the message goes up (the transceiver falls silent at the upload):
// its "tx" never goes out, the crew is told it was not sent and why, the row fails, and the
// message is back in the fields and the editor, which the send had emptied.
TEST(SendStopsOnSim, ALinkLostDuringTheUploadSaysNotSentAndBringsTheMessageBack)
{
    ComposeOnSim c;
    ASSERT_TRUE(c.s.ready && c.ready);
    TransceiverSim &sim = c.s.rig.sim;
    QObject::connect(&sim, &TransceiverSim::CommandReceived, &sim, [&sim](const QByteArray &command) {
        if (command.startsWith("tr "))
            sim.SetSilent(true);
    });
    ASSERT_TRUE(c.SendFromWindow(QStringLiteral("Tx1;"), QStringLiteral("All well")));
    ASSERT_TRUE(c.Editor()->toPlainText().isEmpty());

    CommandEngine &engine = c.s.Root().Engine();
    ASSERT_TRUE(c.s.rig.TickUntil([&engine] { return !engine.Session().MesConnected(); }, 500));
    EXPECT_EQ(c.s.Posted(), QStringList{"The message 26121401.out was not sent: the link to the transceiver was lost during its "
                                        "upload. Send it again once the transceiver answers."});
    EXPECT_EQ(c.window.ShownView(), MainForm::View::Editor);
    EXPECT_EQ(c.Field("ToFieldText")->text(), QStringLiteral("Tx1;"));
    EXPECT_EQ(c.Field("SubjectFieldText")->text(), QStringLiteral("Noon report"));
    EXPECT_EQ(c.Editor()->toPlainText(), QStringLiteral("All well"));
    EXPECT_EQ(c.s.Index().split(';').value(8), "Failed");

    // The link comes back: what went up in part is deleted, and nothing is transmitted.
    QObject::disconnect(&sim, &TransceiverSim::CommandReceived, nullptr, nullptr);
    sim.SetSilent(false);
    engine.Status().tick();
    ASSERT_TRUE(c.s.rig.TickUntil([&engine] { return engine.Session().MesConnected(); }, 500));
    ASSERT_TRUE(c.s.rig.Settle(ComposeOnSim::TickMs));
    QList<QByteArray> sent;
    for (const QByteArray &line : c.s.ReceivedLines())
        if (line.startsWith("tx ") || line.startsWith("delete "))
            sent.append(line.trimmed());
    EXPECT_EQ(sent, QList<QByteArray>{"delete 26121401.out"});
    EXPECT_EQ(c.s.Unit().TransmissionsUnderWay(), 0);
}

// A 5-bit or 7-bit presentation carries no letter beyond 7 bits: a message holding one, to an
// entry of such a presentation, sends nothing, and the box names the letters and the
// entries. To an entry of 8-bit presentation the same message goes out with "-l 7".
TEST(SendStopsOnSim, LettersBeyondSevenBitsGoOnlyToEntriesOfEightBits)
{
    const struct
    {
        const char *what;
        int language;
        QString text;
        QString to;
        QString told;   // empty: sent
    } cases[] = {
        {"Cyrillic to a 7-bit e-mail entry", Localisation::Russian, QStringLiteral("Курс 270"), QStringLiteral("Alice; Pilot;"),
         QStringLiteral("Ничего не отправлено: эти буквы нельзя передать 5- или 7-битным сообщением: К у р с. В адресной "
                        "книге у этих записей 5- или 7-битное представление: Alice. Сообщение и поля адресов сохранены как "
                        "введены: задайте этим записям 8-битное представление в адресной книге или напишите сообщение без "
                        "этих букв и отправьте снова.")},
        {"accents to 7-bit and 5-bit telex entries", Localisation::French, QStringLiteral("Arrivée à 06:00"),
         QStringLiteral("Tx1; Telex5;"),
         QStringLiteral("Rien n'a été émis : un message à 5 ou 7 bits ne peut pas transporter ces lettres : é à. Le carnet "
                        "d'adresses donne à ces entrées la présentation 5 ou 7 bits : Telex5, Tx1. Le message et ses champs "
                        "d'adresse sont gardés tels que saisis : donnez à ces entrées la présentation 8 bits dans le carnet "
                        "d'adresses, ou écrivez le message sans ces lettres, puis émettez à nouveau.")},
        {"Cyrillic to an 8-bit entry", Localisation::Russian, QStringLiteral("Курс 270"), QStringLiteral("Pilot;"), QString()},
        {"accents to an 8-bit entry", Localisation::French, QStringLiteral("Arrivée à 06:00"), QStringLiteral("Pilot;"), QString()},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.what);
        ComposeOnSim c;
        ASSERT_TRUE(c.s.ready && c.ready);
        AppRoot &root = c.s.Root();
        ASSERT_EQ(root.Book().AddEntry({QStringLiteral("Pilot"), 0, 2, QStringLiteral("pilot@example.org"), {}}),
                  AddressBook::AddResult::Added);
        ASSERT_EQ(root.Book().AddEntry({QStringLiteral("Telex5"), 1, 0, QStringLiteral("0047999888"), {}}),
                  AddressBook::AddResult::Added);
        root.Texts().SetLanguage(row.language);
        ASSERT_TRUE(c.SendFromWindow(row.to, row.text));
        ASSERT_TRUE(c.s.rig.Settle(ComposeOnSim::TickMs));
        QList<QByteArray> transmitted;
        for (const QByteArray &line : c.s.ReceivedLines())
            if (line.startsWith("tr ") || line.startsWith("tx "))
                transmitted.append(line.trimmed());
        if (row.told.isEmpty()) {
            ASSERT_EQ(transmitted.size(), 2);
            EXPECT_EQ(transmitted[1].toStdString(), "tx 26121401.out -c 021 -s 0 -t 6 -l 7 -e 28 -n -v");
            EXPECT_TRUE(c.Shown().isEmpty());
            EXPECT_EQ(c.s.Stored("26121401.out"),
                      "TO+pilot@example.org\r\nSUBJ+Noon report\r\n" + TextCodec::Encode(row.text, Localisation::CodePageOf(row.language)));
            continue;
        }
        EXPECT_TRUE(transmitted.isEmpty());
        ASSERT_EQ(c.Shown().size(), 1);
        EXPECT_EQ(c.Shown()[0].text.toStdString(), row.told.toStdString());
        EXPECT_EQ(c.Field("ToFieldText")->text(), row.to);
        EXPECT_EQ(c.Editor()->toPlainText(), row.text);
        EXPECT_TRUE(c.SentRows().isEmpty());
    }
}
