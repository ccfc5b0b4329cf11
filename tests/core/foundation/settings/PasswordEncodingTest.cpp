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

TEST(PasswordEncoding, EncodesEachHalfOfACodeAsOneSymbol)
{
    // 'A' 0x41 -> symbols 4 and 1, 'é' 0xE9 -> 14 and 9, '€' 0x80 -> 8 and 0 of "MZKQXBTRWJPVNHGF".
    EXPECT_EQ(EncodePassword(QStringLiteral(u"Aé€")), QStringLiteral("XZGJWM"));
    EXPECT_EQ(DecodePassword(QStringLiteral("XZGJWM")), QStringLiteral(u"Aé€"));
    EXPECT_EQ(EncodePassword(QString()), QString());
    EXPECT_EQ(DecodePassword(QString()), QString());
}

TEST(PasswordEncoding, InvertsAndWritesEachCodeInHexadecimal)
{
    EXPECT_EQ(HexEncodeInverted(QString(QChar(0))), QStringLiteral("FF"));
    EXPECT_EQ(HexEncodeInverted(QStringLiteral(u"ÿ")), QStringLiteral("00"));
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
    const std::optional<QString> stored = EncodePassword(password);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->size(), 2 * password.size());
    EXPECT_EQ(DecodePassword(*stored), password);

    const std::optional<QString> hex = HexEncodeInverted(password);
    ASSERT_TRUE(hex.has_value());
    EXPECT_EQ(hex->size(), 2 * password.size());
    EXPECT_EQ(HexDecodeInverted(*hex), password);
}

TEST(PasswordEncoding, APasswordThatCannotBeGivenBackIsNotEncoded)
{
    EXPECT_FALSE(EncodePassword(QStringLiteral(u"пароль")).has_value());
    EXPECT_FALSE(HexEncodeInverted(QStringLiteral(u"abc日")).has_value());
    EXPECT_EQ(EncodePassword(QStringLiteral("a?b")), QStringLiteral("TZQFTK"));   // a real '?' is kept
}

TEST(PasswordEncoding, AStoredValueNoEncoderProducedDecodesToNothing)
{
    for (const QString &stored : {QStringLiteral("XZM"), QStringLiteral("XY"), QStringLiteral("xz"), QStringLiteral("41")})
        EXPECT_FALSE(DecodePassword(stored).has_value()) << stored.toStdString();
    for (const QString &stored : {QStringLiteral("B"), QStringLiteral("BG"), QStringLiteral("+1"), QStringLiteral(" 1")})
        EXPECT_FALSE(HexDecodeInverted(stored).has_value()) << stored.toStdString();
}
