/*
 * Sends a 250-byte file to the simulated transceiver and checks how the transfer window follows
 * it. The window listens to the engine's poll loop, while the test listens to the same upload
 * signal and notes whether the window is visible each time.
 */
#include "messages/MSG_Transfer.h"

#include "core/link/engine/EngineOnSim.h"

#include "transceiver_sim/SimFileSystem.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

// A message file written to the simulated transceiver: the window stands while it goes,
// its bar reaches the end, and it hides after the last piece.
TEST(MSG_Transfer, FollowsAnUploadToTheTransceiverAndHidesAfterTheLastPiece)
{
    EngineOnSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    ASSERT_TRUE(rig.Settle());
    QWidget mainWindow;
    MSG_Transfer window(rig.Engine().Poll(), rig.t.root->Texts(), &mainWindow);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Transferring Message to Modem...."));
    EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Please wait!"));
    auto *bar = window.findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
    ASSERT_TRUE(bar);

    QList<bool> shownWhileWriting;
    // Qt calls slots in the order they were connected, so any slot the window connected to this
    // signal in its constructor has run before visibility is noted here.
    QObject::connect(&rig.Engine().Poll(), &PollLoop::UploadProgress, [&] { shownWhileWriting.append(window.isVisible()); });
    const QByteArray text(250, 'a');
    QFile file(QDir(rig.t.root->State().Folders.OutboxDir).filePath(QStringLiteral("14122601.out")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    // The number after -b equals the length of the file written above.
    rig.Engine().Queue().SendCommand(QStringLiteral("tr 14122601.out -b 250"), false, false);
    ASSERT_TRUE(rig.Settle(20));

    ASSERT_NE(rig.sim.Unit().Files().Find("14122601.out"), nullptr);
    EXPECT_EQ(rig.sim.Unit().Files().Find("14122601.out")->content, text);
    // The 250 bytes give three progress signals, and the bar's range ends at 300, not at the
    // file's own length.
    EXPECT_EQ(shownWhileWriting, (QList<bool>{true, true, true}));
    EXPECT_EQ(bar->minimum(), 1);
    EXPECT_EQ(bar->maximum(), 300);
    EXPECT_EQ(bar->value(), 300);
    EXPECT_FALSE(window.isVisible());
}
