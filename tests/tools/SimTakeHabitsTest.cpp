// The simulated unit's habits with the messages it is given: when it takes them, whether it
// reports each take, how its names and references count, and what a restart loses; read back
// through its answers to "tx" and the status poll, as the program reads them.
#include "transceiver_sim/SimulatedUnit.h"

#include <QList>
#include <gtest/gtest.h>

namespace {
using Take = SimulatedUnit::TakeHabit;

// A unit with four files uploaded, whose reports of a take give its own name alone.
struct HabitUnit
{
    HabitUnit()
    {
        unit.SetClock(QDateTime(QDate(2013, 12, 26), QTime(9, 41, 7), Qt::UTC));
        unit.SetTakenReportNamesFile(false);
        for (const QByteArray name : {"a.out", "b.out", "c.out", "d.out"})
            unit.StoreUpload(name, "text");
    }

    // "tx" of the file to LES 21, answered without an error.
    void Transmit(const QByteArray &name, const QByteArray &options = {})
    {
        ASSERT_TRUE(unit.Answer("tx " + name + " -c 21" + options).lines.isEmpty()) << name.constData();
    }

    // The report lines the next status poll prints.
    QList<QByteArray> Poll() { return unit.Answer("st -l").lines; }

    // Each accepted message: "file outcome name", the name once it has one.
    QList<QByteArray> Held() const
    {
        static const char *const outcomes[] = {"Waiting", "UnderWay", "Delivered", "Failed", "Lost"};
        QList<QByteArray> held;
        for (const SimulatedUnit::Transmission &t : unit.Transmissions())
            held.append((t.fileName + ' ' + outcomes[static_cast<int>(t.outcome)] + ' ' + t.outName).trimmed());
        return held;
    }

    SimulatedUnit unit;
};

QByteArray Taken(const char *name)
{
    return "INFO 82: Message queued for transmission as " + QByteArray(name);
}

QList<QByteArray> Sent(const char *name, int reference, const char *les = "21")
{
    return {"INFO 81: Transmission to LES " + QByteArray(les) + " done. File " + name, "Reference number " + QByteArray::number(reference)};
}

QList<QByteArray> Failed(const char *name)
{
    return {"INFO 80: Transmission failed.", "LES 21 Destination ", "\x02", "29       File " + QByteArray(name), "\x03"};
}
}

// By default the unit takes each message the moment it hears its "tx".
TEST(SimTakeHabits, AnAtTxTakerTakesEachMessageAsItHearsIt)
{
    HabitUnit u;
    u.Transmit("a.out");
    u.Transmit("b.out");
    EXPECT_EQ(u.Held(), (QList<QByteArray>{"a.out UnderWay OUT.001", "b.out UnderWay OUT.002"}));
    EXPECT_EQ(u.Poll(), (QList<QByteArray>{Taken("OUT.001"), Taken("OUT.002")}));
}

TEST(SimTakeHabits, ALaterTakerHoldsWhatItAcceptedUntilLetTakeTheNextOrAll)
{
    HabitUnit u;
    SimulatedUnit &unit = u.unit;
    unit.SetTakeHabit(Take::Later);
    u.Transmit("a.out");
    u.Transmit("b.out");
    u.Transmit("c.out");
    EXPECT_EQ(u.Held(), (QList<QByteArray>{"a.out Waiting", "b.out Waiting", "c.out Waiting"}));
    EXPECT_EQ(unit.MessagesWaiting(), 3);
    EXPECT_TRUE(u.Poll().isEmpty());
    EXPECT_TRUE(u.Poll().isEmpty()) << "waiting is no report";

    unit.TakeNextMessage();
    EXPECT_EQ(u.Poll(), QList<QByteArray>{Taken("OUT.001")});
    unit.EndTransmissions(true);
    EXPECT_EQ(u.Poll(), Sent("OUT.001", 4711)) << "ending takes nothing more";
    unit.TakeHeldMessages();
    EXPECT_EQ(u.Poll(), (QList<QByteArray>{Taken("OUT.002"), Taken("OUT.003")}));
    EXPECT_EQ(u.Held(), (QList<QByteArray>{"a.out Delivered OUT.001", "b.out UnderWay OUT.002", "c.out UnderWay OUT.003"}));
    unit.TakeNextMessage();
    EXPECT_TRUE(u.Poll().isEmpty()) << "none waits";
}

