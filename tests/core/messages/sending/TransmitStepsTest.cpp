/*
 * Checks the steps of a transmission, first one by one and then through the calls that run them in
 * a row. A CTransmission takes its parameters, builds groups from the recipients, converts their
 * addresses and formats the text for the group's network before it uploads anything; Status() adds
 * up the steps done. SendMessageToAddress and SendMessageToAddressBookEntry go the whole way and
 * answer with a result code, 1000 once the commands are queued. Cases that send get a fresh
 * TransmissionRig each, so the queue and the index hold the traces of one send.
 */
#include "TransmissionRig.h"

#include "sending/TransmitCommand.h"

#include <gtest/gtest.h>

TEST(TransmitCommand, TheOptionsFollowTheTransmissionsSettings)
{
    const struct
    {
        // The three flags at the end work differently: the first adds "-a" when true, the second
        // adds "-n" when false, the third adds "-v" when true. So false, false, true ends in "-n
        // -v" and true, true, true in "-a -v". An empty destination parameter leaves out "-e"
        // altogether.
        TransmitCommand command;
        const char *line;
    } cases[] = {
        {{"26121401.out", "021", "0", 6, 0, "28", false, false, true}, "tx 26121401.out -c 021 -s 0 -t 6 -l 0 -e 28 -n -v"},
        {{"26121401.out", "021", "0", 6, 0, "28", false, true, false}, "tx 26121401.out -c 021 -s 0 -t 6 -l 0 -e 28"},
        {{"26121402.out", "002", "0", 0, 0, "", true, false, false}, "tx 26121402.out -c 002 -s 0 -t 0 -l 0 -a -n"},
        {{"26121402.out", "002", "0", 0, 0, "", true, true, true}, "tx 26121402.out -c 002 -s 0 -t 0 -l 0 -a -v"},
        {{"26121403.out", "102", "1", 1, 6, "T30", false, true, false}, "tx 26121403.out -c 102 -s 1 -t 1 -l 6 -e T30"},
        {{"26121404.out", "002", "0", 5, 7, "12345,7", false, false, false}, "tx 26121404.out -c 002 -s 0 -t 5 -l 7 -e 12345,7 -n"},
        {{"26121405.out", "021", "0", 3, 0, "", false, true, false}, "tx 26121405.out -c 021 -s 0 -t 3 -l 0"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.command.Text(), QLatin1String(c.line));
        // Ordinary values must pass, among them "12345,7" with its comma and an empty destination
        // parameter.
        EXPECT_TRUE(c.command.IsSafe()) << c.line;
    }
}

TEST(TransmitCommand, APartThatIsNotOneWordIsUnsafe)
{
    // Each case replaces one part of this command, so a refusal can be put down to that part.
    const TransmitCommand good{"26121401.out", "021", "0", 6, 0, "28", false, false, false};
    const struct
    {
        // A pointer to member lets the table name the part to replace. A space would add an option
        // and a line break a whole command; "-a" is a single word but would be read as an option.
        // LES and service may not be empty, unlike the destination parameter.
        QString TransmitCommand::*part;
        const char *value;
    } cases[] = {
        {&TransmitCommand::destinationParameter, "28 -a"},
        {&TransmitCommand::destinationParameter, "28\r\ndelete IN.001"},
        {&TransmitCommand::les, "021\n"},
        {&TransmitCommand::les, ""},
        {&TransmitCommand::file, "a b.out"},
        {&TransmitCommand::service, ""},
        {&TransmitCommand::destinationParameter, "-a"},
        {&TransmitCommand::les, "-v"},
    };
    for (const auto &c : cases) {
        TransmitCommand command = good;
        command.*c.part = QLatin1String(c.value);
        EXPECT_FALSE(command.IsSafe()) << c.value;
    }
}

