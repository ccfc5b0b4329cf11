#pragma once

#include <QHostAddress>
#include <QObject>
#include <QUdpSocket>

// Sends Service Location Protocol requests over UDP and reports the well-formed replies.
// Service requests go to the discovery target (the SLP multicast group on port 427 unless
// told otherwise); attribute requests go to one unit on the same port. Replies are matched
// to their requests by the caller through the transaction id (XID).
class SlpClient : public QObject
{
    Q_OBJECT

public:
    static inline const QString MulticastGroup = QStringLiteral("239.255.255.253");
    static constexpr quint16 Port = 427;

    explicit SlpClient(QObject *parent = nullptr);

    void SetTarget(const QHostAddress &discoveryTarget, quint16 port);

    // A fresh transaction id; a repeated request keeps the id of the first.
    quint16 NextXid();

    void SendServiceRequest(quint16 xid, const QString &serviceType, const QStringList &previousResponders);
    // host is a literal address or a host name, which is resolved first without waiting.
    void SendAttributeRequest(quint16 xid, const QString &host, const QString &url);

signals:
    void ServiceReplyReceived(quint16 xid, const QHostAddress &from, const QStringList &urls);
    void AttributeReplyReceived(quint16 xid, const QString &attributes);

private:
    void ReadPending();

    QUdpSocket m_socket;
    QHostAddress m_discoveryTarget;
    quint16 m_port = Port;
    quint16 m_nextXid;
};
