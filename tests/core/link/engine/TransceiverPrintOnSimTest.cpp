#include "EngineOnSim.h"

#include "engine/TransceiverPrinter.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
// Time moves on while the upload pauses, as it does on a real link.
constexpr int TickMs = 20;

const QList<ReceivedLine> SetUpLines{
    {"se -z PRINTER=YES", "\r\n"}, {"st -w", "\r\n"}, {"se -z FFEED=NO", "\r\n"},   {"st -w", "\r\n"},
    {"se -z PLINES=53", "\r\n"},   {"st -w", "\r\n"}, {"se -z PRTYPEMAX=70", "\r\n"}, {"st -w", "\r\n"},
    {"se -z PRTYPEREM=3", "\r\n"}, {"st -w", "\r\n"},
};

// The upload command goes with its CR alone; the text follows it, then the print command.
QList<ReceivedLine> PrintLines(qsizetype length)
{
    return {{"tr brevprnt.txt -b " + QByteArray::number(length), "\r"}, {"print brevprnt.txt -d", "\r\n"}};
}

QString LongText(int length)
{
    QString text;
    for (int i = 0; text.size() < length; ++i)
        text += QStringLiteral("Line %1\r\n").arg(i);
    return text.left(length);
}

struct PrintOnSim
{
    PrintOnSim()
    {
        if (!rig.simStarted || !rig.started)
            return;
        rig.handlers.StopWatching();
        ready = rig.Settle();
        rig.sim.ClearCommandLog();
    }
    TransceiverPrinter &Printer() { return rig.Engine().Printer(); }
    // The transceiver answers again: the status poll finds it, and the log starts afresh.
    bool Reconnect()
    {
        rig.Engine().Status().tick();
        const bool connected = rig.TickUntil([this] { return rig.Engine().Session().MesConnected(); }) && rig.Settle(TickMs);
        rig.sim.ClearCommandLog();
        return connected;
    }
    const QList<QByteArray> &Printed() { return rig.sim.Unit().Printed(); }

    EngineOnSim rig;
    bool ready = false;
};
}

// The first print of a connection sets the printer up; the text arrives whole, is printed
// and deleted, and the wait window stands until the transceiver has printed it.
TEST(TransceiverPrintOnSim, TheFirstPrintSetsThePrinterUpAndTheTextArrivesWhole)
{
    PrintOnSim s;
    ASSERT_TRUE(s.ready);
    QSignalSpy waitForm(&s.rig.Engine().Waits(), &WaitWindows::WaitFormChanged);
    QSignalSpy progress(&s.rig.Engine().Poll(), &PollLoop::UploadStarted);
    const QString text = LongText(123);

    ASSERT_TRUE(s.Printer().PrintText(text));
    ASSERT_TRUE(s.rig.Settle(TickMs));

    EXPECT_EQ(s.rig.Received(), SetUpLines + PrintLines(123));
    EXPECT_EQ(s.rig.sim.Unit().PrinterSettings(),
              (QHash<QByteArray, QByteArray>{{"PRINTER", "YES"}, {"FFEED", "NO"}, {"PLINES", "53"}, {"PRTYPEMAX", "70"}, {"PRTYPEREM", "3"}}));
    EXPECT_EQ(s.Printed(), QList<QByteArray>{text.toLatin1()});
    EXPECT_EQ(s.rig.sim.Unit().Files().Find("brevprnt.txt"), nullptr);
    ASSERT_EQ(waitForm.count(), 2);
    EXPECT_TRUE(waitForm.at(0).at(0).toBool());
    EXPECT_FALSE(waitForm.at(1).at(0).toBool());
    EXPECT_EQ(progress.count(), 0) << "a print shows no transfer progress";

    // The same connection: only the upload and the print command.
    s.rig.sim.ClearCommandLog();
    ASSERT_TRUE(s.Printer().PrintText(QStringLiteral("Noon position 55N 010E")));
    ASSERT_TRUE(s.rig.Settle(TickMs));
    EXPECT_EQ(s.rig.Received(), PrintLines(22));
    EXPECT_EQ(s.Printed().value(1), "Noon position 55N 010E");
}

