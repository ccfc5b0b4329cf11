/*
 * Pins the small text helpers down one by one, mostly with tables of input and expected result:
 * cutting out fields and lines, dropping characters, cleaning, converting line ends, padding and
 * splitting files. Helpers that turn one text into another without further arguments can share a
 * table through ExpectEach, which takes the helper as a function pointer. Many rows hold odd line
 * endings because the helpers treat them differently: CountLines looks at CR alone, NormaliseCrLf
 * completes a lone CR or LF, and FileLines leaves a lone CR inside its line.
 */
#include "text/TextHelpers.h"

#include <gtest/gtest.h>

using namespace TextHelpers;

namespace
{
const QString Stx = QString(QChar(2));
const QString Etx = QString(QChar(3));

struct TextCase
{
    QString text;
    QString expected;
};

// Each text through the helper gives its expected result.
template <size_t N>
void ExpectEach(QString (*helper)(const QString &), const TextCase (&cases)[N])
{
    for (const TextCase &c : cases)
        EXPECT_EQ(helper(c.text), c.expected) << c.text.toStdString();
}
}

TEST(TextHelpers, GetFieldCutsAtEveryOneCharacterDelimiter)
{
    struct Case
    {
        int n;
        QString delimiter;
        QString text;
        QString expected;
    };
    // Fields count from 1, and a number outside the text's fields gives an empty text. Two
    // delimiters in a row enclose an empty field, so field 2 of "a::c" is empty and field 3 is
    // "c". A delimiter that is not exactly one character cuts nothing and leaves the whole text as
    // field 1. Case matters: "AbBc" cut at "B" gives "Ab" and "c".
    const Case cases[] = {
        {3, ":", "a::c", "c"},
        {2, ":", "a::c", ""},
        {1, ":", "a::c", "a"},
        {5, ":", "a:b", ""},
        {0, ":", "a:b", ""},
        {-1, ":", "a:b", ""},
        {1, ":", "", ""},
        {2, "|", "002|Bravo|x", "Bravo"},
        {3, "|", "002|Bravo|x", "x"},
        {1, ":", "abc", "abc"},
        {1, "::", "a::c", "a::c"},
        {2, "::", "a::c", ""},
        {1, "", "a:b", "a:b"},
        {2, ";", "A;b;C", "b"},
        {2, "B", "AbBc", "c"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GetField(c.n, c.delimiter, c.text), c.expected) << c.n << " '" << c.delimiter.toStdString() << "' "
                                                                 << c.text.toStdString();
}

TEST(TextHelpers, GetLineSplitsAReplyByEachOfTheThreeLineEndings)
{
    for (const QString &ending : {QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\r\r\n")}) {
        const QString reply = QStringLiteral("st -l") + ending + QStringLiteral("INFO 80: Logged in") + ending + QStringLiteral("> ");
        const QString what = QStringLiteral("ending of %1 characters").arg(ending.size());
        EXPECT_EQ(GetLine(1, reply, ending), QStringLiteral("st -l")) << what.toStdString();
        EXPECT_EQ(GetLine(2, reply, ending), QStringLiteral("INFO 80: Logged in")) << what.toStdString();
        EXPECT_EQ(GetLine(3, reply, ending), QStringLiteral("> ")) << what.toStdString();
        EXPECT_EQ(GetLine(4, reply, ending), QString()) << what.toStdString();
        EXPECT_EQ(GetLine(0, reply, ending), QString()) << what.toStdString();
    }
}

TEST(TextHelpers, GetLineDropsTheRestOfALongerLineEndingThanTheOneLearnt)
{
    // A CR LF reply read with the LF ending: the CR is not left in the line.
    EXPECT_EQ(GetLine(1, QStringLiteral("st -l\r\nINFO\r\n> "), QStringLiteral("\n")), QStringLiteral("st -l"));
    // A CR CR LF reply read with the CR LF ending.
    EXPECT_EQ(GetLine(1, QStringLiteral("a\r\r\nb"), QStringLiteral("\r\n")), QStringLiteral("a"));
    EXPECT_EQ(GetLine(2, QStringLiteral("a\r\r\nb"), QStringLiteral("\r\n")), QStringLiteral("b"));
}

TEST(TextHelpers, GetLineTakesTheWholeReplyAsOneLineWhileNoEndingIsKnown)
{
    // With nothing to cut at, the CR and LF are taken out and the pieces join without a blank.
    EXPECT_EQ(GetLine(1, QStringLiteral("st -l\r\n> "), QString()), QStringLiteral("st -l> "));
    EXPECT_EQ(GetLine(2, QStringLiteral("st -l\r\n> "), QString()), QString());
}

TEST(TextHelpers, CountLinesCountsCarriageReturns)
{
    // The result is the number of CRs plus one, so an empty text is one line and a CR at the end
    // adds one: the last text has three CRs and gives 4.
    EXPECT_EQ(CountLines(QString()), 1);
    EXPECT_EQ(CountLines(QStringLiteral("a\r\nb")), 2);
    EXPECT_EQ(CountLines(QStringLiteral("a\nb\nc")), 1);
    EXPECT_EQ(CountLines(QStringLiteral("a\rb\r\nc\r")), 4);
}

TEST(TextHelpers, RemovesSingleCharacters)
{
    EXPECT_EQ(RemoveChar(QStringLiteral("a-b-c"), QStringLiteral("-")), QStringLiteral("abc"));
    EXPECT_EQ(RemoveChar(QStringLiteral("aAa"), QStringLiteral("a")), QStringLiteral("A"));
    // Only a text of exactly one character is removed; a longer or an empty one changes nothing.
    EXPECT_EQ(RemoveChar(QStringLiteral("a--b"), QStringLiteral("--")), QStringLiteral("a--b"));
    EXPECT_EQ(RemoveChar(QStringLiteral("ab"), QString()), QStringLiteral("ab"));
    EXPECT_EQ(RemoveSpaces(QStringLiteral(" 5 81 4\t")), QStringLiteral("5814\t"));
    EXPECT_EQ(RemoveColons(QStringLiteral("12:34:56")), QStringLiteral("123456"));
    EXPECT_EQ(RemoveStxEtx(Stx + QStringLiteral("AOR-E") + Etx + QStringLiteral("\r\n")), QStringLiteral("AOR-E\r\n"));
}

TEST(TextHelpers, CleanTextsNeverBreakALine)
{
    // A CR LF pair becomes one blank, and any other CR or LF a blank of its own: CR CR LF gives
    // two, one for the lone CR and one for the pair. A break at the end leaves a trailing blank.
    const TextCase cases[] = {
        {"x\r\ny\rz", "x y z"},
        {"a\nb", "a b"},
        {"a\n\rb", "a  b"},
        {"a\r\r\nb", "a  b"},
        {Stx + "Sync" + Etx + "\r\n", "Sync "},
        {"", ""},
    };
    ExpectEach(CleanStatusText, cases);
    ExpectEach(CleanGridText, cases);
}

TEST(TextHelpers, NormaliseCrLfMakesEveryLineBreakCrLf)
{
    // LF CR counts as one break here, just as CR LF does, while CR CR LF is a lone CR followed by
    // a pair and gives two.
    const TextCase cases[] = {
        {"", ""},
        {"abc", "abc"},
        {"a\r\nb", "a\r\nb"},
        {"a\rb", "a\r\nb"},
        {"a\nb", "a\r\nb"},
        {"a\n\rb", "a\r\nb"},
        {"a\r\r\nb", "a\r\n\r\nb"},
        {"a\n\nb", "a\r\n\r\nb"},
        {"\n\r\n", "\r\n\r\n"},
        {"end\r", "end\r\n"},
    };
    ExpectEach(NormaliseCrLf, cases);
}

TEST(TextHelpers, LfToCrLfAddsCarriageReturnsAndFoldsDoubledOnes)
{
    // The results are those of two passes: each LF gets a CR in front, then each pair of CRs
    // becomes one. For "a\r\r\r\nb" that makes four CRs, then two. A lone CR gets no LF, unlike in
    // NormaliseCrLf.
    const TextCase cases[] = {
        {"a\nb", "a\r\nb"},
        {"a\r\nb", "a\r\nb"},
        {"a\r\rb", "a\rb"},
        {"a\r\r\rb", "a\r\rb"},
        {"a\r\r\r\nb", "a\r\r\nb"},
        {"", ""},
    };
    ExpectEach(LfToCrLf, cases);
}

TEST(TextHelpers, TrimsOnlyBlanksAndDropsTheLastCharacter)
{
    EXPECT_EQ(TrimBlanks(QStringLiteral("  12 ")), QStringLiteral("12"));
    EXPECT_EQ(TrimBlanks(QStringLiteral("\t12\r\n")), QStringLiteral("\t12\r\n"));
    // QString() equals any empty text in Qt, so this does not tell a null result from an empty
    // one.
    EXPECT_EQ(TrimBlanks(QStringLiteral("   ")), QString());
    EXPECT_EQ(DropLastChar(QStringLiteral("C:/Drafts/")), QStringLiteral("C:/Drafts"));
    EXPECT_EQ(DropLastChar(QString()), QString());
}

TEST(TextHelpers, PadLeftFillsInFrontAndLeavesTheResultInTheArgument)
{
    QString code = QStringLiteral("5");
    EXPECT_EQ(PadLeft(code, 3, QStringLiteral("0")), QStringLiteral("005"));
    EXPECT_EQ(code, QStringLiteral("005"));

    QString longer = QStringLiteral("1234");
    EXPECT_EQ(PadLeft(longer, 3, QStringLiteral("0")), QStringLiteral("1234"));

    // The fill goes in whole while the text is too short, so the result can exceed the length
    // asked for: "7", "ab7" with 3 characters, then "abab7" with 5.
    QString wideFill = QStringLiteral("7");
    EXPECT_EQ(PadLeft(wideFill, 4, QStringLiteral("ab")), QStringLiteral("abab7"));

    // An empty fill can never lengthen the text, so the call must end without reaching 255.
    QString noFill = QStringLiteral("7");
    EXPECT_EQ(PadLeft(noFill, 255, QString()), QStringLiteral("7"));
}

TEST(TextHelpers, FileLinesCutAStoredFileAtItsLineEnds)
{
    // A line end closes a line and does not open another: a file ending in CR LF has no empty last
    // line, an empty file has no lines, and a single CR LF is one empty line.
    const struct
    {
        QString text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\ntwo", {"one", "two"}},
        {"one\r\n\r\nthree\r\n", {"one", "", "three"}},
        {"a\rb\r\n", {"a\rb"}},   // a lone CR is part of the line
        {"\r\n", {""}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FileLines(c.text), c.lines) << c.text.toStdString();
}
