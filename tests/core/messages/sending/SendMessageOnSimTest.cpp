#include "SendingOnSim.h"

#include "sending/MessageSending.h"
#include "sent/ModemFileName.h"

#include "l10n/Localisation.h"
#include "text/TextCodec.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
// Time moves on while the uploads pause, as it does on a real link.
constexpr int TickMs = 20;

const QByteArray Body = "Position 55N 010E\r\nAll well";
const QByteArray EmailText = "TO+alice@example.com,bob@example.com\r\nSUBJ+Noon report\r\n" + Body;
const QByteArray TelexText = "47123456+\r\n\r\nSubject: Noon report\r\n" + Body;

QByteArray Length(const QByteArray &text)
{
    return QByteArray::number(text.size());
}
}

// One message To two e-mail addresses and Cc a telex number: two transmissions, each saved,
// uploaded, checked, transmitted and recorded, then followed through the transceiver's
// reports until it is delivered.
TEST(SendMessageOnSim, AMessageToTwoNetworksGoesAsOneTransmissionEachAndIsFollowedToDelivery)
{
    for (const LineEnding ending : {LineEnding::CrLf, LineEnding::Lf}) {
        SCOPED_TRACE(static_cast<int>(ending));
        SendingOnSim s(ending);
        ASSERT_TRUE(s.ready);

        const SendOutcome outcome = s.Send(s.Names({"Alice", "Bob"}, {"Harbour"}), "Noon report", QString::fromLatin1(Body));
        EXPECT_EQ(outcome.stoppedAt, SendOutcome::Step::None);
        ASSERT_EQ(outcome.sentFiles, (QStringList{"26121401.out", "26121402.out"}));
        EXPECT_EQ(outcome.queuedNames[0], (QStringList{"Alice", "Bob"}));
        EXPECT_EQ(outcome.queuedNames[1], QStringList{"Harbour"});

        EXPECT_EQ(s.SentFile("26121401.out"), EmailText + "\r\n");
        EXPECT_EQ(s.SentFile("26121402.out"), TelexText + "\r\n");

        const QByteArray firstLine = "26121401.out;alice@example.com,bob@example.com;021;E-Mail 7 Bit;26-12-14;08:00; "
            + Length(EmailText) + ";<None>;Initiated;0;0;0;0;14;12;08;00;Alice,Bob;;;Noon report";
        const QByteArray secondLine = "26121402.out;47123456;002;Telex 7 Bit;26-12-14;08:00; " + Length(TelexText)
            + ";<None>;Initiated;0;0;0;0;14;12;08;00;;Harbour;;Noon report";
        EXPECT_EQ(s.Index(), firstLine + "\r\n" + secondLine + "\r\n");

        ASSERT_TRUE(s.rig.Settle(TickMs));
        // The upload command goes with its CR alone; the file follows with the CR LF that ends
        // it on disk, which the transceiver takes as an empty line.
        EXPECT_EQ(s.ReceivedLines(),
                  (QList<QByteArray>{"tr 26121401.out -b " + Length(EmailText) + "\r", "\r\n", "ls 26121401.out\r\n",
                                     "tx 26121401.out -c 021 -s 0 -t 6 -l 0 -e 28 -n\n",
                                     "tr 26121402.out -b " + Length(TelexText) + "\r", "\r\n", "ls 26121402.out\r\n",
                                     "tx 26121402.out -c 002 -s 0 -t 0 -l 0 -n\n"}));
        EXPECT_EQ(s.Stored("26121401.out"), EmailText);
        EXPECT_EQ(s.Stored("26121402.out"), TelexText);
        EXPECT_EQ(s.Unit().TransmissionsUnderWay(), 2);
        EXPECT_TRUE(s.Posted().isEmpty());

        ASSERT_TRUE(s.Poll());
        EXPECT_EQ(s.Index(), QByteArray(firstLine).replace(";<None>;Initiated;", ";OUT.001;Sending;") + "\r\n"
                      + QByteArray(secondLine).replace(";<None>;Initiated;", ";OUT.002;Sending;") + "\r\n");

        s.Unit().EndTransmissions(true);
        ASSERT_TRUE(s.Poll());
        EXPECT_EQ(s.Index(), QByteArray(firstLine).replace(";<None>;Initiated;", ";4711;Delivered;") + "\r\n"
                      + QByteArray(secondLine).replace(";<None>;Initiated;", ";4712;Delivered;") + "\r\n");
    }
}