TEST(TransceiverPrintOnSim, AfterALostConnectionTheSetUpIsSentAgain)
{
    PrintOnSim s;
    ASSERT_TRUE(s.ready);
    ASSERT_TRUE(s.Printer().PrintText(QStringLiteral("before")));
    ASSERT_TRUE(s.rig.Settle(TickMs));

    s.rig.sim.CutLine();
    ASSERT_TRUE(s.rig.TickUntil([&] { return !s.rig.Engine().Serial().IsOpen(); }));
    ASSERT_TRUE(s.rig.sim.RestoreLine());
    ASSERT_TRUE(s.Reconnect());

    ASSERT_TRUE(s.Printer().PrintText(QStringLiteral("after")));
    ASSERT_TRUE(s.rig.Settle(TickMs));
    EXPECT_EQ(s.rig.Received(), SetUpLines + PrintLines(5));
    EXPECT_EQ(s.Printed(), (QList<QByteArray>{"before", "after"}));
}

// Two prints queued before the first upload: each upload streams its own text.
TEST(TransceiverPrintOnSim, TwoQuickPrintsEachPrintTheirOwnText)
{
    PrintOnSim s;
    ASSERT_TRUE(s.ready);
    const QString first = LongText(250);
    const QString second = QStringLiteral("Second\r\ntext");

    ASSERT_TRUE(s.Printer().PrintText(first));
    ASSERT_TRUE(s.Printer().PrintText(second));
    ASSERT_TRUE(s.rig.Settle(TickMs));

    EXPECT_EQ(s.rig.Received(), SetUpLines + PrintLines(250) + PrintLines(12));
    EXPECT_EQ(s.Printed(), (QList<QByteArray>{first.toLatin1(), second.toLatin1()}));
    EXPECT_EQ(s.Printer().WaitingJobs(), 0);
    EXPECT_FALSE(s.rig.Engine().Waits().WaitFormShown());
}

// A print asked for while a message upload waits does not take that upload's place.
TEST(TransceiverPrintOnSim, AMessageUploadQueuedBeforeAPrintStillStreamsItsOwnFile)
{
    PrintOnSim s;
    ASSERT_TRUE(s.ready);
    const QByteArray message = "TO+alice@example.com\r\nAll well";
    QFile file(QDir(s.rig.t.root->State().Folders.OutboxDir).filePath(QStringLiteral("26121401.out")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(message + "\r\n");
    file.close();

    s.rig.Engine().Queue().SendCommand(QStringLiteral("tr 26121401.out -b %1").arg(message.size()), true, false);
    ASSERT_TRUE(s.Printer().PrintText(QStringLiteral("Print me")));
    ASSERT_TRUE(s.rig.Settle(TickMs));

    const SimFile *stored = s.rig.sim.Unit().Files().Find("26121401.out");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->content, message);
    EXPECT_EQ(s.Printed(), QList<QByteArray>{"Print me"});
}

// An upload command that the transceiver never answered takes its text with it: the next
// print, in the next connection, prints its own text and not the lost one.
TEST(TransceiverPrintOnSim, APrintLostWithTheConnectionDoesNotTakeTheNextPrintsPlace)
{
    PrintOnSim s;
    ASSERT_TRUE(s.ready);
    // The unit falls silent as it takes the upload command.
    QObject::connect(&s.rig.sim, &TransceiverSim::CommandReceived, &s.rig.sim, [&s](const QByteArray &command) {
        if (command.startsWith("tr "))
            s.rig.sim.SetSilent(true);
    });
    ASSERT_TRUE(s.Printer().PrintText(QStringLiteral("lost")));
    ASSERT_TRUE(s.rig.TickUntil([&s] { return !s.rig.Engine().Session().MesConnected(); }, 200));
    QObject::disconnect(&s.rig.sim, &TransceiverSim::CommandReceived, nullptr, nullptr);

    s.rig.sim.SetSilent(false);
    ASSERT_TRUE(s.Reconnect());

    ASSERT_TRUE(s.Printer().PrintText(QStringLiteral("second")));
    ASSERT_TRUE(s.rig.Settle(TickMs));
    EXPECT_EQ(s.rig.Received(), SetUpLines + PrintLines(6));
    EXPECT_EQ(s.Printed(), QList<QByteArray>{"second"});
    EXPECT_EQ(s.Printer().WaitingJobs(), 0);
}
