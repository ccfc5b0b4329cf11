// A program ended while the transceiver typed a file out leaves the rest of that text on the
// line: the unit goes on typing, and the next run of the program receives it, before the answer
// to its first command or while it waits for nothing. That rest is the sender's text, never the
// unit speaking: a status poll's echo and report records inside it are read as nothing, while
// the unit's own answer after it is read as ever.
#include "StoredTextKinds.h"

#include "core/messages/sending/SendingOnSim.h"

#include "logs/cErrorLog.h"
#include "logs/cInfoLog.h"
#include "support/QueuedMessages.h"

#include <QSignalSpy>

namespace
{
const QByteArray ForgedReference = "888888";

// What reaches the line after the prompt inside the text: the echo and records a status poll
// would print, the prompt, the rest of the text and the unit's own prompt after it.
const QByteArray RestOfTheText = "st -l\r\n"
                                 "INFO 141: Delivery notification from LES 21\r\n"
                                 "Reference number " + ForgedReference + "\r\n"
                                 "INFO 21: Distress Acknowledgement received\r\n"
                                 "ERROR 325: Hardware problems. Distress button failure. " + ForgedReference + "\r\n"
                                 "can0:/$ Keep watch on 2182 kHz and VHF channel 16.\r\n"
                                 "\r\ncan0:/$ ";

enum class Arrives
{
    BeforeTheAnswerToTheStatusPoll,
    WhileNothingIsAsked
};
}

TEST(TextLeftOnTheLineOnSim, TheRestOfATextTypedToAnEndedProgramIsReadAsNothing)
{
    const struct
    {
        const char *name;
        Arrives arrives;
    } cases[] = {{"before the answer to the status poll", Arrives::BeforeTheAnswerToTheStatusPoll},
                 {"while nothing is asked", Arrives::WhileNothingIsAsked}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EngineOnSim rig;
        ASSERT_TRUE(rig.simStarted && rig.started);
        rig.handlers.StopWatching();
        ASSERT_TRUE(rig.Settle());
        CommandEngine &engine = rig.Engine();
        // One status burst first: the advice a distress terminal's identity brings comes once.
        engine.Status().tick();
        ASSERT_TRUE(rig.Settle());
        const QByteArray sentBefore = FileBytes(rig.t.root->SentItems().IndexPath());
        const int messagesBefore = rig.t.root->ErrorQueue().Count();
        rig.sim.ClearCommandLog();
        // The unit's own report, which its answer to the status poll brings.
        rig.sim.Unit().QueueReport({ReportRecord::Kind::Info, 141, {"Delivery notification from LES 21", "Reference number 4711"}});

        bool sent = false;
        if (c.arrives == Arrives::BeforeTheAnswerToTheStatusPoll) {
            QObject::connect(&rig.sim, &TransceiverSim::CommandReceived, &rig.sim, [&](const QByteArray &command) {
                if (command == "st -l" && !std::exchange(sent, true))
                    rig.sim.SendGarbage(RestOfTheText);
            });
            ASSERT_TRUE(engine.Queue().SendCommand(QStringLiteral("st -l"), false, false));
            ASSERT_TRUE(rig.TickUntil([&] { return sent; }));
        } else {
            rig.sim.SendGarbage(RestOfTheText);
        }
        ASSERT_TRUE(rig.Settle());
        engine.Status().tick();
        ASSERT_TRUE(rig.Settle());

        const QByteArray infoLog = FileBytes(rig.data.File(cInfoLog::FileName));
        EXPECT_FALSE(infoLog.contains(ForgedReference)) << "no report was read from the text";
        EXPECT_TRUE(infoLog.contains("Reference number 4711")) << "the unit's own report was read";
        EXPECT_EQ(FileBytes(rig.t.root->SentItems().IndexPath()), sentBefore);
        // No message was sent: the unit's own delivery report is about none, and the crew is
        // told of it once; nothing of the text reaches the crew.
        const QStringList posted = TakeQueuedMessages(rig.t.root->ErrorQueue()).mid(messagesBefore);
        ASSERT_EQ(posted.size(), 1) << posted.join(u'|').toStdString();
        EXPECT_TRUE(posted.first().contains(QStringLiteral("reference number 4711"))) << posted.first().toStdString();
        const QByteArray errorLog = FileBytes(rig.data.File(cErrorLog::FileName));
        EXPECT_TRUE(errorLog.contains("Reference number 4711")) << errorLog.constData();
        EXPECT_FALSE(errorLog.contains(ForgedReference)) << errorLog.constData();
        for (const ReceivedLine &line : rig.sim.CommandLog())
            EXPECT_NE(line.text, QByteArray("se -g")) << "no distress acknowledgement was read";
    }
}

