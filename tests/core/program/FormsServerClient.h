#pragma once

#include <QTcpSocket>
#include <QTest>

// A browser's side of one connection to the forms server, driven from a test: the server
// runs in the same event loop, so every wait lets it work.
struct FormsServerClient
{
    static constexpr int TimeoutMs = 60000;

    bool Connect(quint16 port)
    {
        socket.connectToHost(QHostAddress::LocalHost, port);
        return QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; }, TimeoutMs);
    }
    void Write(const QByteArray &bytes)
    {
        socket.write(bytes);
        socket.flush();
    }
    // Everything the server sent until it closed the connection; empty when it did not close.
    QByteArray Answer()
    {
        QByteArray received;
        const bool closed = QTest::qWaitFor(
            [this, &received] {
                received += socket.readAll();
                return socket.state() == QAbstractSocket::UnconnectedState;
            },
            TimeoutMs);
        received += socket.readAll();
        return closed ? received : QByteArray();
    }
    QByteArray Exchange(quint16 port, const QByteArray &request)
    {
        if (!Connect(port))
            return {};
        Write(request);
        return Answer();
    }

    QTcpSocket socket;
};
