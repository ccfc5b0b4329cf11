#include "transport/TcpLink.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

// A command is on the network when Write returns, not when the program next waits for events:
// what the program does after writing it must not hold it back.
TEST(TcpLink, ACommandLeavesBeforeTheProgramWaitsForEvents)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    TcpLink link;
    link.ConnectToHost(QStringLiteral("127.0.0.1"), server.serverPort());
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.IsOpen() && server.hasPendingConnections(); }));
    QTcpSocket *unit = server.nextPendingConnection();

    ASSERT_TRUE(link.Write("st -l\r\n"));
    // Only the unit's side waits now; the program's events do not run.
    ASSERT_TRUE(unit->waitForReadyRead(5000));
    EXPECT_EQ(unit->readAll(), QByteArray("st -l\r\n"));
}
