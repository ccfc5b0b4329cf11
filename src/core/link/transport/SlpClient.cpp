/*
 * Builds requests with SlpPacket, sends them from one UDP socket and turns the datagrams that come
 * back into signals. Replies arrive on that same socket, so the constructor binds it before
 * anything is sent. Nothing here remembers which requests are open or repeats them; the caller
 * does, by transaction id.
 */
#include "SlpClient.h"

#include "SlpPacket.h"

#include <QHostInfo>
#include <QNetworkDatagram>
#include <QRandomGenerator>

SlpClient::SlpClient(QObject *parent)
    : QObject(parent)
    , m_discoveryTarget(MulticastGroup)
    // A random start keeps replies meant for an earlier run of the program from matching.
    , m_nextXid(static_cast<quint16>(QRandomGenerator::global()->bounded(1, 0x10000)))
{
    connect(&m_socket, &QUdpSocket::readyRead, this, &SlpClient::ReadPending);
    // Both address families, so a unit reached over IPv6 can be asked as well.
    m_socket.bind(QHostAddress::Any, 0);
}

void SlpClient::SetTarget(const QHostAddress &discoveryTarget, quint16 port)
{
    m_discoveryTarget = discoveryTarget;
    m_port = port;
}

// Unsigned, so after 65535 the count goes on at 0.
quint16 SlpClient::NextXid()
{
    return m_nextXid++;
}

void SlpClient::SendServiceRequest(quint16 xid, const QString &serviceType, const QStringList &previousResponders)
{
    m_socket.writeDatagram(
        SlpPacket::ServiceRequest(xid, serviceType, previousResponders, m_discoveryTarget.isMulticast()),
        m_discoveryTarget, m_port);
}

void SlpClient::SendAttributeRequest(quint16 xid, const QString &host, const QString &url)
{
    const QByteArray request = SlpPacket::AttributeRequest(xid, url);
    const QHostAddress address(host);
    if (!address.isNull()) {
        m_socket.writeDatagram(request, address, m_port);
        return;
    }
    // Passing this as context drops the callback if the client is destroyed before the lookup
    // ends. The request is captured by value because the local is gone by then.
    QHostInfo::lookupHost(host, this, [this, request](const QHostInfo &info) {
        if (info.error() == QHostInfo::NoError && !info.addresses().isEmpty())
            m_socket.writeDatagram(request, info.addresses().constFirst(), m_port);
    });
}

void SlpClient::ReadPending()
{
    // One readyRead may stand for several datagrams, so the queue is emptied each time.
    while (m_socket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket.receiveDatagram();
        const QByteArray data = datagram.data();
        if (const auto services = SlpPacket::ReadServiceReply(data); services && services->errorCode == 0)
            emit ServiceReplyReceived(services->xid, datagram.senderAddress(), services->urls);
        else if (const auto attributes = SlpPacket::ReadAttributeReply(data); attributes && attributes->errorCode == 0)
            emit AttributeReplyReceived(attributes->xid, attributes->attributes);
    }
}
