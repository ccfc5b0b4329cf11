/*
 * Pins how a text is wrapped at its blanks. A line holds one character more than the width given,
 * so 71 means 72 columns, and the blank at which it breaks stays at its end. The tests go from
 * text that fits, through words longer than a line and the text's own line breaks, to widths that
 * leave no room. Expected texts are put together from Repeat, Word and CrLf so that their lengths
 * can be checked by counting.
 */
#include "text/WrapText.h"

#include <gtest/gtest.h>

namespace
{
const QString CrLf = QStringLiteral("\r\n");

QString Repeat(const QString &text, int times)
{
    return text.repeated(times);
}

QString Word(int length)
{
    return QString(length, u'x');
}
}

TEST(WrapText, KeepsShortTextAndEndsItWithCrLf)
{
    const QString line = Repeat(QStringLiteral("abc "), 17) + QStringLiteral("end");   // 71 characters
    EXPECT_EQ(WrapText(line, 71), line + CrLf);
    // Blanks around the text are trimmed before the closing CR LF is added.
    EXPECT_EQ(WrapText(QStringLiteral("  hello  "), 71), QStringLiteral("hello") + CrLf);
    EXPECT_EQ(WrapText(QString(), 71), CrLf);
}

TEST(WrapText, BreaksAtTheLastBlankThatFitsInSeventyTwoColumns)
{
    // Fourteen words of five characters fill 70 columns; the fifteenth goes to the next line.
    const QString text = Repeat(QStringLiteral("word "), 15) + QStringLiteral("end");
    EXPECT_EQ(WrapText(text, 71), Repeat(QStringLiteral("word "), 14) + CrLf + QStringLiteral("word end") + CrLf);

    // A line of exactly 72 characters (71 and the blank) stays whole.
    const QString full = Repeat(QStringLiteral("abcdefgh "), 8) + QStringLiteral("next");
    EXPECT_EQ(WrapText(full, 71), Repeat(QStringLiteral("abcdefgh "), 8) + CrLf + QStringLiteral("next") + CrLf);
}

TEST(WrapText, CutsWordsLongerThanALine)
{
    struct Case
    {
        const char *what;
        QString text;
        QString expected;
    };
    // Each full cut of 72 starts a new line, even at the start of the text, and the remainder
    // follows the last cut without a break. So 150 is 72, 72 and 6, and its last line runs on from
    // 78. Only a blank ends a word: in the last case 70 letters and their CR LF fill one cut, and
    // the ten y are the remainder.
    const Case cases[] = {
        {"a word of 80 starts a new line and its tail follows the first cut directly",
         QStringLiteral("ab ") + Word(80) + QStringLiteral(" cd"), QStringLiteral("ab ") + CrLf + Word(80) + QStringLiteral(" cd") + CrLf},
        {"a word of 150 is cut after 72, its last 78 characters run on",
         QStringLiteral("ab ") + Word(150) + QStringLiteral(" end"),
         QStringLiteral("ab ") + CrLf + Word(72) + CrLf + Word(78) + QStringLiteral(" end") + CrLf},
        {"a text that begins with an over-long word begins with CR LF", Word(100) + QStringLiteral(" z"),
         CrLf + Word(100) + QStringLiteral(" z") + CrLf},
        {"a line break inside the over-long word is kept and no CR LF is added before the cut",
         QStringLiteral("ab ") + Word(70) + CrLf + QString(10, u'y') + QStringLiteral(" z"),
         QStringLiteral("ab ") + CrLf + Word(70) + CrLf + QString(10, u'y') + QStringLiteral(" z") + CrLf},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WrapText(c.text, 71), c.expected) << c.what;
}

TEST(WrapText, KeepsTheTextsOwnLineBreaksUnlessAWrappedLineRunsOn)
{
    const QString wrappedStart = Repeat(QStringLiteral("word "), 14) + CrLf;   // what the first 15 words wrap to
    struct Case
    {
        const char *what;
        QString text;
        QString expected;
    };
    // A break of the text's own is replaced by a blank only after a line that was itself wrapped,
    // is short and does not end a sentence. "word end" has 8 columns and is joined; twelve words
    // and "ab" make 62 and keep the break. The limit between the two is not pinned here.
    const Case cases[] = {
        {"a break in unwrapped text stays", QStringLiteral("first line\r\nsecond"), QStringLiteral("first line\r\nsecond") + CrLf},
        {"a lone CR stays as it is", QStringLiteral("a\rb"), QStringLiteral("a\rb") + CrLf},
        {"a short line after a wrapped one is joined with a blank",
         Repeat(QStringLiteral("word "), 15) + QStringLiteral("end\r\nnext line."),
         wrappedStart + QStringLiteral("word end next line.") + CrLf},
        {"a line ending a sentence keeps its break", Repeat(QStringLiteral("word "), 15) + QStringLiteral("end.\r\nnext line."),
         wrappedStart + QStringLiteral("word end.\r\nnext line.") + CrLf},
        {"a full stop followed by blanks still ends the sentence",
         Repeat(QStringLiteral("word "), 15) + QStringLiteral("end.  \r\nnext"),
         wrappedStart + QStringLiteral("word end.  \r\nnext") + CrLf},
        {"a line that nearly fills the width keeps its break",
         Repeat(QStringLiteral("word "), 26) + QStringLiteral("ab\r\ncd"),
         wrappedStart + Repeat(QStringLiteral("word "), 12) + QStringLiteral("ab\r\ncd") + CrLf},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WrapText(c.text, 71), c.expected) << c.what;
}

TEST(WrapText, FollowsTheWidthItIsGivenAndEndsForAnyWidth)
{
    // Width 7 allows 8 characters, just enough for "aaa bbb " with its blank.
    EXPECT_EQ(WrapText(QStringLiteral("aaa bbb ccc"), 7), QStringLiteral("aaa bbb ") + CrLf + QStringLiteral("ccc") + CrLf);
    // For these widths the layout is left open: the call must return, end with CR LF and lose no
    // letter.
    for (int width : {0, -5}) {
        QString wrapped = WrapText(QStringLiteral("abc def"), width);
        EXPECT_TRUE(wrapped.endsWith(CrLf)) << width;
        // remove changes wrapped in place, so the check of its ending has to come first.
        EXPECT_EQ(wrapped.remove(u'\r').remove(u'\n').remove(u' '), QStringLiteral("abcdef")) << width;
    }
}
