#pragma once

#include "PlacementJudge.h"
#include "ShownEnds.h"

#include <string>
#include <vector>

namespace ReportReference
{
// Checks the "=" lines written beside the steps of a history against what one side showed after
// those steps; the errors, one a step. checkShown: the side says when a restart is shown.
std::string CheckHandEnds(const std::string &historyText, const Verdict &verdict, const std::vector<ShownEnds> &shown, bool checkShown);
}
