/*
 * Exercises the checks on names and on the address kinds, and above all where each reports a
 * failure. Every check takes the text, a flag and an error text, and returns whether the text
 * passes. With the flag set, a bad name or e-mail address goes to the prompt, while a bad Inm-C
 * address or DNID goes to the message queue. With it clear, the reason is put in the error text,
 * except for e-mail, which reports nothing but the result. The fixture records prompts and queued
 * messages so that each test can also show that the other route stayed unused.
 */
#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "text/AddressChecks.h"

#include "support/RecordingPrompt.h"

#include <gtest/gtest.h>

namespace
{
const QString NameEmpty = QStringLiteral("The name field can not be empty.");
const QString EmailNeedsAt = QStringLiteral("E-mail addresses must have an '@' character.");
const QString InmcWrongStart = QStringLiteral("Inm-C addresses must start with the ocean region (581,582,583,584 or 580 for any "
                                              "ocean) and a '4' in Mobile Number.");
const QString InmcWrongLength = QStringLiteral("Inm-C addresses needs to be a 12 digits No., 3 digit for Ocean Region & 9 digit for "
                                               "the Mobile No.");
const QString DnidTooLong = QStringLiteral("DNID Numbers can max. be a 5 digit No.");

class AddressChecksTest : public ::testing::Test
{
protected:
    // The tests supply their own wording under the numbers the checks look up, so the comparisons
    // do not depend on the built-in tables.
    Localisation texts{QHash<int, Localisation::StringTable>{{Localisation::English,
                                                              {{2837, NameEmpty},
                                                               {2838, "Name failure"},
                                                               {2839, EmailNeedsAt},
                                                               {2840, " Continue anyway?"},
                                                               {2841, "Address failure"},
                                                               {2842, InmcWrongStart},
                                                               {2843, InmcWrongLength},
                                                               {2844, DnidTooLong}}}}};
    RecordingPrompt prompt;
    cErrorQueue messages;
    AddressChecks checks{&prompt, texts, messages};
};
}

TEST_F(AddressChecksTest, ANameMustNotBeEmpty)
{
    // The marker shows that a check that passes does not write to the error text.
    QString errorText = QStringLiteral("untouched");
    EXPECT_TRUE(checks.ValidateName(QStringLiteral("Harbour master"), true, errorText));
    EXPECT_EQ(errorText, QStringLiteral("untouched"));
    EXPECT_TRUE(prompt.shown.isEmpty());

    EXPECT_FALSE(checks.ValidateName(QString(), false, errorText));
    EXPECT_EQ(errorText, NameEmpty);
    EXPECT_TRUE(prompt.shown.isEmpty());

    errorText.clear();
    // With the flag set, the reason appears in a prompt that has only an Ok button.
    EXPECT_FALSE(checks.ValidateName(QString(), true, errorText));
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(prompt.shown[0].text, NameEmpty);
    EXPECT_EQ(prompt.shown[0].title, QStringLiteral("Name failure"));
    EXPECT_EQ(prompt.shown[0].buttons, PromptButtons::Ok);
    EXPECT_EQ(messages.Count(), 0);
}

TEST_F(AddressChecksTest, AnEmailAddressNeedsAPointAndAnAtSignOrTheUsersYes)
{
    // The point may stand before or after the at sign, and nothing else about the form is checked.
    for (const char *good : {"crew@ship.example", "a.b@c", "b.c@a"}) {
        QString errorText;
        EXPECT_TRUE(checks.ValidateEmailAddress(QString::fromLatin1(good), true, errorText)) << good;
    }
    EXPECT_TRUE(prompt.shown.isEmpty());

    // Each of these lacks the point, the at sign or both: "crew@ship" has no point, "crew.ship" no
    // at sign.
    for (const char *bad : {"crew@ship", "crew.ship", "", "@"}) {
        QString errorText = QStringLiteral("untouched");
        EXPECT_FALSE(checks.ValidateEmailAddress(QString::fromLatin1(bad), false, errorText)) << bad;
        EXPECT_EQ(errorText, QStringLiteral("untouched")) << bad;
    }
    EXPECT_TRUE(prompt.shown.isEmpty());

    // The question fails the address now; the user's Yes lets it pass afterwards.
    prompt.answers = {PromptAnswer::Yes, PromptAnswer::No};
    QString errorText;
    int passed = 0;
    // The call returns false even though the answer is Yes; the callback alone tells the caller to
    // go on. The second question is answered No, so the count stays at 1.
    EXPECT_FALSE(checks.ValidateEmailAddress(QStringLiteral("crew@ship"), true, errorText, [&] { ++passed; }));
    EXPECT_EQ(passed, 1);
    EXPECT_FALSE(checks.ValidateEmailAddress(QStringLiteral("crew@ship"), true, errorText, [&] { ++passed; }));
    EXPECT_EQ(passed, 1);
    ASSERT_EQ(prompt.shown.size(), 2);
    // The question is two texts joined without a separator, so the second one needs its leading
    // space.
    EXPECT_EQ(prompt.shown[0].text, EmailNeedsAt + QStringLiteral(" Continue anyway?"));
    EXPECT_EQ(prompt.shown[0].title, QStringLiteral("Address failure"));
    EXPECT_EQ(prompt.shown[0].buttons, PromptButtons::YesNo);
    EXPECT_EQ(messages.Count(), 0);
}

