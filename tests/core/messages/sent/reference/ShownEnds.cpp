/*
 * Writes what one side shows after a read as text, and checks hand-written expectations against
 * it. CheckAll splits the expectations of one read: told lines go together to CheckTold, the
 * others one by one to CheckLine. ParseTelling reads the wording that Describe writes for a
 * telling, so expectations and error messages share one form. Each check answers with an error
 * text, and an empty text means that the expectation holds.
 */
#include "ShownEnds.h"

#include "TextWords.h"
#include "TrueHistory.h"

#include <algorithm>

namespace ReportReference
{
namespace
{
// The line of the name; -1 for none.
int LineNamed(const std::string &name)
{
    int line = -1;
    return LineOfName(name, line) ? line : -1;
}

// "#3 held A B" and the like as a telling; false when it is none.
bool ParseTelling(const std::vector<std::string> &w, Telling &telling)
{
    if (w.size() < 2 || w[0].size() < 2 || w[0][0] != '#')
        return false;
    telling.report = std::stoi(w[0].substr(1));
    // The words after the number, joined by single spaces, so that a fixed phrase has to match to
    // the end: "given up now" is no telling.
    const std::string rest = [&] {
        std::string joined;
        for (std::size_t at = 1; at < w.size(); ++at)
            joined += (at > 1 ? " " : "") + w[at];
        return joined;
    }();
    if (w[1] == "held") {
        telling.kind = Telling::Kind::Held;
        for (std::size_t at = 2; at < w.size(); ++at) {
            const int line = LineNamed(w[at]);
            if (line < 0)
                return false;
            telling.lines.push_back(line);
        }
        std::sort(telling.lines.begin(), telling.lines.end());
        // A held telling must name at least one line.
        return !telling.lines.empty();
    }
    if (rest == "given up") {
        telling.kind = Telling::Kind::GivenUp;
        return true;
    }
    if (rest == "about no message") {
        telling.kind = Telling::Kind::AboutNoMessage;
        return true;
    }
    if (rest == "repeat") {
        telling.kind = Telling::Kind::Repeat;
        return true;
    }
    if (w.size() == 4 && w[1] == "about" && w[2] == "deleted") {
        telling.kind = Telling::Kind::AboutDeletedLine;
        const int line = LineNamed(w[3]);
        telling.lines = {line};
        return line >= 0;
    }
    return false;
}

// Takes both by value so that sorting leaves the caller's tellings alone; with the lines in order,
// "held B A" equals "held A B".
bool SameTelling(Telling a, Telling b)
{
    std::sort(a.lines.begin(), a.lines.end());
    std::sort(b.lines.begin(), b.lines.end());
    return a == b;
}
}

ShownEnds ShownBy(const ExpectedEnds &ends)
{
    // The braces fill ShownEnds by position, so this order has to follow the order of its fields.
    return {ends.Lines(), ends.Tellings(), ends.RestartShown()};
}

std::string Describe(const Telling &telling)
{
    std::string text = "#" + std::to_string(telling.report) + ' ';
    switch (telling.kind) {
    case Telling::Kind::Held:
        text += "held";
        for (const int line : telling.lines)
            text += ' ' + LineName(line);
        return text;
    case Telling::Kind::GivenUp:
        return text + "given up";
    case Telling::Kind::AboutNoMessage:
        return text + "about no message";
    case Telling::Kind::AboutDeletedLine:
        // The question mark stands in when no line is given, since front() on an empty vector is
        // undefined.
        return text + "about deleted " + (telling.lines.empty() ? std::string("?") : LineName(telling.lines.front()));
    case Telling::Kind::Repeat:
        return text + "repeat";
    }
    return text;
}

std::string DescribeLine(int line, const ExpectedLine &shown)
{
    return LineName(line) + ' ' + (shown.present ? shown.refNo + ' ' + shown.status : std::string("deleted"));
}

// Two lines and one telling read as "A OUT.007 Sending, B deleted; told #0 repeat;". restartShown
// is not written.
std::string Describe(const ShownEnds &shown)
{
    std::string text;
    for (std::size_t line = 0; line < shown.lines.size(); ++line)
        text += (line > 0 ? ", " : "") + DescribeLine(int(line), shown.lines[line]);
    if (!shown.tellings.empty()) {
        text += "; told";
        for (const Telling &telling : shown.tellings)
            text += ' ' + Describe(telling) + ';';
    }
    return text;
}

std::string CheckLine(const std::string &expectation, const ShownEnds &shown, bool checkShown)
{
    const std::vector<std::string> w = WordsOf(expectation, false);
    if (w.empty())
        return "an empty expectation";
    if (w[0] == "quiet")
        return shown.tellings.empty() ? std::string() : "told " + Describe(shown);
    if (w[0] == "shown")
        return !checkShown || shown.restartShown ? std::string() : "no restart shown";
    const int line = LineNamed(w[0]);
    if (line < 0 || w.size() < 2)
        return "an expectation that says nothing: " + expectation;
    const ExpectedLine none{"", "", false};
    // A line past the end of shown.lines counts as absent, so "B deleted" holds for it and any
    // other text fails.
    const ExpectedLine &is = line < int(shown.lines.size()) ? shown.lines[std::size_t(line)] : none;
    std::string want;
    for (std::size_t at = 1; at < w.size(); ++at)
        want += (at > 1 ? " " : "") + w[at];
    const std::string got = is.present ? is.refNo + ' ' + is.status : std::string("deleted");
    return got == want ? std::string() : LineName(line) + " shows " + got + ", not " + want;
}

// Each wanted telling uses up one equal telling from left, so a telling wanted twice must have
// been told twice. What finds no match is missing, and what remains is extra: wanting "#0 held A"
// when only "#1 repeat" was told gives "not told #0 held A; told besides #1 repeat;".
std::string CheckTold(const std::vector<std::string> &told, const ShownEnds &shown)
{
    std::vector<Telling> wanted;
    for (const std::string &text : told) {
        Telling telling;
        if (!ParseTelling(WordsOf(text, false), telling))
            return "an expectation that is no telling: " + text;
        wanted.push_back(telling);
    }
    std::vector<Telling> left = shown.tellings;
    std::string missing;
    for (const Telling &want : wanted) {
        const auto found = std::find_if(left.begin(), left.end(), [&](const Telling &got) { return SameTelling(want, got); });
        if (found == left.end())
            missing += " " + Describe(want) + ';';
        else
            left.erase(found);
    }
    std::string extra;
    for (const Telling &got : left)
        extra += " " + Describe(got) + ';';
    if (missing.empty() && extra.empty())
        return {};
    return (missing.empty() ? std::string() : "not told" + missing) + (extra.empty() ? std::string() : " told besides" + extra);
}

std::string CheckAll(const std::vector<std::string> &expectations, const ShownEnds &shown, bool checkShown)
{
    std::string errors;
    std::vector<std::string> told;
    for (const std::string &expectation : expectations) {
        if (expectation.rfind("told ", 0) == 0) {
            // Cuts off the five characters of "told ", leaving the form that ParseTelling reads.
            told.push_back(expectation.substr(5));
            continue;
        }
        if (const std::string error = CheckLine(expectation, shown, checkShown); !error.empty())
            errors += error + "; ";
    }
    // Without a told line the tellings are not compared here; "quiet" is the expectation that
    // demands there are none.
    if (!told.empty())
        if (const std::string error = CheckTold(told, shown); !error.empty())
            errors += error + "; ";
    return errors;
}
}
