/*
 * Tests the text a viewer shows for a stored message: read from a file in a code page, optionally
 * read anew in another one, and wrapped to a width. Content stays as loaded, Shown follows the
 * code page chosen, and Wrapped is made from Shown.
 */
#include "viewer/ViewedText.h"

#include "support/FileBytes.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

namespace
{
struct Stored
{
    TempDataFolder folder;
    QString Write(const QByteArray &bytes)
    {
        const QString path = folder.File(QStringLiteral("26121301.in"));
        // A fatal assertion cannot be used in a function that returns a value, so a failed write
        // is noted and the test goes on.
        EXPECT_TRUE(WriteFileBytes(path, bytes));
        return path;
    }
};
}

// Every line break is made CR LF; bytes above 127 are read in the program's code page, and
// markup is text like any other.
TEST(ViewedText, TheFileIsReadAsPlainTextWithCrLfLineBreaks)
{
    Stored stored;
    ViewedText text;
    // LF, CR, LF CR and CR LF all occur here. The LF CR after ETA must count as one break, not
    // two.
    ASSERT_FALSE(text.Load(stored.Write("To: <b>Master</b>\nCaf\xe9 &amp;\rETA\n\r0600\r\n"), CodePage::Windows1252));
    const QString expected = QStringLiteral(u"To: <b>Master</b>\r\nCafé &amp;\r\nETA\r\n0600\r\n");
    EXPECT_EQ(text.Content().toStdString(), expected.toStdString());
    EXPECT_EQ(text.Shown().toStdString(), expected.toStdString());

    ASSERT_FALSE(text.Load(stored.Write("\xc4\xee\xe1\xf0\xee"), CodePage::Windows1251));
    EXPECT_EQ(text.Shown(), QStringLiteral(u"Добро"));
}

TEST(ViewedText, AFileThatCannotBeReadLeavesTheTextItHad)
{
    Stored stored;
    ViewedText text;
    ASSERT_FALSE(text.Load(stored.Write("First"), CodePage::Windows1252));
    const std::optional<RuntimeError> error = text.Load(stored.folder.File(QStringLiteral("gone.in")), CodePage::Windows1252);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->number, RuntimeError::FileNotFound);
    EXPECT_EQ(text.Shown(), QStringLiteral("First"));
}

// "Добро" sent in DOS code page 866 and read in as Windows-1251.
TEST(ViewedText, TheDosCodePageIsAppliedToTheFilesContentEachTime)
{
    Stored stored;
    ViewedText text;
    ASSERT_FALSE(text.Load(stored.Write("\x84\xae\xa1\xe0\xae"), CodePage::Windows1251));
    const QString asRead = text.Content();
    // Makes sure the two readings differ, as otherwise the cases below would prove nothing.
    ASSERT_NE(asRead, QStringLiteral(u"Добро"));

    const struct
    {
        int choice;
        QString shown;
    } cases[] = {{ViewedText::Dos866, QStringLiteral(u"Добро")},
                 {ViewedText::Dos866, QStringLiteral(u"Добро")},
                 {ViewedText::Windows1251, asRead},
                 {ViewedText::NoChoice, asRead}};
    // The same choice twice shows that conversion starts from the content: converting the shown
    // text again would garble it.
    for (const auto &c : cases) {
        text.SetCodePage(c.choice);
        EXPECT_EQ(text.Shown(), c.shown) << c.choice;
        // No wrap width is set in this test, so the text stays on one line and only gains the
        // closing CR LF.
        EXPECT_EQ(text.Wrapped(), c.shown + QStringLiteral("\r\n"));
    }
    // A message read next keeps the code page chosen.
    text.SetCodePage(ViewedText::Dos866);
    // The added exclamation mark tells the new text from the old one.
    ASSERT_FALSE(text.Load(stored.Write("\x84\xae\xa1\xe0\xae!"), CodePage::Windows1251));
    EXPECT_EQ(text.Shown(), QStringLiteral(u"Добро!"));
}

TEST(ViewedText, TheWrapWidthIsTheBoxWidthInCharactersOfThirteenTwipsAPoint)
{
    // The width is twips / (13 x points), rounded with halves going to the even number: 8125 / 130
    // = 62.5 gives 62, and 8255 / 130 = 63.5 gives 64. A size of 0 points gives 0.
    const struct
    {
        int twips;
        int points;
        int characters;
    } cases[] = {{9000, 11, 63}, {8125, 10, 62}, {8255, 10, 64}, {8190, 10, 63}, {0, 11, 0}, {9000, 0, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(ViewedText::WrapWidthOf(c.twips, c.points), c.characters) << c.twips << " twips at " << c.points << " points";
}

// The wrapped text follows the shown one; a word longer than 32767 characters is cut into
// pieces like any other, and nothing of it is lost.
TEST(ViewedText, WrappingKeepsTheShownTextAndCutsVeryLongWords)
{
    ViewedText text;
    text.SetContent(QStringLiteral("one two three four"));
    text.Wrap(9);
    EXPECT_EQ(text.Shown(), QStringLiteral("one two three four"));
    // A line can hold one character more than the width: "three four" has 10 at width 9. The space
    // at the break stays on the first line.
    EXPECT_EQ(text.Wrapped().toStdString(), "one two \r\nthree four\r\n");

    const QString word(40000, u'x');
    text.SetContent(QStringLiteral("Start ") + word + QStringLiteral(" end"));
    text.Wrap(71);
    const QStringList lines = text.Wrapped().split(QStringLiteral("\r\n"));
    EXPECT_EQ(QString(text.Wrapped()).remove(QStringLiteral("\r\n")).remove(u' '), QStringLiteral("Start") + word + QStringLiteral("end"));
    // 40000 characters in pieces of 72 make 556 lines.
    EXPECT_GT(lines.size(), 500);
    EXPECT_EQ(lines.at(1), QString(72, u'x'));
}
