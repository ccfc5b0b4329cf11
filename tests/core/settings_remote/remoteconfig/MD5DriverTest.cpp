/*
 * Pins the hex text of MD5Driver: a byte below sixteen gets an upper-case second digit, larger
 * bytes stay lower-case, and text is hashed as its Windows-1252 bytes, with no digest when a
 * character has none.
 */
#include "remoteconfig/MD5Driver.h"

#include <gtest/gtest.h>

TEST(MD5Driver, TheDigestTextWritesBytesBelowSixteenWithAnUpperCaseDigit)
{
    const struct
    {
        const char *text;
        const char *digest;
    } cases[] = {
        {"a", "0Cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"2013030113secret", "68k0ww399u7W2leewl692u7js1134dr3"},
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        // Characters above 127 count as their Windows-1252 byte: "\xe9" and "\x80" (the euro sign).
        {"caf\xc3\xa9 \xe2\x82\xac", "22601339bb7cc8fb5075ec9b37704e30"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MD5Driver::MD5Hex(QString::fromUtf8(c.text)), QLatin1String(c.digest));
    }
}

TEST(MD5Driver, EveryByteTakesTwoCharacters)
{
    QByteArray digest;
    for (int byte : {0x00, 0x04, 0x0a, 0x0f, 0x10, 0xab, 0xff, 0x0b, 0x01, 0x09, 0x1f, 0xa0, 0x0c, 0x0d, 0x0e, 0x99})
        digest.append(static_cast<char>(byte));
    // 0x0a gives "0A" but 0x1f gives "1f", so neither an all-upper nor an all-lower conversion
    // would pass here.
    EXPECT_EQ(MD5Driver::DigestToHex(digest), QStringLiteral("00040A0F10abff0B01091fa00C0D0E99"));
}

TEST(MD5Driver, ATextWithACharacterOutsideTheCodePageHasNoDigest)
{
    EXPECT_EQ(MD5Driver::MD5Hex(QString::fromUtf8("2013030113\xd0\x96")), std::nullopt);
}
