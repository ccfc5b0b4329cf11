/*
 * Compares the SLP requests byte for byte with hand-written datagrams and feeds the reply readers
 * both valid and damaged ones. Replies are built by SlpReplyBytes instead of the class under test,
 * so an error in the reader is not hidden by a matching one in a writer. The readers return an
 * empty optional for anything malformed, whereas a well-formed reply with an error code is still
 * returned.
 */
#include "transport/SlpPacket.h"

#include "support/SlpReplyBytes.h"

#include <gtest/gtest.h>

namespace
{
const QString ServiceType = QStringLiteral("service:device.vindel");

// fromHex skips characters that are not hex digits, so spaces can be used to set the fields apart.
QByteArray Hex(const char *hex)
{
    return QByteArray::fromHex(hex);
}
}

// The length 0x36 is 54 and covers the whole message: 14 header bytes, "en", then 2, 2 + 21, 2 +
// 7, 2 and 2 for the length-prefixed fields that follow.
TEST(SlpPacket, ServiceRequestFollowsTheRfcLayout)
{
    // Version 2, function 1, length 54, flags with the multicast bit, no extension, XID, "en".
    const QByteArray expected = Hex("02 01 000036 2000 000000 1234 0002") + "en"
                                + Hex("0000")                          // previous responders
                                + Hex("0015") + "service:device.vindel"
                                + Hex("0007") + "DEFAULT"
                                + Hex("0000")                          // predicate
                                + Hex("0000");                         // security parameter index
    EXPECT_EQ(SlpPacket::ServiceRequest(0x1234, ServiceType, {}, true), expected);
}

TEST(SlpPacket, ServiceRequestListsPreviousRespondersAndLeavesTheMulticastBitForUnicast)
{
    const QByteArray request = SlpPacket::ServiceRequest(7, ServiceType, {"10.0.0.5", "10.0.0.6"}, false);
    EXPECT_EQ(request.mid(5, 2), Hex("0000"));
    // The list starts at byte 16, behind the header and "en". Its length 0x11 is 17: two addresses
    // of 8 characters and the comma. Together with the 2 length bytes that makes 19.
    EXPECT_EQ(request.mid(16, 19), Hex("0011") + "10.0.0.5,10.0.0.6");
    // The length field takes bytes 2 to 4, but this request has 54 + 17 = 71 bytes, so its last
    // byte holds the whole value.
    EXPECT_EQ(static_cast<quint8>(request[4]), request.size());
}

TEST(SlpPacket, ALongResponderListKeepsTheLatestWholeAddressesWithinOneDatagram)
{
    // Far more than the list's 16-bit length can count.
    QStringList responders;
    for (int i = 0; i < 8000; ++i)
        responders << QStringLiteral("10.%1.%2.%3").arg(i / 65536).arg(i / 256 % 256).arg(i % 256);
    const QByteArray request = SlpPacket::ServiceRequest(7, ServiceType, responders, true);

    ASSERT_LE(request.size(), SlpPacket::MaxRequestBytes);
    const auto byteAt = [&](int i) { return static_cast<quint8>(request[i]); };
    // Here the message needs more than one length byte, so all three are put together, highest
    // first.
    EXPECT_EQ((byteAt(2) << 16) | (byteAt(3) << 8) | byteAt(4), request.size());
    const int listLength = (byteAt(16) << 8) | byteAt(17);
    const QStringList listed = QString::fromUtf8(request.mid(18, listLength)).split(u',');
    ASSERT_GT(listed.size(), 1);
    // What remains must be the end of the original list, in its order and with no address cut in
    // half. The oldest responders are the ones dropped.
    EXPECT_EQ(listed, responders.mid(responders.size() - listed.size()));
    // Shortening the list must not damage the fields behind it.
    EXPECT_EQ(request.mid(18 + listLength), Hex("0015") + "service:device.vindel" + Hex("0007") + "DEFAULT" + Hex("0000") + Hex("0000"));
    // The next older address would not have fitted.
    EXPECT_GT(request.size() + 1 + responders[responders.size() - listed.size() - 1].size(), SlpPacket::MaxRequestBytes);
}

// The layout has the same 54 bytes as a service request, with function 6 and no multicast bit. The
// empty field before the last one is the tag list, which asks for everything.
TEST(SlpPacket, AttributeRequestFollowsTheRfcLayout)
{
    const QByteArray expected = Hex("02 06 000036 0000 000000 beef 0002") + "en"
                                + Hex("0000")                          // previous responders
                                + Hex("0015") + "service:device.vindel"
                                + Hex("0007") + "DEFAULT"
                                + Hex("0000")                          // every attribute
                                + Hex("0000");                         // security parameter index
    EXPECT_EQ(SlpPacket::AttributeRequest(0xBEEF, ServiceType), expected);
}

