/*
 * Converts a password to inverted hexadecimal digits and back. Encoding goes from text to bytes,
 * inverts them and writes the digits; decoding runs the same steps in reverse, and inverting twice
 * restores each byte.
 */
#include "PasswordEncoding.h"

#include "text/Conversions.h"
#include "text/TextCodec.h"

namespace PasswordEncoding
{
namespace
{
std::optional<QByteArray> CodesOf(const QString &password)
{
    // Decoding the bytes again and comparing shows whether the code page could hold every
    // character.
    QByteArray codes = TextCodec::Encode(password);
    if (TextCodec::Decode(codes) != password)
        return std::nullopt;
    return codes;
}

// Reads the stored value in pairs of symbols; valueOf gives a symbol's value or -1.
std::optional<QByteArray> PairsOf(const QString &stored, int (*valueOf)(QChar))
{
    // Two symbols make one byte, so an odd length is refused; this also keeps i + 1 within the
    // text below.
    if (stored.size() % 2 != 0)
        return std::nullopt;
    QByteArray codes;
    codes.reserve(stored.size() / 2);
    for (qsizetype i = 0; i < stored.size(); i += 2) {
        const int high = valueOf(stored[i]);
        const int low = valueOf(stored[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        codes.append(static_cast<char>(high * 16 + low));
    }
    return codes;
}
}

std::optional<QString> HexEncodeInverted(const QString &password)
{
    std::optional<QByteArray> codes = CodesOf(password);
    if (!codes)
        return std::nullopt;
    // "A" has code 41 in hexadecimal, inverted BE, and is stored as "BE".
    for (char &c : *codes)
        c = static_cast<char>(~static_cast<quint8>(c));
    return QString::fromLatin1(codes->toHex().toUpper());
}

std::optional<QString> HexDecodeInverted(const QString &stored)
{
    std::optional<QByteArray> codes = PairsOf(stored, Conversions::HexDigitValue);
    if (!codes)
        return std::nullopt;
    for (char &c : *codes)
        c = static_cast<char>(~static_cast<quint8>(c));
    return TextCodec::Decode(*codes);
}
}