// The transceiver refuses the transmission: error 121 fails the message with the hint at its
// size and DNID, and shows the editor again; error 250 says the unit only receives EGCs.
TEST(SendMessageOnSim, ARefusedTransmissionFailsItsLineAndTellsTheUserWhy)
{
    const struct
    {
        int code;
        const char *text;
        const char *refNo;
        QString message;
        int editorShown;
    } cases[] = {
        {121, "Message too long", "TX-Error",
         QStringLiteral("Message Transmission failed.\r\n\r\nError 121: Message too long\r\n"
                        "Please check the message size and that the DNID exists in the transceiver."),
         1},
        {139, "No such LES", "TX-Error", QStringLiteral("Message Transmission failed.\r\n\r\nError 139: No such LES\r\n"), 1},
        {250, "Receive only", "EGC only", QStringLiteral("Not allowed to transmit as EGC receiver!"), 0},
    };
    for (const LineEnding ending : {LineEnding::CrLf, LineEnding::Lf}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(c.code);
            SendingOnSim s(ending);
            ASSERT_TRUE(s.ready);
            QSignalSpy editor(&s.Root().Sending().Replies(), &TransmitReplies::EditorViewWanted);
            s.Unit().RefuseTransmissions(SimulatedUnit::Refusal{c.code, c.text});

            ASSERT_EQ(s.Send(s.Names({"Alice"}), "Noon report", QString::fromLatin1(Body)).sentFiles,
                      QStringList{"26121401.out"});
            ASSERT_TRUE(s.rig.Settle(TickMs));
            const QList<QByteArray> fields = s.Index().trimmed().split(';');
            ASSERT_EQ(fields.size(), 21);
            EXPECT_EQ(fields.at(7), c.refNo);
            EXPECT_EQ(fields.at(8), "Failed");
            EXPECT_EQ(s.Posted(), QStringList{c.message});
            EXPECT_EQ(editor.count(), c.editorShown);
            EXPECT_EQ(s.Unit().TransmissionsUnderWay(), 0);
        }
    }
}

// An upload that arrives short is never transmitted: its "tx" leaves the queue before it goes
// out, the file is deleted on the transceiver, its line fails and the user is told. The other
// transmission of the same send is checked on its own and goes.
TEST(SendMessageOnSim, ADamagedUploadIsDeletedAndNotTransmitted)
{
    SendingOnSim s;
    ASSERT_TRUE(s.ready);
    s.Unit().DamageUploads(1);

    ASSERT_EQ(s.Send(s.Names({"Alice", "Bob"}, {"Harbour"}), "Noon report", QString::fromLatin1(Body)).sentFiles.size(), 2);
    ASSERT_TRUE(s.rig.Settle(TickMs));

    EXPECT_EQ(s.ReceivedLines(),
              (QList<QByteArray>{"tr 26121401.out -b " + Length(EmailText) + "\r", "\r\n", "ls 26121401.out\r\n",
                                 "tr 26121402.out -b " + Length(TelexText) + "\r", "\r\n", "ls 26121402.out\r\n",
                                 "tx 26121402.out -c 002 -s 0 -t 0 -l 0 -n\n", "delete 26121401.out\r\n"}));
    EXPECT_EQ(s.Unit().Files().Find("26121401.out"), nullptr);
    EXPECT_EQ(s.Unit().TransmissionsUnderWay(), 1);
    EXPECT_EQ(s.Posted(), QStringList{"Error: The message '26121401.out' was possibly sent with errors."});

    ASSERT_TRUE(s.Poll());
    const QList<QByteArray> lines = s.Index().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.at(0).contains(";<None>;Failed;")) << lines.at(0).constData();
    EXPECT_TRUE(lines.at(1).contains(";OUT.001;Sending;")) << lines.at(1).constData();
}

// With the Russian interface a message is kept in the Windows Cyrillic code page and, with
// DOS code page 866 chosen, its letters go to the transceiver in that code page at the length
// announced. Other interfaces keep Western text as it is, whatever was chosen.
TEST(SendMessageOnSim, TheUploadCarriesTheCodePageChosenForRussianText)
{
    using Page = MessageSending::SendCodePage;
    const struct
    {
        int language;
        Page page;
        QString body;
        CodePage file;
        CodePage wire;
    } cases[] = {
        {Localisation::Russian, Page::Dos866, QStringLiteral("Привет, мир"), CodePage::Windows1251, CodePage::Dos866},
        {Localisation::Russian, Page::Windows1251, QStringLiteral("Привет, мир"), CodePage::Windows1251, CodePage::Windows1251},
        {Localisation::English, Page::Dos866, QStringLiteral("Café au lait"), CodePage::Windows1252, CodePage::Windows1252},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        SendingOnSim s;
        ASSERT_TRUE(s.ready);
        s.Root().Texts().SetLanguage(c.language);
        s.Root().Sending().SetSendCodePage(c.page);
        ASSERT_EQ(s.Send(s.Names({"Harbour"}), {}, c.body).sentFiles, QStringList{"26121401.out"});
        EXPECT_EQ(s.SentFile("26121401.out"), "47123456+\r\n\r\n" + TextCodec::Encode(c.body, c.file) + "\r\n");
        ASSERT_TRUE(s.rig.Settle(TickMs));
        EXPECT_EQ(s.Stored("26121401.out"), "47123456+\r\n\r\n" + TextCodec::Encode(c.body, c.wire));
        EXPECT_EQ(s.Unit().TransmissionsUnderWay(), 1);
        EXPECT_TRUE(s.Posted().isEmpty());
    }
}

