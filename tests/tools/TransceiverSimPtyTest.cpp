#include "LinkClient.h"
#include "ReplyLineEndings.h"

#include "transceiver_sim/TransceiverSim.h"

#include <QFileInfo>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The program's serial port opened on the simulator's pseudo-terminal.
struct SimOnPty : testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(sim.StartPty()) << sim.ErrorString().toStdString();
        OpenPort();
    }

    void OpenPort()
    {
        port.close();
        port.setPortName(sim.SlavePath());
        port.setBaudRate(115200);
        ASSERT_TRUE(port.open(QIODevice::ReadWrite)) << port.errorString().toStdString();
    }

    TransceiverSim sim;
    QSerialPort port;
    LinkClient client{port};
};

const QByteArray Prompt = "can0:/$ ";
}

TEST_F(SimOnPty, TheSlaveIsAPseudoTerminalDevice)
{
    EXPECT_TRUE(sim.SlavePath().startsWith(u"/dev/pts/"));
    EXPECT_TRUE(QFileInfo::exists(sim.SlavePath()));
}

TEST_F(SimOnPty, EchoesTheStatusPollWithEachReplyLineEnding)
{
    for (const auto &e : ReplyLineEndings) {
        sim.SetLineEnding(e.ending);
        sim.Unit().QueueReport({ReportRecord::Kind::Info, 21, {"Distress Acknowledgement received"}});
        EXPECT_EQ(client.Converse("st -l\r\n", Prompt),
                  "st -l" + e.bytes + "INFO 21: Distress Acknowledgement received" + e.bytes + Prompt)
            << e.bytes.toHex().constData();
    }
}

TEST_F(SimOnPty, AnswersWithTheConfiguredPrompt)
{
    for (const QByteArray &prompt : {QByteArray("> "), QByteArray("can2:/$ "), QByteArray("\r\n: ")}) {
        sim.SetPrompt(prompt);
        EXPECT_EQ(client.Converse("ver\r\n", prompt), "ver\r\nControl unit CPU software 1.05\r\n" + prompt);
    }
}

TEST_F(SimOnPty, LogsEveryLineWithItsExactEndingAndSignalsIt)
{
    QSignalSpy arrived(&sim, &TransceiverSim::CommandReceived);
    client.Send("st -l\r\r\n");   // the first poll of a start-up carries an extra CR
    EXPECT_EQ(client.ReadUntilEndsWith("\r\n" + Prompt + "\r\n" + Prompt), "st -l\r\n" + Prompt + "\r\n" + Prompt);
    client.Send("tx 1.out -c 112\n");
    client.ReadUntilEndsWith(Prompt);
    EXPECT_EQ(sim.CommandLog(), (QList<ReceivedLine>{{"st -l", "\r"}, {"", "\r\n"}, {"tx 1.out -c 112", "\n"}}));
    ASSERT_EQ(arrived.size(), 3);
    EXPECT_EQ(arrived.at(2).at(0).toByteArray(), "tx 1.out -c 112");
}

TEST_F(SimOnPty, StoresAStreamedUploadWholeAndListsItsSize)
{
    // As the program sends it: the command ended by CR alone, then the saved file (the
    // announced text and a CR LF) in chunks of 100 characters.
    QByteArray text;
    for (int i = 0; i < 250; ++i)
        text.append(static_cast<char>(i % 2 ? 'a' + i % 26 : 0xC0 + i % 32));
    const QByteArray saved = text + "\r\n";

    client.Send("tr 13122601.out -b 250\r");
    EXPECT_EQ(client.ReadUntilEndsWith("\r\n"), "tr 13122601.out -b 250\r\n");
    for (qsizetype at = 0; at < saved.size(); at += 100) {
        client.Send(saved.mid(at, 100));
        ASSERT_TRUE(port.waitForBytesWritten(LinkClient::TimeoutMs) || port.bytesToWrite() == 0);
    }
    EXPECT_EQ(client.ReadUntilEndsWith("\r\n" + Prompt + "\r\n" + Prompt), "\r\n" + Prompt + "\r\n" + Prompt);

    const SimFile *stored = sim.Unit().Files().Find("13122601.out");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->content, text);

    const QByteArray listing = client.Converse("ls 13122601.out\r\n", Prompt);
    const QByteArray entry = listing.mid(listing.indexOf("\r\n") + 2);
    EXPECT_TRUE(entry.startsWith("13122601 out ")) << listing.constData();
    EXPECT_EQ(entry.mid(17, 5).trimmed(), "250");
}

