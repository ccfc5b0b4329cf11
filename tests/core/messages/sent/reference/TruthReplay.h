#pragma once

#include "HistoryReads.h"
#include "TrueHistory.h"
#include "UnitState.h"

#include <string>
#include <vector>

// Plays a history through the unit's rules under one take habit: what the program reads of it
// and the unit's state after each read. Under the unit's own habit it also says whether the
// history is one the unit and the program can have.
namespace ReportReference
{
struct TruthRun
{
    // Why the history cannot be, under any habit; empty when it can.
    std::string error;
    // The first read whose slot breaks the take habit played, and the reads after it; -1 when
    // none does.
    int brokenAt = -1;
    std::string broken;
    HistoryReads reads;
    // The heard order of each line's message; -1 for a line whose "tx" never went out.
    std::vector<int> messageOfLine;
    MessagePlaces places;
    // The unit after each read.
    std::vector<UnitState> afterRead;
    // How many reads there are once each step is played.
    std::vector<int> readsAfterStep;
};

TruthRun ReplayTruth(const TrueHistory &history, TakeHabit habit);

// Empty when the history is true: it can be, and its unit keeps its own combination throughout.
std::string WhyNotTrue(const TrueHistory &history);
}
