#pragma once

#include "engine/ReplyRoute.h"

#include <vector>

class AppRoot;
class CommandEngine;

// Which handler reads the reply of which command: the one table of the program, in the order
// the routes are tried. A command whose handler is not part of the program has no row.
namespace ReplyRoutes
{
// The rows reach the program's parts through its root.
std::vector<ReplyRoute> Table(AppRoot &root);
// What reads the reply of the status poll "st -l": the INFO and ERROR reports.
std::vector<ReplyStep> StatusPollReaders(CommandEngine &link);
}
