// A file the transceiver types out without a known length (an EGC on a unit of model 1 or 6,
// which types it with " -b" and whose size the program does not go by; a report file after
// ERROR 253) is the sender's text to its end: a prompt inside it and a pause of the unit right
// after that prompt end nothing, and the command line and status reports written after the
// prompt are never read as the transceiver's own.
#include "StoredTextKinds.h"

#include "core/link/engine/EngineOnTcpSim.h"
#include "core/messages/sent/SentItemsFolder.h"
#include "inbox/FetchedFilePrinter.h"
#include "logs/cInfoLog.h"
#include "sent/ModemFileName.h"
#include "support/RecordingPrinter.h"

namespace
{
// A prompt early in the text, then what the unit's status poll would print, then more text.
QByteArray TextWithAPrompt(qsizetype size)
{
    QByteArray text = "MRCC RELAY\r\n"
                      "can0:/$ st -l\r\n"
                      "INFO 141: Delivery notification from LES 21\r\n"
                      "Reference number 888888\r\n"
                      "INFO 21: Distress Acknowledgement received\r\n"
                      "INFO 81: Message transmitted. LES 21 Reference number 777777 File OUT.001\r\n"
                      "INFO 116: WARNING Test software.\r\n"
                      "ERROR 325: Hardware problems. Distress button failure.\r\n"
                      "can0:/$ ";
    while (text.size() < size)
        text += "Keep watch on 2182 kHz and VHF channel 16.\r\n";
    return text.left(size);
}


// The units that type files with " -b" alone: a 6410 A/B (model 1) and an aeronautical
// unit (model 6).
struct UnitModel
{
    const char *name;
    int productModel;
    QByteArray type;
    QByteArray softwareTitle;
    QByteArray terminalClass;
};
const UnitModel Models[] = {{"model 1", 1, "6410", "Inmarsat-C Software", "Maritime"},
                            {"model 6", 6, "6440A", "Transceiver application software", "Aeronautical (Aero)"}};

void BecomeModel(TransceiverSim &sim, const UnitModel &model)
{
    sim.Unit().Identity().model = model.type;
    sim.Unit().Identity().softwareTitle = model.softwareTitle;
    sim.Unit().Identity().terminalClass = model.terminalClass;
}

// What a fetch must leave as it was: the sent items (a message the unit holds, with its real
// report still to come), the info log, the user's messages and the commands sent.
template <typename Rig>
struct NothingElseRead
{
    explicit NothingElseRead(Rig &rig)
        : rig(rig), sentBefore(SentItems()), infoBefore(FileBytes(rig.data.File(cInfoLog::FileName))),
          messagesBefore(rig.t.root->ErrorQueue().Count())
    {
    }
    static OutboxIndexLine Taken() { return WithRefAndStatus(SentLine("26121401.out", "021"), "OUT.001", "Sending"); }
    QByteArray SentItems() const { return FileBytes(rig.t.root->SentItems().IndexPath()); }
    void Expect() const
    {
        EXPECT_EQ(SentItems(), sentBefore);
        EXPECT_EQ(FileBytes(rig.data.File(cInfoLog::FileName)), infoBefore);
        EXPECT_EQ(rig.t.root->ErrorQueue().Count(), messagesBefore);
        for (const ReceivedLine &line : rig.sim.CommandLog())
            EXPECT_NE(line.text, QByteArray("se -g")) << "no distress acknowledgement was read";
    }

    Rig &rig;
    QByteArray sentBefore;
    QByteArray infoBefore;
    int messagesBefore;
};

// The unit stops typing after the first prompt of the text for pauseMs of the program's clock,
// then types the rest; the reply is over where the unit echoes the next line. No time passes
// once the unit is done: the end of the text is not waited for.
template <typename Rig>
void TypeWithAPause(Rig &rig, const QString &typeCommand, int pauseMs)
{
    PollLoop &poll = rig.Engine().Poll();
    ASSERT_TRUE(rig.TickUntil([&] { return rig.sim.TypingPaused(); }));
    int paused = 0;
    ASSERT_TRUE(rig.TickUntil([&] { return (paused += 50) >= pauseMs; }, 50));
    EXPECT_EQ(poll.CurrentState(), PollLoop::State::Receiving);
    EXPECT_EQ(poll.CommandInFlight(), typeCommand) << "the reply is still awaited";
    EXPECT_TRUE(rig.Engine().Session().MesConnected());
    rig.sim.ResumeTyping();
    ASSERT_TRUE(rig.TickUntil(
        [&] { return Waiting(rig.sim) == 0 && rig.Engine().Queue().Text().isEmpty() && poll.CurrentState() == PollLoop::State::Idle; }));
}

template <typename Rig>
void ExpectEgcStoredWhole(Rig &rig, const UnitModel &model, int pauseMs)
{
    BecomeModel(rig.sim, model);
    rig.Engine().Status().tick();
    ASSERT_TRUE(rig.Settle());
    ASSERT_EQ(rig.Engine().Session().ProductModel(), model.productModel);
    // A message the unit took and reported taken.
    cOutBox &sent = rig.t.root->SentItems();
    ASSERT_FALSE(sent.AppendIndexLine(SentLine("26121401.out", "021")).has_value());
    ASSERT_FALSE(sent.MarkTransmitWritten(ModemFileName(QStringLiteral("26121401.out"))).has_value());
    ASSERT_FALSE(sent.MarkTransmitAccepted(ModemFileName(QStringLiteral("26121401.out"))).has_value());
    rig.t.root->Deliveries().HandleInfo82(QStringLiteral("INFO 82: Message queued for transmission as OUT.001"));
    ASSERT_EQ(FileBytes(sent.IndexPath()), IndexOf({NothingElseRead<Rig>::Taken()}));
    const NothingElseRead<Rig> before(rig);

    const QByteArray text = TextWithAPrompt(3770);
    const StoredTextKind &egc = StoredTextKinds()[1];
    const QByteArray name = egc.receive(rig.sim, text);
    rig.sim.PauseTypingAfter("can0:/$ ");
    rig.Engine().Status().tick();
    TypeWithAPause(rig, QStringLiteral("ty %1 -b").arg(QLatin1String(name)), pauseMs);

    ExpectStoredOnce(egc, egc.folder(*rig.t.root), {text});
    EXPECT_EQ(rig.sim.Unit().TypeCount(name), 1);
    before.Expect();

    // The unit's own report on the message it holds comes with the next status poll and finds
    // its line.
    rig.sim.Unit().QueueReport({ReportRecord::Kind::Info, 81, {"Message transmitted. LES 21 Reference number 123456", "File OUT.001"}});
    rig.Engine().Status().tick();
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(FileBytes(rig.t.root->SentItems().IndexPath()),
              IndexOf({WithRefAndStatus(NothingElseRead<Rig>::Taken(), "123456", "Delivered")}));
}
}

