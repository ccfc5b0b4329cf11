/*
 * Pins URL decoding: a plus becomes a blank, a percent with two hex digits becomes the character
 * of that Windows-1252 byte, and any other percent stays while reading goes on right after it.
 */
#include "text/UrlDecode.h"

#include <gtest/gtest.h>

TEST(UrlDecode, DecodesPlusAndEscapesAndLeavesWhatIsNoEscape)
{
    struct Case
    {
        QString text;
        QString expected;
    };
    const Case cases[] = {
        {"", ""},
        {"a+b", "a b"},
        {"%41", "A"},
        {"%41%42c", "ABc"},
        {"%2B", "+"},
        {"%e9t%E9", QStringLiteral(u"\u00e9t\u00e9")},
        {"%80", QStringLiteral(u"\u20ac")},
        {"%C3%A9", QStringLiteral(u"\u00c3\u00a9")},   // two escapes are two characters
        {"50% off", "50% off"},
        {"%G1x", "%G1x"},
        {"%4+", "%4 "},
        {"%%41", "%A"},
        {"ab%4", "ab%4"},
        {"ab%", "ab%"},
        {"%", "%"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(UrlDecode(c.text), c.expected) << c.text.toStdString();
}

TEST(UrlDecode, DecodesTextsLongerThanSixteenBitPositions)
{
    const QString text = QStringLiteral("a%20").repeated(20000) + QStringLiteral("+end");
    const QString decoded = UrlDecode(text);
    // Each of the 20000 pieces shrinks to 2 characters and "+end" keeps its 4.
    EXPECT_EQ(decoded.size(), 40004);
    EXPECT_TRUE(decoded.endsWith(QStringLiteral("a  end")));
}