TEST_F(SimOnPty, TypesAReceivedMessageInItsEnvelope)
{
    ReceivedMessage message;
    message.content = "Arrival Rotterdam 0600\r\nAgent: M\xfcller\r\n";
    const QByteArray name = sim.Unit().AddReceivedMessage(message);
    ASSERT_EQ(name, "IN.001");
    sim.SetLineEnding(LineEnding::CrCrLf);
    EXPECT_EQ(client.Converse("ty IN.001 -b -k\r\n", Prompt),
              "ty IN.001 -b -k\r\r\nIN.001, " + QByteArray::number(message.content.size()) + " bytes\r\r\n\r\r\n"
                  + message.content + Prompt);
}

// A report file typed with "type" comes without the heading "ty" gives a file.
TEST_F(SimOnPty, TypesAReportFileWithoutAHeading)
{
    const QByteArray report = "Distress button failure\r\n";
    sim.Unit().Files().Store("REPORT.001", report, QDateTime::currentDateTimeUtc());
    EXPECT_EQ(client.Converse("type REPORT.001\r\n", Prompt), "type REPORT.001\r\n" + report + Prompt);
    EXPECT_EQ(client.Converse("ty REPORT.001\r\n", Prompt), "ty REPORT.001\r\nREPORT.001, 25 bytes\r\n\r\n" + report + Prompt);
}

TEST_F(SimOnPty, ReportsAppearInTheNextStatusPollOnly)
{
    sim.Unit().QueueReport({ReportRecord::Kind::Info, 80, {"Transmission failed."}});
    sim.Unit().QueueReport({ReportRecord::Kind::Error, 105, {"Remote Printer not OK"}});
    EXPECT_EQ(client.Converse("st -w\r\n", Prompt).indexOf("INFO"), -1);
    EXPECT_EQ(client.Converse("st -l\r\n", Prompt),
              "st -l\r\nINFO 80: Transmission failed.\r\nERROR 105: Remote Printer not OK\r\n" + Prompt);
    EXPECT_EQ(client.Converse("st -l\r\n", Prompt), "st -l\r\n" + Prompt);
}

TEST_F(SimOnPty, ScriptedRepliesAndFailuresTakeThePlaceOfTheUnitsOwn)
{
    sim.SetCannedReply("st -a", {"Latest distress: none"});
    sim.FailCommand("tx", 121, "Message too long");
    EXPECT_EQ(client.Converse("st -a\r\n", Prompt), "st -a\r\nLatest distress: none\r\n" + Prompt);
    EXPECT_EQ(client.Converse("tx 1.out -c 112\n", Prompt), "tx 1.out -c 112\r\nERROR 121: Message too long\r\n" + Prompt);
    sim.ClearScriptedReplies();
    // The unit's own answer again.
    EXPECT_EQ(client.Converse("st -a\r\n", Prompt),
              "st -a\r\nLatest Distress      : none\x03\r\nLatest Distress test : none\x03\r\n" + Prompt);
}

TEST_F(SimOnPty, AskedForAPasswordTakesTheNextLineWithoutEchoingIt)
{
    sim.AskPassword("login", "Enter password: ");
    sim.AskPassword("passwd", "Enter new password: ");
    EXPECT_EQ(client.Converse("login\r\n", "Enter password: "), "login\r\nEnter password: ");
    EXPECT_EQ(client.Converse("secret\r\n", Prompt), "\r\n" + Prompt);
    EXPECT_EQ(client.Converse("passwd\r\n", "Enter new password: "), "passwd\r\nEnter new password: ");
    EXPECT_EQ(client.Converse("login\r\n", Prompt), "\r\n" + Prompt) << "the next line is the password";
    EXPECT_EQ(sim.CommandLog().at(1), (ReceivedLine{"secret", "\r\n"}));
    EXPECT_EQ(client.Converse("ver\r\n", Prompt), "ver\r\nControl unit CPU software 1.05\r\n" + Prompt);
}

