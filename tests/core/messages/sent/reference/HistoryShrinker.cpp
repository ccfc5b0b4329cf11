/*
 * Cuts a failing history down to a smaller one that still fails. Shrink tries one change at a
 * time, from whole lines through steps to plainer steps and the first number, keeps the first that
 * passes, and starts again from the lines. The end result is one that no single change tried here
 * can shorten, which need not be the smallest there is.
 */
#include "HistoryShrinker.h"

#include "TruthReplay.h"

#include <vector>

namespace ReportReference
{
namespace
{
using Kind = Step::Kind;

// The history without line's message: its steps gone, the lines after it named one earlier.
TrueHistory WithoutLine(const TrueHistory &history, int line)
{
    TrueHistory shorter = history;
    shorter.steps.clear();
    for (Step step : history.steps) {
        if (step.line == line)
            continue;
        if (step.line > line)
            --step.line;
        shorter.steps.push_back(step);
    }
    return shorter;
}

TrueHistory Without(const TrueHistory &history, std::size_t first, std::size_t count)
{
    TrueHistory shorter = history;
    shorter.steps.erase(shorter.steps.begin() + std::ptrdiff_t(first), shorter.steps.begin() + std::ptrdiff_t(first + count));
    return shorter;
}

// Each way a step can say less.
std::vector<Step> Plainer(const Step &step)
{
    std::vector<Step> plainer;
    const auto add = [&](auto change) {
        Step made = step;
        change(made);
        // A change that alters nothing must not be offered: Shrink would accept it again and again
        // and not come to an end.
        if (!(made == step))
            plainer.push_back(made);
    };
    // Plainer means the ordinary value, such as a take with its report or a poll read whole, even
    // where that makes the reads longer.
    switch (step.kind) {
    case Kind::Tx:
    case Kind::LineOnly:
        add([](Step &s) { s.confirm = false; });
        add([](Step &s) { s.les = 21; });
        break;
    case Kind::Take:
        add([](Step &s) { s.namesFile = false; });
        add([](Step &s) { s.with82 = true; });
        break;
    case Kind::Outcome:
    case Kind::Delivery:
        add([](Step &s) { s.namesMore = true; });
        add([](Step &s) { s.failureCode = 0; });
        break;
    case Kind::Kill:
        add([](Step &s) { s.written = true; });
        break;
    case Kind::Poll:
        add([](Step &s) { s.poll = Step::PollRead::Whole; });
        break;
    default:
        break;
    }
    return plainer;
}
}

TrueHistory Shrink(TrueHistory history, const std::function<bool(const TrueHistory &)> &stillFails)
{
    const auto better = [&](const TrueHistory &candidate) {
        // Truth is checked first, so stillFails is not asked about a history the unit could not
        // have had.
        if (!WhyNotTrue(candidate).empty() || !stillFails(candidate))
            return false;
        history = candidate;
        return true;
    };
    for (bool shrunk = true; shrunk;) {
        shrunk = false;
        int lines = 0;
        for (const Step &step : history.steps)
            lines = std::max(lines, step.line + 1);
        // Once a change is accepted, history is another one, so each search stops there and the
        // outer loop counts its lines and steps afresh.
        for (int line = lines - 1; line >= 0 && !shrunk; --line)
            shrunk = better(WithoutLine(history, line));
        // Two steps together: a kill and its start, a "tx" and its answer, an event and its read.
        for (std::size_t count : {std::size_t(2), std::size_t(1)})
            for (std::size_t at = history.steps.size(); at >= count && !shrunk; --at)
                shrunk = better(Without(history, at - count, count));
        for (std::size_t at = 0; at < history.steps.size() && !shrunk; ++at)
            for (const Step &plainer : Plainer(history.steps[at])) {
                TrueHistory candidate = history;
                candidate.steps[at] = plainer;
                // The assignment is meant: it ends this loop and also tells the outer ones that
                // something was accepted.
                if ((shrunk = better(candidate)))
                    break;
            }
        if (!shrunk && history.firstNumber != 1) {
            TrueHistory candidate = history;
            candidate.firstNumber = 1;
            shrunk = better(candidate);
        }
    }
    return history;
}
}
