// Message reporting against the simulated transceiver: the "rs" reply that opens the set-up
// window, and the batch of "rs" lines its OK sends.
#include "msgreport/MessageReporting.h"

#include "core/reporting/ReportingOnSim.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
// Reading and sending are tested as one loop. An "rs" reply like this one fills the settings and
// opens the set-up window; SetUp() then turns those settings, a destination name and the default
// LES list into five "rs" lines, or refuses and sends none. The destination is looked up in
// address.dat, which the tests write before they have the reply read. Results are taken from the
// Outcome, the queued messages and the texts received, and in one test from the simulated unit's
// own settings.
QList<QByteArray> ExampleReply()
{
    // The reply opens with "Illegal argument" and is still taken as a good set-up. Each option
    // line carries its value between "value is " and the label; "-e" has an empty one, which
    // leaves two blanks in a row.
    return {"Illegal argument",
            "Operation 1   : enabled",
            "-f (num)  value is 6 Format",
            "-m (str)  value is 1-12 Month",
            "-d (str)  value is * Month day",
            "-w (str)  value is 1,3 Day of week",
            "-h (str)  value is 0,6,12,18 Hour of day",
            "-u (str)  value is 30 Minute of day",
            "-n (num)  value is 1 Print",
            "-v (num)  value is 0 Confirmation",
            "-s (num)  value is 0 Service",
            "-t (num)  value is 0 Type",
            "-e (str)  value is  Message Exten",
            "-p (str)  value is 1AB PIN code",
            "-a (str)  value is 4512345 Destination Address"};
}

struct ReportingRig : ReportingOnSim
{
    MessageReporting &Reporting() { return t.root->Reporting(); }

    // Replaces the whole address book with the given lines, each of the form
    // name:kind:number:address. A file that can't be opened or a short write gives false, so the
    // ASSERT around the call stops the test before it works on a wrong book.
    bool WriteAddressBook(const QByteArray &lines)
    {
        QFile file(QDir(t.root->State().Folders.AddressBookDir).filePath(QStringLiteral("address.dat")));
        return file.open(QIODevice::WriteOnly) && file.write(lines) == lines.size();
    }

    // The operator sends "rs" from the command window; its reply is read.
    bool Read()
    {
        sim.SetCannedReply("rs", ExampleReply());
        Engine().Queue().SendCommand(QStringLiteral("rs"), true, false);
        // The queue must be settled before the log is emptied, or the "rs" sent here would later
        // stand among the set-up lines in ReceivedTexts().
        const bool done = Settle();
        sim.ClearCommandLog();
        return done;
    }
};

// One LES per ocean region, the third being the Pacific. The destination line sends them in the
// order 1, 2, 3, 0, so this list goes out as "102 212 305 044".
const std::array<QString, 4> DefaultLes = {"044", "102", "212", "305"};
}

TEST(MessageReportingOnSim, TheReplyFillsTheWindowAndNamesTheReportedDestination)
{
    ReportingRig rig;
    ASSERT_TRUE(rig.settled);
    // The e-mail entry must not be offered as a destination. Office is written with leading zeros,
    // and must still be recognised in the 4512345 that the transceiver reports.
    ASSERT_TRUE(rig.WriteAddressBook("Office:Telex:5:004512345\r\nMail:Email:5:a@b.c\r\nFax home:Fax:8:0471234\r\n"));
    QSignalSpy shown(&rig.Reporting(), &MessageReporting::ShowSetUp);

    ASSERT_TRUE(rig.Read());
    ASSERT_EQ(shown.count(), 1);
    const MessageReportingSettings &s = rig.Reporting().Settings();
    EXPECT_EQ((QStringList{s.MonthText, s.DayOfMonthText, s.DayOfWeekText, s.HourOfDayText, s.MinuteOfDayText,
                           s.PINCodeText, s.DestinationAddress}),
              (QStringList{"1-12", "*", "1,3", "0,6,12,18", "30", "1AB", "4512345"}));
    // From "-n" at 1, while "-v" at 0 leaves Confirmation false.
    EXPECT_TRUE(s.NoPrintCopy);
    EXPECT_FALSE(s.Confirmation);
    EXPECT_TRUE(s.Function);
    EXPECT_EQ(rig.Reporting().DestinationNames(), (QStringList{"Office", "Fax home"}));
    EXPECT_EQ(rig.Reporting().Destination(), "Office");
}