TEST_F(SimOnPty, ASilentUnitTakesLinesButAnswersNothing)
{
    sim.SetSilent(true);
    client.Send("st -l\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return sim.CommandLog().size() == 1; }, LinkClient::TimeoutMs));
    sim.SetSilent(false);
    // The first bytes to come back belong to the next command.
    EXPECT_EQ(client.Converse("ver\r\n", Prompt), "ver\r\nControl unit CPU software 1.05\r\n" + Prompt);
}

// The unit starts again unasked, or right after echoing a command it then never carries out,
// and says so before its prompt; what it held in transmission is gone.
TEST_F(SimOnPty, ARestartedUnitSaysSoAndForgetsWhatItHeld)
{
    client.Converse("tr 1.out -b 4\r", "tr 1.out -b 4\r\n");
    EXPECT_EQ(client.Converse("text", Prompt), "\r\n" + Prompt);
    EXPECT_EQ(client.Converse("tx 1.out -c 112\r\n", Prompt), "tx 1.out -c 112\r\n" + Prompt);
    ASSERT_EQ(sim.Unit().TransmissionsUnderWay(), 1);

    sim.RestartUnit();
    EXPECT_EQ(client.ReadUntilEndsWith(Prompt), "Starting application program.\r\n" + Prompt);
    EXPECT_EQ(sim.Unit().TransmissionsUnderWay(), 0);
    EXPECT_EQ(client.Converse("st -l\r\n", Prompt), "st -l\r\n" + Prompt);

    EXPECT_EQ(client.Converse("tx 1.out -c 112\r\n", Prompt), "tx 1.out -c 112\r\n" + Prompt);
    sim.RestartOnCommand("st -l");
    EXPECT_EQ(client.Converse("st -l\r\n", Prompt), "st -l\r\nStarting application program.\r\n" + Prompt);
    EXPECT_EQ(sim.Unit().TransmissionsUnderWay(), 0);
    EXPECT_EQ(client.Converse("st -l\r\n", Prompt), "st -l\r\n" + Prompt) << "only once";
    ASSERT_EQ(sim.Unit().Transmissions().size(), 2);
    EXPECT_EQ(sim.Unit().Transmissions().at(1).outcome, SimulatedUnit::Transmission::Outcome::Lost);
}

// A restart while no program reads the line leaves nothing on it: the next bytes to come back
// are the next answer, which holds no report on what the unit held before.
TEST_F(SimOnPty, AnUnseenRestartPrintsNothingAndForgetsWhatItHeld)
{
    client.Converse("tr 1.out -b 4\r", "tr 1.out -b 4\r\n");
    EXPECT_EQ(client.Converse("text", Prompt), "\r\n" + Prompt);
    EXPECT_EQ(client.Converse("tx 1.out -c 112\r\n", Prompt), "tx 1.out -c 112\r\n" + Prompt);
    ASSERT_EQ(sim.Unit().PendingReports(), 1);

    sim.RestartUnitUnseen();
    EXPECT_EQ(client.Converse("st -l\r\n", Prompt), "st -l\r\n" + Prompt);
    ASSERT_EQ(sim.Unit().Transmissions().size(), 1);
    EXPECT_EQ(sim.Unit().Transmissions().constFirst().outcome, SimulatedUnit::Transmission::Outcome::Lost);
}

// An answer cut after its echo: the unit carried the command out, the rest never comes; the next
// command is answered whole.
TEST_F(SimOnPty, AnAnswerCutAfterItsEchoIsCarriedOutAndEndsThere)
{
    client.Converse("tr 1.out -b 4\r", "tr 1.out -b 4\r\n");
    EXPECT_EQ(client.Converse("text", Prompt), "\r\n" + Prompt);
    sim.CutAnswersAfterEcho("tx ", 2);
    for (int i = 0; i < 2; ++i) {
        client.Send("tx 1.out -c 112\r\n");
        EXPECT_EQ(client.ReadUntilEndsWith("-c 112\r\n"), "tx 1.out -c 112\r\n");
    }
    EXPECT_EQ(sim.Unit().TransmissionsUnderWay(), 2);
    sim.CutAnswersAfterEcho("st -l");
    client.Send("st -l\r\n");
    EXPECT_EQ(client.ReadUntilEndsWith("st -l\r\n"), "st -l\r\n");
    EXPECT_EQ(sim.Unit().PendingReports(), 0) << "printed and forgotten";
    EXPECT_EQ(client.Converse("ver\r\n", Prompt), "ver\r\nControl unit CPU software 1.05\r\n" + Prompt);
}

// A unit that falls silent just before a "tx" never carries it out: nothing is taken, and it
// answers nothing until it speaks again.
TEST_F(SimOnPty, AUnitSilentBeforeATxNeverCarriesItOut)
{
    client.Converse("tr 1.out -b 4\r", "tr 1.out -b 4\r\n");
    EXPECT_EQ(client.Converse("text", Prompt), "\r\n" + Prompt);
    sim.SilenceBeforeCommand("tx ");
    EXPECT_EQ(client.Converse("st -l\r\n", Prompt), "st -l\r\n" + Prompt) << "other lines are answered";
    client.Send("tx 1.out -c 112\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sim.CommandLog().isEmpty() && sim.CommandLog().constLast().text.startsWith("tx "); }, LinkClient::TimeoutMs));
    EXPECT_TRUE(sim.IsSilent());
    EXPECT_EQ(sim.Unit().TransmissionsUnderWay(), 0);
    sim.SetSilent(false);
    EXPECT_EQ(client.Converse("st -l\r\n", Prompt), "st -l\r\n" + Prompt) << "nothing taken, nothing reported";
    EXPECT_EQ(client.Converse("tx 1.out -c 112\r\n", Prompt), "tx 1.out -c 112\r\n" + Prompt) << "only once";
    EXPECT_EQ(sim.Unit().TransmissionsUnderWay(), 1);
}

// Unlike a silent unit, one whose answers are lost carries the line out: the file is taken.
TEST_F(SimOnPty, AUnitWhoseAnswersAreLostStillCarriesOutEachLine)
{
    client.Converse("tr 1.out -b 4\r", "tr 1.out -b 4\r\n");
    EXPECT_EQ(client.Converse("text", Prompt), "\r\n" + Prompt);
    sim.SetAnswersLost(true);
    client.Send("tx 1.out -c 112\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return sim.Unit().TransmissionsUnderWay() == 1; }, LinkClient::TimeoutMs));
    sim.SetAnswersLost(false);
    // The first bytes to come back belong to the next command.
    EXPECT_EQ(client.Converse("ver\r\n", Prompt), "ver\r\nControl unit CPU software 1.05\r\n" + Prompt);
}

TEST_F(SimOnPty, SendsGarbageAsIs)
{
    const QByteArray garbage("\x00\xff\x80\xe9 noise\r", 11);
    sim.SendGarbage(garbage);
    EXPECT_EQ(client.ReadAtLeast(garbage.size()), garbage);
}

TEST_F(SimOnPty, CuttingTheLineHangsUpAndTheUnitComesBackOnANewDevice)
{
    QTemporaryDir dir;
    TransceiverSim linked;
    const QString link = dir.filePath(QStringLiteral("ttySIM"));
    ASSERT_TRUE(linked.StartPty(link));
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), linked.SlavePath());
    QSerialPort linkedPort(link);
    ASSERT_TRUE(linkedPort.open(QIODevice::ReadWrite));

    linked.CutLine();
    // A hung-up line shows as read errors on the program's port.
    EXPECT_TRUE(QTest::qWaitFor([&] { return linkedPort.error() != QSerialPort::NoError; }, LinkClient::TimeoutMs));
    linkedPort.close();
    EXPECT_FALSE(QFileInfo::exists(link));

    QSignalSpy moved(&linked, &TransceiverSim::SlavePathChanged);
    ASSERT_TRUE(linked.RestoreLine());
    EXPECT_EQ(moved.size(), 1);
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), linked.SlavePath());
    ASSERT_TRUE(linkedPort.open(QIODevice::ReadWrite));
    LinkClient again(linkedPort);
    EXPECT_EQ(again.Converse("st -l\r\n", Prompt), "st -l\r\n" + Prompt);
}

