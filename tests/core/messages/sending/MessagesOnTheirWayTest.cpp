/*
 * Checks the store that holds sent messages until they are asked for again by the file name of
 * their transmission. A send is remembered as its outcome, with file names and recipient names in
 * matching order, together with the composed message. Taking a file rebuilds the message with that
 * transmission's recipients only and removes it from the store, so a second request finds nothing.
 */
#include "sending/MessagesOnTheirWay.h"

#include <gtest/gtest.h>

namespace
{
ComposedMessage Message(const QString &text)
{
    return {{QStringLiteral("Alice; Tx1;"), QStringLiteral("Bob;"), {}}, QStringLiteral("Noon report"), text};
}

// A send whose transmissions took these To and Cc names, one file each.
SendOutcome Sent(const QStringList &files, const QList<std::pair<QStringList, QStringList>> &names)
{
    SendOutcome outcome;
    outcome.sentFiles = files;
    for (const auto &[to, cc] : names)
        outcome.sentNames.append({to, cc, {}});
    return outcome;
}
}

// A transmission gives back the message with the recipients of its own group alone: those of
// the others went out.
TEST(MessagesOnTheirWay, EachTransmissionGivesItsMessageBackWithItsOwnRecipientsOnce)
{
    MessagesOnTheirWay kept;
    kept.Remember(Sent({QStringLiteral("26121401.out"), QStringLiteral("26121402.out")},
                       {{{QStringLiteral("Alice")}, {QStringLiteral("Bob")}}, {{QStringLiteral("Tx1")}, {}}}),
                  Message(QStringLiteral("two groups")));

    // The name as the modem gives it is in capitals and must still find the file remembered in
    // small letters.
    const std::optional<ComposedMessage> second = kept.TakeByModemFileName(QStringLiteral("26121402.OUT"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->fields[0], QStringLiteral("Tx1;"));
    EXPECT_TRUE(second->fields[1].isEmpty());
    EXPECT_EQ(second->subject, QStringLiteral("Noon report"));
    EXPECT_EQ(second->text, QStringLiteral("two groups"));
    const std::optional<ComposedMessage> first = kept.Take(QStringLiteral("26121401.out"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->fields[0], QStringLiteral("Alice;"));
    EXPECT_EQ(first->fields[1], QStringLiteral("Bob;"));
    EXPECT_FALSE(kept.Take(QStringLiteral("26121402.out"))) << "given back once";
}

TEST(MessagesOnTheirWay, OnlyTheLastSendsAreKept)
{
    MessagesOnTheirWay kept;
    kept.Remember(Sent({QStringLiteral("26121401.out"), QStringLiteral("26121402.out")},
                       {{{QStringLiteral("Alice")}, {}}, {{QStringLiteral("Tx1")}, {}}}),
                  Message(QStringLiteral("two groups")));
    // The first send holds two files and this loop adds Kept - 1 more of one file each, numbered
    // 03 up to Kept + 1. That makes Kept + 1 files, one too many, so only the first file goes; its
    // sister 02 from the same send stays.
    for (int i = 3; i < 3 + MessagesOnTheirWay::Kept - 1; ++i)
        kept.Remember(Sent({QStringLiteral("261214%1.out").arg(i, 2, 10, QLatin1Char('0'))}, {{{QStringLiteral("Alice")}, {}}}),
                      Message(QString::number(i)));

    EXPECT_FALSE(kept.Take(QStringLiteral("26121401.out"))) << "the oldest is let go once more are kept";
    const std::optional<ComposedMessage> second = kept.Take(QStringLiteral("26121402.out"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->text, QStringLiteral("two groups"));
    // This number was never remembered, which holds as long as Kept is below 98, since the loop
    // above would otherwise reach 99.
    EXPECT_FALSE(kept.Take(QStringLiteral("26121499.out")));
}