namespace
{
// The group of one entry, converted and formatted as the interactive send does.
QString Formatted(TransmissionRig &rig, const QString &isp, const QList<AddressBookEntry> &entries,
                  const QList<quint8> &kinds, const QString &subject, const QString &text)
{
    RecipientMatrix names;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // GoogleTest's ASSERT macros need a function returning void, so a failure here comes back
        // as a marker text that matches no expected layout.
        if (!rig.Add(entries[i].Name, entries[i].NetworkType, entries[i].Presentation, entries[i].Address,
                     entries[i].MemberOrPrefix))
            return QStringLiteral("<not added>");
        // The kind is 0 for To, 1 for Cc and 2 for Bcc.
        names.Append(entries[i].NetworkType, entries[i].Presentation, kinds[i], entries[i].Name);
    }
    // Parameters come before the groups, and the groups before conversion and formatting, which
    // work on the current one.
    CTransmission transmission = rig.New();
    transmission.SetParameters(isp, false, false, false);
    transmission.BuildTransmissions(names);
    transmission.Message().SetSubject(subject);
    transmission.Message().SetTextField(text);
    // The entries of each case share network type and presentation, so they form one group and its
    // layout covers them all.
    const auto [network, presentation] = transmission.CurrentGroup();
    // Formatting is not tried when the conversion fails.
    if (!transmission.ConvertAddresses() || !transmission.FormatMessage(network, presentation))
        return QStringLiteral("<failed>");
    // The sum holds exactly these two steps, so nothing has been counted as uploaded or sent.
    EXPECT_EQ(transmission.Status(), CTransmission::AddressesFoundStep + CTransmission::FormattedStep);
    return transmission.Message().TextField();
}
}