// The address book is Windows-1252: a euro sign or curly quotes in a name come out as the
// crew typed them, and the name picked in the window finds its entry.
TEST(MessageReportingOnSim, NamesWithWindowsCharactersAreShownAndFoundAsTyped)
{
    ReportingRig rig;
    ASSERT_TRUE(rig.settled);
    // The bytes 0x80, 0x93 and 0x94 are the euro sign and the curly quotes in Windows-1252 but
    // control characters in Latin-1, so a book read as Latin-1 would fail both the list and the
    // lookup.
    ASSERT_TRUE(rig.WriteAddressBook("Office \x80:Telex:5:004512345\r\n\x93Home\x94:Fax:8:0471234\r\n"));
    ASSERT_TRUE(rig.Read());
    const QString office = QStringLiteral("Office \u20ac");
    const QString home = QStringLiteral("\u201cHome\u201d");
    EXPECT_EQ(rig.Reporting().DestinationNames(), (QStringList{office, home}));
    EXPECT_EQ(rig.Reporting().Destination(), office);

    // The settings still hold the address reported for Office; the name passed here decides where
    // the reports go.
    EXPECT_EQ(rig.Reporting().SetUp(rig.Reporting().Settings(), home, DefaultLes), MessageReporting::Outcome::Sent);
    ASSERT_TRUE(rig.Settle());
    // The destination line is the fifth and last of the batch. With fewer lines value() returns an
    // empty array, so the comparison fails instead of reading past the end.
    EXPECT_EQ(rig.ReceivedTexts().value(4), QByteArray("rs -e T30 -t 1 -l 7 -a 471234 -f 1 102 212 305 044"));
}

