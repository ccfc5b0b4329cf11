// A second message or EGC that looks like the first (the transceiver reused the number, it was
// listed in the same minute with the same size and a log line alike) is another one: it is
// stored with its own text and never deleted unseen, whatever came between the two: a
// confirmed delete, a delete whose reply was lost with the link, a restart of the program.
#include "StoredTextKinds.h"

namespace
{
enum class Between
{
    DeleteConfirmed,
    ReplyLost,   // the unit deleted the first one and fell silent
    Restart
};
}

TEST(LookAlikeOnSim, ASecondTextUnderTheSameNumberSizeAndMinuteIsStoredWithItsOwnText)
{
    const QByteArray first("Arriving Rotterdam 0600 UTC\r\n");
    const QByteArray second("Arriving Amsterdam 0600 UTC\r\n");
    ASSERT_EQ(first.size(), second.size());
    const struct
    {
        const char *name;
        Between between;
    } cases[] = {{"the delete was confirmed", Between::DeleteConfirmed},
                 {"the delete was carried out but its reply was lost with the link", Between::ReplyLost},
                 {"the program was restarted", Between::Restart}};
    for (const StoredTextKind &kind : StoredTextKinds()) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ", " + c.name);
            EngineOnSim rig;
            ASSERT_TRUE(rig.simStarted && rig.started);
            rig.handlers.StopWatching();
            ASSERT_TRUE(rig.Settle());
            const QByteArray fileName = kind.receive(rig.sim, first);
            bool deleteSent = false;
            QObject::connect(&rig.sim, &TransceiverSim::CommandReceived, &rig.sim, [&](const QByteArray &command) {
                if (command != "delete " + fileName || std::exchange(deleteSent, true) || c.between != Between::ReplyLost)
                    return;
                rig.sim.Unit().Files().Remove(fileName);
                rig.sim.SetSilent(true);
            });
            rig.Engine().Status().tick();
            ASSERT_TRUE(rig.TickUntil([&] { return deleteSent; }));
            if (c.between == Between::ReplyLost) {
                ASSERT_TRUE(rig.TickUntil([&] { return !rig.Engine().Session().MesConnected(); }, 500));
                rig.sim.SetSilent(false);
            }
            ASSERT_TRUE(rig.Settle());
            ASSERT_EQ(Waiting(rig.sim), 0);

            ASSERT_EQ(kind.receive(rig.sim, second), fileName);
            QString folder;
            if (c.between == Between::Restart) {
                rig.t.root.reset();
                RestartedProgram restarted(rig.data.Path());
                ASSERT_TRUE(restarted.Start());
                ASSERT_TRUE(restarted.FetchAll(rig.sim));
                folder = kind.folder(*restarted.t.root);
            } else {
                ASSERT_TRUE(rig.PollStatusUntil([&] { return Waiting(rig.sim) == 0; }));
                folder = kind.folder(*rig.t.root);
            }
            EXPECT_EQ(Waiting(rig.sim), 0);
            ExpectStoredOnce(kind, folder, {first, second});
            const QStringList lines = IndexLinesOf(kind, folder);
            ASSERT_EQ(lines.size(), 2);
            EXPECT_EQ(lines[0].section(u':', 0, -3), lines[1].section(u':', 0, -3)) << "the two look alike in the index, up to the read mark";
        }
    }
}
