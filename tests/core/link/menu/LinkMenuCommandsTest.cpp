/*
 * Checks the actions of the link menu: which command each one hands over, with which flags, and
 * what else it changes. The commands go to a recording sink instead of the engine's queue, while
 * session, waiting windows, status replies, settings and notices belong to a real test engine. A
 * test therefore looks in two places: the sink for the command itself, and the engine for its side
 * effects. The last test stands apart and checks the ready-made reply texts of the simulated
 * reports.
 */
#include "menu/LinkMenuCommands.h"
#include "menu/SimulatedReports.h"

#include "support/TestEngine.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
using Ocean = LinkMenuCommands::Ocean;
using Result = LinkMenuCommands::MobileNumberResult;

// One call to the sink with both its flags. The defaulted comparison covers all three fields, so a
// command with the right text and a wrong flag still fails a test.
struct Sent
{
    QString command;
    bool allowDuplicate;
    bool urgent;
    bool operator==(const Sent &) const = default;
};

// The command sink of the menus, as the queue would be handed each command.
struct RecordingSender final : ICommandSender
{
    bool SendCommand(const QString &command, bool allowDuplicate, bool urgent) override
    {
        // A refused command is not recorded, so the list holds only what was accepted.
        if (!takes)
            return false;
        sent.append({command, allowDuplicate, urgent});
        return true;
    }
    QList<Sent> sent;
    bool takes = true;   // false: the queue refuses, as while the program closes
};

// Lets GoogleTest print a readable command and its flags when two lists differ, instead of raw
// bytes.
std::ostream &operator<<(std::ostream &out, const Sent &s)
{
    return out << '"' << s.command.toStdString() << "\" duplicate " << s.allowDuplicate << " urgent " << s.urgent;
}

// Members are built in the order they are declared, and that order matters: the engine needs the
// path of the data folder, and the menu commands need the sink and the engine's parts. Moving
// commands further up would hand it members that do not exist yet.
struct LinkMenuCommandsTest : testing::Test
{
    // Every test starts with the link up. Those about a missing transceiver switch it off
    // themselves.
    LinkMenuCommandsTest() { Engine().Session().SetMesConnected(true); }

    CommandEngine &Engine() { return e.engine; }

    TempDataFolder data;
    TestEngine e{data.Path()};
    RecordingSender sink;
    LinkMenuCommands commands{{sink, Engine().Session(), Engine().Waits(), Engine().Replies(), Engine().Status(),
                               e.stored.table, Engine().Terminal(), e.stored.messages, e.stored.texts}};
};
}

// Each row gives an action, its exact text, then the duplicate flag and the urgent flag. The flags
// differ between neighbours: login and logout are urgent, a new preferred ocean is not, and the
// terminal type and the two simulations are urgent but may not wait in the queue twice.
TEST_F(LinkMenuCommandsTest, EachActionQueuesItsExactCommandWhileConnected)
{
    const struct
    {
        std::function<void(LinkMenuCommands &)> choose;
        Sent sent;
    } cases[] = {
        {[](LinkMenuCommands &c) { c.Login(Ocean::East); }, {"li 144", true, true}},
        {[](LinkMenuCommands &c) { c.Login(Ocean::Pacific); }, {"li 244", true, true}},
        {[](LinkMenuCommands &c) { c.Login(Ocean::Indian); }, {"li 344", true, true}},
        {[](LinkMenuCommands &c) { c.Login(Ocean::West); }, {"li 44", true, true}},
        {[](LinkMenuCommands &c) { c.Logout(); }, {"lo", true, true}},
        {[](LinkMenuCommands &c) { c.ScanPreferredOcean(); }, {"nc -s", true, true}},
        {[](LinkMenuCommands &c) { c.SetPreferredOcean(Ocean::East); }, {"se -o e", true, false}},
        {[](LinkMenuCommands &c) { c.SetPreferredOcean(Ocean::Pacific); }, {"se -o p", true, false}},
        {[](LinkMenuCommands &c) { c.SetPreferredOcean(Ocean::Indian); }, {"se -o i", true, false}},
        {[](LinkMenuCommands &c) { c.SetPreferredOcean(Ocean::West); }, {"se -o w", true, false}},
        {[](LinkMenuCommands &c) { c.SetPreferredOcean(Ocean::None); }, {"se -o n", true, false}},
        {[](LinkMenuCommands &c) { c.LinkTest(); }, {"st -m", true, true}},
        {[](LinkMenuCommands &c) { c.StartLinkTest(); }, {"test", true, false}},
        {[](LinkMenuCommands &c) { c.AbortTransmission(); }, {"cl", true, false}},
        {[](LinkMenuCommands &c) { c.TransceiverStatus(); }, {"st -w", true, true}},
        {[](LinkMenuCommands &c) { c.ChangeTerminalType(1); }, {"cfg -t 1", false, true}},
        {[](LinkMenuCommands &c) { c.SimulateEgc(400); }, {"db egc sim 400", false, true}},
        {[](LinkMenuCommands &c) { c.SimulateIncomingMessage(10); }, {"db msghdl rx 10", false, true}},
    };
    for (const auto &c : cases) {
        // Emptied for each row, so the comparison also proves that an action sends one command and
        // no more.
        sink.sent.clear();
        c.choose(commands);
        EXPECT_EQ(sink.sent, QList<Sent>{c.sent}) << c.sent;
    }
}

