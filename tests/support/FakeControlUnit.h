#pragma once

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

// A networked transceiver's control unit as the connection set-up meets it: a loopback TCP
// port that keeps every byte it receives and writes what the test has it send. Sending
// nothing makes a silent unit.
class FakeControlUnit
{
public:
    static constexpr int TimeoutMs = 60000;

    FakeControlUnit()
    {
        m_listening = m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            m_client = m_server.nextPendingConnection();
            QObject::connect(m_client, &QTcpSocket::readyRead, m_client, [this] { Take(); });
        });
    }

    bool IsListening() const { return m_listening; }
    quint16 Port() const { return m_server.serverPort(); }
    // "127.0.0.1:port", as the operator types it.
    QString Address() const { return QStringLiteral("127.0.0.1:%1").arg(Port()); }

    const QByteArray &Received() const { return m_received; }
    // Waits until what arrived ends with text (the bytes are on their way over loopback).
    bool WaitForEnd(const QByteArray &text) const
    {
        return QTest::qWaitFor([&] { return m_received.endsWith(text); }, TimeoutMs);
    }
    bool WaitForClient() const { return QTest::qWaitFor([&] { return m_client != nullptr; }, TimeoutMs); }

    bool Send(const QByteArray &bytes)
    {
        return m_client && m_client->write(bytes) == bytes.size() && m_client->flush();
    }

    // The unit goes away: its connection drops and nothing listens any more.
    void Close()
    {
        m_server.close();
        if (m_client)
            m_client->abort();
    }

private:
    void Take() { m_received += m_client->readAll(); }

    QTcpServer m_server;
    QTcpSocket *m_client = nullptr;
    QByteArray m_received;
    bool m_listening = false;
};
