/*
 * Sorts the expectations in a history text by step, then checks each step's group against what was
 * shown at the last read up to that step, collecting errors so that one failing step does not hide
 * the next.
 */
#include "HandEnds.h"

#include "ReadsText.h"

#include <map>

namespace ReportReference
{
std::string CheckHandEnds(const std::string &historyText, const Verdict &verdict, const std::vector<ShownEnds> &shown, bool checkShown)
{
    std::map<int, std::vector<std::string>> byStep;
    for (const StepExpectation &expectation : ExpectationsIn(historyText))
        byStep[expectation.step].push_back(expectation.text);
    std::string errors;
    for (const auto &[step, expectations] : byStep) {
        if (step == 0 || step > int(verdict.readsAfterStep.size()))
            return "an expectation before any step or after the last";
        // The entry is used as a count of reads, so the index is one less: 3 picks shown[2], and 0
        // gives -1, reported as nothing shown.
        const int read = verdict.readsAfterStep[std::size_t(step) - 1] - 1;
        if (read < 0 || read >= int(shown.size())) {
            errors += "after step " + std::to_string(step) + ": nothing shown\n";
            continue;
        }
        if (const std::string error = CheckAll(expectations, shown[std::size_t(read)], checkShown); !error.empty())
            errors += "after step " + std::to_string(step) + " (read " + std::to_string(read) + "): " + error + '\n';
    }
    return errors;
}
}
