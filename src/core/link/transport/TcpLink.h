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
    // Bytes that have arrived and wait to be read.
    qint64 BytesWaiting() const { return m_socket.bytesAvailable(); }

    bool IsOpen() const override { return m_socket.state() == QAbstractSocket::ConnectedState; }
    void Close() override;
    bool Write(const QByteArray &bytes) override;
    QByteArray ReadAll() override;
    QString ErrorString() const override { return m_socket.errorString(); }

signals:
    void Connected();

private:
    void OnDisconnected();

    QTcpSocket m_socket;
    QString m_host;
    bool m_closing = false;
};