TEST(MessageReportingOnSim, OkSendsTheBatchWithTheDestinationLineOfItsEntry)
{
    // The lower-case "office" finds "Office", so the lookup ignores case. A telex entry sends "-t
    // 0 -l 6", a fax entry "-e T30 -t 1 -l 7", and the address loses its leading zeros: 0471234
    // becomes 471234. With reporting switched off the line ends at "-f 0" and names no LES.
    const struct
    {
        const char *destination;
        bool function;
        QByteArray last;
    } cases[] = {
        {"office", true, "rs -t 0 -l 6 -a 4512345 -f 1 102 212 305 044"},
        {"Fax home", false, "rs -e T30 -t 1 -l 7 -a 471234 -f 0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.destination);
        ReportingRig rig;
        ASSERT_TRUE(rig.settled);
        ASSERT_TRUE(rig.WriteAddressBook("Office:Telex:5:004512345\r\nFax home:Fax:8:0471234\r\n"));
        ASSERT_TRUE(rig.Read());
        // A copy, as the window would edit it: the stored settings stay as they were read.
        MessageReportingSettings settings = rig.Reporting().Settings();
        settings.Function = c.function;

        EXPECT_EQ(rig.Reporting().SetUp(settings, c.destination, DefaultLes), MessageReporting::Outcome::Sent);
        EXPECT_EQ(rig.Waits().PleaseWaitText(), "Saving Message Reporting Setup in Modem.");
        // The text above is left over from the notice, which must be gone again by the time
        // SetUp() returns.
        EXPECT_FALSE(rig.Waits().PleaseWaitVisible());
        ASSERT_TRUE(rig.Settle());
        // The order and grouping are part of the check: four lines of settings, then the
        // destination line that switches reporting on or off.
        EXPECT_EQ(rig.ReceivedTexts(), (QList<QByteArray>{"rs -f 6", "rs -m 1-12 -d *", "rs -w 1,3 -h 0,6,12,18",
                                                          "rs -u 30 -n 1 -v 0 -p 1AB", c.last}));
    }
}

TEST(MessageReportingOnSim, ADestinationOutsideTheAddressBookOrWithoutALinkIsRefused)
{
    ReportingRig rig;
    ASSERT_TRUE(rig.settled);
    ASSERT_TRUE(rig.WriteAddressBook("Office:Telex:5:004512345\r\nNo number:Telex:5:\r\n"));
    ASSERT_TRUE(rig.Read());
    const MessageReportingSettings settings = rig.Reporting().Settings();
    const QString refused = "The destination is not an address-book entry with an address: nothing was sent.";
    // Three ways to have no usable address: a name that is not in the book, no name at all, and an
    // entry whose address is empty.
    for (const char *destination : {"Nobody", "", "No number"}) {
        EXPECT_EQ(rig.Reporting().SetUp(settings, destination, DefaultLes),
                  MessageReporting::Outcome::UnknownDestination)
            << destination;
        // Queued() empties the queue as it reads, so each pass sees only its own notice.
        EXPECT_EQ(rig.Queued(), QStringList{refused}) << destination;
    }
    rig.Engine().Session().SetMesConnected(false);
    // Office is a valid destination, which leaves the missing link as the only ground for refusal.
    EXPECT_EQ(rig.Reporting().SetUp(settings, "Office", DefaultLes), MessageReporting::Outcome::NotConnected);
    EXPECT_EQ(rig.Queued(), QStringList{"No transceiver connection: nothing was sent."});
    EXPECT_TRUE(rig.Engine().Queue().Text().isEmpty());
}

// A field the operator typed goes on its line as one word: one that would add an option or
// another line reaches the transceiver not at all, and the operator is told which.
TEST(MessageReportingOnSim, AFieldThatIsNotOneWordSendsNothingAndIsTold)
{
    const struct
    {
        QString MessageReportingSettings::*field;
        const char *value;
        const char *told;
    } cases[] = {
        {&MessageReportingSettings::PINCodeText, "1AB -a 999", "\"1AB -a 999\" holds a blank"},
        {&MessageReportingSettings::MonthText, "1-12\r\nlo", "\"1-12??lo\" holds a control character"},
        {&MessageReportingSettings::MinuteOfDayText, "-5", "\"-5\" begins with \"-\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        ReportingRig rig;
        ASSERT_TRUE(rig.settled);
        ASSERT_TRUE(rig.WriteAddressBook("Office:Telex:5:004512345\r\n"));
        ASSERT_TRUE(rig.Read());
        MessageReportingSettings settings = rig.Reporting().Settings();
        settings.*c.field = QString::fromLatin1(c.value);
        EXPECT_EQ(rig.Reporting().SetUp(settings, "Office", DefaultLes), MessageReporting::Outcome::ValueRefused);
        const QStringList told = rig.Queued();
        // Must hold before told[0] is read; it also shows that one refused field gives one
        // message.
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].startsWith(QLatin1String(c.told))) << told[0].toStdString();
        EXPECT_TRUE(rig.Engine().Queue().Text().isEmpty());
        EXPECT_FALSE(rig.Waits().PleaseWaitVisible());
        ASSERT_TRUE(rig.Settle());
        // The batch is refused as a whole: the PIN belongs on the fourth line, yet the three good
        // lines before it are not sent either.
        EXPECT_TRUE(rig.ReceivedTexts().isEmpty());
    }
}

