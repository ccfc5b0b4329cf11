#include "sending/MessagesOnTheirWay.h"

#include <gtest/gtest.h>

namespace
{
ComposedMessage Message(const QString &text)
{
    return {{QStringLiteral("Alice;"), {}, {}}, QStringLiteral("Noon report"), text};
}
}

TEST(MessagesOnTheirWay, EachTransmissionGivesItsMessageBackOnceAndOnlyTheLastSendsAreKept)
{
    MessagesOnTheirWay kept;
    kept.Remember({QStringLiteral("26121401.out"), QStringLiteral("26121402.out")}, Message(QStringLiteral("two groups")));
    for (int i = 3; i < 3 + MessagesOnTheirWay::Kept - 1; ++i)
        kept.Remember({QStringLiteral("261214%1.out").arg(i, 2, 10, QLatin1Char('0'))}, Message(QString::number(i)));

    EXPECT_FALSE(kept.Take(QStringLiteral("26121401.out"))) << "the oldest is let go once more are kept";
    const std::optional<ComposedMessage> second = kept.Take(QStringLiteral("26121402.out"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->text, QStringLiteral("two groups"));
    EXPECT_EQ(second->fields[0], QStringLiteral("Alice;"));
    EXPECT_FALSE(kept.Take(QStringLiteral("26121402.out"))) << "given back once";
    EXPECT_FALSE(kept.Take(QStringLiteral("26121499.out")));
}