TEST(FormatMessage, TheTextIsLaidOutForTheGroupsNetwork)
{
    const QString vizada = QStringLiteral("Vizada SkyFile C 21");
    const QString stratos = QStringLiteral("Stratos Global C-email 02");   // delimiter "<CR><LF>CC+", "STX:"
    const QString telemar = QStringLiteral("Telemar X25");                 // reached by X.25 0000000000000
    const AddressBookEntry a{"A", 0, 1, "a@example.com", {}};
    const AddressBookEntry b{"B", 0, 1, "b@example.com", {}};
    const struct
    {
        const char *what;
        QString isp;
        QList<AddressBookEntry> entries;
        // Matched with the entries by position; {0, 1} makes the first To and the second Cc.
        QList<quint8> kinds;
        QString subject;
        QString text;
        // The layout follows provider and network. Stratos joins addresses with a line break and
        // "CC+", so even a second To address appears on a "CC+" line. "<LF>" becomes a line feed
        // in e-mail but stays as typed in telex. The fax number "0047555" loses its "00" and gains
        // the prefix "12", giving "1247555". Without a subject its line is left out, except in
        // SMS, where it stays as a blank line.
        QString formatted;
    } cases[] = {
        {"e-mail, two To", vizada, {a, b}, {0, 0}, "Hi", "Text", "TO+a@example.com,b@example.com\r\nSUBJ+Hi\r\nText"},
        {"e-mail, Bcc only: no line break first", vizada, {a}, {2}, "", "Text", "BCC+a@example.com\r\nText"},
        {"e-mail, To and Cc, markers in the text", vizada, {a, b}, {0, 1}, "", "One<LF>Two",
         "TO+a@example.com\r\nCC+b@example.com\r\nOne\nTwo"},
        {"e-mail, delimiter with a line break, message prefix", stratos, {a, b}, {0, 0}, "Hi", "Text",
         "TO+a@example.com\r\nCC+b@example.com\r\nSU+Hi\r\nSTX:\r\nText"},
        {"e-mail through an X.25 provider", telemar, {a}, {0}, "Hi", "Text",
         "0000000000000+\r\n\r\nTo:a@example.com\r\nSu:Hi\r\nStx:\r\nText\r\n"},
        {"telex, To and Cc, markers kept", vizada, {{"T1", 1, 1, "111", {}}, {"T2", 1, 1, "222", {}}}, {0, 1}, "Hi",
         "One<LF>Two", "111+\r\n222+\r\n\r\nSubject: Hi\r\nOne<LF>Two"},
        {"fax without subject", vizada, {{"F", 2, 1, "0047555", "12"}}, {0}, "", "Text", "1247555+\r\n\r\nText"},
        {"special access code", vizada, {{"S", 5, 1, "38", {}}}, {0}, "Hi", "Text", "Subject: Hi\r\nText"},
        {"special access code without subject", vizada, {{"S", 5, 1, "38", {}}}, {0}, "", "Text", "Text"},
        {"DNID", vizada, {{"D", 6, 1, "12345", "7"}}, {0}, "Hi", "Text", "\r\nSubject: Hi\r\nText"},
        {"SMS", vizada, {{"M", 8, 1, "4712345678", {}}}, {0}, "Hi", "Text", "SMS+ 4712345678\r\nHi\r\nText"},
        {"SMS without subject", vizada, {{"M", 8, 1, "4712345678", {}}}, {0}, "", "Text", "SMS+ 4712345678\r\n\r\nText"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TransmissionRig rig;
        ASSERT_TRUE(rig.ready);
        EXPECT_EQ(Formatted(rig, c.isp, c.entries, c.kinds, c.subject, c.text), c.formatted);
    }
}

TEST(TransferMessage, NothingIsUploadedBeforeTheTextIsFormatted)
{
    TransmissionRig rig;
    ASSERT_TRUE(rig.ready);
    CTransmission transmission = rig.New();
    // Name and text are there, but FormatMessage has not run; the refusal must leave neither a
    // command nor a pending size check.
    transmission.SetOutFileName(QStringLiteral("26121401.out"));
    transmission.Message().SetTextField(QStringLiteral("Text"));
    EXPECT_FALSE(transmission.TransferMessage());
    EXPECT_TRUE(rig.Queue().isEmpty());
    EXPECT_FALSE(rig.Root().Sending().Uploads().IsPending(QStringLiteral("26121401.out")));
}

namespace
{
struct Sent
{
    // No case expects -1, so a result that was not filled in cannot pass for a code.
    int result = -1;
    QString outFileName;
};

// Each call uses a new CTransmission, and the name of the message file comes back through the last
// argument.
Sent ToAddress(TransmissionRig &rig, const QString &address, quint8 network, quint8 presentation,
               const QString &subject = QStringLiteral("Hi"))
{
    Sent sent;
    sent.result = rig.New().SendMessageToAddress(address, network, presentation, subject, QStringLiteral("Text"),
                                                 sent.outFileName);
    return sent;
}

// Takes the names as one text separated by ";", as in "Ops; Desk". Subject and text are fixed.
Sent ToEntries(TransmissionRig &rig, const QString &names)
{
    Sent sent;
    sent.result = rig.New().SendMessageToAddressBookEntry(names, QStringLiteral("Hi"), QStringLiteral("Text"),
                                                          sent.outFileName);
    return sent;
}
}

// What the web server and remote configuration hand in is refused before anything is queued:
// nothing they send can add a command line for the transceiver or a line to an e-mail header.
TEST(SendMessageToAddress, ResultCodesAndRefusedInjections)
{
    // E-mail needs the provider's LES in the current region and gives 1001 without one; telex
    // needs the default LES and gives 1002. 1020 covers addresses and subjects refused for their
    // form, and 1024 characters the presentation cannot carry: "Café" is refused in 5-bit telex
    // but goes out in 8-bit e-mail. Names made up of separators alone give 0, which is neither
    // success nor the 1021 for an empty text.
    const struct
    {
        const char *what;
        // Runs on the finished rig, so it can undo what the rig prepared, such as the default LES
        // or the connected state. Left empty where nothing needs changing.
        std::function<void(TransmissionRig &)> setUp;
        std::function<Sent(TransmissionRig &)> send;
        int result;
        // The region is set while the rig is being built, so this cannot be left to setUp. Cases
        // that do not name it get the West Atlantic.
        bool oceanKnown = true;
    } cases[] = {
        {"queued", {}, [](auto &r) { return ToAddress(r, "ops@example.com", 0, 1); }, 1000},
        {"queued to two addresses", {}, [](auto &r) { return ToAddress(r, " ops@example.com ; desk@example.com", 0, 1); },
         1000},
        {"no provider LES in the ocean", [](auto &r) { r.Root().Providers().ApplyDefaultIsp("CTTC China"); },
         [](auto &r) { return ToAddress(r, "ops@example.com", 0, 1); }, 1001},
        {"no ocean region known, e-mail", {}, [](auto &r) { return ToAddress(r, "ops@example.com", 0, 1); }, 1001, false},
        {"no ocean region known, telex", {}, [](auto &r) { return ToAddress(r, "4712345", 1, 1); }, 1002, false},
        {"no default LES", [](auto &r) { r.Root().Configuration().SetDefaultLes(0, {}); },
         [](auto &r) { return ToAddress(r, "4712345", 1, 1); }, 1002},
        {"transceiver not answering", [](auto &r) { r.Root().Engine().Session().SetMesConnected(false); },
         [](auto &r) { return ToAddress(r, "ops@example.com", 0, 1); }, 1003},
        {"sent-items folder gone", [](auto &r) { r.Root().State().Folders.OutboxDir = r.data.File("nowhere/at/all"); },
         [](auto &r) { return ToAddress(r, "ops@example.com", 0, 1); }, 1011},
        {"LES that is not one word", [](auto &r) { r.Root().Configuration().SetDefaultLes(0, "002 -a"); },
         [](auto &r) { return ToAddress(r, "4712345", 1, 1); }, 1012},
        {"empty address", {}, [](auto &r) { return ToAddress(r, "", 0, 1); }, 1020},
        {"blank address", {}, [](auto &r) { return ToAddress(r, "   ", 1, 1); }, 1020},
        {"command line in a telex number", {}, [](auto &r) { return ToAddress(r, "4712\r\ndelete IN.001", 1, 1); }, 1020},
        {"letters in a fax number", {}, [](auto &r) { return ToAddress(r, "47 55 12", 2, 1); }, 1020},
        {"header line in an e-mail address", {},
         [](auto &r) { return ToAddress(r, "ops@example.com\r\nBCC+all@example.com", 0, 1); }, 1020},
        {"header marker in an e-mail address", {},
         [](auto &r) { return ToAddress(r, "ops@example.com<CR><LF>BCC+all@example.com", 0, 1); }, 1020},
        {"header marker and line without a second address", {},
         [](auto &r) { return ToAddress(r, "ops@example.com<CR><LF>X-Copy:all", 0, 1); }, 1020},
        {"header line in the subject", {},
         [](auto &r) { return ToAddress(r, "ops@example.com", 0, 1, "Hi\r\nBCC+all@example.com"); }, 1020},
        {"header marker in the subject", {},
         [](auto &r) { return ToAddress(r, "ops@example.com", 0, 1, "Hi<CR><LF>BCC+all@example.com"); }, 1020},
        {"not an e-mail address", {}, [](auto &r) { return ToAddress(r, "ops.example.com", 0, 1); }, 1020},
        {"network type out of range", {}, [](auto &r) { return ToAddress(r, "4712345", 9, 1); }, 1020},
        {"Cyrillic in a 7-bit e-mail", {}, [](auto &r) { return ToAddress(r, "ops@example.com", 0, 1, "Привет"); }, 1024},
        {"an accent in a 5-bit telex", {}, [](auto &r) { return ToAddress(r, "4712345", 1, 0, "Café"); }, 1024},
        {"an accent in an 8-bit e-mail", {}, [](auto &r) { return ToAddress(r, "ops@example.com", 0, 2, "Café"); }, 1000},
        {"entries: Cyrillic to a 7-bit entry", [](auto &r) { r.Add("Ops", 0, 1, "ops@example.com"); },
         [](auto &r) {
             // Written out because ToEntries has a fixed plain text, and this case needs Cyrillic
             // in the text itself.
             Sent sent;
             sent.result = r.New().SendMessageToAddressBookEntry(QStringLiteral("Ops"), QStringLiteral("Hi"),
                                                                 QStringLiteral("Груз"), sent.outFileName);
             return sent;
         },
         1024},
        {"entries: conversion failed", [](auto &r) { r.Add("Bad", 1, 1, "47 12"); },
         [](auto &r) { return ToEntries(r, "Bad"); }, 1014},
        {"entries: no names", {}, [](auto &r) { return ToEntries(r, ""); }, 1021},
        {"entries: unknown name", [](auto &r) { r.Add("Ops", 0, 1, "ops@example.com"); },
         [](auto &r) { return ToEntries(r, "Ops;Nobody"); }, 1022},
        {"entries: names of two groups", [](auto &r) { r.Add("Ops", 0, 1, "ops@example.com"), r.Add("Tlx", 1, 1, "4712"); },
         [](auto &r) { return ToEntries(r, "Ops;Tlx"); }, 1023},
        {"entries: only separators", {}, [](auto &r) { return ToEntries(r, ";;"); }, 0},
        {"entries: queued", [](auto &r) { r.Add("Ops", 0, 1, "ops@example.com"), r.Add("Desk", 0, 1, "desk@example.com"); },
         [](auto &r) { return ToEntries(r, "Ops; Desk"); }, 1000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TransmissionRig rig(c.oceanKnown);
        ASSERT_TRUE(rig.ready);
        // Calling an empty std::function would throw, so the cases without a set-up are skipped
        // here.
        if (c.setUp)
            c.setUp(rig);
        const Sent sent = c.send(rig);
        EXPECT_EQ(sent.result, c.result);
        if (c.result == 1000) {
            // The name is the date 26-12-14 followed by the number 01, the first message of a
            // fresh outbox.
            EXPECT_EQ(sent.outFileName, QStringLiteral("26121401.out"));
            EXPECT_TRUE(rig.Queue().endsWith(QStringLiteral(" -n -v\r\n"))) << rig.Queue().toStdString();
        } else {
            // A refusal leaves nothing behind: no file name for the caller, no command in the
            // queue, no index.
            EXPECT_TRUE(sent.outFileName.isEmpty());
            EXPECT_TRUE(rig.Queue().isEmpty()) << rig.Queue().toStdString();
            EXPECT_EQ(rig.Index(), "<missing>");   // no index line
        }
    }
}

// The one-address sending records what it sent: the address, the formatted length and the
// confirmation its "-v" asks for.
TEST(SendMessageToAddress, TheQueuedCommandsAndTheIndexLineTellWhatWasSent)
{
    TransmissionRig rig;
    ASSERT_TRUE(rig.ready);
    QString file;
    ASSERT_EQ(rig.New().SendMessageToAddress(QStringLiteral("ops@example.com"), 0, 1, QStringLiteral("Hi"),
                                             QStringLiteral("Text"), file),
              1000);
    // 20 bytes for the address line, 9 for the subject line and 4 for the text, 33 in all.
    const QByteArray text = "TO+ops@example.com\r\nSUBJ+Hi\r\nText";
    // The file on disk ends with a line break that the announced size leaves out: 35 bytes here,
    // while "tr" and the index say 33.
    EXPECT_EQ(rig.SentFile(file), text + "\r\n");
    // The order matters: "tr" uploads, "ls" brings the listing for the size check, and "tx" comes
    // last so that a short upload can still be stopped.
    EXPECT_EQ(rig.Queue(), QStringLiteral("tr 26121401.out -b %1\r\nls 26121401.out\r\n"
                                          "tx 26121401.out -c 021 -s 0 -t 6 -l 0 -e 28 -n -v\r\n")
                               .arg(text.size()));
    // The check stays open until the listing of "ls" comes back.
    EXPECT_TRUE(rig.Root().Sending().Uploads().IsPending(file));
    // With no address book entry involved, the address stands both as destination and, further on,
    // in the place of the entry's name.
    EXPECT_EQ(rig.Index(), "26121401.out;ops@example.com;021;E-Mail 7 Bit;26-12-14;08:00; " + QByteArray::number(text.size())
                               + ";<None>;Initiated;1;0;0;0;14;12;08;00;ops@example.com;;;Hi\r\n");
}

TEST(SendMessageToAddress, AnAddressBookEntrySendsItsConvertedAddressWithItsDnidMember)
{
    // The codes on the "tx" line are not those of the address book: type 6 becomes "-t 5" and type
    // 2 becomes "-t 1", while 8-bit becomes "-l 7" and 5-bit "-l 6". In the ship's number "00" is
    // dropped and "58" turns into "111", giving "1111234567890"; the fax number loses its "+" and
    // gains the prefix "12". All three go through the default LES 002, since the provider's LES is
    // for e-mail.
    const struct
    {
        AddressBookEntry entry;
        const char *transmit;
        const char *destination;
        const char *network;
    } cases[] = {
        {{"Fleet", 6, 1, "12345", "7"}, "tx 26121401.out -c 002 -s 0 -t 5 -l 0 -e 12345,7 -n -v", "12345,7", "DNID 7 Bit"},
        {{"Ship", 3, 2, "00581234567890", {}}, "tx 26121401.out -c 002 -s 0 -t 3 -l 7 -n -v", "1111234567890", "InmC 8 Bit"},
        {{"Office", 2, 0, "+4755512345", "12"}, "tx 26121401.out -c 002 -s 0 -t 1 -l 6 -e T30 -n -v", "124755512345",
         "Fax 5 Bit"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.destination);
        TransmissionRig rig;
        ASSERT_TRUE(rig.ready);
        ASSERT_TRUE(rig.Add(c.entry.Name, c.entry.NetworkType, c.entry.Presentation, c.entry.Address, c.entry.MemberOrPrefix));
        const Sent sent = ToEntries(rig, c.entry.Name);
        ASSERT_EQ(sent.result, 1000);
        // Just the end is compared, because the upload and listing commands stand before the "tx"
        // line.
        EXPECT_TRUE(rig.Queue().endsWith(QLatin1String(c.transmit) + QStringLiteral("\r\n"))) << rig.Queue().toStdString();
        const QList<QByteArray> fields = rig.Index().trimmed().split(';');
        // Stops the case here if fields are missing, since at() below must not go past the end of
        // the list.
        ASSERT_EQ(fields.size(), 21);
        EXPECT_EQ(fields.at(1), c.destination);
        EXPECT_EQ(fields.at(3), c.network);
        // Field 17 keeps the name as it stands in the address book, while field 1 has the
        // converted address.
        EXPECT_EQ(fields.at(17), c.entry.Name.toLatin1());
    }
}
