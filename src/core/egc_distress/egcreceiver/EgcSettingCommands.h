#pragma once

#include "EgcSetupValues.h"

#include "session/CommandLine.h"

#include <QStringList>
#include <variant>

// The command lines that set the transceiver's EGC receiver to the values of the set-up
// window, in the order the transceiver takes them: the options, the additional NAVAREAs,
// the coastal warning areas, the service types and, when the transceiver has them, the fixed
// positions. An undecided (grey) option sends nothing. Coastal areas that are not one word
// (as a reply may have given them) give the refused line instead, and nothing is to be sent.
namespace EgcSettingCommands
{
std::variant<QStringList, CommandLine> For(const EgcSetupValues &values, bool fixedPositionsSupported);
}
