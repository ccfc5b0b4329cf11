/*
 * Checks the gate that puts configuration commands behind a password. Open runs the given direct
 * path at once if no password is stored; otherwise it remembers the action and emits
 * PasswordAsked. Confirm then compares the typed text and, if it matches, runs the function
 * registered for that action with SetAction. The tests follow both paths with a counter and a list
 * of the actions run.
 */
#include "settings/ConfigPasswordGate.h"

#include "passwords/StoredPassword.h"

#include "support/TestSettings.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
using Action = ConfigPasswordGate::Action;

struct ConfigPasswordGateTest : testing::Test
{
    void StorePassword(const QString &typed)
    {
        ASSERT_TRUE(password.Store(typed));
    }

    // Every protected action records its code when it runs after the password.
    void RecordActions()
    {
        for (Action action : {Action::EgcConfiguration, Action::Routing, Action::DnidList, Action::TerminalMode,
                              Action::ServiceProviders, Action::MobileNumber, Action::PositionReporting, Action::EnidList})
            gate.SetAction(action, [this, action] { ran.append(int(action)); });
    }

    // Each member is built from one above it, and the spy must exist before the first Open to
    // count its signals.
    TempDataFolder data;
    TestSettings stored{data.Path()};
    StoredPassword password{stored.user, StoredPassword::ConfigKey};
    ConfigPasswordGate gate{password};
    QSignalSpy asked{&gate, &ConfigPasswordGate::PasswordAsked};
    QList<int> ran;
};
}

TEST_F(ConfigPasswordGateTest, WithoutAPasswordEachCommandRunsItsDirectPathAndNothingIsAsked)
{
    RecordActions();
    int direct = 0;
    for (Action action : {Action::EgcConfiguration, Action::TerminalMode, Action::EnidList})
        gate.Open(action, [&direct] { ++direct; });
    EXPECT_EQ(direct, 3);
    EXPECT_EQ(asked.count(), 0);
    EXPECT_TRUE(ran.isEmpty());
}

TEST_F(ConfigPasswordGateTest, WithAPasswordOnlyTheLastCommandChosenRunsAfterTheRightPassword)
{
    RecordActions();
    StorePassword(QStringLiteral("Bridge7"));
    int direct = 0;
    gate.Open(Action::EgcConfiguration, [&direct] { ++direct; });
    // Replaces the pending EgcConfiguration, which is then never run. The signal is emitted for
    // both calls.
    gate.Open(Action::DnidList, [&direct] { ++direct; });
    EXPECT_EQ(direct, 0);
    EXPECT_EQ(asked.count(), 2);
    EXPECT_EQ(gate.PendingAction(), Action::DnidList);

    EXPECT_EQ(gate.Confirm(QStringLiteral("bridge7")), ConfigPasswordGate::Verdict::Refused);
    EXPECT_EQ(gate.Confirm(QString()), ConfigPasswordGate::Verdict::Refused);
    EXPECT_TRUE(ran.isEmpty());
    // The two refusals, one for the wrong case and one for an empty text, left the action pending,
    // so the right password still runs it.
    EXPECT_EQ(gate.Confirm(QStringLiteral("Bridge7")), ConfigPasswordGate::Verdict::Accepted);
    EXPECT_EQ(ran, QList<int>{int(Action::DnidList)});
}

TEST_F(ConfigPasswordGateTest, AStoredValueThatDoesNotDecodeIsAPasswordThatNothingMatches)
{
    // Writes the setting directly instead of through Store, so the value is not in the stored
    // form. It must still count as a password, or damaged settings would open the gate.
    stored.user.WriteSetting(QStringLiteral("Brevanto"), QStringLiteral("Config"), QStringLiteral("Config Password"),
                                QStringLiteral("not a stored form"));
    RecordActions();
    gate.Open(Action::MobileNumber, [] { FAIL() << "the password is set"; });
    EXPECT_TRUE(password.IsSet());
    EXPECT_EQ(gate.Confirm(QStringLiteral("not a stored form")), ConfigPasswordGate::Verdict::Refused);
    EXPECT_TRUE(ran.isEmpty());
}
