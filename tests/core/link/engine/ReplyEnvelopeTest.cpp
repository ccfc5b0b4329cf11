/*
 * Checks how the text of a typed file is cut out of its reply: the front goes up to and including
 * the third line ending, and the prompt goes if it stands at the end. With fewer line endings the
 * front stays.
 */
#include "engine/ReplyEnvelope.h"

#include <gtest/gtest.h>

TEST(ReplyEnvelope, CutsTheEchoHeadingAndPromptFromATypedFile)
{
    struct Case
    {
        const char *name;
        QString reply;
        // When empty, no line endings can be counted, so just the prompt is cut.
        QString lineEnd;
        QString expected;
    };
    const QString prompt = QStringLiteral("can0:/$ ");
    const Case cases[] = {
        {"CR LF", "ty IN.001 -b -k\r\nIN.001, 9 bytes\r\n\r\nLine one\r\n" + prompt, "\r\n", "Line one\r\n"},
        {"LF", "ty IN.001 -b -k\nIN.001, 9 bytes\n\nA\nB" + prompt, "\n", "A\nB"},
        {"CR CR LF", "ty IN.001\r\r\nhead\r\r\n\r\r\nText" + prompt, "\r\r\n", "Text"},
        {"an empty file", "ty IN.001\r\nhead\r\n\r\n" + prompt, "\r\n", ""},
        {"only two line endings keep the front", "ty IN.001\r\nhead\r\nText" + prompt, "\r\n", "ty IN.001\r\nhead\r\nText"},
        {"no prompt at the end", "ty IN.001\r\nhead\r\n\r\nText cut", "\r\n", "Text cut"},
        {"no line ending learnt", "ty IN.001\r\nhead\r\n\r\nText" + prompt, "", "ty IN.001\r\nhead\r\n\r\nText"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReplyEnvelope::StripReplyEnvelope(c.reply, c.lineEnd, prompt), c.expected);
    }
}
