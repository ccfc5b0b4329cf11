#include "TcpLink.h"

#include <utility>

TcpLink::TcpLink(QObject *parent) : Link(parent)
{
    connect(&m_socket, &QTcpSocket::readyRead, this, &Link::BytesArrived);
    connect(&m_socket, &QTcpSocket::disconnected, this, &TcpLink::OnDisconnected);
    // A command line is a few bytes the unit waits for: it goes out at once, not held back to
    // be joined with the next.
    connect(&m_socket, &QTcpSocket::connected, this, [this] {
        m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_connecting = false;
        emit Connected();
    });
    connect(&m_socket, &QTcpSocket::errorOccurred, this, &TcpLink::OnError);
}

void TcpLink::ConnectToHost(const QString &host, quint16 port)
{
    Close();
    m_host = host;
    m_port = port;
    m_connecting = true;
    m_socket.connectToHost(host, port);
}

QString TcpLink::LocalAddress() const
{
    return IsOpen() ? m_socket.localAddress().toString() : QString();
}

// Abort, not a graceful close: the link is dropped only to be made again at once, and a
// peer that stopped reading must not keep the socket half open.
void TcpLink::Close()
{
    m_closing = true;
    m_connecting = false;
    m_socket.abort();
    m_closing = false;
}

// Handed to the network at once, not when the program next waits for events: what the
// program does after writing a command must not hold the command back.
bool TcpLink::Write(const QByteArray &bytes)
{
    if (!IsOpen() || m_socket.write(bytes) != bytes.size())
        return false;
    m_socket.flush();
    return true;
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

// An error while connecting ends the attempt; one on a connection that was up is its loss,
// which the disconnect tells.
void TcpLink::OnError()
{
    if (m_closing || !std::exchange(m_connecting, false))
        return;
    emit ConnectFailed();
}
