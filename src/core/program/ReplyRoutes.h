#pragma once

#include "engine/ReplyRoute.h"
#include "status/ReportRoute.h"

#include <vector>

class AppRoot;

// Which handler reads the reply of which command, and which acts on which transceiver report:
// the tables of the program, in the order the routes are tried. A command or code whose
// handler is not part of the program has no row.
namespace ReplyRoutes
{
// The rows reach the program's parts through its root.
std::vector<ReplyRoute> Table(AppRoot &root);
// What reads the reply of the status poll "st -l": the INFO and ERROR reports. The sent
// items are read once for all the reports of one reply, and written once the next command
// has gone out.
std::vector<ReplyStep> StatusPollReaders(AppRoot &root);
// Which part of the program acts on which code of the INFO and ERROR reports, in the order a
// report's actions run. A code without a row is only logged and shown.
std::vector<ReportRoute> ReportTable(AppRoot &root);
}
