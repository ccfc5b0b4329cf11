#pragma once

#include "engine/ReplyRoute.h"

#include <vector>

class CommandEngine;
class DistressGenerator;
class LatestDistress;
class ReceivedMessages;

// Which handler reads the reply of which command: the one table of the program, in the order
// the routes are tried. A command whose handler is not part of the program has no row.
namespace ReplyRoutes
{
std::vector<ReplyRoute> Table(CommandEngine &link, ReceivedMessages &received, DistressGenerator &distressGenerator,
                              LatestDistress &latestDistress);
// What reads the reply of the status poll "st -l": the INFO and ERROR reports.
std::vector<ReplyStep> StatusPollReaders(CommandEngine &link);
}
