#pragma once

#include "Link.h"

#include <QTcpSocket>

// The networked transceiver's control unit over TCP. Connecting never waits: Connected
// tells when the connection is up, and IsOpen() says so from then on.
class TcpLink final : public Link
{
    Q_OBJECT

public:
    explicit TcpLink(QObject *parent = nullptr);

    // Drops any connection and starts a new one.
    void ConnectToHost(const QString &host, quint16 port);
    QString RemoteHost() const { return m_host; }
    quint16 RemotePort() const { return m_port; }
    // The PC's own address on the connection; empty while none is up.
    QString LocalAddress() const;
    // Bytes that have arrived and wait to be read.
    qint64 BytesWaiting() const { return m_socket.bytesAvailable(); }

    bool IsOpen() const override { return m_socket.state() == QAbstractSocket::ConnectedState; }
    void Close() override;
    bool Write(const QByteArray &bytes) override;
    QByteArray ReadAll() override;
    QString ErrorString() const override { return m_socket.errorString(); }

signals:
    // The connection asked for is up, or could not be made (refused, no such host).
    void Connected();
    void ConnectFailed();

private:
    void OnDisconnected();
    void OnError();

    QTcpSocket m_socket;
    QString m_host;
    quint16 m_port = 0;
    bool m_connecting = false;   // asked to connect, neither up nor failed yet
    bool m_closing = false;
};