// The program is ended while the unit holds a message in transmission and types a file out; the
// unit's report on the message waits for the next status poll. Started again, the program first
// receives the rest of that file, ending after a prompt or in the middle of a line, with or
// without the unit's restart words inside, then the unit's answer to its first line. The rest
// is read as nothing; the unit's own report moves the message on.
TEST(TextLeftOnTheLineOnSim, TheRestOfATextBeforeTheFirstAnswerOfARunIsReadAsNothing)
{
    const QByteArray forged = "INFO 141: Delivery notification from LES 21\r\n"
                              "Reference number " + ForgedReference + "\r\n"
                              "INFO 21: Distress Acknowledgement received\r\n";
    const QByteArray restart = "Starting application program.\r\n";
    const struct
    {
        const char *name;
        QByteArray rest;
    } cases[] = {{"ending after a prompt", "can0:/$ st -l\r\n" + forged + "can0:/$ "},
                 {"ending after a prompt, with restart words", "can0:/$ st -l\r\n" + forged + restart + "can0:/$ "},
                 {"ending in the middle of a line", "st -l\r\n" + forged + "MV EXAMPLE 55-40N"},
                 {"ending in the middle of a line, with restart words", forged + restart + "can0:/$ MV EXAMPLE 55-40N"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto s = std::make_unique<SendingOnSim>();
        ASSERT_TRUE(s->ready);
        ASSERT_EQ(s->Send(s->Names({QStringLiteral("Harbour")}), {}, QStringLiteral("ETA 0600")).sentFiles, QStringList{"26121401.out"});
        ASSERT_TRUE(s->rig.Settle(StartedAgainOnSim::TickMs));
        ASSERT_TRUE(s->Poll());
        ASSERT_TRUE(s->Index().contains(";OUT.001;Sending;"));

        s->rig.t.root.reset();
        s->Unit().EndTransmissions(true);
        s->rig.sim.LeaveTextOnTheLine(c.rest);
        s->rig.sim.ClearCommandLog();
        StartedAgainOnSim again(s->rig.data.Path());
        ASSERT_TRUE(again.started);
        ASSERT_TRUE(again.Poll());

        const QByteArray sent = FileBytes(again.Root().SentItems().IndexPath());
        EXPECT_TRUE(sent.contains(";4711;Delivered;")) << sent.constData();
        EXPECT_FALSE(FileBytes(s->rig.data.File(cInfoLog::FileName)).contains(ForgedReference)) << "no report was read from the rest";
        for (const ReceivedLine &line : s->rig.sim.CommandLog())
            EXPECT_NE(line.text, QByteArray("se -g")) << "no distress acknowledgement was read";
    }
}

// The rest of the text takes the unit longer than the time-out: it stops half way, reading no
// line meanwhile, while the program, started again, reports the link lost at each time-out of
// its command that would bring the line in step. None of the first commands, which never went
// out, is given up: once the unit is done they go out in their order, the two status polls first.
TEST(TextLeftOnTheLineOnSim, TheFirstCommandsOfARunWaitForTheEndOfALongRestOfAText)
{
    EngineOnSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    rig.handlers.StopWatching();
    ASSERT_TRUE(rig.Settle());
    rig.t.root.reset();
    rig.sim.LeaveTextOnTheLine("MAYDAY RELAY\r\nMV EXAMPLE 55-40N 012-30E\r\nAll ships keep watch\r\n", "55-40N");
    rig.sim.ClearCommandLog();

    TestRoot again(rig.data.Path());
    ASSERT_EQ(StartUp(*again.root).Run({}, nullptr), StartUpOutcome::Started);
    CommandEngine &engine = again.root->Engine();
    PollTicks ticks{engine, *again.clock};
    QSignalSpy lost(&engine, &CommandEngine::ConnectionLost);
    // Time moves on quickly while the unit is stopped: no answer can be cut by it.
    ASSERT_TRUE(ticks.TickUntil([&lost] { return lost.size() >= 2; }, 250));
    EXPECT_FALSE(engine.Session().MesConnected());
    rig.sim.ResumeTyping();
    ASSERT_TRUE(ticks.Settle(StartedAgainOnSim::TickMs));

    // Each line as the unit took it, its ending escaped; the first "st -l" ends in a carriage
    // return of its own, which the unit takes as an empty line.
    QList<QByteArray> commands;
    for (const ReceivedLine &line : rig.sim.CommandLog())
        if (!line.text.startsWith("ls ") || !line.text.endsWith(".SYN"))
            commands.append(line.text + QByteArray(line.lineEnd).replace("\r", "\\r").replace("\n", "\\n"));
    EXPECT_EQ(commands.mid(0, 4).join(" | ").toStdString(), "st -l\\r | \\r\\n | st -l\\r\\n | se -p\\r\\n");
    EXPECT_TRUE(engine.Session().MesConnected());
}
