/*
 * Turns the fields into one command line; Text and IsSafe each build it anew through Line, so both
 * follow the fields as they stand.
 */
#include "TransmitCommand.h"

CommandLine TransmitCommand::Line() const
{
    CommandLine line(QStringLiteral("tx"));
    // Text values go through Word, which keeps each to one word; Options gets only fixed text and
    // numbers.
    line.Word(file).Options(QStringLiteral("-c")).Word(les).Options(QStringLiteral("-s")).Word(service);
    line.Options(QStringLiteral("-t %1 -l %2").arg(destinationType).arg(presentationCode));
    if (!destinationParameter.isEmpty())
        line.Options(QStringLiteral("-e")).Word(destinationParameter);
    if (distress)
        line.Options(QStringLiteral("-a"));
    if (!printMessage)
        line.Options(QStringLiteral("-n"));
    if (requestConfirmation)
        line.Options(QStringLiteral("-v"));
    return line;
}

QString TransmitCommand::Text() const
{
    return Line().Text();
}

bool TransmitCommand::IsSafe() const
{
    return !Line().IsRefused();
}
