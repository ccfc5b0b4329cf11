/*
 * Checks how a command line is put together from values that come from outside the program. Each
 * value must stay a single argument: one that could split, end the line or pass for an option
 * makes the whole line refused. A refused line has no text and queues nothing, but keeps the
 * reason and the value for the message to the user. Options and script lines follow looser rules,
 * tested at the end.
 */
#include "session/CommandLine.h"

#include "engine/CommandQueue.h"
#include "session/CSession.h"

#include "l10n/Localisation.h"

#include <gtest/gtest.h>

// Only a dash at the start is refused, so "4-7" passes. A no-break space counts as a blank, while
// a tab counts as a control character, as do 0x7F and 0x85. The message shows each control
// character as "?", so the line end in "4711\r\nlo" appears as two.
TEST(CommandLine, AValueThatIsNotOneWordIsRefusedAndNothingIsQueued)
{
    using R = CommandLine::Refusal;
    const struct
    {
        QString value;
        R refusal;
        // Left empty where the wording is not compared. The test then asks only that some text is
        // given.
        const char *told;
    } cases[] = {
        {"4711", R::None, ""},
        {"OUT.021", R::None, ""},
        {"ops@example.com", R::None, ""},
        {"4-7", R::None, ""},
        {"", R::Empty, "A value is missing, so the command was not sent to the transceiver."},
        {"4711 021", R::Blank, "\"4711 021\" holds a blank, so the command was not sent to the transceiver."},
        {QString::fromUtf8("47\u00a011"), R::Blank, ""},
        {"4711\r\nlo", R::ControlCharacter, "\"4711??lo\" holds a control character, so the command was not sent to the transceiver."},
        {"4711\tx", R::ControlCharacter, ""},
        {QStringLiteral("47") + QChar(0x7F), R::ControlCharacter, ""},
        {QStringLiteral("47") + QChar(0x85), R::ControlCharacter, ""},
        {"-d", R::LeadingDash, "\"-d\" begins with \"-\", so the command was not sent to the transceiver."},
        {"-", R::LeadingDash, ""},
    };
    const Localisation texts(Localisation::BuiltInTables());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        CSession session;
        CommandQueue queue(session);
        // The value stands between two good words, so a refusal in the middle must also discard
        // what came before and after it.
        const CommandLine line = CommandLine(QStringLiteral("co")).Word(c.value).Word(QStringLiteral("021"));
        EXPECT_EQ(line.Why(), c.refusal);
        // The static check and the built line have to agree on every value.
        EXPECT_EQ(CommandLine::Check(c.value), c.refusal);
        const bool sent = line.SendTo(queue, true, false);
        if (c.refusal == R::None) {
            EXPECT_TRUE(sent);
            EXPECT_EQ(queue.Text(), QStringLiteral("co ") + c.value + QStringLiteral(" 021\r\n"));
            EXPECT_TRUE(line.RefusalText(texts).isEmpty());
        } else {
            EXPECT_FALSE(sent);
            EXPECT_EQ(queue.Text(), QString());
            EXPECT_EQ(line.Text(), QString());
            EXPECT_EQ(line.RefusedValue(), c.value);
            if (*c.told)
                EXPECT_EQ(line.RefusalText(texts), QLatin1String(c.told));
            else
                EXPECT_FALSE(line.RefusalText(texts).isEmpty());
        }
    }
}

TEST(CommandLine, AListIsOneWordOfCheckedValuesAndOptionsAreTheProgramsOwn)
{
    EXPECT_EQ(CommandLine(QStringLiteral("se -m")).List({"044", "000", "000"}, u',').Text(), QStringLiteral("se -m 044,000,000"));
    const CommandLine refused = CommandLine(QStringLiteral("se -m")).List({"044", "0 -x", "000"}, u',');
    EXPECT_TRUE(refused.IsRefused());
    // The item at fault is reported, not the joined list "044,0 -x,000".
    EXPECT_EQ(refused.RefusedValue(), QStringLiteral("0 -x"));
    // An empty item adds nothing that could be read as another argument; an empty list does.
    EXPECT_EQ(CommandLine(QStringLiteral("se -g")).List({"044", "C", "", "55"}, u',').Text(), QStringLiteral("se -g 044,C,,55"));
    EXPECT_EQ(CommandLine(QStringLiteral("se -m")).List({"-1", "000"}, u',').Why(), CommandLine::Refusal::LeadingDash);
    // Without items the option would stand with no argument at all, so this counts as a missing
    // value.
    EXPECT_EQ(CommandLine(QStringLiteral("se -m")).List({}, u',').Why(), CommandLine::Refusal::Empty);
    EXPECT_EQ(CommandLine(QStringLiteral("se -m")).List({"044", QStringLiteral("0") + QChar(10)}, u',').Why(),
              CommandLine::Refusal::ControlCharacter);
    // Options() takes "-b -k" with its dashes and its blank, both of which Word() would refuse. It
    // is meant for fixed text of the program, not for values.
    EXPECT_EQ(CommandLine(QStringLiteral("ty")).Word(QStringLiteral("IN.001")).Options(QStringLiteral("-b -k")).Text(),
              QStringLiteral("ty IN.001 -b -k"));
    // The first refusal is the one told.
    EXPECT_EQ(CommandLine(QStringLiteral("co")).Word(QStringLiteral("-a")).Word(QStringLiteral("b c")).RefusedValue(), QStringLiteral("-a"));
}

// The line end goes between the lines and not after the last, and an empty line is kept. Blanks
// are allowed here, as in "se -m ?".
TEST(CommandLine, AScriptKeepsItsLinesAndRefusesALineBreakInsideOne)
{
    const QString crLf = QStringLiteral("\r\n");
    EXPECT_EQ(CommandLine::Script({"se -m ?", "044", "", "a"}, crLf), std::optional<QString>(QStringLiteral("se -m ?\r\n044\r\n\r\na")));
    // One bad line discards the whole script, so no half of it can be sent.
    EXPECT_EQ(CommandLine::Script({"se -m ?", "044\r\nlo", "a"}, crLf), std::nullopt);
    EXPECT_EQ(CommandLine::Script({"se -m ?", QStringLiteral("0") + QChar(3)}, crLf), std::nullopt);
}
