// A second message that looks like the first (the transceiver reused the number, it was
// listed in the same minute with the same size and the same In Log line) is another message:
// it is stored with its own text and never deleted unseen, whatever came between the two.
#include "FetchRig.h"

#include "inbox/InboxStore.h"

#include "core/link/engine/EngineOnSim.h"

#include <QDir>
#include <gtest/gtest.h>

namespace
{
ReceivedMessage Message(const QByteArray &content)
{
    ReceivedMessage m;
    m.les = 44;
    m.reference = 51;
    m.content = content;
    m.received = QDateTime(QDate(2026, 12, 13), QTime(9, 41), Qt::UTC);
    return m;
}

qsizetype FilesOnTransceiver(TransceiverSim &sim)
{
    return sim.Unit().Files().Matching("IN.*").size();
}

QStringList IndexLines(const QString &inbox)
{
    return QString::fromLatin1(FileBytes(InboxStore(inbox).IndexPath())).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// Counting empties the queue, so a call sees only what was posted since the one before. An empty
// text means the queue has run out.
int Notices(AppRoot &root)
{
    int count = 0;
    for (QString text = root.ErrorQueue().Dequeue(); !text.isEmpty(); text = root.ErrorQueue().Dequeue())
        count += text == QStringLiteral("New message received");
    return count;
}
}

TEST(LookAlikeMessagesOnSim, ASecondMessageUnderTheSameNumberSizeMinuteAndInLogLineIsStoredWithItsOwnText)
{
    // Rotterdam and Amsterdam have nine letters each, so the size gives no hint and only the bytes
    // tell the messages apart.
    const QByteArray first("Arriving Rotterdam 0600 UTC\r\n");
    const QByteArray second("Arriving Amsterdam 0600 UTC\r\n");
    ASSERT_EQ(first.size(), second.size());
    const struct
    {
        const char *between;
        bool replyLost;   // the unit deleted the first message and then fell silent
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
        const QString inbox = rig.t.root->State().Folders.InboxDir;
        rig.sim.Unit().AddReceivedMessage(Message(first));
        bool deleteSent = false;
        QObject::connect(&rig.sim, &TransceiverSim::CommandReceived, &rig.sim, [&](const QByteArray &command) {
            // The flag is set at the first delete in both cases; the exchange then lets a later
            // delete of IN.001, such as that of the second message, pass untouched.
            if (command != "delete IN.001" || std::exchange(deleteSent, true) || !c.replyLost)
                return;
            // The file is removed by hand and the unit goes silent, so the program cannot know
            // whether its delete was carried out.
            rig.sim.Unit().Files().Remove("IN.001");
            rig.sim.SetSilent(true);
        });
        rig.Engine().Status().tick();
        ASSERT_TRUE(rig.TickUntil([&] { return deleteSent; }));
        if (c.replyLost) {
            // The silence lasts until the program has given the link up, so no late reply can
            // confirm the delete.
            ASSERT_TRUE(rig.TickUntil([&] { return !rig.Engine().Session().MesConnected(); }, 500));
            rig.sim.SetSilent(false);
        }
        ASSERT_TRUE(rig.Settle());
        ASSERT_EQ(FilesOnTransceiver(rig.sim), 0);
        EXPECT_EQ(Notices(*rig.t.root), 1);

        // The number must really be reused, or the two messages would differ in their first field.
        ASSERT_EQ(rig.sim.Unit().AddReceivedMessage(Message(second)), QByteArray("IN.001"));
        // After a lost link a burst may be spent on finding the unit again, hence up to three.
        for (int burst = 0; burst < 3 && FilesOnTransceiver(rig.sim) > 0; ++burst) {
            rig.Engine().Status().tick();
            ASSERT_TRUE(rig.Settle(100));
        }
        EXPECT_EQ(FilesOnTransceiver(rig.sim), 0);
        const QStringList lines = IndexLines(inbox);
        ASSERT_EQ(lines.size(), 2) << lines.join(u'|').toStdString();
        // The colon in 09:41 splits the date in two, so parts 0 to 8 run from the file name to the
        // routing and part 10 is the disk file.
        EXPECT_EQ(lines[0].section(u':', 0, 8), lines[1].section(u':', 0, 8)) << "the two look alike in the index too";
        EXPECT_EQ(FileBytes(inbox + u'/' + lines[0].section(u':', 10)), first);
        EXPECT_EQ(FileBytes(inbox + u'/' + lines[1].section(u':', 10)), second);
        EXPECT_EQ(QDir(inbox).entryList({QStringLiteral("*.in")}, QDir::Files).size(), 2);
        // One and not two, because the first count emptied the queue.
        EXPECT_EQ(Notices(*rig.t.root), 1) << "the second message is announced as well";
    }
}
