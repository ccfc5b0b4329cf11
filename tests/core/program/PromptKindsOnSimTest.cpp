// Every prompt that ends an answer of the transceiver ends it for the whole program: its shells'
// "can0:/$ ", the "> " and " >" of a unit whose command line asks, and its menu's line end and
// ": ". On each, over the serial link and over the network link, a received message is fetched,
// a message is sent and seen taken, and the status poll's reports move its sent-items line on.
#include "StoredTextKinds.h"

#include "sending/CMessage.h"
#include "sending/SendMessageGroups.h"
#include "sent/ModemFileName.h"
#include "sent/OutboxIndexLine.h"

#include "core/link/engine/EngineOnTcpSim.h"
#include "core/messages/sent/SentItemsFolder.h"
#include "logs/cInfoLog.h"

namespace
{
struct PromptKind
{
    const char *name;
    QByteArray prompt;
};
const PromptKind Prompts[] = {{"shell", "can0:/$ "}, {"question", "> "}, {"question with a blank before", " >"}, {"menu", "\r\n: "}};

// A quoted line of an e-mail looks like one of the prompts; in a text it ends nothing.
const QByteArray ReceivedText = "Pilot ordered 0600 UTC\r\n> Owner: confirm ETA\r\n >\r\n: noted\r\n";

template <typename Rig>
bool LoopSettled(Rig &rig)
{
    return rig.Engine().Queue().Text().isEmpty() && rig.Engine().Poll().CurrentState() == PollLoop::State::Idle;
}

// The status poll, which brings the transceiver's reports; time moves on as on a real link.
template <typename Rig>
bool PollStatusOnce(Rig &rig)
{
    rig.Engine().Queue().SendCommand(QStringLiteral("st -l"), false, false);
    return rig.TickUntil([&] { return LoopSettled(rig); }, 20);
}

template <typename Rig>
void FetchSendAndReadReports(Rig &rig)
{
    AppRoot &root = *rig.t.root;
    CommandEngine &engine = rig.Engine();

    // A message waits on the unit: the status burst lists it and it is fetched and deleted.
    const StoredTextKind &message = StoredTextKinds()[0];
    message.receive(rig.sim, ReceivedText);
    engine.Status().tick();
    ASSERT_TRUE(rig.TickUntil([&] { return Waiting(rig.sim) == 0 && LoopSettled(rig); }));
    ExpectStoredOnce(message, message.folder(root), {ReceivedText});

    // A message is sent: uploaded, checked and taken with "tx", and the unit's answer is seen.
    root.Settings().SetIniValue(QStringLiteral("[Default ISP]"), QStringLiteral("Vizada SkyFile C 21"), true);
    root.Providers().LoadDefaultIsp();
    root.Configuration().SetLastOcean(0);
    root.Configuration().SetDefaultLes(0, QStringLiteral("002"));
    ASSERT_EQ(root.Book().AddEntry({QStringLiteral("Harbour"), 1, 1, QStringLiteral("0047123456"), {}}), AddressBook::AddResult::Added);
    RecipientMatrix names;
    root.Book().DistributeRecipients({QStringLiteral("Harbour")}, names, 0);
    CMessage outgoing;
    outgoing.SetTextField(QStringLiteral("ETA 0600"));
    const QStringList sent = SendMessageGroups(root.Sending().ForTransmission(), outgoing, names, {}).sentFiles;
    ASSERT_EQ(sent.size(), 1);
    const QString file = sent.front();
    ASSERT_TRUE(rig.TickUntil([&] { return rig.sim.Unit().TransmissionsUnderWay() == 1 && LoopSettled(rig); }, 20));
    EXPECT_EQ(root.SentItems().TransmitStage(ModemFileName(file)), TransmitNotes::Stage::Answered) << "the unit's answer to tx is seen";

    // Its reports, in the replies to the status poll, move its line on.
    const QString index = root.SentItems().IndexPath();
    ASSERT_TRUE(PollStatusOnce(rig));
    EXPECT_EQ(RefAndStatusOf(index, file), "OUT.001 Sending");
    rig.sim.Unit().EndTransmissions(true);
    ASSERT_TRUE(PollStatusOnce(rig));
    EXPECT_EQ(RefAndStatusOf(index, file), "4711 Delivered");
    EXPECT_TRUE(FileBytes(rig.data.File(cInfoLog::FileName)).contains("Reference number 4711"));
}

// The unit gives its answers that prompt from the first on.
template <typename Rig>
void OnPrompt(Rig &rig, const QByteArray &prompt, const std::function<bool()> &linkUp)
{
    ASSERT_TRUE(rig.simStarted && rig.started);
    rig.handlers.StopWatching();
    rig.sim.SetPrompt(prompt);
    ASSERT_TRUE(linkUp());
    FetchSendAndReadReports(rig);
}
}

TEST(PromptKindsOnSim, EveryPromptEndsAnAnswerForFetchingSendingAndReports)
{
    for (const PromptKind &kind : Prompts) {
        {
            SCOPED_TRACE(testing::Message() << kind.name << " prompt, serial link");
            EngineOnSim rig;
            OnPrompt(rig, kind.prompt, [&] { return rig.Settle(); });
        }
        {
            SCOPED_TRACE(testing::Message() << kind.name << " prompt, network link");
            EngineOnTcpSim rig;
            OnPrompt(rig, kind.prompt, [&] { return rig.BringUp(); });
        }
    }
}
