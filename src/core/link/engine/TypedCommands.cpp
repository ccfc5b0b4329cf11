/*
 * Checks what the operator typed and sends it as an urgent command: a report number is built into
 * a two-line script, while a free line goes out trimmed.
 */
#include "TypedCommands.h"

#include "session/CommandLine.h"
#include "session/ICommandSender.h"

#include "text/Conversions.h"

namespace TypedCommands
{
SimulateInfoResult SimulateInfo(ICommandSender &commands, const QString &typed)
{
    if (typed.trimmed().isEmpty())
        return SimulateInfoResult::Blank;
    if (!Conversions::IsNumeric(typed))
        return SimulateInfoResult::NotANumber;
    const auto code = Conversions::ToInteger(Conversions::LeadingNumber(typed));
    // Numeric text can still fail here: 40000 passes IsNumeric but lies beyond the 16-bit range.
    if (!code)
        return SimulateInfoResult::NotANumber;
    // The report is asked for and read in one entry, with nothing between.
    if (const auto script = CommandLine::Script({QStringLiteral("db usrrep %1 1").arg(*code), QStringLiteral("st -l")},
                                                QStringLiteral("\r\n")))
        commands.SendCommand(*script, false, true);
    return SimulateInfoResult::Queued;
}

void SendCommandLine(ICommandSender &commands, const QString &typed)
{
    if (!typed.isEmpty())
        commands.SendCommand(typed.trimmed(), true, true);
}
}
