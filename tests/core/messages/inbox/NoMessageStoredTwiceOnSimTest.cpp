// A received message is stored once, whatever happens between storing it and the
// transceiver's delete: a refused delete, a lost link, a restart of the program, the control
// unit's shell answering in the middle of a fetch.
#include "FetchRig.h"

#include "inbox/InboxStore.h"

#include "core/link/engine/EngineOnSim.h"
#include "core/link/engine/EngineOnTcpSim.h"

#include <QDir>
#include <gtest/gtest.h>

namespace
{
ReceivedMessage Message(qint32 reference, const QByteArray &content)
{
    ReceivedMessage m;
    m.les = 44;
    m.reference = reference;
    m.content = content;
    m.received = QDateTime(QDate(2026, 12, 13), QTime(9, 41), Qt::UTC);
    return m;
}

QStringList IndexLines(const QString &inbox)
{
    return QString::fromLatin1(FileBytes(InboxStore(inbox).IndexPath())).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

QStringList InboxFiles(const QString &inbox)
{
    return QDir(inbox).entryList({QStringLiteral("*.in")}, QDir::Files, QDir::Name);
}

qsizetype FilesOnTransceiver(TransceiverSim &sim)
{
    return sim.Unit().Files().Matching("IN.*").size();
}

// Every message once in the index, its file holding its exact text, and no other file.
void ExpectStoredOnce(const QString &inbox, const QList<QByteArray> &contents)
{
    const QStringList lines = IndexLines(inbox);
    ASSERT_EQ(lines.size(), contents.size()) << lines.join(u'|').toStdString();
    EXPECT_EQ(InboxFiles(inbox).size(), contents.size());
    for (qsizetype i = 0; i < contents.size(); ++i)
        EXPECT_EQ(FileBytes(inbox + u'/' + lines[i].section(u':', 10)), contents[i]) << i;
}
}

TEST(NoMessageStoredTwice, ARefusedDeleteIsAskedForAgainAndTheMessageIsNotTypedAgain)
{
    EngineOnSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    rig.handlers.StopWatching();
    ASSERT_TRUE(rig.Settle());
    rig.sim.Unit().AddReceivedMessage(Message(51, "Arriving Rotterdam 0600 UTC\r\n"));
    rig.sim.FailCommand("delete IN.001", 35, "File is open");
    const QString inbox = rig.t.root->State().Folders.InboxDir;

    rig.Engine().Status().tick();
    ASSERT_TRUE(rig.TickUntil([&] { return !rig.Engine().Session().ProcessingMsgs() && rig.Engine().Queue().Text().isEmpty(); }));
    EXPECT_EQ(FilesOnTransceiver(rig.sim), 1);
    EXPECT_EQ(IndexLines(inbox).size(), 1);

    for (int burst = 0; burst < 3; ++burst) {
        rig.Engine().Status().tick();
        ASSERT_TRUE(rig.Settle());
    }
    EXPECT_EQ(rig.sim.Unit().TypeCount("IN.001"), 1) << "a stored message is not typed again";
    const QList<ReceivedLine> received = rig.Received();
    EXPECT_EQ(std::count_if(received.cbegin(), received.cend(), [](const ReceivedLine &line) { return line.text == "delete IN.001"; }), 4)
        << "the delete is asked for with every listing";

    rig.sim.ClearScriptedReplies();
    rig.Engine().Status().tick();
    ASSERT_TRUE(rig.TickUntil([&] { return FilesOnTransceiver(rig.sim) == 0 && rig.Engine().Queue().Text().isEmpty(); }));
    ExpectStoredOnce(inbox, {"Arriving Rotterdam 0600 UTC\r\n"});
    QStringList posted;
    while (rig.t.root->ErrorQueue().Count() > 0)
        posted.append(rig.t.root->ErrorQueue().Dequeue());
    EXPECT_EQ(posted.count(QStringLiteral("New message received")), 1) << "one notice for one message";
}

TEST(NoMessageStoredTwice, ALinkLostAfterTheDeleteWentOutStoresNothingTwice)
{
    EngineOnSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    rig.handlers.StopWatching();
    ASSERT_TRUE(rig.Settle());
    rig.sim.Unit().AddReceivedMessage(Message(51, "first\r\n"));
    rig.sim.Unit().AddReceivedMessage(Message(52, "second\r\n"));
    // The unit falls silent as the first delete arrives: the delete is never answered.
    QObject::connect(&rig.sim, &TransceiverSim::CommandReceived, &rig.sim, [&](const QByteArray &command) {
        if (command == "delete IN.001")
            rig.sim.SetSilent(true);
    });
    const QString inbox = rig.t.root->State().Folders.InboxDir;

    rig.Engine().Status().tick();
    ASSERT_TRUE(rig.TickUntil([&] { return !rig.Engine().Session().MesConnected(); }, 500));
    rig.sim.SetSilent(false);
    QObject::disconnect(&rig.sim, &TransceiverSim::CommandReceived, nullptr, nullptr);
    ASSERT_TRUE(rig.PollStatusUntil([&] { return FilesOnTransceiver(rig.sim) == 0; }));
    ExpectStoredOnce(inbox, {"first\r\n", "second\r\n"});
}

TEST(NoMessageStoredTwice, ARestartBetweenStoringAndDeletingStoresNothingTwice)
{
    EngineOnSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    rig.handlers.StopWatching();
    ASSERT_TRUE(rig.Settle());
    rig.sim.Unit().AddReceivedMessage(Message(51, "Pilot ordered\r\n"));
    const QString inbox = rig.t.root->State().Folders.InboxDir;

    // The program ends (killed, the power gone) once the message is on disk, before the
    // transceiver has acted on its delete.
    bool deleteSent = false;
    QObject::connect(&rig.sim, &TransceiverSim::CommandReceived, &rig.sim, [&](const QByteArray &command) {
        if (command == "delete IN.001" && !std::exchange(deleteSent, true))
            rig.sim.SetSilent(true);
    });
    rig.Engine().Status().tick();
    ASSERT_TRUE(rig.TickUntil([&] { return deleteSent; }));
    ASSERT_EQ(IndexLines(inbox).size(), 1);
    rig.t.root.reset();
    rig.sim.SetSilent(false);

    TestRoot again(rig.data.Path());
    ASSERT_EQ(StartUp(*again.root).Run({}, nullptr), StartUpOutcome::Started);
    CommandEngine &engine = again.root->Engine();
    const auto settled = [&] { return engine.Queue().Text().isEmpty() && engine.Poll().CurrentState() == PollLoop::State::Idle; };
    ASSERT_TRUE((PollTicks{engine, *again.clock}.TickUntil(settled)));
    engine.Status().tick();
    ASSERT_TRUE((PollTicks{engine, *again.clock}.TickUntil([&] { return FilesOnTransceiver(rig.sim) == 0 && settled(); })));
    EXPECT_EQ(rig.sim.Unit().TypeCount("IN.001"), 2);
    ExpectStoredOnce(again.root->State().Folders.InboxDir, {"Pilot ordered\r\n"});
    EXPECT_EQ(again.root->ErrorQueue().Seekelement(QStringLiteral("New message received")), -1) << "the message was announced before";
}

// A networked unit whose terminal program ends drops back to the control unit's shell: the
// reply to the type command is the shell's complaint and its prompt. Nothing of it is stored,
// nothing is deleted, and once the terminal program runs again the message is fetched.
TEST(NoMessageStoredTwice, TheShellPromptInTheMiddleOfAFetchLosesNothing)
{
    EngineOnTcpSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    rig.handlers.StopWatching();
    ASSERT_TRUE(rig.BringUp());
    rig.sim.Unit().AddReceivedMessage(Message(51, "first\r\n"));
    rig.sim.Unit().AddReceivedMessage(Message(52, "second\r\n"));
    bool shellAnswered = false;
    QObject::connect(&rig.sim, &TransceiverSim::CommandReceived, &rig.sim, [&](const QByteArray &command) {
        if (command.startsWith("ty IN.002") && !std::exchange(shellAnswered, true))
            rig.sim.EndTerminalProgram();
    });
    const QString inbox = rig.t.root->State().Folders.InboxDir;

    rig.Engine().Status().tick();
    ASSERT_TRUE(rig.TickUntil([&] { return shellAnswered && rig.ReceivedTexts().count("minic -f") == 2; }, 100));
    ASSERT_TRUE(rig.Settle(100));
    EXPECT_FALSE(rig.Engine().Session().ProcessingMsgs());
    EXPECT_EQ(FilesOnTransceiver(rig.sim), 1) << "the message the shell answered for stays on the transceiver";
    EXPECT_EQ(IndexLines(inbox).size(), 1);

    ASSERT_TRUE(rig.PollStatusUntil([&] { return FilesOnTransceiver(rig.sim) == 0; }));
    ExpectStoredOnce(inbox, {"first\r\n", "second\r\n"});
}