TEST(TypedTextOfUnknownLengthOnSim, AnEgcOfAUnitThatTypesWithoutSizesIsStoredWholeAndReadAsNothingElse)
{
    for (const UnitModel &model : Models) {
        for (const int pauseMs : {100, 300, 1000, 3000}) {
            SCOPED_TRACE(testing::Message() << model.name << ", pause of " << pauseMs << " ms, serial link");
            EngineOnSim rig;
            ASSERT_TRUE(rig.simStarted && rig.started);
            rig.handlers.StopWatching();
            ASSERT_TRUE(rig.Settle());
            ExpectEgcStoredWhole(rig, model, pauseMs);
        }
    }
}

TEST(TypedTextOfUnknownLengthOnSim, AnEgcOfAUnitThatTypesWithoutSizesIsStoredWholeOverTheNetworkLink)
{
    for (const UnitModel &model : Models) {
        SCOPED_TRACE(model.name);
        EngineOnTcpSim rig;
        ASSERT_TRUE(rig.simStarted && rig.started);
        rig.handlers.StopWatching();
        ASSERT_TRUE(rig.BringUp());
        ExpectEgcStoredWhole(rig, model, 1000);
    }
}

// ERROR 253 names a report file; the program types it out for the printer and deletes it.
TEST(TypedTextOfUnknownLengthOnSim, AReportFileHoldingAPromptAndReportsIsPrintedWholeAndReadAsNothingElse)
{
    for (const int pauseMs : {100, 1000, 3000}) {
        SCOPED_TRACE(testing::Message() << "pause of " << pauseMs << " ms");
        EngineOnSim rig;
        ASSERT_TRUE(rig.simStarted && rig.started);
        rig.handlers.StopWatching();
        ASSERT_TRUE(rig.Settle());
        RecordingPrinter printer;
        rig.t.root->Messages().Printer().SetPrinter(&printer);
        const QByteArray sentBefore = FileBytes(rig.t.root->SentItems().IndexPath());
        const qsizetype logBefore = rig.t.root->InfoLog().ReadLog().size();
        const int messagesBefore = rig.t.root->ErrorQueue().Count();

        const QByteArray report = TextWithAPrompt(900);
        rig.sim.Unit().Files().Store("REPORT.001", report, QDateTime(QDate(2026, 12, 14), QTime(7, 55), Qt::UTC));
        rig.sim.Unit().QueueReport({ReportRecord::Kind::Error, 253, {"Hardware problems. See REPORT.001"}});
        rig.sim.PauseTypingAfter("can0:/$ ");
        ASSERT_TRUE(rig.Engine().Queue().SendCommand(QStringLiteral("st -l"), false, false));
        TypeWithAPause(rig, QStringLiteral("type REPORT.001"), pauseMs);

        ASSERT_EQ(printer.printed.size(), 1);
        EXPECT_TRUE(printer.printed[0].contains(QString::fromLatin1(report))) << "the whole report is printed";
        EXPECT_TRUE(rig.sim.Unit().Files().Matching("REPORT.*").isEmpty()) << "and deleted once typed";
        const auto log = rig.t.root->InfoLog().ReadLog();
        ASSERT_EQ(log.size(), logBefore + 1) << "the only report read is the unit's own";
        EXPECT_EQ(log[0].Code, 253);
        EXPECT_EQ(FileBytes(rig.t.root->SentItems().IndexPath()), sentBefore);
        EXPECT_EQ(rig.t.root->ErrorQueue().Count(), messagesBefore);
        for (const ReceivedLine &line : rig.sim.CommandLog())
            EXPECT_NE(line.text, QByteArray("se -g"));
    }
}
