#include "EngineOnSim.h"

#include "transceiver_sim/SimFileSystem.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace
{
QByteArray Read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

const struct
{
    LineEnding ending;
    const char *bytes;
    int kind;
} LineEndings[] = {{LineEnding::Lf, "\n", ReplyFormat::Lf}, {LineEnding::CrLf, "\r\n", ReplyFormat::CrLf},
                   {LineEnding::CrCrLf, "\r\r\n", ReplyFormat::CrCrLf}};

// What the status poll asks of a transceiver whose model and class are not known yet.
const QList<QByteArray> BurstOfAnUnknownModel{"st -l", "se -q", "ti -u", "st -v", "st -i", "st -s",
                                              "st -w", "ru -g", "ver", "ls IN.*", "ls EGC.*"};

// The poll loop's own command that brings a line in step: "ls" of a file named afresh.
bool IsSyncLine(const ReceivedLine &line)
{
    static const QRegularExpression Sync(QStringLiteral("\\Als [A-Z0-9]{8}\\.SYN\\z"));
    return Sync.match(QString::fromLatin1(line.text)).hasMatch() && line.lineEnd == "\r\n";
}

QList<QByteArray> Texts(const QList<ReceivedLine> &lines)
{
    QList<QByteArray> texts;
    for (const ReceivedLine &line : lines)
        texts.append(line.text);
    return texts;
}
}

TEST(EngineOnSim, TheFirstCommandsGoOutAndTheLineEndingIsLearntForEachKind)
{
    for (const auto &e : LineEndings) {
        SCOPED_TRACE(e.bytes);
        EngineOnSim rig(e.ending);
        ASSERT_TRUE(rig.simStarted && rig.started);
        rig.t.root->Comm().SetEnabled(true);
        ASSERT_TRUE(rig.Engine().Serial().IsOpen());
        EXPECT_EQ(rig.Engine().Format().LineEndKind(), ReplyFormat::Unknown);

        ASSERT_TRUE(rig.Settle());
        // What the line holds when it comes up is not known: the loop's own listing of a file
        // that is not there brings it in step first. The first poll carries an extra CR, which
        // the transceiver takes as an empty line.
        const QList<ReceivedLine> received = rig.Received();
        ASSERT_FALSE(received.isEmpty());
        EXPECT_TRUE(IsSyncLine(received[0])) << received[0].text.constData();
        EXPECT_EQ(received.mid(1), (QList<ReceivedLine>{{"st -l", "\r"}, {"", "\r\n"}, {"st -l", "\r\n"}, {"se -p", "\r\n"}}));
        EXPECT_EQ(rig.Engine().Format().LineEndKind(), e.kind);
        EXPECT_EQ(rig.Engine().Format().LineEnd(), QLatin1String(e.bytes));
        EXPECT_EQ(rig.Engine().Format().LastPrompt(), QStringLiteral("can0:/$ "));
        EXPECT_TRUE(rig.Engine().Session().MesConnected());
        EXPECT_TRUE(rig.handlers.Handlers().contains(QStringLiteral("CheckInfos")));
        EXPECT_EQ(rig.handlers.LastTextOf(QStringLiteral("HandlePosition")).left(5 + int(strlen(e.bytes))),
                  QStringLiteral("se -p") + QLatin1String(e.bytes));
        // The communication log holds what came back, byte for byte.
        const QByteArray log = Read(rig.data.File(QStringLiteral("CommLog.txt")));
        EXPECT_TRUE(log.contains("st -l" + QByteArray(e.bytes) + "can0:/$ ")) << log.constData();
        EXPECT_TRUE(log.endsWith("can0:/$ "));
    }
}

