// The sent items change on a restart of the transceiver only when the transceiver itself says
// "Starting application program.": a received message or EGC that holds the words is the
// sender's text and is stored like any other.
#include "StoredTextKinds.h"

#include "core/messages/sent/SentItemsFolder.h"

namespace
{
OutboxIndexLine With(OutboxIndexLine line, const char *refNo, const char *status)
{
    line.RefNo = QLatin1String(refNo);
    line.Status = QLatin1String(status);
    return line;
}
}

TEST(RestartWordsOnSim, ATextHoldingTheRestartLineLeavesTheSentItemsAlone)
{
    const QByteArray text("MAYDAY RELAY\r\nStarting application program.\r\nMV EXAMPLE 55-40N 012-30E\r\n");
    for (const StoredTextKind &kind : StoredTextKinds()) {
        SCOPED_TRACE(kind.name);
        EngineOnSim rig;
        ASSERT_TRUE(rig.simStarted && rig.started);
        rig.handlers.StopWatching();
        ASSERT_TRUE(rig.Settle());
        cOutBox &sent = rig.t.root->SentItems();
        const QString index = sent.IndexPath();
        // A distress alert on its way and a message the transceiver has taken.
        const OutboxIndexLine alert = With(SentLine("-", "021"), "-", "Sending");
        const OutboxIndexLine taken = With(SentLine("26121401.out"), "OUT.001", "Sending");
        for (const OutboxIndexLine &line : {alert, taken})
            ASSERT_FALSE(sent.AppendIndexLine(line).has_value());
        const QByteArray before = IndexOf({alert, taken});
        ASSERT_EQ(FileBytes(index), before);

        kind.receive(rig.sim, text);
        rig.Engine().Status().tick();
        ASSERT_TRUE(rig.TickUntil([&] { return Waiting(rig.sim) == 0 && rig.Engine().Queue().Text().isEmpty(); }));
        ASSERT_TRUE(rig.Settle());
        ExpectStoredOnce(kind, kind.folder(*rig.t.root), {text});
        EXPECT_EQ(FileBytes(index), before);

        // The transceiver's own restart line still clears what it held.
        rig.sim.SetCannedReply("st -l", {"Starting application program."});
        rig.Engine().Queue().SendCommand(QStringLiteral("st -l"), false, false);
        ASSERT_TRUE(rig.Settle());
        EXPECT_EQ(FileBytes(index), IndexOf({With(alert, "-", "MES Cleared"), With(taken, "OUT.001", "MES Cleared")}));
    }
}

// The transceiver restarts while a command waits on it: its announcement comes in place of the
// answer, and what it held in transmission is cleared all the same.
TEST(RestartWordsOnSim, ARestartInPlaceOfTheAnswerToACommandClearsWhatTheTransceiverHeld)
{
    EngineOnSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    rig.handlers.StopWatching();
    ASSERT_TRUE(rig.Settle());
    cOutBox &sent = rig.t.root->SentItems();
    const OutboxIndexLine taken = With(SentLine("26121401.out"), "OUT.001", "Sending");
    ASSERT_FALSE(sent.AppendIndexLine(taken).has_value());

    bool restarted = false;
    QObject::connect(&rig.sim, &TransceiverSim::CommandReceived, &rig.sim, [&](const QByteArray &command) {
        if (command != "st -v" || std::exchange(restarted, true))
            return;
        rig.sim.SetSilent(true);
        rig.sim.SendGarbage("\r\nStarting application program.\r\ncan0:/$ ");
    });
    ASSERT_TRUE(rig.Engine().Queue().SendCommand(QStringLiteral("st -v"), false, false));
    ASSERT_TRUE(rig.TickUntil([&] { return restarted && rig.Engine().Poll().CurrentState() == PollLoop::State::Idle; }));
    rig.sim.SetSilent(false);
    EXPECT_EQ(FileBytes(sent.IndexPath()), IndexOf({With(taken, "OUT.001", "MES Cleared")}));
    EXPECT_TRUE(rig.Engine().Session().MesConnected()) << "the restart ended in the prompt: the transceiver is there";
}
