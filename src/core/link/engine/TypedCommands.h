#pragma once

#include <QString>

class ICommandSender;

// The developers' small windows that send one line typed by the operator.
namespace TypedCommands
{
enum class SimulateInfoResult
{
    Queued,       // the request went into the queue (or already waits there)
    Blank,        // nothing typed: the window closes
    NotANumber
};

// Asks the transceiver to raise report n and then polls its status, whose reply carries the
// report to the report handler: "db usrrep n 1" and "st -l", urgent, not twice. n is the
// typed number rounded to a whole 16-bit number; a number beyond that range is refused like
// any text that is no number.
SimulateInfoResult SimulateInfo(ICommandSender &commands, const QString &typed);

// Sends the typed line without its blanks around it, urgent, duplicates allowed; an empty
// field sends nothing.
void SendCommandLine(ICommandSender &commands, const QString &typed);
}
