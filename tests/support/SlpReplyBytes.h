#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Service Location Protocol replies as a control unit sends them, written out field by field
// so that the program's reader is checked against an encoding of its own.
namespace SlpReplyBytes
{
inline QByteArray Uint16(quint16 value)
{
    QByteArray bytes;
    bytes.append(static_cast<char>(value >> 8)).append(static_cast<char>(value & 0xFF));
    return bytes;
}

inline QByteArray Text(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return Uint16(static_cast<quint16>(bytes.size())) + bytes;
}

// A whole message: version 2, the function, the length, no flags, no extensions, the XID
// and the language tag "en", then the body.
inline QByteArray Message(quint8 function, quint16 xid, const QByteArray &body)
{
    const QByteArray rest = Uint16(0) + QByteArray(3, '\0') + Uint16(xid) + Text(QStringLiteral("en")) + body;
    const auto length = static_cast<quint32>(5 + rest.size());
    QByteArray message;
    message.append(char(2)).append(static_cast<char>(function)).append(static_cast<char>(length >> 16));
    return message + Uint16(static_cast<quint16>(length & 0xFFFF)) + rest;
}

// One URL entry: reserved byte, lifetime 65535, the URL and its authentication blocks.
inline QByteArray UrlEntry(const QString &url, const QByteArray &authBlocks = QByteArray(1, '\0'))
{
    return QByteArray(1, '\0') + Uint16(0xFFFF) + Text(url) + authBlocks;
}

inline QByteArray ServiceReply(quint16 xid, const QStringList &urls, quint16 errorCode = 0)
{
    QByteArray body = Uint16(errorCode) + Uint16(static_cast<quint16>(urls.size()));
    for (const QString &url : urls)
        body += UrlEntry(url);
    return Message(2, xid, body);
}

inline QByteArray AttributeReply(quint16 xid, const QString &attributes, quint16 errorCode = 0)
{
    return Message(7, xid, Uint16(errorCode) + Text(attributes) + QByteArray(1, '\0'));
}
}
