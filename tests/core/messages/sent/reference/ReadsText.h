#pragma once

#include "HistoryReads.h"

#include <string>
#include <vector>

// Reads written by hand, one a line, with what must hold after them on lines starting "=":
//   tx A to LES 21, confirm        answer A accepted|refused|unknown
//   poll: 82 OUT.007, 81 OUT.007 ref 4711, 141 ref 4711 LES 21, 82 OUT.001 file B, 80
//   poll cut | poll unread | dark | restart | restart after A | delete A | line A to LES 21
//   kill | kill before the last answer is written | close | start
//   = A OUT.007 Sending            the line's Ref.No. and status
//   = told #0 held A B | given up | about no message | about deleted A | repeat
//   = quiet                        nothing told at that read
//   = shown                        the read shows a restart
namespace ReportReference
{
struct ReadsExpectation
{
    int read = -1;   // after this read
    std::string text;
};

struct WrittenReads
{
    HistoryReads reads;
    std::vector<ReadsExpectation> expectations;
    std::string error;
};

WrittenReads ParseReads(const std::string &text);

// Expectation lines in any text: their step is the number of steps before them.
struct StepExpectation
{
    int step = 0;
    std::string text;
};
std::vector<StepExpectation> ExpectationsIn(const std::string &text);
}