TEST(EngineOnSim, TheStatusBurstFollowsEachStatusPollAndEveryReplyReachesItsHandler)
{
    EngineOnSim rig(LineEnding::CrCrLf);
    ASSERT_TRUE(rig.simStarted && rig.started);
    ASSERT_TRUE(rig.Settle());
    rig.sim.ClearCommandLog();

    rig.Engine().Status().tick();
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(Texts(rig.Received()), BurstOfAnUnknownModel);

    const struct
    {
        const char *command;
        const char *handler;
    } routes[] = {{"st -l", "CheckInfos"},           {"ti -u", "HandleTransceiverTime"}, {"st -v", "ParseSoftwareVersion"},
                  {"st -i", "HandleIdentity"},         {"st -s", "HandleSignalStrength"},  {"st -w", "ParseTransceiverStatus"},
                  {"ru -g", "HandleGpsStatus"},        {"ver", "HandleControlUnitVersion"}, {"ls IN.*", "HandleInList"}};
    for (const auto &r : routes) {
        const QString text = rig.handlers.LastTextOf(QLatin1String(r.handler));
        EXPECT_TRUE(text.startsWith(QLatin1String(r.command) + QStringLiteral("\r\r\n"))) << r.handler << ": " << text.toStdString();
    }
    // While a message fetch runs the next burst does not ask for the listing again.
    rig.Engine().Session().SetProcessingMsgs(true);
    EXPECT_FALSE(rig.Engine().Session().ProcessingEgcs());
    rig.sim.ClearCommandLog();
    rig.Engine().Status().tick();
    ASSERT_TRUE(rig.Settle());
    EXPECT_FALSE(Texts(rig.Received()).contains("ls IN.*"));
    EXPECT_TRUE(Texts(rig.Received()).contains("ls EGC.*"));
}

TEST(EngineOnSim, ASilentTransceiverCountsAsLostAfterTheTimeOutAndComesBack)
{
    EngineOnSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    ASSERT_TRUE(rig.Settle());
    ASSERT_TRUE(rig.Engine().Session().MesConnected());
    rig.Engine().Session().SetProductModel(7);

    rig.sim.SetSilent(true);
    rig.Engine().Status().tick();
    const QDateTime silentFrom = rig.t.clock->Now();
    ASSERT_TRUE(rig.TickUntil([&] { return !rig.Engine().Session().MesConnected(); }, 100));
    const qint64 waited = silentFrom.msecsTo(rig.t.clock->Now());
    EXPECT_GE(waited, 4000);
    EXPECT_LE(waited, 5100);
    EXPECT_EQ(rig.Engine().Session().ProductModel(), 0);   // the identity is asked again

    // While lost, the status poll asks again and reopens the port; the transceiver answers
    // the rest of the burst and the new poll.
    rig.sim.SetSilent(false);
    rig.sim.ClearCommandLog();
    rig.Engine().Status().tick();
    EXPECT_TRUE(rig.Engine().Serial().IsOpen());
    ASSERT_TRUE(rig.Settle());
    EXPECT_TRUE(rig.Engine().Session().MesConnected());
    EXPECT_EQ(Texts(rig.Received()).last(), "st -l");
}

TEST(EngineOnSim, ACutLineIsALostLinkAndTheStatusPollReopensItWhenTheLineIsBack)
{
    EngineOnSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    rig.handlers.StopWatching();   // the status report sets the link status
    ASSERT_TRUE(rig.Settle());
    ASSERT_TRUE(rig.Engine().Session().MesConnected());
    rig.Engine().Status().tick();
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(rig.Engine().MobileStatus().Text(), QStringLiteral("East Atlantic"));
    const QString errorLog = rig.data.File(QStringLiteral("ErrorLog.txt"));
    const QByteArray loggedBefore = Read(errorLog);

    // A line gone away, as a dropped carrier: the link status tells it, the error log gets
    // nothing.
    rig.sim.CutLine();
    ASSERT_TRUE(rig.TickUntil([&] { return !rig.Engine().Serial().IsOpen(); }));
    EXPECT_FALSE(rig.Engine().Session().MesConnected());
    EXPECT_EQ(rig.Engine().MobileStatus().Text(), QStringLiteral("Mobile not connected"));
    EXPECT_EQ(Read(errorLog), loggedBefore);

    // Down: the status poll tries the port in vain and the command times out.
    rig.Engine().Status().tick();
    EXPECT_FALSE(rig.Engine().Serial().IsOpen());
    ASSERT_TRUE(rig.Settle(200));

    ASSERT_TRUE(rig.sim.RestoreLine());
    rig.sim.ClearCommandLog();
    rig.Engine().Status().tick();
    EXPECT_TRUE(rig.Engine().Serial().IsOpen());
    ASSERT_TRUE(rig.TickUntil([&] { return rig.Engine().Session().MesConnected(); }));
    // What a line holds when it is back is not known: the loop's own listing goes first.
    EXPECT_TRUE(IsSyncLine(rig.Received().value(0))) << rig.Received().value(0).text.constData();
    ASSERT_TRUE(rig.TickUntil([&] { return rig.Received().size() > 1; }));
    EXPECT_EQ(rig.Received().value(1), (ReceivedLine{"st -l", "\r\n"}));
    rig.Engine().Status().tick();
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(rig.Engine().MobileStatus().Text(), QStringLiteral("East Atlantic"));
}

