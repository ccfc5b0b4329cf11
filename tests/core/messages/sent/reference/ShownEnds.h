#pragma once

#include "ExpectedEnds.h"

#include <string>
#include <vector>

// What a side shows after a read: every line's Ref.No. and status (by line, absent once
// deleted) and what it told of reports at that read.
namespace ReportReference
{
struct ShownEnds
{
    std::vector<ExpectedLine> lines;
    std::vector<Telling> tellings;
    bool restartShown = false;
};

ShownEnds ShownBy(const ExpectedEnds &ends);

std::string Describe(const Telling &telling);
std::string DescribeLine(int line, const ExpectedLine &shown);
std::string Describe(const ShownEnds &shown);

// Checks one "=" line written by hand (ReadsText) against what is shown; empty when it holds.
// Told lines are checked together: those of one read, gathered in told, must be exactly the
// tellings. restartShown is checked only where the side knows it (checkShown).
std::string CheckLine(const std::string &expectation, const ShownEnds &shown, bool checkShown);
std::string CheckTold(const std::vector<std::string> &told, const ShownEnds &shown);
// All expectation texts of one read, checked at once.
std::string CheckAll(const std::vector<std::string> &expectations, const ShownEnds &shown, bool checkShown);
}
