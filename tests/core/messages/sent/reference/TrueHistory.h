#pragma once

#include "UnitHabits.h"

#include <string>
#include <vector>

// A complete account of a transceiver and the program that drives it: the program's steps (it
// sends, polls, loses output, ends and starts, the crew deletes a line) and, between them, what
// the unit did (heard, took, ended, delivered, restarted, printed to nobody). Lines are named A,
// B, ... in the order they are written; the unit keeps one combination of habits throughout.
namespace ReportReference
{
struct Step
{
    enum class Kind
    {
        // The program.
        Tx,         // a line is written and its "tx" goes out
        LineOnly,   // a line is written; the program ends before its "tx" goes out
        TxAnswer,   // what was read of the answer to that "tx"
        Poll,       // the status poll and what was read of its answer
        Dark,       // output was not read for a while
        Kill,       // the program is killed
        Close,      // the program is closed
        Start,      // the program starts on the same data folder
        Delete,     // the crew deletes a line
        // The unit.
        Hear,
        Take,
        Ready,
        Outcome,
        Delivery,
        Restart,
        Print       // a poll whose answer nobody reads
    };
    enum class Answer
    {
        Accepted,
        Refused,
        Unknown
    };
    enum class PollRead
    {
        Whole,
        Cut,      // its echo was read, the rest not: the unit carried it out
        Unread    // nothing of it was read: the unit may not have heard it
    };

    Kind kind = Kind::Poll;
    int line = -1;
    // Tx, LineOnly
    int les = 21;
    bool confirm = false;
    // TxAnswer
    Answer answer = Answer::Accepted;
    // Poll
    PollRead poll = PollRead::Whole;
    // Kill: the changes of the answer read last reached the disk
    bool written = true;
    // Hear: accepted; Outcome: sent; Delivery: delivered
    bool yes = true;
    // Take: with its INFO 82; Outcome: INFO 80/81 name the OUT number; Delivery: names the LES
    bool with82 = true;
    bool namesMore = true;
    // Take: its INFO 82 names the message's file too
    bool namesFile = false;
    // Outcome sent: the LES reference number
    int reference = 0;
    // Delivery: the failure code, 0 for none
    int failureCode = 0;
    // Restart
    bool seen = false;
    bool from001 = true;

    bool IsUnitEvent() const { return kind >= Kind::Hear; }
    bool operator==(const Step &) const = default;
};

struct TrueHistory
{
    Combination unit;
    int firstNumber = 1;   // the number of the unit's first take
    std::vector<Step> steps;

    bool operator==(const TrueHistory &) const = default;
};

std::string LineName(int line);
// The line LineName names; false when the name is none.
bool LineOfName(const std::string &name, int &line);
// The file of the line in the sent-items folder, which is also its name on the unit.
std::string LineFile(int line);

std::string Describe(const Step &step);
std::string Describe(const TrueHistory &history);
// The history Describe wrote; false, with the line that could not be read, when it is not one.
// Lines starting "=" are skipped.
bool Parse(const std::string &text, TrueHistory &history, std::string &error);
}
