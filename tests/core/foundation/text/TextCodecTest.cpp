/*
 * Checks the conversion between texts and single-byte code pages, and the recoding of stored bytes
 * from one page to another. The codec tests come first: decoding and encoding must undo each other
 * for every byte, and a few letters are pinned to known bytes. The recoding tests then use the
 * codec to make both their input and most of their expected bytes, so their results mean something
 * only while the codec tests pass.
 */
#include "text/CodePageRecode.h"
#include "text/TextCodec.h"

#include <functional>
#include <gtest/gtest.h>

TEST(TextCodec, EveryByteSurvivesARoundTripInEachCodePage)
{
    QByteArray all;
    // The counter is an int because a byte type would wrap at 255 and never reach 256.
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    for (CodePage page : {CodePage::Windows1252, CodePage::Windows1251, CodePage::Dos866}) {
        const QString text = TextCodec::Decode(all, page);
        // Each byte must give one character, even one without a letter in the page, or encoding
        // could not give it back.
        ASSERT_EQ(text.size(), 256);
        EXPECT_EQ(TextCodec::Encode(text, page), all) << static_cast<int>(page);
    }
}

TEST(TextCodec, DecodesTheLettersOfEachCodePage)
{
    EXPECT_EQ(TextCodec::Decode(QByteArray("\x80\xE9\xFC"), CodePage::Windows1252), QStringLiteral("€éü"));
    EXPECT_EQ(TextCodec::Decode(QByteArray("\xC0\xE0\xFF"), CodePage::Windows1251), QStringLiteral("Аая"));
    // The small letters are split in this page: а is 0xA0 but я is 0xEF, as box drawing characters
    // fill 0xB0 to 0xDF.
    EXPECT_EQ(TextCodec::Decode(QByteArray("\x80\xA0\xEF"), CodePage::Dos866), QStringLiteral("Аая"));
    EXPECT_EQ(TextCodec::Decode(QByteArray("plain ASCII\r\n"), CodePage::Dos866), QStringLiteral("plain ASCII\r\n"));
}

TEST(TextCodec, TextOutsideTheCodePageBecomesAQuestionMark)
{
    EXPECT_EQ(TextCodec::Encode(QStringLiteral("Я€"), CodePage::Windows1252), QByteArray("?\x80"));
    EXPECT_EQ(TextCodec::Encode(QStringLiteral("Ж"), CodePage::Windows1251), QByteArray("\xC6"));
}

namespace
{
QByteArray RecodeBytes(const QString &text, CodePage page)
{
    return TextCodec::Encode(text, page);
}

// Every byte of the old page whose letter the new page holds, and those bytes moved.
std::pair<QByteArray, QByteArray> EveryHeldByte(CodePage from, CodePage to)
{
    QByteArray old;
    for (int b = 0; b < 256; ++b)
        if (CodePageRecode::Recode(QByteArray(1, char(b)), from, to))
            old += char(b);
    // Dereferenced without a check, which relies on Recode judging each byte on its own: old holds
    // only bytes that recoded singly.
    return {old, *CodePageRecode::Recode(old, from, to)};
}
}

TEST(CodePageRecode, MovesEachLetterToItsByteInTheOtherPageOrRefuses)
{
    // In the held cases only the euro moves, between 0x88 in Windows-1251 and 0x80 in
    // Windows-1252; the quotes and the dash have the same byte in both. One letter the new page
    // lacks refuses the whole text.
    const struct
    {
        const char *what;
        QString text;
        CodePage from;
        CodePage to;
        bool held;
    } cases[] = {
        {"euro and quotes to 1252", QStringLiteral("Port «Nord» € – 40"), CodePage::Windows1251, CodePage::Windows1252, true},
        {"euro and quotes to 1251", QStringLiteral("Port «Nord» € – 40"), CodePage::Windows1252, CodePage::Windows1251, true},
        {"Cyrillic to 1252", QStringLiteral("Ёж"), CodePage::Windows1251, CodePage::Windows1252, false},
        {"accents to 1251", QStringLiteral("café"), CodePage::Windows1252, CodePage::Windows1251, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<QByteArray> moved = CodePageRecode::Recode(RecodeBytes(c.text, c.from), c.from, c.to);
        // Stops the test before the dereference below if a value is missing.
        ASSERT_EQ(moved.has_value(), c.held);
        if (c.held) {
            EXPECT_EQ(*moved, RecodeBytes(c.text, c.to));
        }
    }
}

// A rewrite cut off part way leaves any mix of old and new bytes: each mix mends to the new
// bytes, both ways between Windows Cyrillic and Windows-1252, and a byte of neither page is
// refused.
TEST(CodePageRecode, AnyMixOfOldAndNewBytesMendsToTheNew)
{
    for (const auto &[from, to] : {std::pair{CodePage::Windows1251, CodePage::Windows1252}, std::pair{CodePage::Windows1252, CodePage::Windows1251}}) {
        const auto [old, moved] = EveryHeldByte(from, to);
        // The 128 ASCII bytes are held by both pages, so a larger count shows that the upper half
        // takes part too.
        ASSERT_GT(old.size(), 128);
        ASSERT_NE(old, moved) << "some byte moves";
        const std::function<bool(qsizetype)> masks[] = {
            [](qsizetype) { return false; }, [](qsizetype) { return true; }, [](qsizetype i) { return i % 2 == 0; },
            [&](qsizetype i) { return i < old.size() / 2; }, [](qsizetype i) { return i % 7 == 3; }};
        for (const auto &isNew : masks) {
            QByteArray mixed = old;
            // Recoding is byte for byte, so index i is the same letter in old and in moved.
            for (qsizetype i = 0; i < mixed.size(); ++i)
                if (isNew(i))
                    mixed[i] = moved[i];
            EXPECT_EQ(CodePageRecode::Repair(mixed, from, to), std::optional<QByteArray>(moved));
        }
    }
    // 0x98 has no letter in Windows Cyrillic, and its letter in Windows-1252 ("˜") has no byte there.
    EXPECT_FALSE(CodePageRecode::Repair(QByteArray("a\x98z"), CodePage::Windows1251, CodePage::Windows1252));
}
