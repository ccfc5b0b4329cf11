/*
 * Checks control lines from text to effect. ParseControlLine gives either a line or an error, or
 * neither for blank text; ApplyTo then carries the line out on a SimulatedUnit and returns a
 * sentence telling what was done. The later tests put commands such as "st -l", "ty" and "tx" to
 * the same unit, to see the effect as the other end of the link would.
 */
#include "transceiver_sim/ControlLine.h"
#include "transceiver_sim/SimulatedUnit.h"

#include <gtest/gtest.h>

namespace {
using Kind = ControlLine::Kind;

struct GoodLine
{
    const char *text;
    Kind kind;
    int number;
    const char *rest;
};

struct BadLine
{
    const char *text;
    const char *errorNames;   // a part of the error that tells what was wrong
};
}

TEST(ControlLine, ReadsTheWordTheNumberAndTheTextToTheEndOfTheLine)
{
    // The INFO row shows that case does not matter, that tabs and spaces both separate, and that
    // blanks and a CR at the end are dropped. The MAYDAY row shows that a double space and a tab
    // inside the text are kept.
    const GoodLine cases[] = {
        {"info 80 Transmission failed.", Kind::Info, 80, "Transmission failed."},
        {"error 325 Hardware problems.", Kind::Error, 325, "Hardware problems."},
        {"message 3 MAYDAY  relay\tfrom MRCC", Kind::Message, 3, "MAYDAY  relay\tfrom MRCC"},
        {"egc 0 Weather bulletin", Kind::Egc, 0, "Weather bulletin"},
        {"  INFO\t130   Delivered \r", Kind::Info, 130, "Delivered"},
        {"Message 2", Kind::Message, 2, ""},
        {"error 0 x", Kind::Error, 0, "x"},
        {"refuse 130 Message too long", Kind::Refuse, 130, "Message too long"},
        {"info 999", Kind::Info, 999, ""},
    };
    for (const GoodLine &c : cases) {
        const ParsedControlLine parsed = ParseControlLine(c.text);
        // The checks below dereference the line, so the test stops here when there is none.
        ASSERT_TRUE(parsed.line.has_value()) << c.text << ": " << parsed.error.toStdString();
        EXPECT_TRUE(parsed.error.isEmpty()) << c.text;
        EXPECT_EQ(parsed.line->kind, c.kind) << c.text;
        EXPECT_EQ(parsed.line->number, c.number) << c.text;
        EXPECT_EQ(parsed.line->text, QByteArray(c.rest)) << c.text;
    }
}

TEST(ControlLine, ABlankLineIsNothingAndAWrongOneSaysWhy)
{
    // Blank text has no error either, so a missing line alone does not mean that the input was
    // wrong.
    for (const char *blank : {"", "   ", "\t\r"}) {
        const ParsedControlLine parsed = ParseControlLine(blank);
        EXPECT_FALSE(parsed.line.has_value());
        EXPECT_TRUE(parsed.error.isEmpty()) << parsed.error.toStdString();
    }
    // The range depends on the word: info goes up to 999, so 1000 is refused, while message and
    // egc stop at 3, so 4 is refused. With "2x" the number must fill its whole word.
    const BadLine cases[] = {
        {"status 80 x", "Unknown control line \"status 80 x\""},
        {"inform 80 x", "Unknown control line"},
        {"info", "\"info\" needs a number from 0 to 999"},
        {"info eighty Transmission failed.", "not \"eighty\""},
        {"info 1000 x", "not \"1000\""},
        {"error -1 x", "not \"-1\""},
        {"message 4 text", "\"message\" needs a number from 0 to 3"},
        {"egc 12 text", "\"egc\" needs a number from 0 to 3"},
        {"message 2x text", "not \"2x\""},
    };
    for (const BadLine &c : cases) {
        const ParsedControlLine parsed = ParseControlLine(c.text);
        EXPECT_FALSE(parsed.line.has_value()) << c.text;
        EXPECT_TRUE(parsed.error.contains(QString::fromLatin1(c.errorNames))) << c.text << ": " << parsed.error.toStdString();
    }
}

