#include "text/TextCodec.h"

#include <gtest/gtest.h>

TEST(TextCodec, EveryByteSurvivesARoundTripInEachCodePage)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    for (CodePage page : {CodePage::Windows1252, CodePage::Windows1251, CodePage::Dos866}) {
        const QString text = TextCodec::Decode(all, page);
        ASSERT_EQ(text.size(), 256);
        EXPECT_EQ(TextCodec::Encode(text, page), all) << static_cast<int>(page);
    }
}

TEST(TextCodec, DecodesTheLettersOfEachCodePage)
{
    EXPECT_EQ(TextCodec::Decode(QByteArray("\x80\xE9\xFC"), CodePage::Windows1252), QStringLiteral("€éü"));
    EXPECT_EQ(TextCodec::Decode(QByteArray("\xC0\xE0\xFF"), CodePage::Windows1251), QStringLiteral("Аая"));
    EXPECT_EQ(TextCodec::Decode(QByteArray("\x80\xA0\xEF"), CodePage::Dos866), QStringLiteral("Аая"));
    EXPECT_EQ(TextCodec::Decode(QByteArray("plain ASCII\r\n"), CodePage::Dos866), QStringLiteral("plain ASCII\r\n"));
}

TEST(TextCodec, TextOutsideTheCodePageBecomesAQuestionMark)
{
    EXPECT_EQ(TextCodec::Encode(QStringLiteral("Я€"), CodePage::Windows1252), QByteArray("?\x80"));
    EXPECT_EQ(TextCodec::Encode(QStringLiteral("Ж"), CodePage::Windows1251), QByteArray("\xC6"));
}
