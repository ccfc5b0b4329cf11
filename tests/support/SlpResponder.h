#pragma once

#include "support/SlpReplyBytes.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <functional>
#include <optional>

// A control unit answering Service Location Protocol requests on a loopback address. To a
// service request it sends one reply per announced URL, as several units on the network
// would; to an attribute request, its attribute list. Before those it can send datagrams of
// the test's making, built from the request's function and XID.
class SlpResponder
{
public:
    explicit SlpResponder(const QHostAddress &address, quint16 port = 0)
    {
        m_bound = m_socket.bind(address, port);
        QObject::connect(&m_socket, &QUdpSocket::readyRead, &m_socket, [this] { Answer(); });
    }

    bool IsBound() const { return m_bound; }
    QHostAddress Address() const { return m_socket.localAddress(); }
    quint16 Port() const { return m_socket.localPort(); }

    // Every datagram received, in order.
    const QList<QByteArray> &Requests() const { return m_requests; }
    qsizetype RequestCount(quint8 function) const
    {
        return std::count_if(m_requests.cbegin(), m_requests.cend(), [&](const QByteArray &request) {
            return request.size() > 1 && static_cast<quint8>(request[1]) == function;
        });
    }

    QStringList announcedUrls;
    std::optional<QString> attributes;   // nothing: attribute requests go unanswered
    std::function<QList<QByteArray>(quint8 function, quint16 xid)> noise;

private:
    void Answer()
    {
        while (m_socket.hasPendingDatagrams()) {
            const QNetworkDatagram request = m_socket.receiveDatagram();
            const QByteArray data = request.data();
            m_requests.append(data);
            if (data.size() < 16)
                continue;
            const auto function = static_cast<quint8>(data[1]);
            const auto xid = static_cast<quint16>((static_cast<quint8>(data[10]) << 8) | static_cast<quint8>(data[11]));
            QList<QByteArray> replies = noise ? noise(function, xid) : QList<QByteArray>();
            if (function == 1 && !PreviousResponders(data).contains(Address().toString())) {
                for (const QString &url : announcedUrls)
                    replies.append(SlpReplyBytes::ServiceReply(xid, {url}));
            } else if (function == 6 && attributes) {
                replies.append(SlpReplyBytes::AttributeReply(xid, *attributes));
            }
            for (const QByteArray &reply : replies)
                m_socket.writeDatagram(reply, request.senderAddress(), static_cast<quint16>(request.senderPort()));
        }
    }

    static QStringList PreviousResponders(const QByteArray &request)
    {
        const int languageLength = (static_cast<quint8>(request[12]) << 8) | static_cast<quint8>(request[13]);
        const QByteArray rest = request.mid(14 + languageLength);
        if (rest.size() < 2)
            return {};
        const int length = (static_cast<quint8>(rest[0]) << 8) | static_cast<quint8>(rest[1]);
        return QString::fromUtf8(rest.mid(2, length)).split(u',', Qt::SkipEmptyParts);
    }

    QUdpSocket m_socket;
    bool m_bound = false;
    QList<QByteArray> m_requests;
};
