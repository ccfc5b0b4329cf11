#include "SlpPacket.h"

namespace SlpPacket
{
namespace
{
constexpr quint8 Version = 2;
constexpr quint16 RequestMulticastFlag = 0x2000;

void AppendUint16(QByteArray &out, quint16 value)
{
    out.append(static_cast<char>(value >> 8));
    out.append(static_cast<char>(value & 0xFF));
}

void AppendBytes(QByteArray &out, const QByteArray &bytes)
{
    AppendUint16(out, static_cast<quint16>(bytes.size()));
    out.append(bytes);
}

void AppendText(QByteArray &out, const QString &text)
{
    AppendBytes(out, text.toUtf8());
}

// The latest responders, whole addresses only, as many as fit in limit bytes: the list grows
// with every answer while a search repeats its request, and a request must still go out.
QByteArray ResponderList(const QStringList &responders, qsizetype limit)
{
    QByteArray list;
    for (auto responder = responders.crbegin(); responder != responders.crend(); ++responder) {
        const QByteArray address = responder->toUtf8();
        const qsizetype grown = list.size() + address.size() + (list.isEmpty() ? 0 : 1);
        if (grown > limit)
            break;
        list = list.isEmpty() ? address : address + ',' + list;
    }
    return list;
}

// The header with the message length left open; Finish() fills it in once the body is there.
QByteArray Header(Function function, quint16 flags, quint16 xid)
{
    QByteArray out;
    out.append(static_cast<char>(Version));
    out.append(static_cast<char>(function));
    out.append(3, '\0');                 // length
    AppendUint16(out, flags);
    out.append(3, '\0');                 // no extensions
    AppendUint16(out, xid);
    AppendText(out, LanguageTag);
    return out;
}

QByteArray Finish(QByteArray message)
{
    const auto length = static_cast<quint32>(message.size());
    message[2] = static_cast<char>((length >> 16) & 0xFF);
    message[3] = static_cast<char>((length >> 8) & 0xFF);
    message[4] = static_cast<char>(length & 0xFF);
    return message;
}

// Reads fields front to back; any read past the end marks the whole message as bad.
class Reader
{
public:
    explicit Reader(const QByteArray &data) : m_data(data) {}

    bool Ok() const { return m_ok; }
    bool AtEnd() const { return m_pos == m_data.size(); }
    void Fail() { m_ok = false; }

    quint32 Uint(int bytes)
    {
        if (!Has(bytes))
            return 0;
        quint32 value = 0;
        for (int i = 0; i < bytes; ++i)
            value = (value << 8) | static_cast<quint8>(m_data[m_pos++]);
        return value;
    }
    QByteArray Bytes(qsizetype count)
    {
        if (!Has(count))
            return {};
        const QByteArray bytes = m_data.mid(m_pos, count);
        m_pos += count;
        return bytes;
    }
    QString Text() { return QString::fromUtf8(Bytes(Uint(2))); }

private:
    bool Has(qsizetype count)
    {
        m_ok = m_ok && count <= m_data.size() - m_pos;
        return m_ok;
    }

    const QByteArray &m_data;
    qsizetype m_pos = 0;
    bool m_ok = true;
};

// Checks the header of a reply of the given function and leaves the reader at its body.
std::optional<quint16> ReadHeader(Reader &reader, const QByteArray &datagram, Function function)
{
    const quint32 version = reader.Uint(1);
    const quint32 id = reader.Uint(1);
    const quint32 length = reader.Uint(3);
    reader.Uint(2);                      // flags
    reader.Uint(3);                      // extensions are not used
    const auto xid = static_cast<quint16>(reader.Uint(2));
    reader.Text();                       // language tag
    if (!reader.Ok() || version != Version || id != function || length != static_cast<quint32>(datagram.size()))
        return std::nullopt;
    return xid;
}

// Authentication blocks are not checked: the scope has no keys. Each is skipped by its length.
void SkipAuthBlocks(Reader &reader)
{
    const quint32 count = reader.Uint(1);
    for (quint32 i = 0; i < count && reader.Ok(); ++i) {
        reader.Uint(2);                  // block structure descriptor
        const quint32 blockLength = reader.Uint(2);
        if (blockLength < 4) {
            reader.Fail();               // shorter than its own header
            return;
        }
        reader.Bytes(blockLength - 4);
    }
}

// A reply of the given function: its XID and error code, then its body; the body must end
// exactly where the message does.
template <typename Reply, typename ReadBody>
std::optional<Reply> ReadReply(const QByteArray &datagram, Function function, ReadBody readBody)
{
    Reader reader(datagram);
    const std::optional<quint16> xid = ReadHeader(reader, datagram, function);
    if (!xid)
        return std::nullopt;
    Reply reply;
    reply.xid = *xid;
    reply.errorCode = static_cast<quint16>(reader.Uint(2));
    readBody(reader, reply);
    if (!reader.Ok() || !reader.AtEnd())
        return std::nullopt;
    return reply;
}
}

QByteArray ServiceRequest(quint16 xid, const QString &serviceType,
                          const QStringList &previousResponders, bool multicast)
{
    QByteArray rest;
    AppendText(rest, serviceType);
    AppendText(rest, Scope);
    AppendText(rest, QString());         // no predicate
    AppendText(rest, QString());         // no security parameter index
    QByteArray message = Header(ServiceRequestId, multicast ? RequestMulticastFlag : 0, xid);
    const qsizetype lengthField = 2;
    AppendBytes(message, ResponderList(previousResponders, MaxRequestBytes - message.size() - lengthField - rest.size()));
    message += rest;
    return Finish(message);
}

QByteArray AttributeRequest(quint16 xid, const QString &url)
{
    QByteArray message = Header(AttributeRequestId, 0, xid);
    AppendText(message, QString());      // no previous responders: the request is unicast
    AppendText(message, url);
    AppendText(message, Scope);
    AppendText(message, QString());      // all attributes
    AppendText(message, QString());      // no security parameter index
    return Finish(message);
}

std::optional<ServiceReply> ReadServiceReply(const QByteArray &datagram)
{
    return ReadReply<ServiceReply>(datagram, ServiceReplyId, [](Reader &reader, ServiceReply &reply) {
        const quint32 count = reader.Uint(2);
        for (quint32 i = 0; i < count && reader.Ok(); ++i) {
            reader.Uint(1);              // reserved
            reader.Uint(2);              // lifetime
            reply.urls.append(reader.Text());
            SkipAuthBlocks(reader);
        }
    });
}

std::optional<AttributeReply> ReadAttributeReply(const QByteArray &datagram)
{
    return ReadReply<AttributeReply>(datagram, AttributeReplyId, [](Reader &reader, AttributeReply &reply) {
        reply.attributes = reader.Text();
        SkipAuthBlocks(reader);
    });
}
}