TEST(SlpPacket, ReadsServiceAndAttributeReplies)
{
    const auto services = SlpPacket::ReadServiceReply(
        SlpReplyBytes::ServiceReply(0x0102, {"service:device.vindel://10.0.0.5", "service:device.vindel://10.0.0.6"}));
    ASSERT_TRUE(services.has_value());
    EXPECT_EQ(services->xid, 0x0102);
    EXPECT_EQ(services->errorCode, 0);
    EXPECT_EQ(services->urls, QStringList({"service:device.vindel://10.0.0.5", "service:device.vindel://10.0.0.6"}));

    // An XID above 0x7FFF shows that the field is read as unsigned.
    const auto attributes = SlpPacket::ReadAttributeReply(
        SlpReplyBytes::AttributeReply(0xFFFE, "(device-model=6490),(device-sw-version=1.12)"));
    ASSERT_TRUE(attributes.has_value());
    EXPECT_EQ(attributes->xid, 0xFFFE);
    EXPECT_EQ(attributes->attributes, QStringLiteral("(device-model=6490),(device-sw-version=1.12)"));

    // An error code does not make the reply unreadable. The caller gets the XID and the code and
    // has to check the code itself.
    const auto failed = SlpPacket::ReadAttributeReply(SlpReplyBytes::AttributeReply(3, QString(), 4));
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed->errorCode, 4);
}

TEST(SlpPacket, SkipsAuthenticationBlocksByTheirLength)
{
    // The block's length of 10 includes its own 4 bytes of descriptor and length, leaving 6 of
    // data. A reader that skipped 10 bytes of data would miss the start of the second entry.
    const QByteArray block = Hex("0002 000a") + Hex("aabbccddeeff");   // descriptor, length 10, data
    // The body begins with the error code 0 and the number of URL entries, 2.
    const QByteArray body = SlpReplyBytes::Uint16(0) + SlpReplyBytes::Uint16(2)
                            + SlpReplyBytes::UrlEntry("service:device.vindel://a", Hex("01") + block)
                            + SlpReplyBytes::UrlEntry("service:device.vindel://b");
    const auto reply = SlpPacket::ReadServiceReply(SlpReplyBytes::Message(2, 9, body));
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->urls, QStringList({"service:device.vindel://a", "service:device.vindel://b"}));
}

TEST(SlpPacket, EveryTruncationOfAReplyIsRejected)
{
    const QByteArray services = SlpReplyBytes::ServiceReply(5, {"service:device.vindel://10.0.0.5"});
    const QByteArray attributes = SlpReplyBytes::AttributeReply(5, "(device-model=6490)");
    // The cut copies still state the full length in their header, and no cut, not even one at a
    // field boundary, may pass as a shorter reply.
    for (qsizetype size = 0; size < services.size(); ++size)
        EXPECT_FALSE(SlpPacket::ReadServiceReply(services.left(size)).has_value()) << size;
    for (qsizetype size = 0; size < attributes.size(); ++size)
        EXPECT_FALSE(SlpPacket::ReadAttributeReply(attributes.left(size)).has_value()) << size;
}

TEST(SlpPacket, MalformedRepliesAreRejected)
{
    const QByteArray valid = SlpReplyBytes::ServiceReply(5, {"service:device.vindel://10.0.0.5"});
    // Changes one byte in a copy of the valid reply, so that a rejection can only be due to that
    // byte.
    auto withByte = [&](int index, char value) {
        QByteArray changed = valid;
        changed[index] = value;
        return changed;
    };
    // The block claims a length of 3, less than the 4 bytes its descriptor and length already take
    // up.
    const QByteArray badAuthBlock = SlpReplyBytes::Message(
        2, 5, SlpReplyBytes::Uint16(0) + SlpReplyBytes::Uint16(1)
                  + SlpReplyBytes::UrlEntry("service:device.vindel://a", Hex("01 0002 0003")));
    struct Case
    {
        const char *name;
        QByteArray datagram;
    };
    // Byte 0 is the version, 1 the function and 4 the low byte of the length. Bytes 18 and 19 hold
    // the entry count. The first entry starts at 20 with a reserved byte and a 2-byte lifetime, so
    // 23 is the high byte of its URL length, and 0x7F there means at least 32512 bytes.
    const Case cases[] = {
        {"version 1", withByte(0, 1)},
        {"an attribute reply", withByte(1, 7)},
        {"length one too long", withByte(4, static_cast<char>(valid.size() + 1))},
        {"length one too short", withByte(4, static_cast<char>(valid.size() - 1))},
        {"a trailing byte", valid + '\0'},
        {"more entries than sent", withByte(19, 2)},
        {"a URL longer than the message", withByte(23, 0x7F)},
        {"an authentication block shorter than its header", badAuthBlock},
        {"garbage", Hex("ffffffffffffffffffffffffffffffff")},
    };
    for (const Case &c : cases)
        EXPECT_FALSE(SlpPacket::ReadServiceReply(c.datagram).has_value()) << c.name;
    // The check of the function works the other way round too: a sound service reply is no
    // attribute reply.
    EXPECT_FALSE(SlpPacket::ReadAttributeReply(valid).has_value());
}