TEST(EngineOnSim, AnUploadIsStreamedAfterItsEchoAndArrivesWhole)
{
    EngineOnSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    ASSERT_TRUE(rig.Settle());

    QByteArray text;
    for (int i = 0; i < 250; ++i)
        text.append(static_cast<char>(i % 2 ? 'a' + i % 26 : 0xC0 + i % 32));
    const QString outbox = rig.t.root->State().Folders.OutboxDir;
    QFile file(QDir(outbox).filePath(QStringLiteral("14122601.out")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text + "\r\n");
    file.close();

    const qsizetype before = rig.Received().size();
    rig.Engine().Queue().SendCommand(QStringLiteral("tr 14122601.out -b 250"), false, false);
    ASSERT_TRUE(rig.Settle(20));
    EXPECT_EQ(rig.Received().value(before), (ReceivedLine{"tr 14122601.out -b 250", "\r"}));
    const SimFile *stored = rig.sim.Unit().Files().Find("14122601.out");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->content, text);
    EXPECT_TRUE(rig.Engine().Session().MesConnected());
}

TEST(EngineOnSim, OddOutputNeverStopsTheLoop)
{
    EngineOnSim rig;
    ASSERT_TRUE(rig.simStarted && rig.started);
    ASSERT_TRUE(rig.Settle());
    QByteArray longLine(4000, 'x');
    QList<QByteArray> longReply(60, longLine);
    rig.sim.SetCannedReply("st -m", longReply);
    rig.sim.SetCannedReply("st -s", {QByteArray("Signal \xe9\xfc\xc0\x81 strong")});

    const struct
    {
        const char *name;
        std::function<void()> disturb;
        const char *command;
    } cases[] = {
        {"garbage on its own", [&] { rig.sim.SendGarbage(QByteArray("\x00\xff\x80\xe9 noise\r", 11)); }, "ver"},
        {"a reply cut in the middle", [&] { rig.sim.SendGarbage("st -w\r\nTDM origin: 1"); }, "ver"},
        {"a reply without a prompt", [&] { rig.sim.SetPrompt(""); }, "st -i"},
        {"bytes above 127", [&] {}, "st -s"},
        {"a very long reply", [&] {}, "st -m"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        rig.sim.SetPrompt("can0:/$ ");
        c.disturb();
        rig.Engine().Queue().SendCommand(QLatin1String(c.command), true, false);
        ASSERT_TRUE(rig.Settle(50));
        rig.sim.SetPrompt("can0:/$ ");
        // The loop still works: the next command goes out and its reply is dispatched.
        rig.handlers.calls.clear();
        rig.Engine().Queue().SendCommand(QStringLiteral("ver"), true, false);
        ASSERT_TRUE(rig.Settle());
        EXPECT_TRUE(rig.handlers.LastTextOf(QStringLiteral("HandleControlUnitVersion")).startsWith(QStringLiteral("ver\r\n")));
    }
    rig.sim.SetCannedReply("st -s", {QByteArray("Signal \xe9\xfc\xc0\x81 strong")});
    rig.Engine().Queue().SendCommand(QStringLiteral("st -s"), true, false);
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(rig.handlers.LastTextOf(QStringLiteral("HandleSignalStrength")),
              QStringLiteral("st -s\r\nSignal \u00e9\u00fc\u00c0\u0081 strong\r\ncan0:/$ "));
    rig.Engine().Queue().SendCommand(QStringLiteral("st -m"), true, false);
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(rig.handlers.LastTextOf(QStringLiteral("HandleLinkTestResult")).size(), 7 + 60 * 4002 + 8);
}
