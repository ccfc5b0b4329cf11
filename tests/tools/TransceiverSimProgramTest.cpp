#include "LinkClient.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
const QByteArray Prompt = "can0:/$ ";

// The simulator program as a person starts it, on a free TCP port, with a control pipe.
struct SimProgram : testing::Test
{
    void SetUp() override
    {
        process.start(QStringLiteral(TRANSCEIVER_SIM_PROGRAM),
                      {QStringLiteral("--tcp"), QStringLiteral("0"), QStringLiteral("--no-shell"), QStringLiteral("--control"),
                       controlPath});
        ASSERT_TRUE(process.waitForStarted(LinkClient::TimeoutMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Output().contains("Control: "); }, LinkClient::TimeoutMs)) << output.data();
        const auto port = QRegularExpression(QStringLiteral("TCP: 127.0.0.1:(\\d+)")).match(QString::fromLatin1(output));
        ASSERT_TRUE(port.hasMatch()) << output.data();
        socket.connectToHost(QStringLiteral("127.0.0.1"), port.captured(1).toUShort());
        ASSERT_TRUE(QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, LinkClient::TimeoutMs));
    }

    void TearDown() override
    {
        process.terminate();
        process.waitForFinished(LinkClient::TimeoutMs);
    }

    const QByteArray &Output()
    {
        output += process.readAllStandardOutput();
        return output;
    }

    void Control(const QByteArray &line)
    {
        QFile pipe(controlPath);
        ASSERT_TRUE(pipe.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        ASSERT_EQ(pipe.write(line), line.size());
    }

    QTemporaryDir folder;
    QString controlPath = folder.filePath(QStringLiteral("control"));
    QProcess process;
    QByteArray output;
    QTcpSocket socket;
    LinkClient client{socket};
};
}

TEST_F(SimProgram, ControlLinesQueueReportsAndMessagesThatTheStatusPollAndTheListingShow)
{
    Control("info 80 Transmission failed.\nmessage 2 Ice reported\nbogus 1\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Output().contains("Received message waiting: IN.001"); }, LinkClient::TimeoutMs))
        << output.data();
    EXPECT_TRUE(output.contains("Reported at the next status poll: INFO 80: Transmission failed.\n"));
    QByteArray errors;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return (errors += process.readAllStandardError()).contains("Unknown control line \"bogus 1\""); },
        LinkClient::TimeoutMs));

    EXPECT_EQ(client.Converse("st -l\r\n", Prompt), "st -l\r\nINFO 80: Transmission failed.\r\n" + Prompt);
    EXPECT_EQ(client.Converse("st -l\r\n", Prompt), "st -l\r\n" + Prompt);
    EXPECT_TRUE(client.Converse("ls IN.*\r\n", Prompt).contains("IN       001"));
}

// The sample message and EGC wait on the unit at every start until the program has fetched
// each once (typed it out and deleted it, as it does once stored): a start ended before it
// fetched them leaves them waiting for the next, and one fetched is not offered again.
TEST(SimProgramSamples, EachSampleWaitsAtEveryStartUntilTheProgramHasFetchedIt)
{
    QTemporaryDir folder;
    const QString record = folder.filePath(QStringLiteral("samples-fetched"));
    // One start of the simulator and a conversation with it: what the listings show.
    const auto start = [&record](const QList<QByteArray> &commands) {
        QProcess process;
        process.start(QStringLiteral(TRANSCEIVER_SIM_PROGRAM),
                      {QStringLiteral("--tcp"), QStringLiteral("0"), QStringLiteral("--no-shell"), QStringLiteral("--samples-until-fetched"),
                       record});
        QByteArray output;
        QByteArray listings;
        if (!process.waitForStarted(LinkClient::TimeoutMs)
            || !QTest::qWaitFor([&] { return (output += process.readAllStandardOutput()).contains("TCP: "); }, LinkClient::TimeoutMs))
            return QByteArray("not started: ") + output;
        const auto port = QRegularExpression(QStringLiteral("TCP: 127.0.0.1:(\\d+)")).match(QString::fromLatin1(output));
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), port.captured(1).toUShort());
        if (!QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, LinkClient::TimeoutMs))
            return QByteArray("not connected");
        LinkClient client(socket);
        for (const QByteArray &command : {QByteArray("ls IN.*"), QByteArray("ls EGC.*")})
            listings += client.Converse(command + "\r\n", Prompt);
        for (const QByteArray &command : commands)
            client.Converse(command + "\r\n", Prompt);
        // Noted once the last command is answered: the next answer comes after it.
        client.Converse("st -l\r\n", Prompt);
        process.terminate();
        process.waitForFinished(LinkClient::TimeoutMs);
        return listings;
    };
    const auto waiting = [](const QByteArray &listings) {
        return QByteArray(listings.contains("IN       001") ? "message " : "") + (listings.contains("EGC      001") ? "egc" : "");
    };

    // Closed at the disclaimer: nothing fetched.
    EXPECT_EQ(waiting(start({})), "message egc");
    // The message fetched at this start: the EGC alone waits at the next.
    EXPECT_EQ(waiting(start({"ty IN.001 -b -k", "delete IN.001"})), "message egc");
    EXPECT_EQ(waiting(start({"ty EGC.001 -b", "delete EGC.001"})), "egc");
    EXPECT_EQ(waiting(start({})), "");
}
