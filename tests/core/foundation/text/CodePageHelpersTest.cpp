/*
 * Checks the byte arithmetic that moves Cyrillic letters between Windows-1251 and DOS code page
 * 866, first on single bytes and then on whole texts. The text functions work on characters that
 * stand for bytes, so their results are compared through the codec.
 */
#include "text/CodePageHelpers.h"
#include "text/TextCodec.h"

#include <gtest/gtest.h>

using namespace CodePageHelpers;

TEST(CodePageHelpers, MovesOnlyTheLetterBytesBetweenTheCodePages)
{
    // Bytes 192 to 239 go down by 64 and 240 to 255 by 16, so 239 gives 175 but 240 gives 224.
    // Lower bytes stay.
    const std::pair<int, int> winToDos[] = {{65, 65},   {127, 127}, {168, 168}, {184, 184}, {191, 191},
                                            {192, 128}, {223, 159}, {239, 175}, {240, 224}, {255, 239}};
    for (const auto &[win, dos] : winToDos) {
        // The functions change their argument as well as returning the result, so each pair needs
        // its own copy.
        quint8 byte = static_cast<quint8>(win);
        EXPECT_EQ(WinToDosChar(byte), dos) << win;
        EXPECT_EQ(byte, dos) << win;
    }
    // The way back has a gap: 128 to 175 go up by 64 and 224 to 239 by 16, while 176 to 223 and
    // everything from 240 stay.
    const std::pair<int, int> dosToWin[] = {{65, 65},   {127, 127}, {128, 192}, {175, 239}, {176, 176},
                                            {223, 223}, {224, 240}, {239, 255}, {240, 240}, {255, 255}};
    for (const auto &[dos, win] : dosToWin) {
        quint8 byte = static_cast<quint8>(dos);
        EXPECT_EQ(DosToWinChar(byte), win) << dos;
        EXPECT_EQ(byte, win) << dos;
    }
}

TEST(CodePageHelpers, AConvertedTextWrittenThroughWindows1251GivesTheDosBytes)
{
    const QString russian = QStringLiteral(u"Привет, мир! АБВ абв эюя ЭЮЯ 123");
    const QString converted = ConvertToDosCyrillic(russian);
    EXPECT_EQ(TextCodec::Encode(converted, CodePage::Windows1251), TextCodec::Encode(russian, CodePage::Dos866));

    const QString readAs1251 = TextCodec::Decode(TextCodec::Encode(russian, CodePage::Dos866), CodePage::Windows1251);
    EXPECT_EQ(ConvertFromDosCyrillic(readAs1251), russian);
}

TEST(CodePageHelpers, EveryLetterRoundTripsAndOnlyLettersMove)
{
    QString letters;
    // The 32 capitals and 32 small letters are contiguous in Unicode; Ё and ё lie outside the run.
    for (char16_t u = u'А'; u <= u'я'; ++u)
        letters += QChar(u);
    ASSERT_EQ(letters.size(), 64);
    EXPECT_EQ(ConvertFromDosCyrillic(ConvertToDosCyrillic(letters)), letters);
    EXPECT_EQ(TextCodec::Encode(ConvertToDosCyrillic(QStringLiteral(u"А")), CodePage::Windows1251), QByteArray("\x80"));

    // Ё and ё are no letters of the arithmetic: their Windows bytes stay as they are.
    for (const QString &same : {QStringLiteral(u"Ё"), QStringLiteral(u"ё"), QStringLiteral("Hello, 1.5\r\n"), QString()})
        EXPECT_EQ(ConvertToDosCyrillic(same), same) << same.toStdString();
    // DOS bytes outside the letters (box drawing 176..223, Ё and the rest from 240) stay too.
    const QString dosOthers = TextCodec::Decode(QByteArray("\xB0\xDF\xF0\xF1\xFF" "ab"), CodePage::Windows1251);
    EXPECT_EQ(ConvertFromDosCyrillic(dosOthers), dosOthers);
}
