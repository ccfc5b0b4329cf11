/*
 * Checks that carriage returns and line feeds become visible text markers and that decoding gives
 * the original text back.
 */
#include "settings/LineBreakMarkers.h"

#include <gtest/gtest.h>

using LineBreakMarkers::DecodeLineBreaks;
using LineBreakMarkers::EncodeLineBreaks;

TEST(LineBreakMarkers, EncodesEachBreakCharacterAsItsOwnMarker)
{
    const struct
    {
        QString text;
        QString encoded;
    } cases[] = {
        {QStringLiteral("\r\nCC+"), QStringLiteral("<CR><LF>CC+")},
        {QStringLiteral("a\rb\nc"), QStringLiteral("a<CR>b<LF>c")},
        {QStringLiteral("\n\r"), QStringLiteral("<LF><CR>")},
        {QStringLiteral(";"), QStringLiteral(";")},
        {QString(), QString()},
    };
    // Each row runs both ways, so a text must survive encoding and decoding unchanged; the third
    // row shows that LF before CR keeps its order.
    for (const auto &c : cases) {
        EXPECT_EQ(EncodeLineBreaks(c.text), c.encoded) << c.text.toStdString();
        EXPECT_EQ(DecodeLineBreaks(c.encoded), c.text) << c.encoded.toStdString();
    }
}

TEST(LineBreakMarkers, DecodingAlsoUnderstandsThePairMarker)
{
    // Encoding writes CR LF as two markers, so the pair marker is understood on the way in but not
    // produced.
    EXPECT_EQ(DecodeLineBreaks(QStringLiteral("STX:<CRLF>")), QStringLiteral("STX:\r\n"));
    EXPECT_EQ(DecodeLineBreaks(QStringLiteral("<CRLF><CR><LF>")), QStringLiteral("\r\n\r\n"));
    // Markers are case-sensitive: anything else is plain text.
    EXPECT_EQ(DecodeLineBreaks(QStringLiteral("<cr><Lf><CR")), QStringLiteral("<cr><Lf><CR"));
}