TEST(SimTakeHabits, AOneAtATimeTakerTakesTheNextTheMomentTheOneBeforeHasItsOutcome)
{
    HabitUnit u;
    SimulatedUnit &unit = u.unit;
    unit.SetTakeHabit(Take::OneAtATime);
    u.Transmit("a.out");
    u.Transmit("b.out");
    u.Transmit("c.out");
    EXPECT_EQ(u.Held(), (QList<QByteArray>{"a.out UnderWay OUT.001", "b.out Waiting", "c.out Waiting"}));
    EXPECT_EQ(u.Poll(), QList<QByteArray>{Taken("OUT.001")});

    // Every message taken so far ends: the one taken at that outcome is not among them.
    unit.EndTransmissions(true);
    EXPECT_EQ(u.Poll(), Sent("OUT.001", 4711) + QList<QByteArray>{Taken("OUT.002")});
    unit.EndTransmissionOf("b.out", false);
    EXPECT_EQ(u.Poll(), Failed("OUT.002") + QList<QByteArray>{Taken("OUT.003")});
    unit.EndOldestTransmission(true);
    EXPECT_EQ(u.Poll(), Sent("OUT.003", 4712));
    // Nothing held: the next is taken as it is heard.
    u.Transmit("d.out");
    EXPECT_EQ(u.Poll(), QList<QByteArray>{Taken("OUT.004")});
}

// After a start the late starter takes nothing until it is ready: when told, or at the latest
// as it carries out the next status poll, before it prints. Then it takes at the "tx".
TEST(SimTakeHabits, ALateStarterTakesNothingAfterAStartUntilReadyThenAllItHolds)
{
    const struct
    {
        const char *what;
        bool toldReady;
    } cases[] = {{"ready by the status poll", false}, {"ready before it", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        HabitUnit u;
        SimulatedUnit &unit = u.unit;
        unit.SetTakeHabit(Take::LateStart);
        u.Transmit("a.out");
        u.Transmit("b.out");
        EXPECT_EQ(u.Held(), (QList<QByteArray>{"a.out Waiting", "b.out Waiting"}));
        if (c.toldReady) {
            unit.BecomeReady();
            EXPECT_EQ(u.Held(), (QList<QByteArray>{"a.out UnderWay OUT.001", "b.out UnderWay OUT.002"}));
        }
        EXPECT_EQ(u.Poll(), (QList<QByteArray>{Taken("OUT.001"), Taken("OUT.002")}));
        u.Transmit("c.out");
        EXPECT_EQ(u.Held().constLast(), "c.out UnderWay OUT.003");

        // A restart is a start: what it held is lost, and it waits to be ready again.
        unit.Restart();
        u.Transmit("d.out");
        EXPECT_EQ(u.Held().constLast(), "d.out Waiting");
        EXPECT_EQ(u.Poll(), QList<QByteArray>{Taken("OUT.004")});
        EXPECT_EQ(u.Held(), (QList<QByteArray>{"a.out Lost OUT.001", "b.out Lost OUT.002", "c.out Lost OUT.003", "d.out UnderWay OUT.004"}));
    }
}

TEST(SimTakeHabits, TheReportOfATakeIsLeftOutNeverForTheNextFewOrAlways)
{
    const struct
    {
        const char *what;
        int leftOut;
        bool every;
        QList<QByteArray> printed;
    } cases[] = {
        {"never", 0, false, {Taken("OUT.001"), Taken("OUT.002"), Taken("OUT.003")}},
        {"the next two", 2, false, {Taken("OUT.003")}},
        {"always", 0, true, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        HabitUnit u;
        SimulatedUnit &unit = u.unit;
        unit.LeaveOutTakenReports(c.leftOut);
        unit.LeaveOutEveryTakenReport(c.every);
        u.Transmit("a.out");
        u.Transmit("b.out");
        u.Transmit("c.out");
        EXPECT_EQ(u.Poll(), c.printed);
        unit.EndTransmissionOf("b.out", true);
        EXPECT_EQ(u.Poll(), Sent("OUT.002", 4711)) << "the outcome comes as ever";
    }
}

// The names run OUT.001 to OUT.999 and on from OUT.001 again; after a restart they go on or
// count from OUT.001 again.
TEST(SimTakeHabits, TheNamesWrapAfter999AndAfterARestartGoOnOrCountAgain)
{
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again);
        HabitUnit u;
        SimulatedUnit &unit = u.unit;
        unit.SetNamesCountAgainAfterRestart(again);
        unit.SetNextOutNumber(998);
        u.Transmit("a.out");
        u.Transmit("b.out");
        u.Transmit("c.out");
        EXPECT_EQ(u.Poll(), (QList<QByteArray>{Taken("OUT.998"), Taken("OUT.999"), Taken("OUT.001")}));
        unit.Restart();
        u.Transmit("d.out");
        EXPECT_EQ(u.Poll(), QList<QByteArray>{Taken(again ? "OUT.001" : "OUT.002")});
    }
}

