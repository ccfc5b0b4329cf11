#pragma once

#include "TrueHistory.h"

#include <functional>

// The shortest true history found that still fails: steps, whole messages and whole program
// runs left out, and what a step says made plainer, as long as the history stays one the unit and
// the program can have and stillFails says it fails the same way.
namespace ReportReference
{
TrueHistory Shrink(TrueHistory history, const std::function<bool(const TrueHistory &)> &stillFails);
}
