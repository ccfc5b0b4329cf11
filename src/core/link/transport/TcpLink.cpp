#include "TcpLink.h"

TcpLink::TcpLink(QObject *parent) : Link(parent)
{
    connect(&m_socket, &QTcpSocket::readyRead, this, &Link::BytesArrived);
    connect(&m_socket, &QTcpSocket::disconnected, this, &TcpLink::OnDisconnected);
    // A command line is a few bytes the unit waits for: it goes out at once, not held back to
    // be joined with the next.
    connect(&m_socket, &QTcpSocket::connected, this, [this] {
        m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        emit Connected();
    });
}

void TcpLink::ConnectToHost(const QString &host, quint16 port)
{
    Close();
    m_host = host;
    m_socket.connectToHost(host, port);
}

// Abort, not a graceful close: the link is dropped only to be made again at once, and a
// peer that stopped reading must not keep the socket half open.
void TcpLink::Close()
{
    m_closing = true;
    m_socket.abort();
    m_closing = false;
}

bool TcpLink::Write(const QByteArray &bytes)
{
    return IsOpen() && m_socket.write(bytes) == bytes.size();
}

QByteArray TcpLink::ReadAll()
{
    return m_socket.readAll();
}

// The control unit hung up or the network went away; a close of our own is no loss.
void TcpLink::OnDisconnected()
{
    if (!m_closing)
        emit Lost();
}
