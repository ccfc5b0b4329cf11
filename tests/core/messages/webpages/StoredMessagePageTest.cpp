/*
 * Checks which names count as stored messages: at least eight digits and the given extension in
 * either case, with no folder, prefix or trailing character.
 */
#include "webpages/StoredMessagePage.h"

#include <gtest/gtest.h>

TEST(StoredMessagePageTest, OnlyABareDatedNameWithTheStoresExtensionIsAMessageName)
{
    // Seven digits are too few while eight and nine pass. The name ending in a line feed guards
    // against a pattern whose end also matches before a final newline.
    const struct
    {
        const char *name;
        bool isMessage;
    } cases[] = {
        {"26121301.in", true},      {"26121301.IN", true},     {"261213123.in", true},   {"2612130.in", false},
        {"26121301.in\n", false},   {"26121301.out", false},   {"../26121301.in", false}, {"a26121301.in", false},
        {"26121301.in/..", false},  {"/tmp/26121301.in", false}, {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StoredMessagePage::IsMessageName(QString::fromLatin1(c.name), QStringLiteral("in")), c.isMessage) << c.name;
}
