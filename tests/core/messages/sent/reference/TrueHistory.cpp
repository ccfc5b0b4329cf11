/*
 * Turns the text of a history into steps and back again. Parse reads the "unit" line first, then
 * hands the words of each further line to ParseStep and stops at the first line it cannot read,
 * which it returns as the error. Describe writes steps in the words ParseStep reads, so a new kind
 * of step or a new ending needs both sides changed together. Only the form of each line is checked
 * here, not whether the steps can follow one another. Messages are numbered from zero and written
 * as letters by LineName, with LineOfName as its inverse.
 */
#include "TrueHistory.h"

#include "TextWords.h"

#include <cstdio>
#include <sstream>

namespace ReportReference
{
namespace
{
using Kind = Step::Kind;

bool Contains(const std::vector<std::string> &words, const std::string &word)
{
    for (const std::string &each : words)
        if (each == word)
            return true;
    return false;
}

// One step from its words; false when they are none.
bool ParseStep(const std::vector<std::string> &w, Step &step)
{
    const std::size_t n = w.size();
    // Checks that the word exists before reading it and stores the message in the step as it goes.
    // After a false the step may be half filled, which does no harm because Parse throws it away.
    const auto line = [&](std::size_t at) { return at < n && LineOfName(w[at], step.line); };
    if (n == 0)
        return false;
    const std::string &first = w[0];
    if ((first == "tx" || first == "line") && n >= 5 && w[2] == "to" && w[3] == "LES") {
        step.kind = first == "tx" ? Kind::Tx : Kind::LineOnly;
        // The word is searched for anywhere, but the count in the return pins it to the end. "tx A
        // to LES 21, confirm" has six words, and the second and fifth must already be a message
        // and a number.
        step.confirm = Contains(w, "confirm");
        return line(1) && NumberOf(w[4], step.les) && n == (step.confirm ? 6u : 5u);
    }
    if (first == "answer" && n == 3) {
        step.kind = Kind::TxAnswer;
        // A word that is none of the three also ends as Unknown here. The return below refuses it,
        // so both lists of words must be kept the same.
        step.answer = w[2] == "accepted" ? Step::Answer::Accepted : w[2] == "refused" ? Step::Answer::Refused : Step::Answer::Unknown;
        return line(1) && (w[2] == "accepted" || w[2] == "refused" || w[2] == "unknown");
    }
    if (first == "poll" && n == 2) {
        step.kind = Kind::Poll;
        // As with the answer, an unrecognised word falls to the last choice and is then refused by
        // the return.
        step.poll = w[1] == "whole" ? Step::PollRead::Whole : w[1] == "cut" ? Step::PollRead::Cut : Step::PollRead::Unread;
        return w[1] == "whole" || w[1] == "cut" || w[1] == "unread";
    }
    if (n == 1 && (first == "dark" || first == "kill" || first == "close" || first == "start" || first == "ready" || first == "print")) {
        step.kind = first == "dark" ? Kind::Dark
            : first == "kill"       ? Kind::Kill
            : first == "close"      ? Kind::Close
            : first == "start"      ? Kind::Start
            : first == "ready"      ? Kind::Ready
                                    : Kind::Print;
        return true;
    }
    // The long form of "kill" has to match word for word. The one-word form above leaves written
    // at the step's default.
    if (first == "kill" && n == 7 && w[1] == "before" && w[2] == "the" && w[3] == "last" && w[4] == "answer" && w[5] == "is"
        && w[6] == "written") {
        step.kind = Kind::Kill;
        step.written = false;
        return true;
    }
    if (first == "delete" && n == 2) {
        step.kind = Kind::Delete;
        return line(1);
    }
    if (first == "hear" && n == 3) {
        step.kind = Kind::Hear;
        step.yes = w[2] == "accepted";
        return line(1) && (w[2] == "accepted" || w[2] == "refused");
    }
    if (first == "take") {
        step.kind = Kind::Take;
        // True for anything but the exact ending "without 82", so the return has to tell a plain
        // "take A" from a misspelt ending. "take A without 81" has four words, with82 stays true
        // and namesFile false, and the step is refused.
        step.with82 = !(n == 4 && w[2] == "without" && w[3] == "82");
        step.namesFile = n == 5 && w[2] == "82" && w[3] == "names" && w[4] == "file";
        return line(1) && (n == 2 || !step.with82 || step.namesFile);
    }
    if (first == "failed" || first == "sent") {
        step.kind = Kind::Outcome;
        step.yes = first == "sent";
        // The place of the first optional word: 2 after "failed A", 4 after "sent A ref 4711".
        // Whatever follows must be exactly "without file" or nothing.
        std::size_t next = 2;
        if (step.yes) {
            // The count is tested first, as the two words read after it may not exist.
            if (n < 4 || w[2] != "ref" || !NumberOf(w[3], step.reference))
                return false;
            next = 4;
        }
        // For "sent A ref 4711 without file" next is 4 and n is 6, so the flag becomes false. Any
        // other extra word leaves it true, and the return then refuses the step because n differs
        // from next.
        step.namesMore = !(n == next + 2 && w[next] == "without" && w[next + 1] == "file");
        return line(1) && (n == next || !step.namesMore);
    }
    if (first == "delivered" || (first == "not" && n >= 3 && w[1] == "delivered")) {
        step.kind = Kind::Delivery;
        step.yes = first == "delivered";
        // Moves past each part that is recognised, and the step is good when it ends at n. "not
        // delivered A without LES code 5" goes from 3 to 5 to 7, with seven words in all. The
        // endings are tried in this order, so "code 5 without LES" is refused.
        std::size_t at = step.yes ? 2 : 3;
        if (!line(at - 1))
            return false;
        step.namesMore = true;
        if (at + 1 < n && w[at] == "without" && w[at + 1] == "LES") {
            step.namesMore = false;
            at += 2;
        }
        // A code of 0 is not passed over, so the step is refused. Describe writes a code only
        // above zero, and a 0 would be lost on the way back.
        if (at + 1 < n && w[at] == "code" && NumberOf(w[at + 1], step.failureCode) && step.failureCode > 0)
            at += 2;
        return at == n;
    }
    if (first == "restart" && n >= 3) {
        step.kind = Kind::Restart;
        step.from001 = w[1] == "from" && w[2] == "001";
        // The start must be one of the two forms in full. Without this check any other words would
        // be taken for a count that goes on.
        if (!step.from001 && !(w[1] == "goes" && w[2] == "on"))
            return false;
        step.seen = n == 4 && w[3] == "seen";
        return n == 3 || step.seen;
    }
    return false;
}
}

// Holds for 0 to 701: 0 is A, 25 is Z, 26 is AA, 52 is BA and 701 is ZZ. Beyond that the first
// character is no longer a letter, and LineOfName would not read it back.
std::string LineName(int line)
{
    if (line < 26)
        return std::string(1, char('A' + line));
    return std::string(1, char('A' + (line - 26) / 26)) + char('A' + (line - 26) % 26);
}

bool LineOfName(const std::string &name, int &line)
{
    if (name.empty() || name.size() > 2)
        return false;
    // Written before the letters are checked, so on false the caller's value may have changed.
    line = 0;
    for (const char c : name) {
        if (c < 'A' || c > 'Z')
            return false;
        line = line * 26 + (c - 'A');
    }
    // The two-letter names follow the 26 single ones. "BA" gives 1 * 26 + 0 = 26, and the added 26
    // makes it 52, which LineName turns into "BA" again.
    if (name.size() == 2)
        line += 26;
    return true;
}

std::string LineFile(int line)
{
    char name[32];
    // The number starts from one, so A gets 26121401.out and L gets 26121412.out. Two digits are a
    // minimum width, and from the hundredth message on the name grows by one character.
    std::snprintf(name, sizeof name, "261214%02d.out", line + 1);
    return name;
}

std::string Describe(const Step &step)
{
    // Steps such as "dark" or "start" have no message. Their line is below zero, and LineName must
    // not be asked for it.
    const std::string line = step.line >= 0 ? LineName(step.line) : std::string();
    // There is no default case, so a compiler that warns about unhandled enumerators can point
    // here when a kind is added. The blanks before the unit's steps keep the layout used in the
    // hand-written histories and mean nothing to Parse.
    switch (step.kind) {
    case Kind::Tx:
    case Kind::LineOnly:
        return std::string(step.kind == Kind::Tx ? "tx " : "line ") + line + " to LES " + std::to_string(step.les)
            + (step.confirm ? ", confirm" : "");
    case Kind::TxAnswer:
        return "answer " + line
            + (step.answer == Step::Answer::Accepted   ? " accepted"
                   : step.answer == Step::Answer::Refused ? " refused"
                                                          : " unknown");
    case Kind::Poll:
        return step.poll == Step::PollRead::Whole ? "poll whole" : step.poll == Step::PollRead::Cut ? "poll cut" : "poll unread";
    case Kind::Dark:
        return "dark";
    case Kind::Kill:
        return step.written ? "kill" : "kill before the last answer is written";
    case Kind::Close:
        return "close";
    case Kind::Start:
        return "start";
    case Kind::Delete:
        return "delete " + line;
    case Kind::Hear:
        return "  hear " + line + (step.yes ? " accepted" : " refused");
    case Kind::Take:
        return "  take " + line + (!step.with82 ? " without 82" : step.namesFile ? ", 82 names file" : "");
    case Kind::Ready:
        return "  ready";
    case Kind::Outcome:
        return std::string(step.yes ? "  sent " : "  failed ") + line + (step.yes ? " ref " + std::to_string(step.reference) : "")
            + (step.namesMore ? "" : " without file");
    case Kind::Delivery:
        return std::string(step.yes ? "  delivered " : "  not delivered ") + line + (step.namesMore ? "" : " without LES")
            + (step.failureCode > 0 ? " code " + std::to_string(step.failureCode) : "");
    case Kind::Restart:
        return std::string(step.from001 ? "  restart from 001" : "  restart goes on") + (step.seen ? ", seen" : "");
    case Kind::Print:
        return "  print";
    }
    return {};
}

std::string Describe(const TrueHistory &history)
{
    char first[32];
    // Padded to three digits, so 7 becomes OUT.007. Parse reads it with or without the zeros.
    std::snprintf(first, sizeof first, "OUT.%03d", history.firstNumber);
    std::string text = "unit " + history.unit.Describe() + ", first " + first + '\n';
    for (const Step &step : history.steps)
        text += Describe(step) + '\n';
    return text;
}

bool Parse(const std::string &text, TrueHistory &history, std::string &error)
{
    // Starts from nothing, so a history used before leaves no steps behind. When a later line
    // fails, the steps read up to there stay in it.
    history = {};
    std::istringstream lines(text);
    std::string line;
    bool header = true;
    while (std::getline(lines, line)) {
        // Commas part words like blanks do, so "first" and "seen" are words of their own whether
        // or not a comma stands before them.
        const std::vector<std::string> words = WordsOf(line, true);
        // What must hold after a step is written beside it on lines of its own.
        if (words.empty() || words[0][0] == '=')
            continue;
        if (header) {
            header = false;
            int number = 0;
            // The order of the tests matters: seven words before any is indexed, and the "OUT."
            // prefix before substr(4), which would throw on a shorter word. "OUT." alone leaves an
            // empty word, which NumberOf refuses, and 0 and 1000 fall outside the range of the
            // count.
            if (words.size() == 7 && words[0] == "unit" && words[5] == "first" && words[6].rfind("OUT.", 0) == 0
                && NumberOf(words[6].substr(4), number) && number >= 1 && number <= 999
                && ParseCombination(words[1] + ' ' + words[2] + ' ' + words[3] + ' ' + words[4], history.unit)) {
                history.firstNumber = number;
                continue;
            }
            error = line;
            return false;
        }
        Step step;
        if (!ParseStep(words, step)) {
            error = line;
            return false;
        }
        history.steps.push_back(step);
    }
    // Still set when the text was empty or held nothing but blank and "=" lines. A "unit" line
    // with no steps after it is accepted.
    if (header) {
        error = "no unit";
        return false;
    }
    return true;
}
}
