// A typed file whose listing gave its length, as the transceiver types it out with pauses, or
// with more than its listing counts: what is stored is the whole text once, never a cut one,
// and nothing the text holds (a prompt, a status poll's records, the transceiver's restart
// words) is read as the transceiver's own.
#include "StoredTextKinds.h"

#include "core/messages/sent/SentItemsFolder.h"
#include "logs/cInfoLog.h"

namespace
{
const QByteArray ForgedInTheText = "888888";

// A prompt early in the text, then what the unit's status poll would print, then more text.
QByteArray ListedTextWithAPrompt()
{
    QByteArray text = "MRCC RELAY\r\n"
                      "can0:/$ st -l\r\n"
                      "INFO 141: Delivery notification from LES 21\r\n"
                      "Reference number " + ForgedInTheText + "\r\n"
                      "INFO 21: Distress Acknowledgement received\r\n"
                      "Starting application program.\r\n"
                      "can0:/$ ";
    for (int i = 0; i < 10; ++i)
        text += "Keep watch on 2182 kHz and VHF channel 16.\r\n";
    return text;
}

OutboxIndexLine HeldInTransmission()
{
    OutboxIndexLine line = SentLine(QStringLiteral("26121401.out"));
    line.RefNo = QStringLiteral("OUT.001");
    line.Status = QStringLiteral("Sending");
    return line;
}

// The program on the simulated transceiver, settled, with a message the unit holds in
// transmission, whose line no text may move or clear.
struct RigWithATransmissionHeld
{
    RigWithATransmissionHeld()
    {
        if (!rig.simStarted || !rig.started)
            return;
        rig.handlers.StopWatching();
        ready = rig.Settle() && !rig.t.root->SentItems().AppendIndexLine(HeldInTransmission()).has_value();
    }
    void ExpectNothingRead()
    {
        EXPECT_EQ(FileBytes(rig.t.root->SentItems().IndexPath()), IndexOf({HeldInTransmission()})) << "no line cleared or moved";
        EXPECT_FALSE(FileBytes(rig.data.File(cInfoLog::FileName)).contains(ForgedInTheText)) << "no report read from the text";
        for (const ReceivedLine &line : rig.sim.CommandLog())
            EXPECT_NE(line.text, QByteArray("se -g")) << "no distress acknowledgement read";
    }

    EngineOnSim rig;
    bool ready = false;
};
}

// The unit stops after the prompt inside the text, for just under the command time-out or for
// longer, the last byte before it arriving 0.4 s into a second. Under the time-out the text is
// one reply, stored whole; over it the reply is cut, nothing of it is stored, and the next
// fetch brings the whole text. Either way each text is stored once.
TEST(TypedTextCutOnSim, APauseInsideAListedTextNeverStoresItCutOrTwice)
{
    const struct
    {
        int pauseMs;
        int typings;
    } pauses[] = {{3900, 1}, {4500, 2}};
    for (const StoredTextKind &kind : StoredTextKinds()) {
        for (const auto &pause : pauses) {
            SCOPED_TRACE(testing::Message() << kind.name << ", pause of " << pause.pauseMs << " ms");
            RigWithATransmissionHeld held;
            ASSERT_TRUE(held.ready);
            EngineOnSim &rig = held.rig;

            const QByteArray text = ListedTextWithAPrompt();
            const QByteArray name = kind.receive(rig.sim, text);
            rig.sim.PauseTypingAfter("can0:/$ ");
            ManualClock &clock = *rig.t.clock;
            clock.AdvanceMs(1000 - clock.ElapsedMs() % 1000 + 400);
            rig.Engine().Status().tick();
            ASSERT_TRUE(rig.TickUntil([&] { return rig.sim.TypingPaused(); }));
            int paused = 0;
            ASSERT_TRUE(rig.TickUntil([&] { return (paused += 50) >= pause.pauseMs; }, 50));
            rig.sim.ResumeTyping();
            ASSERT_TRUE(rig.PollStatusUntil([&] { return Waiting(rig.sim) == 0; }));

            ExpectStoredOnce(kind, kind.folder(*rig.t.root), {text});
            EXPECT_EQ(rig.sim.Unit().TypeCount(name), pause.typings);
            held.ExpectNothingRead();
        }
    }
}

// The unit types more than its listing counts: the listed text, a prompt, then restart words
// and a status poll's records, at once or after a pause in which the program has gone on to its
// next command. The listed text is stored once; the rest is read as nothing.
TEST(TypedTextCutOnSim, TextPastItsListedLengthIsReadAsNothing)
{
    const QByteArray text = "MAYDAY RELAY\r\nMV EXAMPLE 55-40N 012-30E\r\n";
    const QByteArray past = "can0:/$ \r\nStarting application program.\r\n"
                            "can0:/$ st -l\r\n"
                            "INFO 141: Delivery notification from LES 21\r\n"
                            "Reference number " + ForgedInTheText + "\r\n"
                            "INFO 21: Distress Acknowledgement received\r\n";
    for (const bool paused : {false, true}) {
        for (const StoredTextKind &kind : StoredTextKinds()) {
            SCOPED_TRACE(testing::Message() << kind.name << (paused ? ", the rest after a pause" : ", all at once"));
            RigWithATransmissionHeld held;
            ASSERT_TRUE(held.ready);
            EngineOnSim &rig = held.rig;

            const QByteArray name = kind.receive(rig.sim, text);
            rig.sim.Unit().LengthenNextTyping(name, past);
            if (paused)
                rig.sim.PauseTypingAfter("can0:/$ ");
            rig.Engine().Status().tick();
            if (paused) {
                ASSERT_TRUE(rig.TickUntil([&] { return rig.Engine().Poll().CommandInFlight().startsWith(QStringLiteral("delete ")); }))
                    << "the text is over at its length, and the next command is on its way";
                rig.sim.ResumeTyping();
            }
            ASSERT_TRUE(rig.PollStatusUntil([&] { return Waiting(rig.sim) == 0; }));

            ExpectStoredOnce(kind, kind.folder(*rig.t.root), {text});
            held.ExpectNothingRead();
        }
    }
}