TEST_F(LinkMenuCommandsTest, WithoutTheTransceiverOnlyScanAndAbortAreQueued)
{
    Engine().Session().SetMesConnected(false);
    // A stored value other than None is needed here: the refused change to None below must leave
    // West in place.
    e.stored.table.SetIniValue(QStringLiteral("[Preferred Ocean]"), QStringLiteral("West"), true);
    QSignalSpy statusView(&Engine().Replies(), &StatusReplies::TransceiverStatusWindowRequested);
    QSignalSpy linkTestView(&Engine().Replies(), &StatusReplies::LinkTestWindowRequested);
    // Login and Logout give no result to test. That they were held back shows only in the sink,
    // which must contain nothing but the scan and the abort.
    commands.Login(Ocean::East);
    commands.Logout();
    EXPECT_FALSE(commands.SetPreferredOcean(Ocean::None));
    EXPECT_FALSE(commands.LinkTest());
    // The answer is false because no request went out, yet the window is still asked for, as the
    // signal counts below show.
    EXPECT_FALSE(commands.TransceiverStatus());
    // The two views open at once with what they hold.
    EXPECT_EQ(statusView.count(), 1);
    EXPECT_EQ(linkTestView.count(), 1);
    commands.ScanPreferredOcean();
    commands.AbortTransmission();
    EXPECT_EQ(sink.sent, (QList<Sent>{{"nc -s", true, true}, {"cl", true, false}}));
    EXPECT_EQ(e.stored.table.GetIniValue(QStringLiteral("[Preferred Ocean]")), QStringLiteral("West"));
    // No request is on its way, so a wait window would stand there with no reply to close it.
    EXPECT_FALSE(Engine().Waits().WaitFormShown());
}

