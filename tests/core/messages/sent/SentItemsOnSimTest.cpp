#include "SentItemsFolder.h"

#include "sent/ConfirmationRequest.h"
#include "sent/cOutBox.h"

#include "logs/cErrorLog.h"

#include "core/link/engine/EngineOnSim.h"
#include "support/QueuedMessages.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
OutboxIndexLine With(OutboxIndexLine line, const char *refNo, const char *status)
{
    line.RefNo = QLatin1String(refNo);
    line.Status = QLatin1String(status);
    return line;
}
}

// The life of three transmissions in the sent items, moved along only by the reports the
// simulated transceiver prints in its replies to the status poll.
TEST(SentItemsOnSim, EachTransmissionsLineFollowsTheTransceiversReports)
{
    for (const LineEnding ending : {LineEnding::Lf, LineEnding::CrLf, LineEnding::CrCrLf}) {
        SCOPED_TRACE(static_cast<int>(ending));
        EngineOnSim rig(ending);
        ASSERT_TRUE(rig.simStarted && rig.started);
        rig.handlers.StopWatching();
        ASSERT_TRUE(rig.Settle());
        cOutBox &sent = rig.t.root->SentItems();
        const QString index = sent.IndexPath();
        SimulatedUnit &unit = rig.sim.Unit();
        const auto poll = [&] {
            rig.Engine().Queue().SendCommand(QStringLiteral("st -l"), false, false);
            return rig.Settle();
        };

        const OutboxIndexLine first = SentLine("26121401.out", "021");
        const OutboxIndexLine second = SentLine("26121402.out", "021", "<None>", "Initiated", "1");
        const OutboxIndexLine third = SentLine("26121403.out", "102");
        // Each line written and its "tx" taken by the transceiver.
        for (const OutboxIndexLine &line : {first, second, third}) {
            ASSERT_FALSE(sent.AppendIndexLine(line).has_value());
            ASSERT_FALSE(sent.MarkTransmitAccepted(line.FileName).has_value());
        }
        EXPECT_EQ(FileBytes(index), IndexOf({first, second, third}));
        // However many reports a reply holds, the index is written once for it.
        QSignalSpy written(&sent, &cOutBox::SentItemsChanged);

        // Taken for transmission: the oldest waiting message gets the transceiver's name.
        for (const char *name : {"OUT.001", "OUT.002", "OUT.003"})
            unit.QueueReport({ReportRecord::Kind::Info, 82, {"Message queued for transmission as " + QByteArray(name)}});
        ASSERT_TRUE(poll());
        EXPECT_EQ(FileBytes(index), IndexOf({With(first, "OUT.001", "Sending"), With(second, "OUT.002", "Sending"),
                                               With(third, "OUT.003", "Sending")}));
        EXPECT_EQ(written.size(), 1);

        // Sent, with and without a confirmation asked for, and failed.
        unit.QueueReport({ReportRecord::Kind::Info, 81, {"Transmission to LES 21 done. File OUT.001", "Reference number 4711"}});
        unit.QueueReport({ReportRecord::Kind::Info, 81, {"Transmission to LES 21 done. File OUT.002", "Reference number 4712"}});
        unit.QueueReport({ReportRecord::Kind::Info, 80, {"Transmission failed.", "LES 102 Destination ", "\x02", "29       File OUT.003", "\x03"}});
        ASSERT_TRUE(poll());
        EXPECT_EQ(FileBytes(index), IndexOf({With(first, "4711", "Delivered"), With(second, "4712", "ConfReq"),
                                               With(third, "OUT.003", "Failed")}));
        EXPECT_EQ(written.size(), 2);

        // The delivery report names the LES without its leading zero and the reference.
        unit.QueueReport({ReportRecord::Kind::Info, 141, {"Delivery notification from LES 21", "Reference number 4711",
                                                           "failure code: 12"}});
        ASSERT_TRUE(poll());
        EXPECT_EQ(FileBytes(index), IndexOf({With(first, "4711", "Conf.Ok. Error code: '12'"), With(second, "4712", "ConfReq"),
                                               With(third, "OUT.003", "Failed")}));
        EXPECT_TRUE(FileBytes(index).startsWith("26121401.out;ops@example.com;021;E-Mail 8 Bit;26-12-14;08:00; 120;4711;"
                                                "Conf.Ok. Error code: '12';0;0;0;0;14;12;08;00;Operations;;;Noon report\r\n"));
    }
}