// A transceiver without a PIN, or an ocean region without a default LES: the fields go as
// typed, the empty one too, and the transceiver takes the set-up.
TEST(MessageReportingOnSim, EmptyFieldsAndAMissingDefaultLesGoAsTyped)
{
    const struct
    {
        const char *name;
        QString pin;
        std::array<QString, 4> defaultLes;
        // An empty PIN still sends its option, with a blank after "-p" and nothing behind it.
        QByteArray pinLine;
        QByteArray destinationLine;
        // What the unit keeps, in the order sent. The gap left by the Pacific gives two blanks in
        // the line, and the unit stores three stations, not four with an empty one.
        QList<QByteArray> oceanLes;
    } cases[] = {
        {"no PIN", "", DefaultLes, "rs -u 30 -n 1 -v 0 -p ", "rs -t 0 -l 6 -a 4512345 -f 1 102 212 305 044",
         {"102", "212", "305", "044"}},
        {"no LES in the Pacific", "1AB", {"044", "102", "", "305"}, "rs -u 30 -n 1 -v 0 -p 1AB",
         "rs -t 0 -l 6 -a 4512345 -f 1 102  305 044", {"102", "305", "044"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ReportingRig rig;
        ASSERT_TRUE(rig.settled);
        ASSERT_TRUE(rig.WriteAddressBook("Office:Telex:5:004512345\r\n"));
        ASSERT_TRUE(rig.Read());
        rig.sim.ClearScriptedReplies();   // the set-up lines reach the unit's own settings
        SimMessageReporting &unit = rig.sim.Unit().MessageReporting();
        // A value that neither case sends, so that an empty PIN afterwards proves the unit took it
        // from the line and had not been empty from the start.
        unit.pin = "9ZZ";
        MessageReportingSettings settings = rig.Reporting().Settings();
        settings.PINCodeText = c.pin;

        EXPECT_EQ(rig.Reporting().SetUp(settings, "Office", c.defaultLes), MessageReporting::Outcome::Sent);
        // An empty field is not refused as "not one word", and the operator is told nothing.
        EXPECT_TRUE(rig.Queued().isEmpty());
        ASSERT_TRUE(rig.Settle());
        EXPECT_EQ(rig.ReceivedTexts(), (QList<QByteArray>{"rs -f 6", "rs -m 1-12 -d *", "rs -w 1,3 -h 0,6,12,18", c.pinLine,
                                                          c.destinationLine}));
        EXPECT_EQ(unit.pin, c.pin.toLatin1());
        EXPECT_EQ(unit.oceanLes, c.oceanLes);
        EXPECT_TRUE(unit.on);
    }
}

TEST(MessageReportingOnSim, InfoNineNineNineOpensTheNotSupportedWindowAndAnErrorIsReportedOnce)
{
    ReportingRig rig;
    ASSERT_TRUE(rig.settled);
    QSignalSpy notSupported(&rig.Reporting(), &MessageReporting::ShowNotSupported);
    QSignalSpy shown(&rig.Reporting(), &MessageReporting::ShowSetUp);
    QList<QByteArray> reply = ExampleReply();
    // The rest of the reply is complete and would open the set-up window by itself; the info line
    // must win over it.
    reply.prepend("info 999: Message reporting not supported");
    rig.sim.SetCannedReply("rs", reply);
    rig.Engine().Queue().SendCommand(QStringLiteral("rs"), true, false);
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(notSupported.count(), 1);
    EXPECT_EQ(shown.count(), 0);

    rig.sim.FailCommand("rs", 100, "Parameter error");
    // The command goes straight to the queue here, so the wait window is opened by hand to show
    // that the error reply closes it.
    rig.Waits().ShowWaitForm();
    rig.Engine().Queue().SendCommand(QStringLiteral("rs"), true, false);
    ASSERT_TRUE(rig.Settle());
    EXPECT_FALSE(rig.Waits().WaitFormShown());
    EXPECT_EQ(rig.Queued(), QStringList{"ERROR 100: Parameter error"});
    // The spy has been counting since the start, so this covers the info reply and the error reply
    // together.
    EXPECT_EQ(shown.count(), 0);
}
