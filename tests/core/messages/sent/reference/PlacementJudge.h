#pragma once

#include "ExpectedEnds.h"
#include "ShownEnds.h"
#include "TrueHistory.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// Plays a true history on the program's sent items and on the reference side by side, read by
// read, and judges the program: (a) every line shows the Ref.No. and status the reference gives;
// (b) every report is told as the reference tells it (held, given up, about no message, about a
// deleted line, a repeat; a report placed is told nothing); (c) the lines tell the truth: no line
// shows another message's OUT name, reference or outcome, nothing shown sent that the unit did
// not send, no line "Initiated" across a start, none "Sending" once the reads show a restart that
// lost its message; where the reference shows the same break it is a misread of a named kind or
// a fault of the reference; (d) the transmitted messages shown cleared at the end, on each side.
namespace ReportReference
{
enum class MisreadKind
{
    HabitWiderThanShown,   // the unit's habit was wider than it had shown
    LetGoAtTheCap          // the line was let go at the cap
};
std::string Describe(MisreadKind kind);

struct Verdict
{
    std::vector<std::string> disagreements;   // (a), (b): the program against the reference
    std::vector<std::string> truthBreaks;     // (c), not excused
    std::vector<std::string> referenceFaults; // the reference lost the truth, or misread of no named kind
    std::map<MisreadKind, int> misreads;
    int transmittedClearedByProgram = 0;      // (d)
    int transmittedClearedByReference = 0;
    std::set<OpenQuestion> questions;         // the history touches a reading the rules leave open
    bool tooLarge = false;                    // the reference gave up: too many histories
    std::string notTrue;                      // the history cannot be
    std::string trace;                        // read by read, both sides
    // What each side showed after each read, and how many reads there are after each step.
    std::vector<ShownEnds> referenceShown;
    std::vector<ShownEnds> programShown;
    std::vector<int> readsAfterStep;

    // Something went wrong that a history judged can show: a disagreement, a truth break, a fault.
    bool Failed() const { return !disagreements.empty() || !truthBreaks.empty() || !referenceFaults.empty(); }
    // The history could be judged: it is true, touches no open reading and was not too large.
    bool Judged() const { return notTrue.empty() && questions.empty() && !tooLarge; }
};

struct JudgeOptions
{
    ReferenceOptions reference;
    bool program = true;         // play the program's sent items; else the reference alone, with the truth
    bool withReference = true;   // take the reference's ends; else the program alone, with the truth
    // Play the program also on a history that touches a reading the rules leave open. A history
    // the reference cannot judge otherwise (too large, a fault of the reference) is not played.
    bool openReadings = false;
};

Verdict Judge(const TrueHistory &history, const JudgeOptions &options = {});
// What went wrong, a line each.
std::string FailuresOf(const Verdict &verdict);
}