// The transceiver restarts and says so in its reply to the status poll: what it held in
// transmission will never be reported on; what it had delivered stays as it is, and a message
// whose "tx" has not gone out yet goes out after the restart as if nothing had happened.
TEST(SentItemsOnSim, ARestartOfTheTransceiverMarksWhatItHeldMesCleared)
{
    EngineOnSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    rig.handlers.StopWatching();
    ASSERT_TRUE(rig.Settle());
    cOutBox &sent = rig.t.root->SentItems();
    const QString index = sent.IndexPath();

    const OutboxIndexLine taken = SentLine("26121401.out");
    const OutboxIndexLine waiting = SentLine("26121402.out");
    const OutboxIndexLine confirming = SentLine("26121403.out", "021", "4713", "ConfReq", "1");
    const OutboxIndexLine delivered = SentLine("26121404.out", "021", "4714", "Delivered");
    const OutboxIndexLine takenUnreported = SentLine("26121405.out");
    for (const OutboxIndexLine &line : {taken, waiting, confirming, delivered, takenUnreported})
        ASSERT_FALSE(sent.AppendIndexLine(line).has_value());
    ASSERT_FALSE(sent.MarkTransmitAccepted(taken.FileName).has_value());

    rig.sim.Unit().QueueReport({ReportRecord::Kind::Info, 82, {"Message queued for transmission as OUT.001"}});
    rig.Engine().Queue().SendCommand(QStringLiteral("st -l"), false, false);
    ASSERT_TRUE(rig.Settle());
    ASSERT_FALSE(sent.MarkTransmitAccepted(takenUnreported.FileName).has_value());
    EXPECT_EQ(FileBytes(index), IndexOf({With(taken, "OUT.001", "Sending"), waiting, confirming, delivered, takenUnreported}));

    rig.sim.SetCannedReply("st -l", {"Starting application program."});
    rig.Engine().Queue().SendCommand(QStringLiteral("st -l"), false, false);
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(FileBytes(index), IndexOf({With(taken, "OUT.001", "MES Cleared"), waiting, confirming, delivered,
                                           With(takenUnreported, "<None>", "MES Cleared")}));
}

// The reference number a transmission report gives is sent back in the confirmation request:
// only its digits are taken, so no report line can add options to that command, and a report
// whose reference is no number changes nothing and is told.
TEST(SentItemsOnSim, AReportedReferenceIsDigitsOnlyAndTheConfirmationRequestCarriesNothingElse)
{
    EngineOnSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    rig.handlers.StopWatching();
    ASSERT_TRUE(rig.Settle());
    AppRoot &root = *rig.t.root;
    cOutBox &sent = root.SentItems();
    const QString index = sent.IndexPath();
    SimulatedUnit &unit = rig.sim.Unit();
    const auto poll = [&] {
        rig.Engine().Queue().SendCommand(QStringLiteral("st -l"), false, false);
        return rig.Settle();
    };
    const OutboxIndexLine first = SentLine("26121401.out", "021", "<None>", "Initiated", "1");
    const OutboxIndexLine second = SentLine("26121402.out", "021", "<None>", "Initiated", "1");
    for (const OutboxIndexLine &line : {first, second}) {
        ASSERT_FALSE(sent.AppendIndexLine(line).has_value());
        ASSERT_FALSE(sent.MarkTransmitAccepted(line.FileName).has_value());
    }
    for (const char *name : {"OUT.001", "OUT.002"})
        unit.QueueReport({ReportRecord::Kind::Info, 82, {"Message queued for transmission as " + QByteArray(name)}});
    ASSERT_TRUE(poll());
    TakeQueuedMessages(root.ErrorQueue());

    unit.QueueReport({ReportRecord::Kind::Info, 81, {"Transmission to LES 21 done. File OUT.001", "Reference number 4711 -d all"}});
    unit.QueueReport({ReportRecord::Kind::Info, 81, {"Transmission to LES 21 done. File OUT.002", "Reference number -d 4712"}});
    ASSERT_TRUE(poll());
    EXPECT_EQ(FileBytes(index), IndexOf({With(first, "4711", "ConfReq"), With(second, "OUT.002", "Sending")}));
    const QStringList told = TakeQueuedMessages(root.ErrorQueue());
    EXPECT_TRUE(told.contains(QStringLiteral("The transceiver's report INFO 81 could not be read (no reference number in digits). "
                                             "The sent items are left as they were; the report is in the error log.")))
        << told.join(u'|').toStdString();
    EXPECT_TRUE(FileBytes(rig.data.File(cErrorLog::FileName)).contains("INFO 81 not understood (no reference number in digits): "));

    // The request for the first message, with the reference its sent-items line holds.
    root.Settings().SetIniValue(ConfirmationRequest::SettingName, {}, false);
    const QString refNo = sent.GetIndexValue(OutboxIndexLine::FileNameField, first.FileName, OutboxIndexLine::RefNoField);
    ASSERT_EQ(root.Confirmation().Request(first.FileName, first.Les, refNo), ConfirmationRequest::Outcome::Queued);
    ASSERT_TRUE(rig.Settle());
    const QList<QByteArray> received = rig.ReceivedTexts();
    EXPECT_TRUE(received.contains("co 4711 021"));
    for (const QByteArray &line : received)
        EXPECT_FALSE(line.startsWith("co ") && line != "co 4711 021") << line.constData();
}
