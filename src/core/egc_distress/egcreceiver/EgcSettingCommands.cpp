/*
 * Builds the command lines that OK queues, in one pass from top to bottom over the set-up values.
 * Only the coastal areas text is checked as a command word, and a refusal returns that line alone,
 * so the caller gets either the whole list or the refused line and never a partial list.
 */
#include "EgcSettingCommands.h"

#include "FixedPositions.h"

#include <algorithm>

namespace
{
const QString NoneGiven = QStringLiteral(".");

void AddOption(QStringList &commands, const char *option, int state)
{
    // Grey adds no line, so an undecided box changes nothing; a ticked "-e" gives "se -e 1".
    if (state == EgcSetupValues::Clear || state == EgcSetupValues::Ticked)
        commands.append(QStringLiteral("se %1 %2").arg(QLatin1String(option)).arg(state));
}
}

std::variant<QStringList, CommandLine> EgcSettingCommands::For(const EgcSetupValues &values, bool fixedPositionsSupported)
{
    QStringList commands;
    AddOption(commands, "-e", values.egcOnly);
    AddOption(commands, "-a", values.systemMessages);
    AddOption(commands, "-w", values.safetyNet);

    if (values.addNavarea) {
        // Every list counts, hidden ones too; one without a selection says "None", as 0.
        QStringList numbers;
        // NoSelection is -1 and becomes 0: the lists 5, -1, 0, 12 go out as "se -sn 5,0,0,12".
        for (const int navarea : values.navareas)
            numbers.append(QString::number(std::max(navarea, 0)));
        commands.append(QStringLiteral("se -sn ") + numbers.join(u','));
        commands.append(QStringLiteral("se -n 1"));
    } else {
        commands.append(QStringLiteral("se -sn 0"));
        commands.append(QStringLiteral("se -n 0"));
    }

    const CommandLine coastal = CommandLine(QStringLiteral("se -x")).Word(values.coastalAreas.isEmpty() ? NoneGiven : values.coastalAreas);
    if (coastal.IsRefused())
        return coastal;
    commands.append(coastal.Text());

    QString services;
    // Walking ServiceLetters sets the order and drops unknown letters: "HA" is sent as "AH".
    for (const QChar letter : ServiceLetters)
        if (values.services.contains(letter))
            services += letter;
    commands.append(QStringLiteral("se -y ") + (services.isEmpty() ? NoneGiven : services));

    // Each position brings its own leading blank, so the text joins straight onto "fx".
    if (fixedPositionsSupported)
        commands.append(QStringLiteral("fx") + FixedPositions::PositionText(values.fixedPositions));
    return commands;
}
