// A store that fails at every fetch cycle (an inbox that cannot be written, a full disk) tells
// the operator once per cause, not at every cycle, and once more when messages are stored
// again. The transceiver keeps the message meanwhile.
#include "inbox/InboxStore.h"

#include "core/link/engine/EngineOnSim.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <gtest/gtest.h>

namespace
{
qsizetype FilesOnTransceiver(TransceiverSim &sim)
{
    return sim.Unit().Files().Matching("IN.*").size();
}

// The texts posted for the operator since the last call.
QStringList Posted(AppRoot &root)
{
    QStringList texts;
    for (QString text = root.ErrorQueue().Dequeue(); !text.isEmpty(); text = root.ErrorQueue().Dequeue())
        texts.append(text);
    return texts;
}

ReceivedMessage Message(const QByteArray &content)
{
    ReceivedMessage m;
    m.les = 44;
    m.content = content;
    return m;
}
}

TEST(StoreFailureNoticeOnSim, EachCauseIsToldOnceAndTheRecoveryOnce)
{
    EngineOnSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    rig.handlers.StopWatching();
    ASSERT_TRUE(rig.Settle());
    AppRoot &root = *rig.t.root;
    Posted(root);
    const QString inbox = QDir::cleanPath(root.State().Folders.InboxDir);
    rig.sim.Unit().AddReceivedMessage(Message(QByteArray(2000, 'm')));
    const auto burst = [&] {
        rig.Engine().Status().tick();
        return rig.Settle(100);
    };

    // The inbox cannot be reached: a file stands where the folder should be.
    ASSERT_TRUE(QDir(inbox).removeRecursively());
    ASSERT_TRUE(WriteFileBytes(inbox, "not a folder"));
    QStringList posted;
    for (int cycle = 0; cycle < 3; ++cycle) {
        ASSERT_TRUE(burst());
        posted += Posted(root);
    }
    EXPECT_EQ(posted.filter(QStringLiteral("(Transfer_IN_To_PC) Error '76': Path not found.")).size(), 1) << posted.join(u'|').toStdString();
    EXPECT_EQ(FilesOnTransceiver(rig.sim), 1);

    // Another cause: the disk is full.
    ASSERT_TRUE(QFile::remove(inbox));
    ASSERT_TRUE(QDir().mkpath(inbox));
    posted.clear();
    {
        FileSizeLimit full(1000);
        for (int cycle = 0; cycle < 3; ++cycle) {
            ASSERT_TRUE(burst());
            posted += Posted(root);
        }
    }
    EXPECT_EQ(posted, QStringList{QStringLiteral("(TransferInToPC) Error: Not enough disk space.\r\n"
                                                 "Due to this error, the message can not be saved.")});
    EXPECT_EQ(FilesOnTransceiver(rig.sim), 1);

    // There is room again: the message is stored and the operator told so, once.
    ASSERT_TRUE(burst());
    EXPECT_EQ(FilesOnTransceiver(rig.sim), 0);
    posted = Posted(root);
    EXPECT_EQ(posted.count(QStringLiteral("Received messages are stored again.")), 1);
    EXPECT_TRUE(QFile::exists(inbox + QStringLiteral("/26121401.in"))) << "the first free name of the day, after six failed stores";
    rig.sim.Unit().AddReceivedMessage(Message("the next one\r\n"));
    ASSERT_TRUE(burst());
    EXPECT_EQ(FilesOnTransceiver(rig.sim), 0);
    EXPECT_EQ(Posted(root).count(QStringLiteral("Received messages are stored again.")), 0);
    EXPECT_EQ(QString::fromLatin1(FileBytes(InboxStore(inbox).IndexPath())).count(QStringLiteral("\r\n")), 2);
}
