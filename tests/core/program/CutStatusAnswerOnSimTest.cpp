// The unit stops in the middle of a report record while it answers the status poll, longer
// than the time-out: the answer is cut there, and the rest comes after it, read as text. Only a
// whole answer is read for reports: nothing of the cut one reaches the info log or the sent
// items, and the next message sent is followed to its delivery as ever. The message whose
// outcome the cut answer may have held is never shown sent: at the next whole answer it is let
// go ("PC Cleared"), as it would otherwise wait "Sending" for a report that was printed already.
#include "core/messages/sending/SendingOnSim.h"
#include "core/messages/sent/SentItemsFolder.h"

#include "logs/cInfoLog.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(CutStatusAnswerOnSim, AnAnswerCutInARecordIsNotReadAndTheNextMessageTakesItsReports)
{
    const struct
    {
        const char *name;
        QByteArray cutAfter;
    } cases[] = {{"in the reference", "Reference number 47"}, {"in the file name", "File OUT.0"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SendingOnSim s;
        ASSERT_TRUE(s.ready);
        const QString index = s.Root().SentItems().IndexPath();
        ASSERT_EQ(s.Send(s.Names({QStringLiteral("Harbour")}), {}, QStringLiteral("first")).sentFiles, QStringList{"26121401.out"});
        ASSERT_TRUE(s.rig.Settle(StartedAgainOnSim::TickMs));
        ASSERT_TRUE(s.Poll());
        ASSERT_EQ(RefAndStatusOf(index, "26121401.out"), "OUT.001 Sending");
        const QByteArray infoLogBefore = FileBytes(s.rig.data.File(cInfoLog::FileName));

        // Its delivery report, "File OUT.001" and "Reference number 4711", is cut.
        s.Unit().EndTransmissions(true);
        TransceiverSim &sim = s.rig.sim;
        sim.PauseAnswerAfter(c.cutAfter);
        CommandEngine &engine = s.rig.Engine();
        ASSERT_TRUE(engine.Queue().SendCommand(QStringLiteral("st -l"), false, false));
        ASSERT_TRUE(s.rig.TickUntil([&sim] { return sim.TypingPaused(); }));
        QSignalSpy lost(&engine, &CommandEngine::ConnectionLost);
        // Time moves on quickly while the unit is stopped: no other answer can be cut by it.
        ASSERT_TRUE(s.rig.TickUntil([&lost] { return !lost.isEmpty(); }, 250));
        sim.ResumeTyping();
        ASSERT_TRUE(s.Poll());

        const QByteArray infoLog = FileBytes(s.rig.data.File(cInfoLog::FileName));
        EXPECT_EQ(infoLog.toStdString(), infoLogBefore.toStdString()) << "nothing of the cut answer was read";
        EXPECT_EQ(RefAndStatusOf(index, "26121401.out"), "OUT.001 PC Cleared");

        ASSERT_EQ(s.Send(s.Names({QStringLiteral("Harbour")}), {}, QStringLiteral("second")).sentFiles, QStringList{"26121402.out"});
        ASSERT_TRUE(s.rig.Settle(StartedAgainOnSim::TickMs));
        ASSERT_TRUE(s.Poll());
        EXPECT_EQ(RefAndStatusOf(index, "26121402.out"), "OUT.002 Sending");
        s.Unit().EndTransmissions(true);
        ASSERT_TRUE(s.Poll());
        EXPECT_EQ(RefAndStatusOf(index, "26121402.out"), "4712 Delivered");
        EXPECT_EQ(RefAndStatusOf(index, "26121401.out"), "OUT.001 PC Cleared") << "the second's reports moved the first";
    }
}
