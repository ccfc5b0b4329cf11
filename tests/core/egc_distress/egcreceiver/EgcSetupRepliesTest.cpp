/*
 * Checks how the transceiver's set-up replies are read, with no link and no unit. Reply builds the
 * text of a whole answer, an EgcSetupReplies function takes it apart, and the test compares the
 * values that come out. The echo and the prompt are part of each text, so the functions have to
 * find their values between the two. Where a function is told the line end, the cases run once for
 * each entry of LineEnds, and the same line end has to go to Reply and to the function.
 */
#include "egcreceiver/EgcSetupReplies.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace
{
// The third form contains the second: splitting "\r\r\n" at "\r\n" would leave a carriage return
// at the end of the line.
const QStringList LineEnds{QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\r\r\n")};

// A reply as the transceiver sends it: the echo, each line and the prompt, with its line end.
QString Reply(const QString &command, const QStringList &lines, const QString &le)
{
    // With no lines given, the prompt comes straight after the echo.
    QString text = command + le;
    for (const QString &line : lines)
        text += line + le;
    // The prompt has no line end of its own, so the end of the last line is all that keeps the two
    // apart.
    return text + QStringLiteral("can0:/$ ");
}

// Makes the line end visible in a failure message: "\r\r\n" comes out as "CR CR LF". The copy is
// needed because replace changes the string it is called on.
std::string Named(const QString &le)
{
    return QString(le).replace(u'\r', QLatin1String("CR ")).replace(u'\n', QLatin1String("LF")).toStdString();
}
}

// The error is found in either letter case, and all three digits count: "ERROR 12" is a different
// answer and leaves the feature supported.
TEST(EgcSetupReplies, FixedPositionsAreUnsupportedOnlyWhenTheUnitAnswersError120)
{
    EXPECT_TRUE(EgcSetupReplies::FixedPositionsSupported(Reply("fx 12,N,5,E", {"Fixed positions: 1"}, "\r\n")));
    EXPECT_FALSE(EgcSetupReplies::FixedPositionsSupported(Reply("fx ", {"ERROR 120: Unknown command"}, "\r\n")));
    EXPECT_FALSE(EgcSetupReplies::FixedPositionsSupported(Reply("fx ", {"error 120"}, "\n")));
    EXPECT_TRUE(EgcSetupReplies::FixedPositionsSupported(Reply("fx ", {"ERROR 12: bad"}, "\n")));
}

TEST(EgcSetupReplies, OptionsTakeTheDigitAfterTheirValueAndMissingOptionsAreClear)
{
    const struct
    {
        QStringList lines;
        // 0 is clear, 1 ticked and 2 undecided. The order here is not the order of the lines: in
        // the first case -a has 1, -e has 0 and -w has 1, which gives 0, 1, 1. In the last case 7
        // gives 2, but the letter x gives 0 like a missing option.
        int egcOnly, systemMessages, safetyNet;
    } cases[] = {
        {{" -a  System messages, value is 1", " -e  EGC receiver only, value is 0", " -w  SafetyNET, value is 1"}, 0, 1, 1},
        {{" -e  EGC receiver only, Value Is 1", " -a  System messages, value is 2"}, 1, 2, 0},
        // An option without a value of its own takes the next one's.
        {{" -e  EGC receiver only", " -a  System messages, value is 1"}, 1, 1, 0},
        {{"Illegal argument"}, 0, 0, 0},
        // A digit no box state stands for leaves the box undecided.
        {{" -e  EGC receiver only, value is 7", " -w  SafetyNET, value is x"}, 2, 0, 0},
    };
    for (const QString &le : LineEnds) {
        for (const auto &c : cases) {
            // A new object for each case, so that no state from the case before can pass for a
            // value that was read.
            EgcSetupValues values;
            EgcSetupReplies::ReadEgcOptions(Reply("se", c.lines, le), le, values);
            EXPECT_EQ(values.egcOnly, c.egcOnly) << Named(le) << " " << c.lines.join(u'|').toStdString();
            EXPECT_EQ(values.systemMessages, c.systemMessages) << Named(le) << " " << c.lines.join(u'|').toStdString();
            EXPECT_EQ(values.safetyNet, c.safetyNet) << Named(le) << " " << c.lines.join(u'|').toStdString();
        }
    }
}

TEST(EgcSetupReplies, ServiceLettersTickTheirBoxesAndNeverClearOne)
{
    const struct
    {
        QString yLine;
        // The letters ticked before the reply is read. The function adds to them: "B" with "GIK"
        // becomes "BK", and a value of "." leaves "D" as it was.
        QString before;
        QString after;
    } cases[] = {
        {" -y  Service types, value is ACL", "", "ACL"},
        {" -y  Service types, value is acl", "", "ACL"},
        // G and I have no box; letters already ticked stay.
        {" -y  Service types, value is GIK", "B", "BK"},
        {" -y  Service types, value is .", "D", "D"},
        // Only 17 characters count.
        {" -y  Service types, value is XXXXXXXXXXXXXXXXXA", "", ""},
    };
    for (const QString &le : LineEnds) {
        for (const auto &c : cases) {
            EgcSetupValues values;
            values.services = c.before;
            // The -e line in front has a "value is" of its own, so the letters must be taken from
            // the value that follows -y and not from the first one in the reply.
            EgcSetupReplies::ReadEgcOptions(Reply("se", {" -e  EGC receiver only, value is 1", c.yLine}, le), le, values);
            EXPECT_EQ(values.services, c.after) << Named(le) << " " << c.yLine.toStdString();
        }
    }
}

// The letters end with their line: the prompt right after them ("can0") would otherwise
// tick C and A, and the next option's words further boxes.
TEST(EgcSetupReplies, ServiceLettersStopAtTheEndOfTheirLine)
{
    for (const QString &le : LineEnds) {
        EgcSetupValues values;
        EgcSetupReplies::ReadEgcOptions(Reply("se", {" -y  Service types, value is B"}, le), le, values);
        EXPECT_EQ(values.services, QStringLiteral("B")) << Named(le);
        EgcSetupValues next;
        // Here a further line stands between the letters and the prompt. The l in "Hello" would
        // tick L if reading went on. The option is also found without the words "Service types".
        EgcSetupReplies::ReadEgcOptions(Reply("se", {" -y  value is B", "Hello"}, le), le, next);
        EXPECT_EQ(next.services, QStringLiteral("B")) << Named(le);
    }
}

// There are three outcomes: the text without its trailing blanks, an empty text when the value is
// ".", and no value when the reply has no "value is". The last two must stay distinct, because
// only the last means that the unit gave no answer to the question.
TEST(EgcSetupReplies, CoastalAreasAreTheRestOfTheValueLine)
{
    for (const QString &le : LineEnds) {
        EXPECT_EQ(EgcSetupReplies::CoastalAreas(Reply("se -x", {" -x  Coastal warning areas, value is ABC  "}, le), le),
                  QStringLiteral("ABC")) << Named(le);
        EXPECT_EQ(EgcSetupReplies::CoastalAreas(Reply("se -x", {"VALUE IS .", "x"}, le), le), QString()) << Named(le);
        EXPECT_EQ(EgcSetupReplies::CoastalAreas(Reply("se -x", {"Illegal argument"}, le), le), std::nullopt) << Named(le);
    }
}

TEST(EgcSetupReplies, SpareNavareasAreCountedLineByLineFromTheHeadingOn)
{
    using Slots = std::array<int, 4>;
    const struct
    {
        const char *name;
        QStringList lines;
        // Slot 0 belongs to the heading line and each line after it takes the next slot. A heading
        // with no number therefore leaves 0 in slot 0, and "3" and "16" go to slots 1 and 2.
        // Numbers outside the lists, such as 100 and -1, become 0, and a fifth line is dropped.
        Slots navareas;
        // Tells zeros that were read from zeros that only fill the slots: "none chosen" and "empty
        // list" give the same four numbers and differ here alone.
        bool numberFound;
    } cases[] = {
        {"number on the heading line", {"Spare Navareas: 3", "16"}, {3, 16, 0, 0}, true},
        {"heading alone", {"Spare Navareas:", "3", "16"}, {0, 3, 16, 0}, true},
        {"all four", {"spare navareas: 1", "2", "3", "4"}, {1, 2, 3, 4}, true},
        {"none chosen", {"Spare Navareas: 0", "0", "0", "0"}, {0, 0, 0, 0}, true},
        {"empty list", {"Spare Navareas:"}, {0, 0, 0, 0}, false},
        // Lines that are no NAVAREA still take their slot.
        {"words in between", {"Spare Navareas: 5", "none", "7"}, {5, 0, 7, 0}, true},
        {"beyond the lists", {"Spare Navareas: 100", "-1", "12"}, {0, 0, 12, 0}, true},
        {"more than four", {"Spare Navareas: 1", "2", "3", "4", "5"}, {1, 2, 3, 4}, true},
    };
    for (const QString &le : LineEnds) {
        for (const auto &c : cases) {
            const auto found = EgcSetupReplies::ReadSpareNavareas(Reply("se -sn", c.lines, le), le);
            // Has to be an ASSERT, since the next lines dereference the result.
            ASSERT_TRUE(found.has_value()) << Named(le) << " " << c.name;
            EXPECT_EQ(found->navareas, c.navareas) << Named(le) << " " << c.name;
            EXPECT_EQ(found->numberFound, c.numberFound) << Named(le) << " " << c.name;
        }
    }
}

// Without the heading there is no result at all, unlike a heading with nothing after it, which
// gives four zeros.
TEST(EgcSetupReplies, NoSpareNavareasHeadingMeansTheUnitHasNone)
{
    for (const QString &le : LineEnds) {
        EXPECT_FALSE(EgcSetupReplies::ReadSpareNavareas(Reply("se -sn", {"Illegal argument"}, le), le)) << Named(le);
        // The heading counts only at the start of a line.
        EXPECT_FALSE(EgcSetupReplies::ReadSpareNavareas(Reply("se -sn", {"No Spare Navareas: 3"}, le), le)) << Named(le);
    }
}

// Stricter than ReadEgcOptions: "Value is" with a capital V is not recognised here, and an answer
// without the value is undecided (2) instead of clear (0).
TEST(EgcSetupReplies, TheEgcOnlySettingIsClearTickedOrUndecided)
{
    const struct
    {
        QString line;
        int state;
    } cases[] = {{"EGC receiver only, value is 0", 0}, {"EGC receiver only, value is 1", 1},
                 {"EGC receiver only, value is 2", 2}, {"EGC receiver only, Value is 1", 2}, {"Illegal argument", 2}};
    for (const auto &c : cases)
        EXPECT_EQ(EgcSetupReplies::EgcOnlySetting(Reply("se -e", {c.line}, "\r\n")), c.state) << c.line.toStdString();
}
