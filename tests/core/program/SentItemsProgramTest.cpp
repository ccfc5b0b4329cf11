#include "CommandEngine.h"
#include "ShutDown.h"
#include "StartUp.h"

#include "core/messages/sent/SentItemsFolder.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace
{
const auto Accept = [] { return true; };

QByteArray Line(const char *file, const char *refNo, const char *status)
{
    return IndexOf({SentLine(QLatin1String(file), QStringLiteral("021"), QLatin1String(refNo), QLatin1String(status))});
}

// A program started on a data folder whose sent items already hold lines.
struct StartedWithSentItems
{
    // taken: the names of the messages whose "tx" the transceiver took, one a line.
    explicit StartedWithSentItems(const QByteArray &index, const QByteArray &taken = {})
    {
        QDir().mkpath(data.File("sent items"));
        WriteFileBytes(IndexPath(), index);
        if (!taken.isEmpty())
            WriteFileBytes(data.File("sent items/OUT.TXOK"), taken);
        started = StartUp(*t.root).Run({}, Accept) == StartUpOutcome::Started;
    }
    QString IndexPath() const { return data.File("sent items/OUT.IDX"); }

    TempDataFolder data;
    TestRoot t{data.Path()};
    bool started = false;
};

ShutDown::Decision Decide(ShutDown &shutDown)
{
    std::optional<ShutDown::Decision> decision;
    shutDown.QueryUnload([&](ShutDown::Decision d) { decision = d; });
    return decision.value_or(ShutDown::Decision::Stay);
}
}

// At the start every message still waiting for its first report is let go ("PC Cleared"):
// one whose "tx" had not gone out when the program last ended never reached the transceiver,
// and nothing waits for one it took, whose own reports still reach it. A message reported taken
// goes on.
TEST(SentItemsProgram, TheStartMarksMessagesLeftWaitingPcCleared)
{
    StartedWithSentItems p(Line("26121401.out", "<None>", "Initiated") + Line("26121402.out", "OUT.002", "Sending")
                               + Line("26121403.out", "<None>", "Initiated") + Line("26121404.out", "<None>", "Initiated"),
                           "26121404.out\r\n");
    ASSERT_TRUE(p.started);
    EXPECT_EQ(FileBytes(p.IndexPath()), Line("26121401.out", "<None>", "PC Cleared") + Line("26121402.out", "OUT.002", "Sending")
                                            + Line("26121403.out", "<None>", "PC Cleared")
                                            + Line("26121404.out", "<None>", "PC Cleared"));
}

TEST(SentItemsProgram, AMissingSentItemsFolderIsMadeAgainAtTheStart)
{
    TempDataFolder data;
    {
        TestRoot first(data.Path());
        ASSERT_EQ(StartUp(*first.root).Run({}, Accept), StartUpOutcome::Started);
        first.root->ShutDownSteps().Unload();
    }
    ASSERT_TRUE(QDir(data.File("sent items")).removeRecursively());

    TestRoot t(data.Path());
    ASSERT_EQ(StartUp(*t.root).Run({}, Accept), StartUpOutcome::Started);
    EXPECT_EQ(FileBytes(data.File("sent items/OUT.IDX")), QByteArray());
    EXPECT_EQ(QFileInfo(t.root->SentItems().IndexPath()).canonicalFilePath(),
              QFileInfo(data.File("sent items/OUT.IDX")).canonicalFilePath());
    while (t.root->ErrorQueue().Count() > 0)
        EXPECT_FALSE(t.root->ErrorQueue().Dequeue().contains(QStringLiteral("outbox")));
}

TEST(SentItemsProgram, ClosingWithUnsentMessagesAsksAndYesMarksThemPcCleared)
{
    const QByteArray index = Line("26121401.out", "<None>", "Initiated") + Line("26121402.out", "OUT.002", "Sending")
        + Line("26121403.out", "<None>", "Initiated");
    StartedWithSentItems p({});
    ASSERT_TRUE(p.started);
    ASSERT_TRUE(WriteFileBytes(p.IndexPath(), index));
    ShutDown shutDown(*p.t.root);

    p.t.prompt.answers = {PromptAnswer::Yes, PromptAnswer::No};
    EXPECT_EQ(Decide(shutDown), ShutDown::Decision::Stay);
    ASSERT_EQ(p.t.prompt.shown.size(), 2);
    EXPECT_EQ(p.t.prompt.shown[1].text, QStringLiteral("There are 2 unsent messages in your outbox\r\n\r\nWould you still like to exit ?"));
    EXPECT_EQ(FileBytes(p.IndexPath()), index);

    p.t.prompt.answers = {PromptAnswer::Yes, PromptAnswer::Yes};
    EXPECT_EQ(Decide(shutDown), ShutDown::Decision::Close);
    EXPECT_EQ(FileBytes(p.IndexPath()), Line("26121401.out", "<None>", "PC Cleared") + Line("26121402.out", "OUT.002", "Sending")
                                            + Line("26121403.out", "<None>", "PC Cleared"));
}

// A reply that tells of a restart of the transceiver, whatever command it answers: what the
// unit held in transmission is cleared: a line reported taken, and one whose "tx" it accepted.
// What it delivered stays, and so does a message whose "tx" has not gone out yet. One whose
// "tx" got no answer the unit may never have heard: it does not wait any longer, but nothing
// says the unit lost it.
TEST(SentItemsProgram, ARestartOfTheTransceiverMarksWhatItHeldMesCleared)
{
    StartedWithSentItems p({});
    ASSERT_TRUE(p.started);
    ASSERT_TRUE(WriteFileBytes(p.IndexPath(), Line("26121401.out", "<None>", "Initiated") + Line("26121402.out", "OUT.002", "Sending")
                                                  + Line("26121403.out", "4713", "ConfReq") + Line("26121404.out", "4714", "Delivered")
                                                  + Line("26121405.out", "<None>", "Initiated") + Line("26121406.out", "<None>", "Initiated")));
    cOutBox &sent = p.t.root->SentItems();
    ASSERT_FALSE(sent.MarkTransmitWritten(QStringLiteral("26121405.out")).has_value());
    ASSERT_FALSE(sent.MarkTransmitAccepted(QStringLiteral("26121405.out")).has_value());
    ASSERT_FALSE(sent.MarkTransmitWritten(QStringLiteral("26121406.out")).has_value());
    p.t.root->Engine().Router().Route(QStringLiteral("se -p\r\nStarting application program.\r\n> "), QStringLiteral("se -p"));
    EXPECT_EQ(FileBytes(p.IndexPath()), Line("26121401.out", "<None>", "Initiated") + Line("26121402.out", "OUT.002", "MES Cleared")
                                            + Line("26121403.out", "4713", "ConfReq") + Line("26121404.out", "4714", "Delivered")
                                            + Line("26121405.out", "<None>", "MES Cleared") + Line("26121406.out", "<None>", "PC Cleared"));
}
