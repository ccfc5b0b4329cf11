/*
 * Checks a reversible text form for passwords: each 8-bit character code is inverted and written
 * as two hexadecimal digits, and decoding undoes this. Both directions return an optional, so
 * input that cannot be converted gives no value, while empty input gives an empty string.
 */
#include "settings/PasswordEncoding.h"
#include "text/TextCodec.h"

#include <gtest/gtest.h>

using namespace PasswordEncoding;

namespace
{
// Every character that has an 8-bit code.
QString AllCodes()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(static_cast<char>(b));
    return TextCodec::Decode(bytes);
}
}

TEST(PasswordEncoding, InvertsAndWritesEachCodeInHexadecimal)
{
    EXPECT_EQ(HexEncodeInverted(QString(QChar(0))), QStringLiteral("FF"));
    EXPECT_EQ(HexEncodeInverted(QStringLiteral(u"ÿ")), QStringLiteral("00"));
    // A is 0x41, which inverts to 0xBE, and a is 0x61, which inverts to 0x9E.
    EXPECT_EQ(HexEncodeInverted(QStringLiteral("Aa")), QStringLiteral("BE9E"));
    EXPECT_EQ(HexEncodeInverted(QStringLiteral(u"\x0f")), QStringLiteral("F0"));
    EXPECT_EQ(HexDecodeInverted(QStringLiteral("BE9E")), QStringLiteral("Aa"));
    EXPECT_EQ(HexDecodeInverted(QStringLiteral("be9e")), QStringLiteral("Aa"));
    EXPECT_EQ(HexEncodeInverted(QString()), QString());
    EXPECT_EQ(HexDecodeInverted(QString()), QString());
}

TEST(PasswordEncoding, EveryEightBitCharacterRoundTripsAtTwiceTheLength)
{
    const QString password = AllCodes();
    const std::optional<QString> hex = HexEncodeInverted(password);
    ASSERT_TRUE(hex.has_value());
    EXPECT_EQ(hex->size(), 2 * password.size());
    EXPECT_EQ(HexDecodeInverted(*hex), password);
}

TEST(PasswordEncoding, APasswordThatCannotBeGivenBackIsNotEncoded)
{
    // One character without an 8-bit code is enough to refuse the whole text, as the second case
    // shows.
    EXPECT_FALSE(HexEncodeInverted(QStringLiteral(u"пароль")).has_value());
    EXPECT_FALSE(HexEncodeInverted(QStringLiteral(u"abc日")).has_value());
    EXPECT_EQ(HexEncodeInverted(QStringLiteral("a?b")), QStringLiteral("9EC09D"));   // a real '?' is kept
}

TEST(PasswordEncoding, AStoredValueNoEncoderProducedDecodesToNothing)
{
    // An odd length, a letter that is no hex digit, a sign and a blank are refused; general number
    // parsers often accept the last two.
    for (const QString &stored : {QStringLiteral("B"), QStringLiteral("BG"), QStringLiteral("+1"), QStringLiteral(" 1")})
        EXPECT_FALSE(HexDecodeInverted(stored).has_value()) << stored.toStdString();
}