// A unit that pauses inside a typed file: the text up to the pause, then, once the typing goes
// on, the rest and the output asked to follow it, and only then the answer to a line sent
// during the pause.
TEST_F(SimOnPty, PausesATypedFileAfterAGivenTextUntilToldToGoOn)
{
    ReceivedMessage message;
    message.content = "Pilot at 0600\r\ncan0:/$ st -l\r\nINFO 21: forged\r\n";
    message.received = QDateTime(QDate(2026, 12, 13), QTime(9, 41), Qt::UTC);
    const QByteArray name = sim.Unit().AddReceivedMessage(message);
    sim.PauseTypingAfter("can0:/$ ");
    sim.FollowNextTypingWith("\r\nStarting application program.\r\n" + Prompt);
    const QByteArray heading = "ty " + name + " -b -k\r\n" + name + ", 47 bytes\r\n\r\n";
    EXPECT_EQ(client.Converse("ty " + name + " -b -k\r\n", Prompt), heading + "Pilot at 0600\r\ncan0:/$ ");
    EXPECT_TRUE(sim.TypingPaused());
    client.Send("ver\r\n");

    sim.ResumeTyping();
    EXPECT_FALSE(sim.TypingPaused());
    EXPECT_EQ(client.ReadUntilEndsWith("software 1.05\r\n" + Prompt),
              "st -l\r\nINFO 21: forged\r\n" + Prompt + "\r\nStarting application program.\r\n" + Prompt
                  + "ver\r\nControl unit CPU software 1.05\r\n" + Prompt);
}

