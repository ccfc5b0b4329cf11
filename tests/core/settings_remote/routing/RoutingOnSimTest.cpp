// The routing road on the simulated transceiver: asked with "set -z" and "ro", the listing
// read and the transceiver's file-number prompt answered, then the window's OK sent back.
#include "core/reporting/ReportingOnSim.h"

#include "routing/RoutingSetup.h"

#include "support/SavedEntry.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
// The base sets up the program and the simulated transceiver first, so the constructor body and
// the signal spy can already use them. The spy is in place before a test makes its request and so
// misses no signal.
struct RoutingOnSim : ReportingOnSim
{
    RoutingOnSim()
    {
        SimRouting &routing = sim.Unit().Routing();
        // In the order of streams 10, 30, 31, 32, 33; index 3 below is therefore stream 32.
        routing.masks = {7, 5, 0, 3, 1};
        // A colon within 34 characters of the label is not the value's.
        routing.descriptions[3] = "SafetyNET: 6 safety";
        sim.Unit().Answer("se -z PRINTER=NO");
    }

    RoutingSetup &Routing() { return t.root->Routing(); }
    QString Saved(const QString &name) { return SavedEntry(*t.root, name); }

    QSignalSpy windowRequested{&Routing(), &RoutingSetup::WindowRequested};
};
}

TEST(RoutingOnSim, TheListingIsReadThePromptAnsweredWithZeroAndOkSendsTheRoutingBack)
{
    RoutingOnSim r;
    ASSERT_TRUE(r.settled);
    r.Routing().RequestRouting();
    // The wait form appears at once, but the window is requested only after the replies have been
    // handled in Settle.
    EXPECT_TRUE(r.Waits().WaitFormShown());
    EXPECT_EQ(r.windowRequested.count(), 0);
    ASSERT_TRUE(r.Settle());

    EXPECT_EQ(r.ReceivedTexts(), (QList<QByteArray>{"set -z", "ro", "0"}));
    EXPECT_EQ(r.sim.Unit().Routing().FileNumbers(), QList<QByteArray>{"0"});
    EXPECT_FALSE(r.Waits().WaitFormShown());
    ASSERT_EQ(r.windowRequested.count(), 1);
    const RoutingSetup::WindowValues &values = r.Routing().Values();
    EXPECT_EQ(values.routes, (std::array<int, 5>{7, 5, 0, 3, 1}));
    EXPECT_TRUE(values.printer.PcChosen);
    EXPECT_TRUE(values.printer.PcAvailable && values.printer.ModemAvailable);
    EXPECT_FALSE(values.printer.OffAvailable);

    // Without this the commands of the reading phase would still stand in the list compared below.
    r.sim.ClearCommandLog();
    // These are the very masks just read, and all five are still sent: Apply does not skip
    // unchanged streams. Choosing the PC as printer adds the PRINTER=NO command at the end.
    r.Routing().Apply({7, 5, 0, 3, 1}, RoutingSetup::LocalPrinter::Pc);
    EXPECT_FALSE(r.Waits().PleaseWaitVisible());
    ASSERT_TRUE(r.Settle());
    EXPECT_EQ(r.ReceivedTexts(), (QList<QByteArray>{"ro 10  7", "ro 30  5", "ro 31  0", "ro 32  3", "ro 33  1", "se -z PRINTER=NO"}));
    EXPECT_EQ(r.sim.Unit().Routing().Mask(32), 3);
    EXPECT_EQ(r.sim.Unit().PrinterSettings().value("PRINTER"), QByteArray("NO"));
    const DataFolders &folders = r.t.root->State().Folders;
    EXPECT_EQ(r.Saved(QStringLiteral("[inbox]")), folders.InboxDir);
    EXPECT_EQ(r.Saved(QStringLiteral("[outbox]")), folders.OutboxDir);
    EXPECT_EQ(r.Saved(QStringLiteral("[egc]")), folders.EgcDir);
}

TEST(RoutingOnSim, AReplyThatCannotBeReadIsStillAnsweredAndTheWaitEndsWithAMessage)
{
    RoutingOnSim r;
    ASSERT_TRUE(r.settled);
    // A listing without the word the program looks for, still ending at the prompt.
    r.sim.Unit().Routing().heading = "Routing table";
    r.Routing().RequestRouting();
    ASSERT_TRUE(r.Settle());
    EXPECT_FALSE(r.Waits().WaitFormShown());
    EXPECT_EQ(r.windowRequested.count(), 0);
    // The prompt is answered with "0" even though the listing was unreadable; otherwise the
    // transceiver would go on waiting for a file number and take the next command as its answer.
    EXPECT_EQ(r.ReceivedTexts(), (QList<QByteArray>{"set -z", "ro", "0"}));
    EXPECT_EQ(r.Queued(), QStringList{QStringLiteral("The routing settings could not be read from the transceiver's reply; nothing was changed.")});
}

TEST(RoutingOnSim, WithoutTheTransceiverTheWindowOpensAtOnceWithNothingChosenAndOkSendsNothing)
{
    RoutingOnSim r;
    ASSERT_TRUE(r.settled);
    r.Engine().ReportLostConnection();
    r.Routing().RequestRouting();
    // No Settle is needed before this check, because without a connection the request opens the
    // window directly instead of waiting for replies.
    EXPECT_EQ(r.windowRequested.count(), 1);
    EXPECT_FALSE(r.Waits().WaitFormShown());
    EXPECT_EQ(r.Routing().Values().routes, (std::array<int, 5>{}));
    EXPECT_EQ(r.Routing().Values().printer, PrinterChoices{});
    r.Routing().Apply({1, 0, 0, 1, 1}, RoutingSetup::LocalPrinter::None);
    // Nothing is left in the queue either, so these masks are not sent later on reconnection.
    EXPECT_TRUE(r.Engine().Queue().Text().isEmpty());
    // The folder entry is saved all the same, as that part of Apply does not depend on the
    // transceiver.
    EXPECT_EQ(r.Saved(QStringLiteral("[egc]")), r.t.root->State().Folders.EgcDir);
}
