#include "TcpEndpoint.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <utility>

TcpEndpoint::TcpEndpoint(QObject *parent)
    : SimEndpoint(parent), m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &TcpEndpoint::TakeConnection);
}

bool TcpEndpoint::Listen(quint16 port)
{
    if (!m_server->listen(QHostAddress::LocalHost, port)) {
        m_error = m_server->errorString();
        return false;
    }
    m_port = m_server->serverPort();
    return true;
}

void TcpEndpoint::TakeConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        // The newest client wins: one that reconnects after its link died must not find
        // the unit still busy with a connection nobody holds any more.
        if (QTcpSocket *old = std::exchange(m_client, socket)) {
            old->abort();
            old->deleteLater();
        }
        // Each answer goes out at once, as a unit's terminal server does.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { emit BytesArrived(socket->readAll()); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            if (m_client == socket)
                m_client = nullptr;
            socket->deleteLater();
        });
        emit ConnectionOpened();
    }
}

void TcpEndpoint::Write(const QByteArray &bytes)
{
    if (m_client && m_client->state() == QAbstractSocket::ConnectedState)
        m_client->write(bytes);
}

void TcpEndpoint::Hangup()
{
    if (QTcpSocket *client = std::exchange(m_client, nullptr)) {
        client->abort();
        client->deleteLater();
    }
    m_server->close();
}

bool TcpEndpoint::Restore()
{
    return m_server->isListening() || Listen(m_port);
}

bool TcpEndpoint::IsUp() const
{
    return m_server->isListening();
}
