/*
 * Checks how prompts are found in received text: which one ends it, and where the first one from a
 * given place ends. The menu's prompt counts only with its line end, so "12:30: " is none.
 */
#include "engine/ReplyPrompts.h"

#include <gtest/gtest.h>

TEST(ReplyPrompts, TheEndingPromptOfEachKind)
{
    const struct
    {
        const char *text;
        const char *prompt;
    } cases[] = {{"ver\r\ncan0:/$ ", "can0:/$ "},     {"ver\r\ncan2:/$ ", "can2:/$ "}, {"ro\r\nRouting\r\n: ", "\r\n: "},
                 {"pg -d\r\nProgram? > ", "> "},     {"pg -d\r\n >", " >"},           {"ver\r\nqx6490:/$ ", ""},
                 {"Connected\r\n\r\n: ", "\r\n: "}, {"time 12:30: ", ""},            {"ver", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(ReplyPrompts::EndingOf(QString::fromLatin1(c.text)), QString::fromLatin1(c.prompt)) << c.text;
}

// Where a text of known length ends: at the first prompt from its end on, whichever kind.
TEST(ReplyPrompts, TheFirstPromptFromAPlace)
{
    const QString text = QStringLiteral("> quoted\r\ntext> can0:/$ ");
    EXPECT_EQ(ReplyPrompts::FirstEndFrom(text, 0), 2);
    // The "> " after "text" takes places 14 and 15, so its end is 16.
    EXPECT_EQ(ReplyPrompts::FirstEndFrom(text, 3), 16);
    // A prompt that ends right at the starting place is passed over; the next ends at 24.
    EXPECT_EQ(ReplyPrompts::FirstEndFrom(text, 16), text.size());
    EXPECT_EQ(ReplyPrompts::FirstEndFrom(QStringLiteral("text\r\n: "), 0), 8) << "the menu's prompt with its line end";
    EXPECT_EQ(ReplyPrompts::FirstEndFrom(QStringLiteral("no prompt"), 0), -1);
    EXPECT_TRUE(ReplyPrompts::EndsAt(text, 16));
    EXPECT_FALSE(ReplyPrompts::EndsAt(text, 9));
}
