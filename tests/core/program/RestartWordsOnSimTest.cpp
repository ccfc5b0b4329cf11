// The sent items change on a restart of the transceiver only when the transceiver itself says
// "Starting application program.": a received message or EGC that holds the words is the
// sender's text and is stored like any other.
#include "StoredTextKinds.h"

#include "core/messages/sending/SendingOnSim.h"
#include "core/messages/sent/SentItemsFolder.h"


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
        const OutboxIndexLine alert = WithRefAndStatus(SentLine("-", "021"), "-", "Sending");
        const OutboxIndexLine taken = WithRefAndStatus(SentLine("26121401.out"), "OUT.001", "Sending");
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
        EXPECT_EQ(FileBytes(index), IndexOf({WithRefAndStatus(alert, "-", "MES Cleared"), WithRefAndStatus(taken, "OUT.001", "MES Cleared")}));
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
    const OutboxIndexLine taken = WithRefAndStatus(SentLine("26121401.out"), "OUT.001", "Sending");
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
    EXPECT_EQ(FileBytes(sent.IndexPath()), IndexOf({WithRefAndStatus(taken, "OUT.001", "MES Cleared")}));
    EXPECT_TRUE(rig.Engine().Session().MesConnected()) << "the restart ended in the prompt: the transceiver is there";
}

namespace
{
// A unit that types files with " -b" alone and whose EGC sizes the program does not go by.
struct UnitModel
{
    const char *name;
    int productModel;
    QByteArray softwareTitle;
    QByteArray terminalClass;
};

void BecomeModel(EngineOnSim &rig, const UnitModel &model)
{
    if (model.productModel == 0)
        return;
    rig.sim.Unit().Identity().model = "6410";
    rig.sim.Unit().Identity().softwareTitle = model.softwareTitle;
    rig.sim.Unit().Identity().terminalClass = model.terminalClass;
    rig.Engine().Status().tick();
    ASSERT_TRUE(rig.Settle());
    ASSERT_EQ(rig.Engine().Session().ProductModel(), model.productModel);
}
}

// The unit restarts as the second message's "tx" arrives and then takes it: its restart words
// come before the echo. The first message, which it held, is gone; the second goes on to take
// its own reports. The unit names only its own file in its reports.
TEST(RestartWordsOnSim, ARestartBeforeTheEchoOfATxClearsWhatTheUnitHeldAndTheTxGoesOn)
{
    SendingOnSim s;
    ASSERT_TRUE(s.ready);
    s.Unit().SetTakenReportNamesFile(false);
    const QString index = s.Root().SentItems().IndexPath();
    ASSERT_EQ(s.Send(s.Names({QStringLiteral("Harbour")}), {}, QStringLiteral("first")).sentFiles, QStringList{"26121401.out"});
    ASSERT_TRUE(s.rig.Settle(StartedAgainOnSim::TickMs));
    ASSERT_TRUE(s.Poll());
    ASSERT_EQ(RefAndStatusOf(index, "26121401.out"), "OUT.001 Sending");

    TransceiverSim &sim = s.rig.sim;
    QObject::connect(&sim, &TransceiverSim::CommandReceived, &sim, [&sim](const QByteArray &command) {
        if (command.startsWith("tx "))
            sim.RestartBeforeCommand(command, true);
    });
    ASSERT_EQ(s.Send(s.Names({QStringLiteral("Harbour")}), {}, QStringLiteral("second")).sentFiles, QStringList{"26121402.out"});
    ASSERT_TRUE(s.rig.Settle(StartedAgainOnSim::TickMs));
    QObject::disconnect(&sim, &TransceiverSim::CommandReceived, nullptr, nullptr);
    ASSERT_EQ(s.Unit().TransmissionsUnderWay(), 1);
    EXPECT_EQ(RefAndStatusOf(index, "26121401.out"), "OUT.001 MES Cleared");

    ASSERT_TRUE(s.Poll());
    EXPECT_EQ(RefAndStatusOf(index, "26121402.out"), "OUT.002 Sending");
    s.Unit().EndTransmissions(true);
    ASSERT_TRUE(s.Poll());
    EXPECT_EQ(RefAndStatusOf(index, "26121401.out"), "OUT.001 MES Cleared");
    EXPECT_EQ(RefAndStatusOf(index, "26121402.out"), "4711 Delivered");
}