// The upload announces the bytes it sends: a character the code page has no byte for is one
// byte on the wire, whatever its length in the text.
TEST(SendMessageOnSim, TheUploadLengthIsTheNumberOfBytesSaved)
{
    SendingOnSim s;
    ASSERT_TRUE(s.ready);
    const QString body = QStringLiteral("Ship \U0001F6A2 in port, caf\u00e9 \u20ac");
    ASSERT_EQ(s.Send(s.Names({"Harbour"}), {}, body).sentFiles, QStringList{"26121401.out"});
    const QByteArray saved = s.SentFile("26121401.out");
    ASSERT_TRUE(saved.endsWith("\r\n"));
    ASSERT_TRUE(s.rig.Settle(TickMs));
    EXPECT_EQ(s.ReceivedLines().first(), "tr 26121401.out -b " + QByteArray::number(saved.size() - 2) + "\r");
    EXPECT_EQ(s.Stored("26121401.out"), saved.chopped(2));
    EXPECT_EQ(s.Unit().TransmissionsUnderWay(), 1) << "not taken for a damaged upload";
    EXPECT_TRUE(s.Posted().isEmpty());
}

// From the 100th message of a day the out-file name has nine characters before its extension,
// more than the transceiver's names hold: the file goes up, is listed and is transmitted under
// a name of eight, and a refusal of that name still fails the message's line.
TEST(SendMessageOnSim, TheHundredthMessageOfADayIsTransmittedUnderTheNameTheTransceiverHas)
{
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused);
        SendingOnSim s;
        ASSERT_TRUE(s.ready);
        for (int i = 1; i <= 99; ++i)
            ASSERT_TRUE(WriteFileBytes(s.Outbox() + QStringLiteral("/261214%1.out").arg(i, 2, 10, QLatin1Char('0')), "x"));
        if (refused)
            s.Unit().RefuseTransmissions(SimulatedUnit::Refusal{121, "Message too long"});

        ASSERT_EQ(s.Send(s.Names({"Harbour"}), "Noon report", QString::fromLatin1(Body)).sentFiles,
                  QStringList{"261214100.out"});
        ASSERT_TRUE(s.rig.Settle(TickMs));
        EXPECT_EQ(s.ReceivedLines(),
                  (QList<QByteArray>{"tr 26xf1slc.out -b " + Length(TelexText) + "\r", "\r\n", "ls 26xf1slc.out\r\n",
                                     "tx 26xf1slc.out -c 002 -s 0 -t 0 -l 0 -n\n"}));
        EXPECT_EQ(s.Stored("26xf1slc.out"), TelexText);
        EXPECT_EQ(s.Unit().TransmissionsUnderWay(), refused ? 0 : 1);
        const QList<QByteArray> fields = s.Index().trimmed().split(';');
        ASSERT_EQ(fields.size(), 21);
        EXPECT_EQ(fields.at(0), "261214100.out");
        EXPECT_EQ(fields.at(7) + ';' + fields.at(8), refused ? "TX-Error;Failed" : "<None>;Initiated");
    }
}

// However many messages a day brings, each goes to the transceiver under a name of its own
// that it can hold (eight characters and the extension), and each is transmitted as written.
TEST(SendMessageOnSim, AHundredAndTwentyMessagesOfADayHaveAHundredAndTwentyTransceiverNames)
{
    SendingOnSim s;
    ASSERT_TRUE(s.ready);
    constexpr int Messages = 120;
    for (int i = 1; i <= Messages; ++i) {
        ASSERT_EQ(s.Send(s.Names({"Harbour"}), {}, QStringLiteral("message %1").arg(i)).stoppedAt, SendOutcome::Step::None);
        ASSERT_TRUE(s.rig.Settle(TickMs));
    }

    QSet<QByteArray> uploaded;
    QList<QByteArray> transmitted;
    for (const QByteArray &line : s.ReceivedLines()) {
        const QList<QByteArray> words = line.trimmed().split(' ');
        if (words.first() == "tr")
            uploaded.insert(words.at(1));
        else if (words.first() == "tx")
            transmitted.append(words.at(1));
    }
    EXPECT_EQ(uploaded.size(), Messages);
    EXPECT_EQ(transmitted.size(), Messages);
    EXPECT_EQ(QSet<QByteArray>(transmitted.cbegin(), transmitted.cend()), uploaded);
    for (const QByteArray &name : uploaded) {
        const qsizetype dot = name.indexOf('.');
        EXPECT_TRUE(dot > 0 && dot <= 8 && name.size() - dot - 1 <= 3) << name.toStdString();
    }
    EXPECT_EQ(s.Unit().TransmissionsUnderWay(), Messages);
    // The 101st message's file holds that message, not the first one's.
    EXPECT_EQ(s.Stored(ModemFileName(QStringLiteral("261214101.out")).toLatin1()), "47123456+\r\n\r\nmessage 101");
    EXPECT_EQ(s.Stored("26121401.out"), "47123456+\r\n\r\nmessage 1");
}
