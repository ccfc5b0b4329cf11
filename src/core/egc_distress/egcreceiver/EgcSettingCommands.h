#pragma once

#include "EgcSetupValues.h"

#include <QStringList>

// The command lines that set the transceiver's EGC receiver to the values of the set-up
// window, in the order the transceiver takes them: the options, the additional NAVAREAs,
// the coastal warning areas, the service types and, when the transceiver has them, the fixed
// positions. An undecided (grey) option sends nothing.
namespace EgcSettingCommands
{
QStringList For(const EgcSetupValues &values, bool fixedPositionsSupported);
}
