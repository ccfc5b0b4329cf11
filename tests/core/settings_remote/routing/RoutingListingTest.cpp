/*
 * Checks how RoutingListing turns the transceiver's reply to "ro" into one optional mask per
 * stream, and how it tells that the transceiver is waiting for a file number. The masks stand in
 * the fixed order 10, 30, 31, 32, 33, whatever the order of the lines. A stream without a line
 * stays empty, while a line without a readable number gives 0, so the two must not be merged.
 * Parse needs both the heading word and the prompt; WaitsForFileNumber looks at the prompt alone.
 */
#include "routing/RoutingListing.h"

#include <gtest/gtest.h>

namespace
{
using Masks = std::array<std::optional<int>, RoutingListing::StreamCount>;

// A listing line: the stream's label, its text and, 36 characters after the label, the
// value's colon.
QString Line(int stream, const QString &text, const QString &value)
{
    // With a two-digit stream, the label's own colon is at offset 3 and the value's at 2 + 3 + 31
    // = 36. Text longer than 31 characters is not cut and would push the value's colon further on.
    return QStringLiteral("%1 : %2: %3\r\n").arg(stream).arg(text.leftJustified(31), value);
}

QString Listing(const QString &lines)
{
    return QStringLiteral("ro\r\nRouting Configuration\r\nStream Description   Route\r\n") + lines + QStringLiteral("Enter filenumber >");
}
}

TEST(RoutingListing, ReadsEachStreamsMaskFromTheColonFarEnoughAfterItsLabel)
{
    const QString five = Line(10, QStringLiteral("Mail"), QStringLiteral("7")) + Line(30, QStringLiteral("EGC System"), QStringLiteral("5"))
        + Line(31, QStringLiteral("FleetNET"), QStringLiteral("0")) + Line(33, QStringLiteral("Urgent+Distress"), QStringLiteral("1"));
    // In "32 : SafetyNET: 6 safety" the text's colon is at offset 14 from the label; accepting it
    // would read 6 instead of 3. Reading stops at the first character that is no digit, so "6x"
    // gives 6.
    const struct
    {
        const char *what;
        QString reply;
        Masks masks;
    } cases[] = {
        {"all five", Listing(five + Line(32, QStringLiteral("Safety"), QStringLiteral("3"))), Masks{{7, 5, 0, 3, 1}}},
        // A colon within 34 characters of the label is part of the text, not the value's.
        {"colon in the text", Listing(five + Line(32, QStringLiteral("SafetyNET: 6 safety"), QStringLiteral("3"))), Masks{{7, 5, 0, 3, 1}}},
        {"no line for 31",
         Listing(Line(10, QStringLiteral("Mail"), QStringLiteral("2")) + Line(32, QStringLiteral("Safety"), QStringLiteral("1"))),
         Masks{{2, std::nullopt, std::nullopt, 1, std::nullopt}}},
        {"a value with text after it", Listing(Line(10, QStringLiteral("Mail"), QStringLiteral("6x"))), Masks{{6, std::nullopt, std::nullopt, std::nullopt, std::nullopt}}},
        {"no number after the colon", Listing(Line(10, QStringLiteral("Mail"), QStringLiteral("--"))), Masks{{0, std::nullopt, std::nullopt, std::nullopt, std::nullopt}}},
        // Without a colon far enough on, even on later lines, the value is 0.
        {"no colon left", Listing(QStringLiteral("10 : Mail 7\r\n")), Masks{{0, std::nullopt, std::nullopt, std::nullopt, std::nullopt}}},
        // The label is found without regard to case and whatever stands before it.
        {"prompt in capitals", QStringLiteral("ro\r\nConfiguration\r\n") + Line(33, QStringLiteral("U+D"), QStringLiteral(" 4 ")) + "ENTER FILENUMBER >",
         Masks{{std::nullopt, std::nullopt, std::nullopt, std::nullopt, 4}}},
    };
    for (const auto &c : cases) {
        const auto listing = RoutingListing::Parse(c.reply);
        // Stops here on a failed parse, since the next line reads through the optional.
        ASSERT_TRUE(listing.has_value()) << c.what;
        EXPECT_EQ(listing->masks, c.masks) << c.what;
    }
}

TEST(RoutingListing, AReplyWithoutTheWordConfigurationOrWithoutThePromptAfterItIsNoListing)
{
    const QString line = Line(10, QStringLiteral("Mail"), QStringLiteral("7"));
    // The heading word must match in case, unlike the prompt, and the prompt must come after it.
    // The replies fail in turn on the word's case, on a missing prompt and on the order.
    for (const QString &reply : {QStringLiteral("ro\r\nrouting configuration\r\n") + line + "Enter filenumber >",
                                 QStringLiteral("ro\r\nConfiguration\r\n") + line + "can0:/$ ",
                                 QStringLiteral("ro\r\nEnter filenumber >\r\nConfiguration\r\n") + line})
        EXPECT_FALSE(RoutingListing::Parse(reply).has_value()) << reply.toStdString();
}

TEST(RoutingListing, TheTransceiverWaitsForAFileNumberWhenTheReplyEndsAtItsPrompt)
{
    // The second reply has no heading and still counts, with case and a trailing space ignored. In
    // the third the prompt is there, but a command prompt follows, so the transceiver no longer
    // waits.
    const struct
    {
        const char *reply;
        bool waits;
    } cases[] = {{"ro\r\nConfiguration\r\nEnter filenumber >", true},
                 {"ro\r\ngarbage\r\nenter FILENUMBER > ", true},
                 {"ro\r\nEnter filenumber >\r\ncan0:/$ ", false},
                 {"ro\r\nERROR 12: busy\r\ncan0:/$ ", false}};
    for (const auto &c : cases)
        EXPECT_EQ(RoutingListing::WaitsForFileNumber(QLatin1String(c.reply)), c.waits) << c.reply;
}
