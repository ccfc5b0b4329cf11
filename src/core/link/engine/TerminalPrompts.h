#pragma once

#include <QString>

// The prompts the terminal recognises at the start of a line, by kind: 1 to 3 the
// transceiver's shells "can0:/$ " to "can2:/$ ", 4 the control unit's shell, 5 and 6 the
// menu prompts "> " and " > ", 7 to 9 the password prompts, 10 the file-number question,
// 11 ": "; 0 none of these.
namespace TerminalPrompts
{
int PromptKind(const QString &line);
// The line is the prompt of its kind with nothing typed after it, and that kind lies in
// firstKind..lastKind.
bool IsBarePrompt(const QString &line, int firstKind, int lastKind);
// The line begins with one of the three password prompts.
bool IsPasswordLine(const QString &line);
}
