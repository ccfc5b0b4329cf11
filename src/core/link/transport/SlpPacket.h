#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The few Service Location Protocol (version 2, RFC 2608) messages that finding the control
// units takes: the two requests we send and the two replies we read. A reply that is cut
// short, too long, of another version or function, or whose lengths do not add up reads as
// nothing: it comes from the network and is never trusted.
namespace SlpPacket
{
enum Function : quint8 {
    ServiceRequestId = 1,
    ServiceReplyId = 2,
    AttributeRequestId = 6,
    AttributeReplyId = 7,
};

inline const QString Scope = QStringLiteral("DEFAULT");
inline const QString LanguageTag = QStringLiteral("en");

// The largest request sent: the datagram size the protocol assumes of a network (its default
// MTU), beyond which a multicast request may not arrive.
constexpr qsizetype MaxRequestBytes = 1400;

// A request is marked as multicast only when it goes to the group; previousResponders are
// the addresses that already answered, oldest first, so they stay silent when the request is
// repeated. Only the latest of them that keep the request within MaxRequestBytes are named.
QByteArray ServiceRequest(quint16 xid, const QString &serviceType,
                          const QStringList &previousResponders, bool multicast);
// url is a service URL or, as here, a service type: all units of that type answer.
QByteArray AttributeRequest(quint16 xid, const QString &url);

struct ServiceReply
{
    quint16 xid = 0;
    quint16 errorCode = 0;
    QStringList urls;
};

struct AttributeReply
{
    quint16 xid = 0;
    quint16 errorCode = 0;
    QString attributes;
};

std::optional<ServiceReply> ReadServiceReply(const QByteArray &datagram);
std::optional<AttributeReply> ReadAttributeReply(const QByteArray &datagram);
}