// References: one count for every LES that never gives a number twice; or one count per LES;
// or counts that start from the first number again after a restart.
TEST(SimTakeHabits, ReferencesCountForEveryLesOrPerLesAndMayStartAgainAfterARestart)
{
    const struct
    {
        const char *what;
        bool perLes;
        bool again;
        QList<int> references;   // a and b to LES 21, c to 112; d after the restart to 21
    } cases[] = {
        {"one count", false, false, {4711, 4712, 4713, 4714}},
        {"per LES", true, false, {4711, 4712, 4711, 4713}},
        {"again after a restart", false, true, {4711, 4712, 4713, 4711}},
        {"per LES, again after a restart", true, true, {4711, 4712, 4711, 4711}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        HabitUnit u;
        SimulatedUnit &unit = u.unit;
        unit.SetReferencesPerLes(c.perLes);
        unit.SetReferencesAgainAfterRestart(c.again);
        u.Transmit("a.out");
        u.Transmit("b.out");
        ASSERT_TRUE(unit.Answer("tx c.out -c 112").lines.isEmpty());
        unit.EndTransmissions(true);
        unit.Restart();
        u.Transmit("d.out");
        unit.EndTransmissions(true);
        QList<int> references;
        for (const SimulatedUnit::Transmission &t : unit.Transmissions())
            references.append(t.reference);
        EXPECT_EQ(references, c.references);
        EXPECT_EQ(u.Poll(), QList<QByteArray>{Taken("OUT.004")} + Sent("OUT.004", c.references.constLast()))
            << "the reports made before the restart are gone";
    }
}

// A restart loses every message held, taken or not, and every report made and not printed, also
// those on messages it had ended; a delivery notification not due yet still comes.
TEST(SimTakeHabits, ARestartLosesWhatItHeldAndEveryReportNotPrinted)
{
    HabitUnit u;
    SimulatedUnit &unit = u.unit;
    unit.SetTakeHabit(Take::OneAtATime);
    u.Transmit("a.out", " -v");
    u.Transmit("b.out");
    u.Transmit("c.out");
    EXPECT_EQ(u.Poll(), QList<QByteArray>{Taken("OUT.001")});
    unit.EndOldestTransmission(true);
    unit.QueueReport({ReportRecord::Kind::Info, 116, {"WARNING Test software."}});
    ASSERT_EQ(unit.PendingReports(), 3);

    unit.Restart();
    EXPECT_EQ(unit.PendingReports(), 0);
    EXPECT_EQ(u.Held(), (QList<QByteArray>{"a.out Delivered OUT.001", "b.out Lost OUT.002", "c.out Lost"}));
    EXPECT_TRUE(u.Poll().isEmpty());
    unit.NotifyDeliveries();
    EXPECT_EQ(u.Poll(), (QList<QByteArray>{"INFO 141: Delivery notification. LES 021 File OUT.001", "Reference number 4711"}));
    unit.NotifyDeliveries();
    EXPECT_TRUE(u.Poll().isEmpty()) << "once";
}

// The delivery notification of one sent message may come alone, the others still due after it;
// a message not sent, or notified already, has none.
TEST(SimTakeHabits, TheDeliveryNotificationOfOneMessageComesAloneWhenAsked)
{
    HabitUnit u;
    SimulatedUnit &unit = u.unit;
    u.Transmit("a.out", " -v");
    u.Transmit("b.out", " -v");
    u.Transmit("c.out", " -v");
    unit.EndOldestTransmission(true);
    unit.EndOldestTransmission(true);
    u.Poll();

    EXPECT_TRUE(unit.NotifyDeliveryOf("B.OUT"));
    EXPECT_EQ(u.Poll(), (QList<QByteArray>{"INFO 141: Delivery notification. LES 021 File OUT.002", "Reference number 4712"}));
    EXPECT_FALSE(unit.NotifyDeliveryOf("b.out")) << "once";
    EXPECT_FALSE(unit.NotifyDeliveryOf("c.out")) << "not sent yet";
    EXPECT_TRUE(u.Poll().isEmpty());
    unit.NotifyDeliveries();
    EXPECT_EQ(u.Poll(), (QList<QByteArray>{"INFO 141: Delivery notification. LES 021 File OUT.001", "Reference number 4711"}));
}
