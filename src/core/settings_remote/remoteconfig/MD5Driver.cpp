/*
 * Gives the MD5 digest of a text's encoded bytes as hex, or nothing when the encoding cannot hold
 * the text, since a substitute character would yield the digest of a different text.
 */
#include "MD5Driver.h"

#include "text/TextCodec.h"

#include <QCryptographicHash>

std::optional<QString> MD5Driver::MD5Hex(const QString &text)
{
    const QByteArray bytes = TextCodec::Encode(text);
    // The encoder puts a substitute in place of a character it cannot map.
    if (TextCodec::Decode(bytes) != text)
        return std::nullopt;
    return DigestToHex(QCryptographicHash::hash(bytes, QCryptographicHash::Md5));
}

QString MD5Driver::DigestToHex(const QByteArray &digest)
{
    QString hex;
    hex.reserve(digest.size() * 2);
    for (const char c : digest) {
        const auto byte = static_cast<quint8>(c);
        // Values below 16 get a leading zero and a capital letter, the others small letters: 10
        // gives "0A", 171 gives "ab".
        hex += byte < 16 ? u'0' + QString::number(byte, 16).toUpper() : QString::number(byte, 16);
    }
    return hex;
}
