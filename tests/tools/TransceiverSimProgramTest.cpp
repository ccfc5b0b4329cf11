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