TEST_F(AddressChecksTest, AnInmarsatCAddressHasTwelveCharactersAndAnOceanStart)
{
    struct Case
    {
        QString address;
        bool passes;
        QString reason;
    };
    // The start must be 580 to 584 followed by a 4: "5815..." fails on its fourth digit and
    // "5854..." on its third. The empty address breaks both rules but gives the length as its
    // reason, so the length is checked first.
    const Case cases[] = {
        {"580412345678", true, ""},
        {"581412345678", true, ""},
        {"584499999999", true, ""},
        {"5814ABCDEFGH", true, ""},   // only the start is checked
        {"581512345678", false, InmcWrongStart},
        {"585412345678", false, InmcWrongStart},
        {"492412345678", false, InmcWrongStart},
        {"58141234567", false, InmcWrongLength},
        {"5814123456789", false, InmcWrongLength},
        {"", false, InmcWrongLength},
    };
    for (const Case &c : cases) {
        QString errorText;
        EXPECT_EQ(checks.ValidateInmcAddress(c.address, false, errorText), c.passes) << c.address.toStdString();
        EXPECT_EQ(errorText, c.reason) << c.address.toStdString();
    }
    EXPECT_EQ(messages.Count(), 0);

    QString errorText;
    // With the flag set, the reason is queued and the error text stays empty.
    EXPECT_FALSE(checks.ValidateInmcAddress(QStringLiteral("5814"), true, errorText));
    EXPECT_TRUE(errorText.isEmpty());
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.Dequeue(), InmcWrongLength);
    EXPECT_TRUE(prompt.shown.isEmpty());
}

TEST_F(AddressChecksTest, ADnidHasAtMostFiveCharacters)
{
    QString errorText;
    // The limit is on characters, not on value: letters pass, and so does an empty text.
    for (const char *good : {"", "1", "12345", "ABCDE"})
        EXPECT_TRUE(checks.ValidateDnid(QString::fromLatin1(good), true, errorText)) << good;
    EXPECT_EQ(messages.Count(), 0);

    EXPECT_FALSE(checks.ValidateDnid(QStringLiteral("123456"), false, errorText));
    EXPECT_EQ(errorText, DnidTooLong);
    EXPECT_EQ(messages.Count(), 0);

    // The call before left its reason here, which would spoil the check that the queued route does
    // not write to it.
    errorText.clear();
    EXPECT_FALSE(checks.ValidateDnid(QStringLiteral("123456"), true, errorText));
    EXPECT_TRUE(errorText.isEmpty());
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.Dequeue(), DnidTooLong);
    EXPECT_TRUE(prompt.shown.isEmpty());
}

TEST_F(AddressChecksTest, NetworkTypesWithoutRulesAcceptAnything)
{
    QString errorText = QStringLiteral("untouched");
    for (const char *any : {"", "+47 22 00 00 00", "anything at all"})
        EXPECT_TRUE(checks.AcceptAnyAddress(QString::fromLatin1(any), true, errorText)) << any;
    EXPECT_EQ(errorText, QStringLiteral("untouched"));
    EXPECT_TRUE(prompt.shown.isEmpty());
    EXPECT_EQ(messages.Count(), 0);
}
