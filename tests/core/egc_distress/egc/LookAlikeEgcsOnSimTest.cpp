// A second broadcast that looks like the first (the transceiver reused the number, it was
// listed in the same minute with the same size and an EGC log line alike) is another
// broadcast: it is stored with its own text and never deleted unseen, whatever came between
// the two, a restart of the program included.
#include "files/FileLookup.h"
#include "settings/SettingsTable.h"

#include "core/link/engine/EngineOnSim.h"
#include "support/FileBytes.h"

#include <QDir>
#include <gtest/gtest.h>

namespace
{
const QByteArray First("NAVAREA I 123/26\r\nBuoy off station\r\n");
const QByteArray Second("NAVAREA I 124/26\r\nMark off station\r\n");

EgcBroadcast Broadcast(const QByteArray &content)
{
    EgcBroadcast egc;
    egc.les = 44;
    egc.service = 31;
    egc.priority = 0;
    egc.sequence = 2001;
    egc.content = content;
    egc.received = QDateTime(QDate(2026, 12, 13), QTime(9, 41), Qt::UTC);
    return egc;
}

qsizetype EgcsOnTransceiver(TransceiverSim &sim)
{
    return sim.Unit().Files().Matching("EGC.*").size();
}

// Both broadcasts once in the index, each file holding its own text, and no other file.
void ExpectBothStoredOnce(const QString &folder)
{
    const QStringList lines = QString::fromLatin1(FileBytes(FileLookup::ResolveIgnoringCase(folder, QStringLiteral("egc.idx"))))
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines[0].section(u':', 0, 9), lines[1].section(u':', 0, 9)) << "the two look alike in the index too";
    EXPECT_EQ(FileBytes(folder + u'/' + lines[0].section(u':', 11)), First);
    EXPECT_EQ(FileBytes(folder + u'/' + lines[1].section(u':', 11)), Second);
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.egc")}, QDir::Files).size(), 2);
}
}

TEST(LookAlikeEgcsOnSim, ASecondBroadcastUnderTheSameNumberSizeAndMinuteIsStoredWithItsOwnText)
{
    ASSERT_EQ(First.size(), Second.size());
    const struct
    {
        const char *between;
        bool replyLost;   // the unit deleted the first broadcast and then fell silent
    } cases[] = {
        {"the delete was confirmed", false},
        {"the delete was carried out but its reply was lost with the link", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.between);
        EngineOnSim rig;
        ASSERT_TRUE(rig.simStarted && rig.started);
        rig.handlers.StopWatching();
        ASSERT_TRUE(rig.Settle());
        rig.sim.Unit().AddEgc(Broadcast(First));
        bool deleteSent = false;
        QObject::connect(&rig.sim, &TransceiverSim::CommandReceived, &rig.sim, [&](const QByteArray &command) {
            if (command != "delete EGC.001" || std::exchange(deleteSent, true) || !c.replyLost)
                return;
            rig.sim.Unit().Files().Remove("EGC.001");
            rig.sim.SetSilent(true);
        });
        rig.Engine().Status().tick();
        ASSERT_TRUE(rig.TickUntil([&] { return deleteSent; }));
        if (c.replyLost) {
            ASSERT_TRUE(rig.TickUntil([&] { return !rig.Engine().Session().MesConnected(); }, 500));
            rig.sim.SetSilent(false);
        }
        ASSERT_TRUE(rig.Settle());
        ASSERT_EQ(EgcsOnTransceiver(rig.sim), 0);
        ASSERT_EQ(rig.t.root->Settings().GetIniValue(QStringLiteral("[LastEgcNumber]")), QStringLiteral("001"));

        ASSERT_EQ(rig.sim.Unit().AddEgc(Broadcast(Second)), QByteArray("EGC.001"));
        for (int burst = 0; burst < 3 && EgcsOnTransceiver(rig.sim) > 0; ++burst) {
            rig.Engine().Status().tick();
            ASSERT_TRUE(rig.Settle(100));
        }
        EXPECT_EQ(EgcsOnTransceiver(rig.sim), 0);
        ExpectBothStoredOnce(rig.t.root->State().Folders.EgcDir);
    }
}

// After a restart the mark of the last EGC stored still names the first broadcast: the second,
// under its number and in its minute, is fetched because the store holds a broadcast of that
// name, and the texts tell the two apart.
TEST(LookAlikeEgcsOnSim, ASecondBroadcastUnderTheMarkedNumberAfterARestartIsStored)
{
    EngineOnSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    rig.handlers.StopWatching();
    ASSERT_TRUE(rig.Settle());
    rig.sim.Unit().AddEgc(Broadcast(First));
    rig.Engine().Status().tick();
    ASSERT_TRUE(rig.TickUntil([&] { return EgcsOnTransceiver(rig.sim) == 0; }));
    ASSERT_TRUE(rig.Settle());
    rig.t.root.reset();

    ASSERT_EQ(rig.sim.Unit().AddEgc(Broadcast(Second)), QByteArray("EGC.001"));
    TestRoot again(rig.data.Path());
    ASSERT_EQ(StartUp(*again.root).Run({}, nullptr), StartUpOutcome::Started);
    ASSERT_EQ(again.root->Settings().GetIniValue(QStringLiteral("[LastEgcNumber]")), QStringLiteral("001"));
    ASSERT_EQ(again.root->Settings().GetIniValue(QStringLiteral("[LastEgcDate]")), QStringLiteral("2026-12-13 09:41"));
    CommandEngine &engine = again.root->Engine();
    const auto settled = [&] { return engine.Queue().Text().isEmpty() && engine.Poll().CurrentState() == PollLoop::State::Idle; };
    ASSERT_TRUE((PollTicks{engine, *again.clock}.TickUntil(settled)));
    engine.Status().tick();
    ASSERT_TRUE((PollTicks{engine, *again.clock}.TickUntil([&] { return EgcsOnTransceiver(rig.sim) == 0 && settled(); })));
    ExpectBothStoredOnce(again.root->State().Folders.EgcDir);
}