TEST(ControlLine, ReportsWaitForTheNextStatusPoll)
{
    SimulatedUnit unit;
    EXPECT_EQ(ParseControlLine("info 80 Transmission failed.").line->ApplyTo(unit),
              "Reported at the next status poll: INFO 80: Transmission failed.");
    EXPECT_EQ(ParseControlLine("error 325 Hardware problems.").line->ApplyTo(unit),
              "Reported at the next status poll: ERROR 325: Hardware problems.");
    EXPECT_EQ(unit.PendingReports(), 2);
    // One poll hands out both reports in the order they were applied and empties the queue, hence
    // the count of 0 after it.
    EXPECT_EQ(unit.Answer("st -l").lines, (QList<QByteArray>{"INFO 80: Transmission failed.", "ERROR 325: Hardware problems."}));
    EXPECT_EQ(unit.PendingReports(), 0);
}

TEST(ControlLine, MessagesAndEgcsWaitInTheUnitWithTheirPriorityAndOwnNumbers)
{
    SimulatedUnit unit;
    // Received messages share one count whatever their priority, so priorities 2 and 0 become
    // IN.001 and IN.002; EGCs have a count of their own that begins again at 001.
    EXPECT_EQ(ParseControlLine("message 2 Ice reported").line->ApplyTo(unit), "Received message waiting: IN.001");
    EXPECT_EQ(ParseControlLine("message 0 Crew list").line->ApplyTo(unit), "Received message waiting: IN.002");
    EXPECT_EQ(ParseControlLine("egc 3 Distress relay").line->ApplyTo(unit), "EGC waiting: EGC.001");

    const auto &inLog = unit.Files().InLog();
    ASSERT_EQ(inLog.size(), 2);
    EXPECT_EQ(inLog[0].message.priority, 2);
    EXPECT_EQ(inLog[1].message.priority, 0);
    EXPECT_NE(inLog[0].message.reference, inLog[1].message.reference);
    // The text comes back as the raw tail of the answer, with CR LF added, not among its lines.
    EXPECT_EQ(unit.Answer("ty IN.001").rawTail, "Ice reported\r\n");

    const auto &egcLog = unit.Files().EgcLog();
    ASSERT_EQ(egcLog.size(), 1);
    EXPECT_EQ(egcLog[0].egc.priority, 3);
    EXPECT_EQ(unit.Answer("ty EGC.001").rawTail, "Distress relay\r\n");
}

// A person watching the program has the unit refuse what it is given, with the code and words
// of a refusal, and take files again with code 0.
TEST(ControlLine, ARefusalRefusesEveryTxUntilCodeZero)
{
    SimulatedUnit unit;
    // The file is stored first, so that the refusal is the only reason for "tx" to fail.
    unit.StoreUpload("A.TXT", "Noon report");
    EXPECT_EQ(ParseControlLine("refuse 130 Message too long for the LES's buffer").line->ApplyTo(unit),
              "Every \"tx\" is refused with: ERROR 130: Message too long for the LES's buffer");
    EXPECT_EQ(unit.Answer("tx A.TXT -l 121").lines, QList<QByteArray>{"ERROR 130: Message too long for the LES's buffer"});
    EXPECT_TRUE(unit.Transmissions().isEmpty());

    EXPECT_EQ(ParseControlLine("refuse 0").line->ApplyTo(unit), "Files are taken for transmission again.");
    // The same command now succeeds, which an answer without lines shows. The file was not
    // uploaded again, so the refusal left it in the unit.
    EXPECT_TRUE(unit.Answer("tx A.TXT -l 121").lines.isEmpty());
    EXPECT_EQ(unit.Transmissions().size(), 1);
}