// The unit restarts while the program fetches a message or an EGC: before it reads the type
// command (the line is lost), right after its echo, or in the middle of the text. What it held
// in transmission is cleared; nothing is stored cut, and the next fetch stores the text whole,
// on a unit that types EGCs without a size the program goes by too. A text that itself ends in
// the restart words is typed again to tell: the same text again is stored, and clears nothing.
TEST(RestartWordsOnSim, ARestartInPlaceOfATypedFileClearsWhatTheUnitHeldAndStoresNothingCut)
{
    const UnitModel models[] = {{"default model", 0, {}, {}},
                                {"model 1", 1, "Inmarsat-C Software", "Maritime"},
                                {"model 6", 6, "Inmarsat-C Software", "Aeronautical (Aero)"}};
    enum class Restart
    {
        BeforeTheEcho,
        AfterTheEcho,
        InTheText,
        None
    };
    const struct
    {
        const char *name;
        Restart restart;
        QByteArray text;
    } cases[] = {{"before the echo", Restart::BeforeTheEcho, "MAYDAY RELAY\r\nMV EXAMPLE 55-40N 012-30E\r\nAll ships keep watch\r\n"},
                 {"after the echo", Restart::AfterTheEcho, "MAYDAY RELAY\r\nMV EXAMPLE 55-40N 012-30E\r\nAll ships keep watch\r\n"},
                 {"in the text", Restart::InTheText, "MAYDAY RELAY\r\nMV EXAMPLE 55-40N 012-30E\r\nAll ships keep watch\r\n"},
                 {"a text ending in the words", Restart::None, "LOG EXTRACT\r\n0600 Starting application program.\r\n"}};
    for (const UnitModel &model : models) {
        for (const StoredTextKind &kind : StoredTextKinds()) {
            if (model.productModel != 0 && kind.name != std::string("EGC"))
                continue;
            for (const auto &c : cases) {
                SCOPED_TRACE(testing::Message() << model.name << ", " << kind.name << ", restart " << c.name);
                EngineOnSim rig;
                ASSERT_TRUE(rig.simStarted && rig.started);
                rig.handlers.StopWatching();
                ASSERT_TRUE(rig.Settle());
                BecomeModel(rig, model);
                cOutBox &sent = rig.t.root->SentItems();
                const OutboxIndexLine held = WithRefAndStatus(SentLine("26121401.out"), "OUT.001", "Sending");
                ASSERT_FALSE(sent.AppendIndexLine(held).has_value());

                const QByteArray name = kind.receive(rig.sim, c.text);
                const QByteArray typeCommand = "ty " + name + (model.productModel == 0 ? " -b -k" : " -b");
                if (c.restart == Restart::BeforeTheEcho)
                    rig.sim.RestartBeforeCommand(typeCommand, false);
                else if (c.restart == Restart::AfterTheEcho)
                    rig.sim.RestartOnCommand(typeCommand);
                else if (c.restart == Restart::InTheText)
                    rig.sim.RestartTypingAfter("MV EXAMPLE");
                rig.Engine().Status().tick();
                ASSERT_TRUE(rig.PollStatusUntil([&] { return Waiting(rig.sim) == 0; }));

                ExpectStoredOnce(kind, kind.folder(*rig.t.root), {c.text});
                EXPECT_EQ(FileBytes(sent.IndexPath()), IndexOf({WithRefAndStatus(held, "OUT.001", c.restart == Restart::None ? "Sending" : "MES Cleared")}));
                if (c.restart == Restart::None) {
                    EXPECT_EQ(rig.sim.Unit().TypeCount(name), 2) << "typed again to tell";
                }
            }
        }
    }
}