// A unit that stops in the middle of an answer (a status record), or is still typing a text
// for a program that ended when the first line arrives: what comes before the pause, then, once
// it goes on, the rest, and only then the answers to the lines sent meanwhile.
TEST_F(SimOnPty, PausesAnAnswerOrTheTextLeftOnTheLineUntilToldToGoOn)
{
    sim.Unit().QueueReport({ReportRecord::Kind::Info, 81, {"Transmission to LES 21 done. File OUT.001", "Reference number 4711"}});
    sim.PauseAnswerAfter("Reference number 47");
    client.Send("st -l\r\n");
    EXPECT_EQ(client.ReadUntilEndsWith("number 47"), "st -l\r\nINFO 81: Transmission to LES 21 done. File OUT.001\r\nReference number 47");
    EXPECT_TRUE(sim.TypingPaused());
    client.Send("ver\r\n");
    sim.ResumeTyping();
    EXPECT_EQ(client.ReadUntilEndsWith("software 1.05\r\n" + Prompt),
              "11\r\n" + Prompt + "ver\r\nControl unit CPU software 1.05\r\n" + Prompt);

    sim.LeaveTextOnTheLine("MV EXAMPLE 55-40N\r\nAll ships keep watch\r\n", "55-40N");
    client.Send("ver\r\n");
    EXPECT_EQ(client.ReadUntilEndsWith("55-40N"), "MV EXAMPLE 55-40N");
    EXPECT_TRUE(sim.TypingPaused());
    sim.ResumeTyping();
    EXPECT_EQ(client.ReadUntilEndsWith("software 1.05\r\n" + Prompt),
              "\r\nAll ships keep watch\r\nver\r\nControl unit CPU software 1.05\r\n" + Prompt);
}
