// The simulated transceiver's reports of how a message ended (INFO 81 sent with its reference,
// INFO 80 failed, INFO 141 delivered), as the window's list shows the sent items: where the
// unit's own order of names tells which message each is about, it moves that line alone, with
// no report of the take before it and whatever LES the record names.
#include "SentItemsOnSim.h"

#include <gtest/gtest.h>

using namespace SentItemsOnSim;

// The unit takes two messages without a word of it (no INFO 82), then reports the first sent
// (and later delivered) and the second failed; a third is taken and reported as ever. Each
// report goes to its own line. The same after a restart the program saw, with the unit counting
// its names from "OUT.001" again: a name from before the restart means nothing after it.
TEST(OutcomeReportsOnSim, OutcomesReportedWithNoReportOfTheTakeGoToTheirOwnLines)
{
    const struct
    {
        const char *what;
        bool restartFirst;
        std::string before;   // the lines from before the restart
    } cases[] = {
        {"in a run with no restart", false, ""},
        {"after a restart the program saw, names counted from OUT.001 again", true, "26121401.out OUT.001 MES Cleared | "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SendingOnSim s;
        ASSERT_TRUE(s.ready);
        SimulatedUnit &unit = s.Unit();
        unit.SetTakenReportNamesFile(false);
        unit.SetNamesCountAgainAfterRestart(true);
        const QString dataPath = s.rig.data.Path();
        if (c.restartFirst) {
            ASSERT_EQ(SendToHarbour(s, "before the restart"), QStringLiteral("26121401.out"));
            ASSERT_TRUE(s.rig.Settle(TickMs));
            ASSERT_TRUE(s.Poll());
            ASSERT_EQ(Listed(s.Root()), "26121401.out OUT.001 Sending");
            s.rig.sim.RestartOnCommand("st -l");
            ASSERT_TRUE(s.Poll());
            ASSERT_EQ(Listed(s.Root()) + " | ", c.before);
        }
        const int first = c.restartFirst ? 2 : 1;
        const auto file = [first](int i) { return QStringLiteral("2612140%1.out").arg(first + i).toStdString(); };

        unit.LeaveOutTakenReports(2);
        ASSERT_EQ(SendToHarbour(s, "first", ConfirmationAsked).toStdString(), file(0));
        ASSERT_TRUE(s.rig.Settle(TickMs));
        ASSERT_TRUE(s.Poll());
        ASSERT_EQ(SendToHarbour(s, "second").toStdString(), file(1));
        ASSERT_TRUE(s.rig.Settle(TickMs));
        ASSERT_TRUE(s.Poll());
        ASSERT_EQ(unit.Transmissions().constLast().outName, "OUT.002");
        ASSERT_EQ(unit.TransmissionsUnderWay(), 2);

        unit.EndOldestTransmission(true);
        unit.EndOldestTransmission(false);
        ASSERT_TRUE(s.Poll());
        EXPECT_EQ(Listed(s.Root()), c.before + file(0) + " 4711 ConfReq | " + file(1) + " OUT.002 Failed");
        // The LES's delivery notification of the first.
        unit.DeliverDue(0);
        ASSERT_TRUE(s.Poll());
        EXPECT_EQ(Listed(s.Root()), c.before + file(0) + " 4711 Conf.Ok | " + file(1) + " OUT.002 Failed");

        ASSERT_EQ(SendToHarbour(s, "third").toStdString(), file(2));
        ASSERT_TRUE(s.rig.Settle(TickMs));
        ASSERT_TRUE(s.Poll());
        EXPECT_EQ(Listed(s.Root()), c.before + file(0) + " 4711 Conf.Ok | " + file(1) + " OUT.002 Failed | " + file(2) + " OUT.003 Sending");
        unit.EndOldestTransmission(true);
        ASSERT_TRUE(s.Poll());
        EXPECT_EQ(Listed(s.Root()), c.before + file(0) + " 4711 Conf.Ok | " + file(1) + " OUT.002 Failed | " + file(2) + " 4712 Delivered");
        EXPECT_TRUE(UnplacedReportLines(dataPath).isEmpty()) << UnplacedReportLines(dataPath).join('\n').constData();
        EXPECT_TRUE(HeldBackNotices(s.Root()).isEmpty());
    }
}

// Two messages go out through LES 112; the unit reports the first failed and the second sent
// naming LES 21 in its records. The LES of a record tells nothing of which message it is about:
// the first line shows "Failed", the second its reference.
TEST(OutcomeReportsOnSim, ReportsOfMessagesSentOrFailedNamingAnotherLesMoveTheirLines)
{
    SendingOnSim s;
    ASSERT_TRUE(s.ready);
    s.Root().Configuration().SetDefaultLes(0, QStringLiteral("112"));
    SimulatedUnit &unit = s.Unit();
    unit.SetEndReportLes(21);
    ASSERT_EQ(SendToHarbour(s, "first"), QStringLiteral("26121401.out"));
    ASSERT_TRUE(s.rig.Settle(TickMs));
    ASSERT_EQ(SendToHarbour(s, "second"), QStringLiteral("26121402.out"));
    ASSERT_TRUE(s.rig.Settle(TickMs));
    ASSERT_EQ(unit.Transmissions().size(), 2);
    ASSERT_EQ(unit.Transmissions().constFirst().les, 112);
    ASSERT_EQ(unit.Transmissions().constLast().les, 112);
    ASSERT_TRUE(s.Poll());
    ASSERT_EQ(Listed(s.Root()), "26121401.out OUT.001 Sending | 26121402.out OUT.002 Sending");

    unit.EndOldestTransmission(false);
    ASSERT_TRUE(s.Poll());
    EXPECT_EQ(Listed(s.Root()), "26121401.out OUT.001 Failed | 26121402.out OUT.002 Sending");
    unit.EndOldestTransmission(true);
    ASSERT_TRUE(s.Poll());
    EXPECT_EQ(Listed(s.Root()), "26121401.out OUT.001 Failed | 26121402.out 4711 Delivered");
}

// A unit that prints a report again (after an answer that was cut, or after a restart) repeats
// what a line already took: the error log says so, the crew is not alarmed and the line keeps
// what it shows. A report of the same reference from another LES is no repeat: it is told.
TEST(OutcomeReportsOnSim, AReportRepeatingWhatALineTookIsLoggedAndMovesNothingBack)
{
    const struct
    {
        const char *what;
        int code;
        bool sameLes;
        bool told;
    } cases[] = {
        {"INFO 81 again", 81, true, false},
        {"INFO 141 again", 141, true, false},
        {"INFO 81 of that reference from another LES", 81, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SendingOnSim s;
        ASSERT_TRUE(s.ready);
        SimulatedUnit &unit = s.Unit();
        ASSERT_EQ(SendToHarbour(s, "first", ConfirmationAsked), QStringLiteral("26121401.out"));
        ASSERT_TRUE(s.rig.Settle(TickMs));
        ASSERT_TRUE(s.Poll());
        unit.EndOldestTransmission(true);
        ASSERT_TRUE(s.Poll());
        unit.DeliverDue(0);
        ASSERT_TRUE(s.Poll());
        ASSERT_EQ(Listed(s.Root()), "26121401.out 4711 Conf.Ok");
        TakeQueuedMessages(s.Root().ErrorQueue());

        const SimulatedUnit::Transmission &sent = unit.Transmissions().constFirst();
        const QByteArray les = c.sameLes ? QByteArray::number(sent.les) : QByteArrayLiteral("44");
        const QByteArray reference = "Reference number " + QByteArray::number(sent.reference);
        if (c.code == 81)
            unit.QueueReport({ReportRecord::Kind::Info, 81, {"Transmission to LES " + les + " done. File " + sent.outName, reference}});
        else
            unit.QueueReport({ReportRecord::Kind::Info, 141, {"Delivery notification. LES " + les.rightJustified(3, '0') + " File "
                                                                  + sent.outName, reference}});
        ASSERT_TRUE(s.Poll());
        EXPECT_EQ(Listed(s.Root()), "26121401.out 4711 Conf.Ok");
        const QStringList notices = TakeQueuedMessages(s.Root().ErrorQueue()).filter(QStringLiteral("The transceiver reported"));
        if (c.told) {
            EXPECT_EQ(notices, QStringList{QStringLiteral("The transceiver reported on OUT.001, which is none of the sent messages Brevanto is "
                                                          "waiting to hear about, so no sent message was changed. The report is in the "
                                                          "error log.")});
        } else {
            EXPECT_TRUE(notices.isEmpty()) << notices.join(u'|').toStdString();
            if (c.code == 81)
                EXPECT_TRUE(FileBytes(s.rig.data.File(cErrorLog::FileName))
                                .contains("INFO 81 repeats what the sent message 26121401.out already shows: INFO 81: Transmission to LES "))
                    << FileBytes(s.rig.data.File(cErrorLog::FileName)).constData();
        }
    }
}
