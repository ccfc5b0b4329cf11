// A received message or EGC is the sender's text however the transceiver types it: a prompt
// inside it, and a pause of the transceiver right after that prompt, never end its reply; the
// command line and status reports written in it are never read as the transceiver's own; and
// what the transceiver says of its own right after the reply is not stored with the text.
#include "StoredTextKinds.h"

#include "core/messages/sent/SentItemsFolder.h"
#include "logs/cInfoLog.h"

namespace
{
// A prompt early in the text, then what the transceiver's status poll would print, then more
// text up to 1,459 bytes.
QByteArray TextWithAPrompt()
{
    QByteArray text = "MRCC RELAY\r\n"
                      "can0:/$ st -l\r\n"
                      "INFO 141: Delivery notification from LES 21\r\n"
                      "Reference number 888888\r\n"
                      "INFO 21: Distress Acknowledgement received\r\n"
                      "MRCC Falmouth\r\n"
                      "can0:/$ ";
    while (text.size() < 1459)
        text += "Keep watch on 2182 kHz and VHF channel 16.\r\n";
    return text.left(1459);
}

// A distress alert and a message the transceiver holds in transmission, and a delivered message
// that waits for its delivery notification, which a restart of the transceiver leaves as it is.
struct SentItemsInTransmission
{
    explicit SentItemsInTransmission(cOutBox &sent) : sent(sent)
    {
        for (const OutboxIndexLine &line : {alert, taken, confirming})
            EXPECT_FALSE(sent.AppendIndexLine(line).has_value());
    }
    QByteArray Index() const { return FileBytes(sent.IndexPath()); }

    cOutBox &sent;
    const OutboxIndexLine alert = WithRefAndStatus(SentLine("-", "021"), "-", "Sending");
    const OutboxIndexLine taken = WithRefAndStatus(SentLine("26121401.out"), "OUT.001", "Sending");
    const OutboxIndexLine confirming = SentLine("26121402.out", "021", "4711", "ConfReq", "1");
};
}

TEST(ReceivedTextOnSim, APauseAfterAPromptInsideTheTextNeitherCutsItNorReadsItAsTheTransceiver)
{
    const QByteArray text = TextWithAPrompt();
    for (const StoredTextKind &kind : StoredTextKinds()) {
        for (const int pauseMs : {100, 300, 2000}) {
            SCOPED_TRACE(testing::Message() << kind.name << ", pause of " << pauseMs << " ms");
            EngineOnSim rig;
            ASSERT_TRUE(rig.simStarted && rig.started);
            rig.handlers.StopWatching();
            ASSERT_TRUE(rig.Settle());
            const SentItemsInTransmission sent(rig.t.root->SentItems());
            const QByteArray sentBefore = sent.Index();
            const QByteArray infoBefore = FileBytes(rig.data.File(cInfoLog::FileName));

            const QByteArray name = kind.receive(rig.sim, text);
            rig.sim.PauseTypingAfter("can0:/$ ");
            rig.Engine().Status().tick();
            ASSERT_TRUE(rig.TickUntil([&] { return rig.sim.TypingPaused(); }));
            // The transceiver pauses after the first prompt of the text; the program's clock
            // runs on, tick after tick.
            int paused = 0;
            ASSERT_TRUE(rig.TickUntil([&] { return (paused += 50) >= pauseMs; }, 50));
            EXPECT_EQ(rig.Engine().Poll().CurrentState(), PollLoop::State::Receiving);
            EXPECT_EQ(rig.Engine().Poll().CommandInFlight(), QStringLiteral("ty %1 -b -k").arg(QLatin1String(name)))
                << "the reply is still awaited";
            EXPECT_TRUE(rig.Engine().Session().MesConnected());

            rig.sim.ResumeTyping();
            ASSERT_TRUE(rig.TickUntil([&] { return Waiting(rig.sim) == 0 && rig.Engine().Queue().Text().isEmpty(); }));
            ASSERT_TRUE(rig.Settle());
            ExpectStoredOnce(kind, kind.folder(*rig.t.root), {text});
            EXPECT_EQ(rig.sim.Unit().TypeCount(name), 1);
            EXPECT_EQ(sent.Index(), sentBefore);
            EXPECT_EQ(FileBytes(rig.data.File(cInfoLog::FileName)), infoBefore);
        }
    }
}

// Restart words and a prompt follow a typed file's prompt at once. The transceiver may have
// restarted right after typing it, or have typed more than its listing counts: nothing tells
// the two apart. The text is stored as listed, and the words clear nothing.
TEST(ReceivedTextOnSim, RestartWordsRightAfterATypedTextClearNothing)
{
    const QByteArray text("Arriving Rotterdam 14 Dec 0600 UTC\r\nPilot ordered\r\n");
    for (const StoredTextKind &kind : StoredTextKinds()) {
        SCOPED_TRACE(kind.name);
        EngineOnSim rig;
        ASSERT_TRUE(rig.simStarted && rig.started);
        rig.handlers.StopWatching();
        ASSERT_TRUE(rig.Settle());
        const SentItemsInTransmission sent(rig.t.root->SentItems());

        kind.receive(rig.sim, text);
        rig.sim.FollowNextTypingWith("\r\nStarting application program.\r\ncan0:/$ ");
        rig.Engine().Status().tick();
        ASSERT_TRUE(rig.TickUntil([&] { return Waiting(rig.sim) == 0 && rig.Engine().Queue().Text().isEmpty(); }));
        ASSERT_TRUE(rig.Settle());
        ExpectStoredOnce(kind, kind.folder(*rig.t.root), {text});
        EXPECT_EQ(sent.Index(), IndexOf({sent.alert, sent.taken, sent.confirming}));
    }
}

// A text that stays short of its listed length behind the prompt is all the transceiver will
// type this time: it is handed on as short where the transceiver echoes the program's next
// line, without waiting for the time-out and with the link still up, asked for again, and
// stored whole.
TEST(ReceivedTextOnSim, ATextThatStaysShortBehindItsPromptIsAskedForAgainOnceTheTransceiverIsDone)
{
    const QByteArray text("Arriving Rotterdam 14 Dec 0600 UTC\r\nPilot ordered\r\n");
    for (const StoredTextKind &kind : StoredTextKinds()) {
        SCOPED_TRACE(kind.name);
        EngineOnSim rig;
        ASSERT_TRUE(rig.simStarted && rig.started);
        rig.handlers.StopWatching();
        ASSERT_TRUE(rig.Settle());
        const QByteArray name = kind.receive(rig.sim, text);
        rig.sim.Unit().ShortenTypings(name, 1);

        rig.Engine().Status().tick();
        ASSERT_TRUE(rig.TickUntil([&] { return Waiting(rig.sim) == 0 && rig.Engine().Queue().Text().isEmpty(); }));
        ASSERT_TRUE(rig.Settle());
        ExpectStoredOnce(kind, kind.folder(*rig.t.root), {text});
        EXPECT_EQ(rig.sim.Unit().TypeCount(name), 2);
        EXPECT_TRUE(rig.Engine().Session().MesConnected()) << "a short text is no lost connection";
    }
}