// The change must reach both the table in memory and the file on disk before the call returns.
// West is stored first, so that None can only come from the call under test.
TEST_F(LinkMenuCommandsTest, PreferredOceanNoneIsStoredAndWrittenAtOnce)
{
    SettingsTable &settings = e.stored.table;
    ASSERT_TRUE(settings.SetIniValue(QStringLiteral("[Preferred Ocean]"), QStringLiteral("West"), true));
    ASSERT_TRUE(commands.SetPreferredOcean(Ocean::None));
    EXPECT_EQ(settings.GetIniValue(QStringLiteral("[Preferred Ocean]")), QStringLiteral("None"));
    QFile file(settings.FilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is split at either kind of line end, so the test does not depend on how the
    // platform writes them.
    const QStringList lines = QString::fromLatin1(file.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")));
    const qsizetype entry = lines.indexOf(QStringLiteral("[Preferred Ocean]"));
    ASSERT_GE(entry, 0);
    // The value stands on the line after its key. If the key were the last line, value() would
    // give an empty string and the test would fail without reading past the end.
    EXPECT_EQ(lines.value(entry + 1), QStringLiteral("None")) << "the settings file is written at once";
}

// A successful request leaves two marks: the open wait window, and the note in the status replies
// that the status window is wanted once the answer is in.
TEST_F(LinkMenuCommandsTest, TheStatusRequestWaitsBehindTheWaitWindowForTheStatusWindow)
{
    ASSERT_TRUE(commands.TransceiverStatus());
    EXPECT_TRUE(Engine().Waits().WaitFormShown());
    EXPECT_TRUE(Engine().Replies().TransceiverStatusRequested());
}

TEST_F(LinkMenuCommandsTest, TheLinkTestRequestIsAnnouncedOnlyWhenTheQueueTookIt)
{
    cErrorQueue &notices = e.stored.messages;
    // A refusing queue must leave no notice behind, or the user would be told of a request that
    // was never sent.
    sink.takes = false;
    EXPECT_FALSE(commands.StartLinkTest());
    EXPECT_EQ(notices.Count(), 0);

    sink.takes = true;
    EXPECT_TRUE(commands.StartLinkTest());
    ASSERT_EQ(notices.Count(), 1);
    EXPECT_EQ(notices.Dequeue(), QStringLiteral("The Link test Request has been sent."));
    // A second test goes too: the command may wait in the queue twice.
    EXPECT_TRUE(commands.StartLinkTest());
    EXPECT_EQ(sink.sent, (QList<Sent>{{"test", true, false}, {"test", true, false}}));
}

// The refused values cover length, range and characters: 40000000 has eight digits, 4123456789 has
// ten, 512345678 has nine but begins with 5. Blanks are not trimmed, and a sign does not count as
// a digit.
TEST_F(LinkMenuCommandsTest, OnlyANineDigitNumberFrom400000000To499999999IsAMobileNumber)
{
    for (const char *valid : {"400000000", "412345678", "499999999"})
        EXPECT_TRUE(LinkMenuCommands::IsValidMobileNumber(QLatin1String(valid))) << valid;
    for (const char *invalid : {"", "4", "41", "4999", "40000000", "4123456789", "5123456789", "512345678", "41234567a",
                                " 41234567", "412345678 ", "-41234567", "４12345678"})
        EXPECT_FALSE(LinkMenuCommands::IsValidMobileNumber(QString::fromUtf8(invalid))) << invalid;
}

// One accepted number has three effects: the command in the sink, the new number in the session
// and a round of status requests.
TEST_F(LinkMenuCommandsTest, AnAcceptedMobileNumberGoesToTheTransceiverAndTheSessionFollowedByTheStatusBurst)
{
    EXPECT_EQ(commands.ChangeMobileNumber(QStringLiteral("412345678")), Result::Sent);
    EXPECT_EQ(sink.sent, (QList<Sent>{{"se -u 412345678", true, false}}));
    EXPECT_EQ(Engine().Session().MobileNumber(), 412345678);
    // The status requests are read from the engine's own queue, since they do not pass through the
    // sink. Only their presence is checked, not their order.
    const QString burst = Engine().Queue().Text();
    for (const char *command : {"ti -u", "st -v", "st -i"})
        EXPECT_TRUE(burst.contains(QLatin1String(command))) << command << " in " << burst.toStdString();
}

TEST_F(LinkMenuCommandsTest, ARefusedOrUnsentMobileNumberChangesNothing)
{
    // A known number is set first, so that an unwanted overwrite by any of the refused calls would
    // show.
    Engine().Session().SetMobileNumber(423456789);
    for (const char *invalid : {"41", "4999", "5123456789", "41234567x"})
        EXPECT_EQ(commands.ChangeMobileNumber(QLatin1String(invalid)), Result::Invalid) << invalid;
    Engine().Session().SetMesConnected(false);
    // The number itself is valid here, so the missing link alone decides the result.
    EXPECT_EQ(commands.ChangeMobileNumber(QStringLiteral("412345678")), Result::NotConnected);
    EXPECT_TRUE(sink.sent.isEmpty());
    EXPECT_EQ(Engine().Session().MobileNumber(), 423456789);
    EXPECT_TRUE(Engine().Queue().Text().isEmpty());
}

TEST_F(LinkMenuCommandsTest, TerminalModeWithoutThePasswordStandsTheWaitWindowFirst)
{
    commands.EnterTerminalMode();
    EXPECT_TRUE(Engine().Terminal().Mode());
    EXPECT_FALSE(Engine().Waits().WaitFormShown());
    // Closed in between, so that the second Mode() check proves the direct way in and not what was
    // left from the first.
    Engine().Terminal().Close();
    commands.EnterTerminalModeDirect();
    EXPECT_TRUE(Engine().Terminal().Mode());
    EXPECT_TRUE(Engine().Waits().WaitFormShown());
}

// Ten lines travel in one SendCommand call, joined by line ends with none after the last. Sent as
// one text they stay together, and since duplicates are allowed, choosing the action again hands
// over the same block a second time.
TEST_F(LinkMenuCommandsTest, TheTenDistressReportsGoAsOneCommandAtTheEndEachTimeTheyAreChosen)
{
    commands.SimulateDistressInfos();
    commands.SimulateDistressInfos();
    const QString lines = QStringLiteral("db usrrep 22 1\r\ndb usrrep 21 1\r\ndb usrrep 20 1\r\ndb usrrep 160 1\r\n"
                                         "db usrrep 161 1\r\ndb usrrep 162 1\r\ndb usrrep 552 1\r\ndb usrrep 553 1\r\n"
                                         "db usrrep 733 1\r\ndb usrrep 803 1");
    EXPECT_EQ(sink.sent, (QList<Sent>{{lines, true, false}, {lines, true, false}}));
}

// The caller supplies the line end and the prompt, and the text closes with that prompt.
TEST(SimulatedReports, EachReportIsTheStatusReplyTheTransceiverWouldGive)
{
    const QString le = QStringLiteral("\r\n");
    const QString prompt = QStringLiteral(":");
    EXPECT_EQ(SimulatedReports::Text(QStringLiteral("mnuSimInfo21"), le, prompt),
              QStringLiteral(": st-l\r\nINFO 21: Distress Acknowledgement received\r\n:"));
    EXPECT_EQ(SimulatedReports::Text(QStringLiteral("mnuSimInfo325Double"), le, prompt),
              QStringLiteral(": st-l\r\nERROR 325: Hardware problems. Distress button failure.\r\nDistress button may no longer "
                             "work.\r\nERROR 325: Hardware problems. Distress button failure.\r\nDistress button may no longer "
                             "work.\r\n:"));
    // The literal is split after \x02 on purpose: a hex escape takes in every hex digit that
    // follows, so the 2 and 9 of "29" would otherwise become part of it.
    EXPECT_EQ(SimulatedReports::Text(QStringLiteral("mnuSimInfo80_811_393_221"), QStringLiteral("\n"), prompt),
              QStringLiteral(": st -l\n\nINFO   80: Transmission failed.\n\n\nLES 21 Destination \x02"
                             "29       File OUT.021\x03\nINFO  811: Message from Land Station: Call rejected:\n"
                             "You are not allowed to use the system.\nINFO 393: TXLOG Updated\n"
                             "INFO 221: Synchronization successful\n:"));
    // An unknown name gives an empty text, which is why the loop below can use emptiness to find a
    // listed report without a text.
    EXPECT_TRUE(SimulatedReports::Text(QStringLiteral("mnuUnknown"), le, prompt).isEmpty());
    EXPECT_EQ(SimulatedReports::All().size(), 13);
    for (const SimulatedReports::Report &report : SimulatedReports::All())
        EXPECT_FALSE(SimulatedReports::Text(QLatin1String(report.name), le, prompt).isEmpty()) << report.name;
}
