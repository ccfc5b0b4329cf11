#pragma once

#include "SimEndpoint.h"

#include <QPointer>

class QTcpServer;
class QTcpSocket;

// A TCP server on 127.0.0.1, like the control unit's port 23 of a networked transceiver.
// One client at a time: a new connection replaces the one before.
class TcpEndpoint : public SimEndpoint
{
    Q_OBJECT

public:
    explicit TcpEndpoint(QObject *parent = nullptr);

    bool Listen(quint16 port);
    quint16 Port() const { return m_port; }

    void Write(const QByteArray &bytes) override;
    void Hangup() override;
    bool Restore() override;
    bool IsUp() const override;
    QString ErrorString() const override { return m_error; }

private:
    void TakeConnection();

    QTcpServer *m_server;
    QPointer<QTcpSocket> m_client;
    quint16 m_port = 0;
    QString m_error;
};
